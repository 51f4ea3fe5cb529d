// Both windows worked from the keyboard alone: the commands' focus, its keys and its frame, the
// main window's shortcuts and context menu, and Save as PDF.
#include "app/program.h"
#include "printedsheet.h"
#include "support/modalbox.h"
#include "support/pdftext.h"
#include "ui/form1design.h"
#include "ui/gotosheetdialog.h"
#include "ui/labels/designcolour.h"
#include "ui/printing/pdffile.h"
#include "ui/printing/printdialog.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace quillrun {
namespace {

using test::MainWindowFixture;

// The commands row's boxes, in client pixels, in the order they stand.
const QRect GenerateBox(8, 64, 105, 17);
// QRect takes x, y, width and height, and right() is x + width - 1, so this box covers x 128 to
// 192 and y 64 to 80.
const QRect PrintingBox(128, 64, 65, 17);
const QRect WebsiteBox(200, 64, 73, 17);
// Website ends at 200 + 73 - 1 = 272, the column where Exit begins, so the two boxes share that
// column of pixels.
const QRect ExitBox(272, 64, 57, 17);

// grab() paints the widget into a pixmap, so the image holds what the window adds while painting,
// the focus frame included. Image pixels equal client pixels only at a device pixel ratio of 1,
// which the box comparisons rely on.
QImage screen(QWidget& window) {
    return window.grab().toImage();
}

// Whether `box`'s edge pixels differ from those of the same box in `before`.
bool edgeChanged(const QImage& before, const QImage& after, const QRect& box) {
    // Only the top and bottom rows are compared, and one differing pixel is enough. right() and
    // bottom() are inclusive in QRect, hence the <= and the direct use of bottom().
    for (int x = box.left(); x <= box.right(); ++x) {
        if (before.pixel(x, box.top()) != after.pixel(x, box.top()) ||
            before.pixel(x, box.bottom()) != after.pixel(x, box.bottom())) {
            return true;
        }
    }
    return false;
}

// Starts a test with the main window shown, active and holding the focus, and gives it helpers to
// send keys, read the focused command and work the context menu.
class Keyboard : public ::testing::Test {
protected:
    MainWindowFixture f;
    // Bound to the window that f holds, so f has to stay declared above it: members are
    // initialised in declaration order.
    Form1& window = *f.window;
    QTemporaryDir folder;

    void SetUp() override {
        window.show();
        window.activateWindow();
        // Activation is granted by the window system some time after the request, so the keys must
        // wait for it. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(window.hasFocus());
    }
    // Sends a press and a release straight to the window. The key is a plain int so that the
    // tests' tables can hold it, and is cast back here.
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
    }
    // The caption of the focused command, or an empty string when no command has the focus.
    // fromUtf8 gets the bare pointer, so it reads up to a terminating null.
    QString focused() const {
        const LightLabel* label = window.focusedCommand();
        return label == nullptr ? QString() : QString::fromUtf8(label->face->caption.data());
    }
    // Opens the context menu as `open` asks for it and hands the menu to `use` while it is up.
    void withMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& use) {
        bool seen = false;
        // Queued before open() because the menu runs its own event loop: open() comes back once
        // the menu has closed, and this timer fires inside that loop. Queued afterwards, it would
        // come too late.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A failed ASSERT leaves just this lambda. seen then stays false, so the check after
            // open() fails as well.
            ASSERT_NE(menu, nullptr) << "no menu came";
            seen = true;
            use(*menu);
            // A menu still up would keep open() from returning. The test comes first because use
            // may have closed it already.
            if (menu->isVisible()) {
                menu->close();
            }
        });
        open();
        EXPECT_TRUE(seen);
    }
};

TEST_F(Keyboard, TabShiftTabAndTheArrowsWalkTheCommandsInTheirOrderAndWrapRound) {
    EXPECT_EQ(focused(), "[ Generate New ]");
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* then;
    } steps[] = {
        {Qt::Key_Tab, {}, "[ Printing ]"},
        {Qt::Key_Tab, {}, "[ Website ]"},
        {Qt::Key_Tab, {}, "[   Exit  ]"},
        {Qt::Key_Tab, {}, "[ Generate New ]"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "[   Exit  ]"},
        {Qt::Key_Left, {}, "[ Website ]"},
        {Qt::Key_Right, {}, "[   Exit  ]"},
        {Qt::Key_Right, {}, "[ Generate New ]"},
        {Qt::Key_Left, {}, "[   Exit  ]"},
    };
    // Counting the commands 0 to 3 from the left, the steps go 1, 2, 3, 0 by Tab, back to 3 by
    // Shift+Tab, then 2, 3, 0, 3 by the arrows, so the wrap is crossed both ways by both kinds of
    // key.
    for (const auto& step : steps) {
        key(step.key, step.modifiers);
        EXPECT_EQ(focused(), step.then) << "after key " << step.key;
        EXPECT_TRUE(window.hasFocus()) << "Tab stays inside the window";
    }
    EXPECT_EQ(window.sheetsGenerated(), 1) << "moving runs nothing";
    EXPECT_EQ(f.prints + f.exits, 0);
}

