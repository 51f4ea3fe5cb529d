// The page of a sheet: what the window shows, drawn once and in runs, and the same picture that
// the window's labels paint one by one.
#include "sheet/randomsource.h"
#include "ui/form1.h"
#include "ui/page/sheetpage.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

// The window's picture of its sheet: drawn as one page, and painted label by label in design
// order as the window's surface paints any labels (a frame, then the inside, then the text).
QImage asOnePage(const Form1& window, qreal ratio, const QRect& area) {
    QImage image(SheetPage::size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setClipRect(area);
    window.paintSurface(painter, area);
    return image;
}

QImage labelByLabel(const Form1& window, qreal ratio, const QRect& area) {
    QImage image(SheetPage::size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::cyan);
    QPainter painter(&image);
    painter.setClipRect(area);
    window.LabelSurface::paintSurface(painter, area);
    return image;
}

TEST(SheetPage, IsThePictureTheWindowsLabelsPaintPixelForPixel) {
    ProgramRandomSource random;
    Form1 window(random);
    const QRect whole(QPoint(), SheetPage::size());
    const struct {
        int newSheets;
        qreal ratio;
        QRect area;
    } cases[] = {
        {0, 1.0, whole},
        {1, 1.0, whole},
        {7, 2.0, whole},
        {3, 1.5, whole},
        // An update of part of the window, as a focus frame or an exposed strip asks for.
        {2, 1.0, QRect(100, 70, 140, 40)},
        {2, 1.0, QRect(0, 860, 746, 127)},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.newSheets; ++i) {
            window.GenerateSheet();
        }
        SCOPED_TRACE(testing::Message()
                     << "ratio " << c.ratio << ", area " << c.area.x() << "," << c.area.y() << " "
                     << c.area.width() << "x" << c.area.height());
        const QImage page = asOnePage(window, c.ratio, c.area);
        const QImage labels = labelByLabel(window, c.ratio, c.area);
        const QRect device(c.area.topLeft() * c.ratio, c.area.size() * c.ratio);
        EXPECT_EQ(page.copy(device), labels.copy(device));
    }
}

// What a painter is asked to draw, counted: the calls and the boxes and glyphs in them.
class CountingEngine final : public QPaintEngine {
public:
    int rectCalls = 0;
    int rects = 0;
    int textCalls = 0;
    int glyphs = 0;
    int images = 0;
    int other = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawRects(const QRect* r, int count) override {
        ++rectCalls;
        rects += count;
        (void)r;
    }
    void drawRects(const QRectF*, int count) override {
        ++rectCalls;
        rects += count;
    }
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        ++textCalls;
        glyphs += static_cast<const QTextItem&>(item).text().isEmpty() ? 1 : 0;
    }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++images;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++images; }
    void drawPath(const QPainterPath&) override { ++other; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++other; }
    Type type() const override { return User; }
};

class CountingDevice final : public QPaintDevice {
public:
    CountingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<CountingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return SheetPage::size().width();
        case PdmHeight:
            return SheetPage::size().height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }
};

// Every box once, the boxes of one colour in one call, the texts of one font and colour in one
// run: a page costs a handful of calls, not one or two for each of its 1,238 boxes.
TEST(SheetPage, DrawsEachBoxOnceAndInRuns) {
    ProgramRandomSource random;
    Form1 window(random);
    for (int sheet = 0; sheet < 3; ++sheet) {
        SheetPage page(window.palette());
        CountingDevice device;
        {
            QPainter painter(&device);
            page.draw(painter, window.sheet());
        }
        const CountingEngine& drawn = device.engine;
        // The background, the frames' ground, and the insides in white, light grey and the
        // special symbols' five colours.
        EXPECT_LE(drawn.rectCalls, 9);
        // Every inside once: 49 levels of 25 boxes, the footer's 3, the legend's 8; the frames'
        // ground and the background as a few rectangles more.
        const int insides = 49 * 25 + 3 + 8;
        EXPECT_GE(drawn.rects, insides);
        EXPECT_LE(drawn.rects, insides + 40);
        // Regular and bold in the sheet's font, the commands row's in its colours.
        EXPECT_LE(drawn.textCalls, 8);
        EXPECT_EQ(drawn.images, 2);
        EXPECT_EQ(drawn.other, 0);
        window.GenerateSheet();
    }
}

} // namespace
} // namespace quillrun
