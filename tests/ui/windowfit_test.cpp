// The rule that places a window on a screen too small for its design, and the scroll bars its
// view then needs, as pure functions; and the main window's scrolled view on the offscreen
// platform, as the pointer, the keys and a print meet it.
#include "ui/form1design.h"
#include "ui/labels/surfacescroll.h"
#include "ui/windowfit.h"
#include "windowfixture.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

// The main window's designed client area, openbox's frame around it and a scroll bar's extent.
const QRect MainDesign(47, 33, 746, 987);
const QRect SplashDesign(258, 437, 312, 213);
const QMargins Openbox(1, 20, 1, 5);
constexpr int Bar = 16;

struct FitCase {
    const char* name;
    QRect designed;
    QRect workArea;
    int scrollBar; // -1: the window only moves
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FitClientArea : public testing::TestWithParam<FitCase> {};

TEST_P(FitClientArea, PlacesTheWindowInTheWorkArea) {
    const FitCase& c = GetParam();
    const QRect client = fitClientArea(c.designed, Openbox, c.workArea, c.scrollBar);
    EXPECT_EQ(client, c.expected);
    const QRect frame = client.marginsAdded(Openbox);
    if (c.designed != c.expected) {
        EXPECT_TRUE(c.workArea.contains(frame)) << "frame " << frame.x() << "," << frame.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitClientArea,
    testing::Values(
        // The screen the design was laid out for: everything stays, the frame's lower border
        // hanging a pixel past the edge as it always has.
        FitCase{"DesignedScreen", MainDesign, QRect(0, 0, 1280, 1024), Bar, MainDesign},
        FitCase{"SplashOnDesignedScreen", SplashDesign, QRect(0, 0, 1280, 1024), -1, SplashDesign},
        // Too low: the top stays, the client shrinks to the room, a vertical bar beside it.
        FitCase{"MainOn1366x768", MainDesign, QRect(0, 0, 1366, 768), Bar,
                QRect(47, 20, 746 + Bar, 768 - 25)},
        FitCase{"MainAboveABottomPanel", MainDesign, QRect(0, 0, 1366, 728), Bar,
                QRect(47, 20, 746 + Bar, 728 - 25)},
        // A top panel pushes the title bar down below it.
        FitCase{"MainBelowATopPanel", MainDesign, QRect(0, 30, 1280, 994), Bar,
                QRect(47, 50, 746 + Bar, 994 - 25)},
        // 1920 x 1080 at scale 2: 960 x 540 of Qt's pixels.
        FitCase{"MainAtScale2", MainDesign, QRect(0, 0, 960, 540), Bar,
                QRect(47, 20, 746 + Bar, 540 - 25)},
        // Too narrow as well: both bars, the whole room.
        FitCase{"MainOnATinyScreen", MainDesign, QRect(0, 0, 640, 480), Bar,
                QRect(1, 20, 640 - 2, 480 - 25)},
        // Narrow enough that the vertical bar no longer fits beside the design.
        FitCase{"MainWhereTheBarCallsForTheOther", MainDesign, QRect(0, 0, 760, 700), Bar,
                QRect(1, 20, 760 - 2, 700 - 25)},
        // The splash moves the least it must: up to the bottom edge, or left to the right one.
        FitCase{"SplashAtScale2", SplashDesign, QRect(0, 0, 960, 540), -1,
                QRect(258, 540 - 5 - 213, 312, 213)},
        FitCase{"SplashOnANarrowScreen", SplashDesign, QRect(0, 0, 500, 768), -1,
                QRect(500 - 1 - 312, 437, 312, 213)},
        // Work areas that do not start at the origin: a second monitor to the right.
        FitCase{"SplashOnASecondMonitor", SplashDesign, QRect(1280, 0, 800, 600), -1,
                QRect(1281, 600 - 5 - 213, 312, 213)}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(ScrollBarsFor, AHorizontalBarCanCallForTheVerticalOne) {
    const QSize content(746, 987);
    EXPECT_FALSE(scrollBarsFor(content, QSize(746, 987), Bar).vertical);
    EXPECT_FALSE(scrollBarsFor(content, QSize(746, 987), Bar).horizontal);
    EXPECT_TRUE(scrollBarsFor(content, QSize(762, 700), Bar).vertical);
    EXPECT_FALSE(scrollBarsFor(content, QSize(762, 700), Bar).horizontal);
    // The vertical bar leaves the design too little width.
    EXPECT_TRUE(scrollBarsFor(content, QSize(750, 700), Bar).horizontal);
    // Wide enough, but the horizontal bar takes the last rows of a design that just fitted.
    const ScrollBarsNeeded both = scrollBarsFor(content, QSize(700, 990), Bar);
    EXPECT_TRUE(both.horizontal);
    EXPECT_TRUE(both.vertical);
}

// The main window in a client area of 500 px height, as on a small screen.
class ScrolledMainWindow : public testing::Test {
protected:
    void SetUp() override {
        extent = SurfaceScroll::barExtent(*f.window);
        f.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->setFixedSize(746 + extent, 500);
        QCoreApplication::processEvents();
    }
    QScrollBar* verticalBar() const {
        for (auto* bar : f.window->findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Vertical && !bar->isHidden()) {
                return bar;
            }
        }
        return nullptr;
    }
    void press(Qt::Key key) { QTest::keyClick(f.window.get(), key); }

    test::MainWindowFixture f;
    int extent = 0;
};

TEST_F(ScrolledMainWindow, ShowsOnlyTheBarsItNeeds) {
    QScrollBar* vertical = verticalBar();
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->geometry(), QRect(746, 0, extent, 500));
    EXPECT_EQ(vertical->maximum(), 987 - 500);
    EXPECT_EQ(vertical->pageStep(), 500);
    for (auto* bar : f.window->findChildren<QScrollBar*>()) {
        EXPECT_FALSE(bar->orientation() == Qt::Horizontal && !bar->isHidden());
    }
    EXPECT_EQ(f.window->viewOffset(), QPoint());
}

TEST_F(ScrolledMainWindow, KeysMoveTheViewAndTheDesignIsDrawnUnscaled) {
    press(Qt::Key_End);
    EXPECT_EQ(f.window->viewOffset(), QPoint(0, 487));
    press(Qt::Key_PageUp);
    EXPECT_EQ(f.window->viewOffset(), QPoint(0, 0));
    press(Qt::Key_PageDown);
    EXPECT_EQ(f.window->viewOffset(), QPoint(0, 487));
    press(Qt::Key_Home);
    EXPECT_EQ(f.window->viewOffset(), QPoint());

    // The bottom of the design, as a print paints it, is what the view shows at its end.
    press(Qt::Key_End);
    QImage design(746, 987, QImage::Format_RGB32);
    {
        QPainter painter(&design);
        f.window->paintSurface(painter, QRect(0, 0, 746, 987));
    }
    const QImage shown =
        f.window->grab(QRect(0, 0, 746, 500)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, design.copy(0, 487, 746, 500));
}

TEST_F(ScrolledMainWindow, TheWheelScrolls) {
    QWheelEvent down(QPointF(300, 300), f.window->mapToGlobal(QPointF(300, 300)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.window.get(), &down);
    EXPECT_GT(f.window->viewOffset().y(), 0);
}

// A click lands on the design's element under the pointer wherever the view stands: a game
// cell of the lowest level once the view is at its end, "[   Exit  ]" when it is at the top.
TEST_F(ScrolledMainWindow, ClicksHitTheDesignedTargetsWhereverScrolled) {
    press(Qt::Key_End);
    // The lowest element of the sheet grid.
    QRect lowest;
    const LightLabel* exit = nullptr;
    for (const LightLabel& label : f.window->labels()) {
        if (label.handler == form1::Label1Click && label.box.top() >= lowest.top()) {
            lowest = label.box;
        }
        if (label.handler == form1::Label13Click) {
            exit = &label;
        }
    }
    ASSERT_NE(exit, nullptr);
    const QPoint cell = f.window->widgetBox(lowest).center();
    ASSERT_GT(cell.y(), 0);
    ASSERT_LT(cell.y(), 500);
    const QString before = f.window->windowTitle();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, cell);
    EXPECT_NE(f.window->windowTitle(), before) << "the credits caption";

    EXPECT_EQ(f.exits, 0);
    press(Qt::Key_Home);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.window->widgetBox(exit->box).center());
    EXPECT_EQ(f.exits, 1);
}

} // namespace
} // namespace quillrun
