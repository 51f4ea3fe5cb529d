/*
 * Checks that a double click has the effect of a single click, on the main window and on the
 * splash. For the main window, one fresh window gets a click and another a double click at the
 * same point, and their recorded effects and game captions must match. The splash is driven
 * through a whole Program, where only the point on Load may lead on to the main window.
 */
#include "app/program.h"
#include "support/gamecaptions.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/form2.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using test::gameCaptions;
using test::MainWindowFixture;

// The button argument is the one that caused the event, the left one in each call, while `buttons`
// is the state after it: still held after a press, none after a release. sendEvent delivers at
// once and does not take ownership, so the event can live on the stack.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// What the window system delivers for a double click: press, release, then the second press as
// a double-click event, and its release. QTest's own double click leaves out part of that.
void doubleClick(QWidget& widget, QPoint point) {
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton);
}

// Compared as a whole, so a second sheet, print, link or exit from the extra press makes the two
// windows differ.
struct Effects {
    int sheets;
    int prints;
    std::size_t links;
    int exits;
    QString caption;
    friend bool operator==(const Effects&, const Effects&) = default;
};

Effects effectsOf(MainWindowFixture& f) {
    return {f.window->sheetsGenerated(), f.prints, f.links.size(), f.exits,
            f.window->windowTitle()};
}

// GoogleTest finds this overload through the namespace of Effects and uses it to show both values
// when a comparison fails.
void PrintTo(const Effects& e, std::ostream* os) {
    *os << "{sheets " << e.sheets << ", prints " << e.prints << ", links " << e.links << ", exits "
        << e.exits << ", caption \"" << e.caption.toStdString() << "\"}";
}

TEST(DoubleClick, DoesExactlyWhatOneClickDoesOnTheMainWindow) {
    // Places where a click might do nothing are listed as well, since a double click must not wake
    // them either.
    const struct {
        QPoint point;
        const char* what;
    } targets[] = {
        {{20, 70}, "[ Generate New ]"},  {{140, 70}, "[ Printing ]"},
        {{210, 70}, "[ Website ]"},      {{280, 70}, "[   Exit  ]"},
        {{130, 85}, "a game cell"},      {{20, 500}, "a level number"},
        {{300, 870}, "the footer"},      {{60, 890}, "the legend"},
        {{600, 70}, "Label15"},          {{3, 500}, "the background"},
        {{124, 890}, "between legends"}, {{300, 20}, "the top banner"},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.what);
        MainWindowFixture once;
        QTest::mouseClick(once.window.get(), Qt::LeftButton, {}, target.point);
        MainWindowFixture twice;
        doubleClick(*twice.window, target.point);
        EXPECT_EQ(effectsOf(twice), effectsOf(once));
        // Equal captions on two separate windows require that both fixtures deal the same games,
        // so a sheet generated twice shows up here even apart from the count.
        EXPECT_EQ(gameCaptions(twice.window->sheet()), gameCaptions(once.window->sheet()));

        // Nothing of the double click lingers: the next click counts once more.
        QTest::mouseClick(once.window.get(), Qt::LeftButton, {}, target.point);
        QTest::mouseClick(twice.window.get(), Qt::LeftButton, {}, target.point);
        EXPECT_EQ(effectsOf(twice), effectsOf(once));
    }
}

TEST(DoubleClick, OnLoadShowsTheMainWindowOnceAndElsewhereOnTheSplashDoesNothing) {
    Program program;
    Form2& splash = program.splashWindow();
    int ends = 0;
    // Set before start(), so that an end of the program at any later moment is counted.
    program.setEndProgram([&] { ++ends; });
    program.start();
    for (QPoint point : {QPoint(100, 70), QPoint(250, 5), QPoint(5, 5)}) {
        doubleClick(splash, point);
    }
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(program.mainWindow().isVisible());

    // The events go straight to the splash, so the later ones reach it even if an earlier one has
    // already hidden it. The single generated sheet shows that they did not load a second time.
    doubleClick(splash, QPoint(30, 185));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_EQ(program.mainWindow().sheetsGenerated(), 1);
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace quillrun
