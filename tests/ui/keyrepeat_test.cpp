// A held key as Qt's X platform delivers it on a busy machine: the repeats as releases and presses
// of their own, each pair at one time, none marked as a repeat.
#include "ui/labels/keyrepeat.h"
#include "windowfixture.h"

#include <QApplication>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using test::MainWindowFixture;

// X key codes of a PC keyboard, as the X platform hands them on.
constexpr quint32 ControlCode = 37;
constexpr quint32 PCode = 33;
constexpr quint32 ReturnCode = 36;

class HeldKey : public ::testing::Test {
protected:
    MainWindowFixture f;
    KeyRepeatFilter filter;

    void SetUp() override {
        qApp->installEventFilter(&filter);
        f.window->show();
        f.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    }

    void send(QEvent::Type type, int key, quint32 code, Qt::KeyboardModifiers modifiers, ulong time,
              const QString& text = {}) {
        QWindowSystemInterface::handleExtendedKeyEvent(f.window->windowHandle(), time, type, key,
                                                       modifiers, code, 0, 0, text);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // The key pressed at `time`, then `repeats` repeats 33 ms apart, then released for good.
    void hold(int key, quint32 code, Qt::KeyboardModifiers modifiers, ulong time, int repeats,
              const QString& text = {}) {
        send(QEvent::KeyPress, key, code, modifiers, time, text);
        for (int i = 1; i <= repeats; ++i) {
            const ulong at = time + 500 + 33 * static_cast<ulong>(i);
            send(QEvent::KeyRelease, key, code, modifiers, at, text);
            send(QEvent::KeyPress, key, code, modifiers, at, text);
        }
        send(QEvent::KeyRelease, key, code, modifiers,
             time + 600 + 33 * static_cast<ulong>(repeats), text);
    }
};

TEST_F(HeldKey, AHeldShortcutPrintsOnce) {
    send(QEvent::KeyPress, Qt::Key_Control, ControlCode, Qt::NoModifier, 1000);
    hold(Qt::Key_P, PCode, Qt::ControlModifier, 1100, 20);
    EXPECT_EQ(f.prints, 1);

    // A second press of its own is a second print.
    hold(Qt::Key_P, PCode, Qt::ControlModifier, 5000, 0);
    send(QEvent::KeyRelease, Qt::Key_Control, ControlCode, Qt::ControlModifier, 5200);
    EXPECT_EQ(f.prints, 2);
}

TEST_F(HeldKey, AHeldReturnOnACommandRunsItOnce) {
    // Tab takes the focus from "[ Generate New ]" to "[ Printing ]".
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    hold(Qt::Key_Return, ReturnCode, Qt::NoModifier, 1000, 20, QStringLiteral("\r"));
    EXPECT_EQ(f.prints, 1);
    hold(Qt::Key_Return, ReturnCode, Qt::NoModifier, 5000, 0, QStringLiteral("\r"));
    EXPECT_EQ(f.prints, 2);
}

} // namespace
} // namespace quillrun
