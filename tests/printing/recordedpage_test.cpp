// A page recorded from a painting and drawn again: on paper through the print thread, it must be
// what the painting itself would have drawn there.
#include "ui/printing/recordedpage.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <thread>

namespace quillrun {
namespace {

constexpr QSize PageSize(240, 160);

// Every kind of figure a window may paint: solid fills (the labels), an image (the banners),
// text in two weights and colours, and what reaches the engine as a path or a polygon.
void paintEverything(QPainter& painter) {
    painter.fillRect(QRect(0, 0, 240, 160), QColor(240, 244, 232));
    painter.fillRect(QRect(10, 10, 60, 30), QColor(0, 0, 255));
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    for (int x = 0; x < 16; x += 2) {
        image.setPixelColor(x, 3, Qt::white);
    }
    painter.drawImage(QRect(80, 10, 64, 32), image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QPointF(10, 70), QStringLiteral("[ Printing ]"));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QPointF(120, 70), QStringLiteral("END -25"));
    painter.setPen(QPen(QColor(200, 0, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(10, 90, 50, 40));
    painter.drawLine(QPoint(70, 90), QPoint(120, 130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0));
    painter.drawEllipse(QRect(130, 90, 40, 40));
    const QPointF triangle[] = {{180, 130}, {230, 130}, {205, 90}};
    painter.drawPolygon(triangle, 3);
}

QImage render(const std::function<void(QPainter&)>& paint) {
    QImage page(PageSize * 2, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    // Smooth edges, as paper has: a figure drawn without them lands on whole pixels by rules of
    // its own kind (an ellipse, a path), which no printer's output shows.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    paint(painter);
    return page;
}

TEST(RecordedPage, DrawsWhatThePaintingDraws) {
    const QImage expected = render(paintEverything);
    const RecordedPage page(paintEverything);
    QImage drawn;
    // Drawn on another thread, as a print does.
    std::thread([&] { drawn = render([&](QPainter& painter) { page.draw(painter); }); }).join();

    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = expected.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())}) > 48) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of " << expected.width() * expected.height() << " pixels";
}

// Nothing painted, nothing drawn.
TEST(RecordedPage, AnEmptyPaintingDrawsNothing) {
    const RecordedPage page([](QPainter&) {});
    const QImage drawn = render([&](QPainter& painter) { page.draw(painter); });
    EXPECT_EQ(drawn, render([](QPainter&) {}));
}

} // namespace
} // namespace quillrun
