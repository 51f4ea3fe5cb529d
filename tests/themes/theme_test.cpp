#include "app/program.h"
#include "sheet/randomsource.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "theme.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/labels/designcolour.h"
#include "ui/page/sheetpage.h"
#include "ui/printing/paper.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quillrun::test {
namespace {

// The darkest ink a text may have and still count as "black": antialiasing leaves a glyph's
// core within a few steps of its colour.
constexpr int InkTolerance = 48;

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= InkTolerance &&
           std::abs(a.green() - b.green()) <= InkTolerance &&
           std::abs(a.blue() - b.blue()) <= InkTolerance;
}

// What a box of a picture shows: its commonest colour is the background, and the pixel that
// stands out most from it is the ink of the text.
struct BoxColours {
    QColor background;
    QColor ink;
};

BoxColours coloursIn(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    const QRect area = box.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    if (counts.empty()) {
        return {};
    }
    const QColor background = QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
    QColor ink = background;
    double most = 1.0;
    for (const auto& [rgb, count] : counts) {
        const double contrast = contrastRatio(QColor::fromRgb(rgb), background);
        if (contrast > most) {
            most = contrast;
            ink = QColor::fromRgb(rgb);
        }
    }
    return {background, ink};
}

// The colour a label's text must have under the current theme: a fixed design colour as it is;
// a desktop colour on the sheet's light boxes black under a dark theme, the theme's own colour
// under a light one.
QColor expectedInk(const LightLabel& label, const QPalette& palette) {
    const Colour text = label.face->textColour;
    if (!text.isSystem()) {
        return resolveColour(text, palette);
    }
    return currentTheme().dark ? QColor(Qt::black) : resolveColour(text, palette);
}

bool showsText(const LightLabel& label) {
    return label.face != nullptr &&
           label.face->caption.find_first_not_of(' ') != std::string_view::npos;
}

// Checks every label with text: its ink stands out legibly from its box and is the expected
// colour. `toPicture` maps a label's box to the picture's pixels.
void expectLegibleInk(const QImage& picture, const Form1& window,
                      const std::function<QRect(const QRect&)>& toPicture, int& checked) {
    std::vector<std::string> wrong;
    checked = 0;
    for (const LightLabel& label : window.labels()) {
        if (!showsText(label)) {
            continue;
        }
        ++checked;
        // Inside the frame; a plain label's outer pixels can hold a neighbour's frame (the
        // commands row reaches one pixel into the grid).
        const QRect inner = label.box.adjusted(1, 1, -1, -1);
        const BoxColours seen = coloursIn(picture, toPicture(inner));
        const QColor want = expectedInk(label, window.palette());
        const double contrast = contrastRatio(seen.ink, seen.background);
        const bool fixed = !label.face->textColour.isSystem();
        // A fixed colour is the design's own, legible or not (light text on an orange cell).
        if (!near(seen.ink, want) || (!fixed && contrast < LegibleContrast)) {
            std::ostringstream line;
            line << '"' << label.face->caption << "\" at " << label.box.x() << ',' << label.box.y()
                 << ": ink " << seen.ink.name().toStdString() << " on "
                 << seen.background.name().toStdString() << " (contrast " << contrast
                 << "), expected " << want.name().toStdString();
            wrong.push_back(line.str());
        }
    }
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(wrong.size(), 6); ++i) {
        shown << "\n  " << wrong[i];
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << checked
                               << " labels have the wrong ink:" << shown.str();
}

// The texts of the main window: level numbers, game cells, the footer's two texts, commands
// and legend.
constexpr int MainWindowTexts = 49 + 1078 + 2 + 5 + 7;

struct MainWindow {
    ProgramRandomSource random;
    Form1 window{random};
};

TEST(Theme, IsTheOneQtPickedUp) {
    const QPalette palette = QApplication::palette();
    const QColor text = palette.color(QPalette::WindowText);
    if (currentTheme().windowText) {
        EXPECT_EQ(text, *currentTheme().windowText) << "Qt did not take up the theme";
    }
    if (currentTheme().dark) {
        EXPECT_LT(contrastRatio(text, Qt::white), LegibleContrast)
            << "a dark theme's text is light: " << text.name().toStdString();
    }
}

TEST(Theme, EveryTextOfTheMainWindowIsLegibleOnTheScreen) {
    MainWindow main;
    const QImage grab = main.window.grab().toImage();
    ASSERT_EQ(grab.size(), main.window.clientSize());
    int checked = 0;
    const auto onScreen = [](const QRect& box) {
        return box;
    };
    expectLegibleInk(grab, main.window, onScreen, checked);
    EXPECT_EQ(checked, MainWindowTexts);
}

TEST(Theme, EveryTextOfTheMainWindowIsLegibleOnPaper) {
    MainWindow main;
    const QSizeF source(main.window.clientSize());
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // The page a print sends, in the desktop colours of the window that prints it.
    const QByteArray pdf =
        sheetDocument(main.window.sheetRequest(1, PrintTarget::defaultPrinter()), layout);
    // The text layer holds the sheet's words: the page is the window's vector picture.
    const PdfTextLayer text = readPdfText(pdf);
    ASSERT_TRUE(text.read) << text.error.toStdString();
    ASSERT_TRUE(text.word(QStringLiteral("Generate")).has_value());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    constexpr int Dpi = 200;
    ASSERT_TRUE(runTool(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), file.fileName(),
                         dir.filePath(QStringLiteral("page"))}))
        << "pdftoppm comes with poppler-utils";
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());

    // Where the window's picture lies on the page: scaled into the printable area with its
    // shape kept, centred across it, at its top.
    const QRectF area = layout.paintRect(QPageLayout::Point);
    const double scale = std::min(area.width() / source.width(), area.height() / source.height());
    const QPointF origin(area.left() + (area.width() - source.width() * scale) / 2, area.top());
    const double pixelsPerPoint = Dpi / 72.0;
    const auto toPage = [&](const QRect& box) {
        const QRectF points(origin + QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale);
        const QRectF pixels(points.topLeft() * pixelsPerPoint, points.size() * pixelsPerPoint);
        // One pixel in from each side keeps a neighbour's frame out.
        return pixels.toAlignedRect().adjusted(1, 1, -1, -1);
    };
    int checked = 0;
    expectLegibleInk(page, main.window, toPage, checked);
    EXPECT_EQ(checked, MainWindowTexts);
}

// The splash keeps its fixed word colours on the desktop's own button face.
TEST(Theme, SplashKeepsItsWordColoursOnTheDesktopsButtonFace) {
    Program program;
    const QImage grab = program.splashWindow().grab().toImage();
    EXPECT_EQ(grab.pixelColor(5, 5), QApplication::palette().color(QPalette::Button));
    // Solid pixels in the stem of each word's "K": black, blue, red.
    EXPECT_EQ(grab.pixelColor(28, 58), QColor(0, 0, 0));
    EXPECT_EQ(grab.pixelColor(60, 82), QColor(0, 0, 255));
    EXPECT_EQ(grab.pixelColor(92, 106), QColor(255, 0, 0));
    const QString shots = qEnvironmentVariable("QUILLRUN_THEME_SHOTS");
    if (!shots.isEmpty()) {
        grab.save(QDir(shots).filePath(
            QStringLiteral("splash-%1.png").arg(QLatin1String(currentTheme().name))));
    }
}

} // namespace
} // namespace quillrun::test