TEST_F(Keyboard, ReturnEnterAndSpaceRunTheFocusedCommandOnce) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } activators[] = {
        {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, {}}};
    // The window starts with one sheet, so the three activators must bring the count to 2, 3 and
    // 4. A key that ran its command twice would already fail at its own step.
    int sheets = 1;
    for (const auto& activator : activators) {
        key(activator.key, activator.modifiers);
        EXPECT_EQ(window.sheetsGenerated(), ++sheets) << "key " << activator.key;
    }
    // A held key repeats; the command runs for the press, not for each repeat.
    QTest::keyPress(&window, Qt::Key_Return);
    // The last argument marks the press as an auto-repeat. The press before it makes the fifth
    // sheet, and this event must not make a sixth.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyRelease(&window, Qt::Key_Return);
    EXPECT_EQ(window.sheetsGenerated(), sheets + 1);

    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(f.prints, 1);
    // The title is read after the command has returned, so this also shows that the printing
    // caption stays.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(form1::PrintingCaption));
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    // Comparing with a whole one-element list checks the address and that it was asked for once.
    EXPECT_EQ(f.links, std::vector<QString>{Form1::WebsiteAddress()});
    key(Qt::Key_Tab);
    // Tab has just reached Exit, and reaching a command must not run it.
    EXPECT_EQ(f.exits, 0);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.exits, 1);
    // With Ctrl or Alt held these keys are not the focused command's.
    key(Qt::Key_Return, Qt::ControlModifier);
    // The focus still stands on Exit, so if this key or Ctrl+Return were taken as its activation,
    // the count would rise above 1.
    key(Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(f.exits, 1);
}

TEST_F(Keyboard, TheFocusFrameShowsOnlyOnceAKeyMovedOrUsedTheFocusAndNeverOnPaper) {
    // Taken before any key is sent. Generate New already has the focus here, yet no frame is
    // drawn, which makes this the reference for the comparisons below.
    const QImage untouched = screen(window);
    EXPECT_FALSE(window.focusIndicatorShown()) << "the window looks as designed";

    key(Qt::Key_Tab);
    ASSERT_TRUE(window.focusIndicatorShown());
    const QImage onPrinting = screen(window);
    EXPECT_TRUE(edgeChanged(untouched, onPrinting, PrintingBox));
    EXPECT_FALSE(edgeChanged(untouched, onPrinting, GenerateBox));
    // The frame is the caption's blue, which stands out on the paper colour.
    const QColor frame = onPrinting.pixelColor(PrintingBox.topLeft());
    EXPECT_EQ(frame, QColor(0, 0, 255));
    EXPECT_GE(contrastRatio(frame, QColor(240, 244, 232)), 3.0);
    // Everything but the frame is as before.
    QImage masked = onPrinting;
    // Copies the untouched pixels back over the Printing box, so the comparison of whole images
    // afterwards fails on a change anywhere outside it.
    for (int x = PrintingBox.left(); x <= PrintingBox.right(); ++x) {
        for (int y = PrintingBox.top(); y <= PrintingBox.bottom(); ++y) {
            masked.setPixel(x, y, untouched.pixel(x, y));
        }
    }
    EXPECT_EQ(masked, untouched);

    // The printed page is the surface's own painting, with no frame.
    QImage page(window.clientSize(), QImage::Format_RGB32);
    // The image starts uninitialised, so the comparison below also requires paintSurface to cover
    // the whole client area. The window is showing its frame at this moment, and the page must
    // still come out without it.
    QPainter painter(&page);
    window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
    painter.end();
    // QImage's comparison takes images of different formats as unequal, so the page is converted
    // to the grab's format first.
    EXPECT_EQ(page.convertToFormat(untouched.format()), untouched);

    // Return shows it too, on a window that had not shown it yet.
    MainWindowFixture other;
    // A second window is needed because the first one already shows its frame.
    other.window->show();
    other.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.window.get()));
    const QImage before = screen(*other.window);
    QTest::keyClick(other.window.get(), Qt::Key_Return);
    EXPECT_TRUE(other.window->focusIndicatorShown());
    // Return has also run Generate New, so the grid may differ between the two images. That is why
    // just the edge of the command's box is compared.
    EXPECT_TRUE(edgeChanged(before, screen(*other.window), GenerateBox));
}

