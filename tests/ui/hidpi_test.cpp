// The main window under a HiDPI scale factor (QT_SCALE_FACTOR, set by the test's environment):
// the layout scales evenly, frames stay single lines, and text and banners are drawn at the
// screen's resolution rather than enlarged from the 1x rendering.
#include "sheet/randomsource.h"
#include "ui/form1.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

struct HiDpi : ::testing::Test {
    ProgramRandomSource random;
    Form1 window{random};
    qreal scale = 1.0;
    QImage shot;

    void SetUp() override {
        window.show();
        shot = window.grab().toImage();
        scale = shot.devicePixelRatio();
    }
    // The device pixel at which design pixel `p` begins.
    int device(int p) const { return static_cast<int>(std::floor(p * scale + 0.5)); }
    bool black(int x, int y) const { return shot.pixelColor(x, y) == QColor(0, 0, 0); }
};

TEST_F(HiDpi, LayoutScalesEvenly) {
    ASSERT_GT(scale, 1.0) << "run with QT_SCALE_FACTOR above 1";
    EXPECT_EQ(shot.width(), device(746));
    EXPECT_EQ(shot.height(), device(987));
    // Top lines of rows 0, 24 and 48 and of the footer, at a point inside the first game column.
    for (int y : {80, 80 + 16 * 24, 848, 864}) {
        EXPECT_TRUE(black(device(130), device(y))) << y;
    }
}

// Across every vertical grid line of row 0 the black pixels form one run no wider than the
// scaled line, with the cell's inside on both sides: no line doubles or breaks up.
TEST_F(HiDpi, FramesStaySingleLines) {
    const int y = device(82);
    const int maxWidth = static_cast<int>(std::ceil(scale));
    for (int line : {8, 48, 120, 144, 648, 736}) {
        int x = device(line) - 2;
        while (!black(x, y)) {
            ++x;
        }
        int run = 0;
        while (black(x + run, y)) {
            ++run;
        }
        EXPECT_GE(run, 1) << line;
        EXPECT_LE(run, maxWidth) << "line at " << line;
        EXPECT_LE(x, device(line) + 1) << line;
    }
}

// An enlarged 1x picture is made of scale x scale blocks of one colour. Text and the banner
// drawn at the screen's resolution are not.
TEST_F(HiDpi, TextAndBannersAreDrawnAtTheScreensResolution) {
    if (scale != 2.0) {
        GTEST_SKIP() << "block test needs an integer scale";
    }
    auto detailedBlocks = [&](QRect design) {
        int detailed = 0;
        for (int y = design.top(); y <= design.bottom(); ++y) {
            for (int x = design.left(); x <= design.right(); ++x) {
                const QColor c = shot.pixelColor(2 * x, 2 * y);
                if (shot.pixelColor(2 * x + 1, 2 * y) != c ||
                    shot.pixelColor(2 * x, 2 * y + 1) != c ||
                    shot.pixelColor(2 * x + 1, 2 * y + 1) != c) {
                    ++detailed;
                }
            }
        }
        return detailed;
    };
    EXPECT_GT(detailedBlocks(QRect(8, 64, 328, 16)), 100) << "commands row text";
    EXPECT_GT(detailedBlocks(QRect(120, 80, 528, 784)), 1000) << "grid text";
    EXPECT_GT(detailedBlocks(QRect(8, 8, 729, 50)), 100) << "top banner";
}

} // namespace
} // namespace quillrun