TEST_F(Keyboard, ShortcutsRunTheirCommands) {
    // The focus stays on Generate New through the whole test, so Ctrl+P and Ctrl+Q have to reach
    // commands that do not hold it.
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.sheetsGenerated(), 2);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(f.prints, 1);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.exits, 1);
    EXPECT_FALSE(window.focusIndicatorShown()) << "a shortcut does not use the focus";
}

TEST_F(Keyboard, TheContextMenuHoldsTheCommandsWithTheirShortcutsAndEachEntryRunsIt) {
    const QString path = folder.filePath(QStringLiteral("menu.pdf"));
    // Answers the question for a file name with a fixed path, so the Save as PDF entry can run to
    // its end without a person.
    window.setAskFileName([&](QWidget*, const QString&) { return path; });
    int printDialogs = 0;
    int goToDialogs = 0;
    QPoint where;
    const auto openByKey = [&] {
        key(Qt::Key_F10, Qt::ShiftModifier);
    };
    withMenu(openByKey, [&](QMenu& menu) {
        where = menu.pos();
        QStringList entries;
        // Builds one string per entry from its text, a tab and its shortcut. An entry with no
        // shortcut ends in the bare tab, and the separator becomes "-".
        for (QAction* action : menu.actions()) {
            entries << (action->isSeparator()
                            ? QStringLiteral("-")
                            : action->text() + u'\t' + action->shortcut().toString());
        }
        EXPECT_EQ(entries,
                  (QStringList{"&Generate New\tCtrl+N", "&Printing\tCtrl+P",
                               "P&rint\u2026\tCtrl+Shift+P", "&Save as PDF\u2026\tCtrl+S",
                               "&Website\t", "Go to S&heet\u2026\t", "-", "E&xit\tCtrl+Q"}));
    });
    // bottomLeft() of the box is (8, 80), since bottom() is 64 + 17 - 1.
    EXPECT_EQ(where, window.mapToGlobal(GenerateBox.bottomLeft()))
        << "from the keyboard the menu opens under the focused command";

    // Each entry runs its command, as the right button's menu.
    const struct {
        // An index into the menu's actions. The separator stands at 6, so the table goes from 5 to
        // 7.
        int entry;
        // Tells whether the entry has had its effect. The counters are not reset between entries,
        // so a print set off by entry 0, for example, would make entry 1 fail with a count of 2.
        std::function<bool()> ran;
    } entries[] = {
        {0,
         [&] {
             return window.sheetsGenerated() == 2;
         }},
        {1,
         [&] {
             return f.prints == 1;
         }},
        {2,
         [&] {
             return printDialogs == 1;
         }},
        {3,
         [&] {
             return QFileInfo::exists(path);
         }},
        {4,
         [&] {
             return f.links.size() == 1;
         }},
        {5,
         [&] {
             return goToDialogs == 1;
         }},
        {7,
         [&] {
             return f.exits == 1;
         }},
    };
    window.setListPrinters([] { return PrinterList{}; });
    for (const auto& entry : entries) {
        const auto openByMouse = [&] {
            // The request is sent as an event of its own, so the test does not depend on how the
            // platform turns a right click into one.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(400, 500),
                                    window.mapToGlobal(QPoint(400, 500)));
            QApplication::sendEvent(&window, &event);
        };
        test::answerModals(
            [&] {
                withMenu(openByMouse,
                         [&](QMenu& menu) { menu.actions().at(entry.entry)->trigger(); });
            },
            {[&](QWidget* dialog) {
                // qobject_cast gives null for a dialog of another type, so the two counters tell
                // which dialog an entry opened.
                printDialogs += qobject_cast<PrintDialog*>(dialog) != nullptr ? 1 : 0;
                goToDialogs += qobject_cast<GoToSheetDialog*>(dialog) != nullptr ? 1 : 0;
                dialog->close();
            }});
        EXPECT_TRUE(entry.ran()) << "entry " << entry.entry;
    }
    // The Menu key's menu, as the platform sends it.
    withMenu(
        [&] {
            // The event carries the point (5, 5), yet the menu must open under the focused
            // command, so the position has to come from the focus and not from the event.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    window.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&window, &event);
        },
        [&](QMenu& menu) { where = menu.pos(); });
    EXPECT_EQ(where, window.mapToGlobal(GenerateBox.bottomLeft()));
}

TEST_F(Keyboard, ARightClickDoesNothingButOpenTheMenu) {
    const QString caption = window.windowTitle();
    for (const QPoint point :
         {QPoint(60, 72), QPoint(150, 72), QPoint(252, 248), QPoint(400, 70)}) {
        // The first two points lie inside the boxes of Generate New and Printing, where a left
        // click would run a command. The other two lie outside the commands' boxes.
        QTest::mouseClick(&window, Qt::RightButton, {}, point);
    }
    EXPECT_EQ(window.sheetsGenerated(), 1);
    EXPECT_EQ(f.prints + f.exits, 0);
    EXPECT_TRUE(f.links.empty());
    EXPECT_EQ(window.windowTitle(), caption);
}

TEST_F(Keyboard, SaveAsPdfWritesThePrintedPageAndKeepsTheCaption) {
    const QString path = folder.filePath(QStringLiteral("saved.pdf"));
    QString suggested;
    window.setAskFileName([&](QWidget*, const QString& suggestion) {
        suggested = suggestion;
        return path;
    });
    // What a print sends, through the same page the failure box's Save as PDF writes.
    QByteArray printed;
    window.setPrintFunction([&](const PrintRequest& request, PrintControl& control) {
        const QString printedPath = folder.filePath(QStringLiteral("printed.pdf"));
        // The request is const, so a copy is changed. Its target alone is replaced, and the page
        // written is the one the print would have sent.
        PrintRequest toFile = request;
        toFile.target = PrintTarget::pdfFile(printedPath);
        EXPECT_TRUE(writePdfFile(toFile, control).accepted);
        QFile file(printedPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        printed = file.readAll();
        return PrintResult::taken(1, QStringLiteral("test"));
    });
    const QString caption = window.windowTitle();
    key(Qt::Key_S, Qt::ControlModifier);
    // Checked before Ctrl+P below, which sets the printing caption.
    EXPECT_EQ(window.windowTitle(), caption) << "saving is not printing";
    // The folder in front of the file name depends on the machine, so the end alone is compared.
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("KESTOVAR Quillrun game form.pdf")));
    const test::PdfTextLayer saved = test::readPdfTextFile(path);
    ASSERT_TRUE(saved.read) << saved.error.toStdString();
    EXPECT_EQ(saved.pageCount, 1);
    EXPECT_TRUE(pageShowsSheet(saved, window.sheet()));

    key(Qt::Key_P, Qt::ControlModifier);
    const test::PdfTextLayer page = test::readPdfText(printed);
    ASSERT_TRUE(page.read) << page.error.toStdString();
    // Page size and texts are compared rather than bytes, since a PDF file also carries data such
    // as its creation time. No new sheet is generated between the save and the print, so both hold
    // the same one.
    EXPECT_EQ(saved.pageSize, page.pageSize);
    EXPECT_EQ(saved.texts(), page.texts());
}

TEST(SplashKeyboard, LoadHoldsTheFocusAndReturnShowsTheMainWindowActiveOnGenerateNew) {
    Program program;
    // Replaces what ending the program does, so that nothing here can stop the test run.
    program.setEndProgram([] {});
    program.start();
    Form2& splash = program.splashWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
    ASSERT_NE(splash.focusedCommand(), nullptr);
    EXPECT_EQ(splash.focusedCommand()->face->caption, "Load ::");
    QTest::keyClick(&splash, Qt::Key_Tab);
    // With a single command, the step to the next one wraps round to the same one.
    EXPECT_EQ(splash.focusedCommand()->face->caption, "Load ::") << "the one command";
    QTest::keyClick(&splash, Qt::Key_Return);
    Form1& main = program.mainWindow();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(splash.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_TRUE(main.hasFocus());
    EXPECT_EQ(main.focusedCommand()->face->caption, "[ Generate New ]");
    // Still 1, because the sheet was made when the main window was loaded behind the splash, and
    // showing the window must not make another.
    EXPECT_EQ(main.sheetsGenerated(), 1);
}

} // namespace
} // namespace quillrun
