// Both windows as a screen reader meets them through Qt's accessibility interfaces.
#include "app/program.h"
#include "support/gamecaptions.h"
#include "support/modalbox.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/readerworkarounds.h"
#include "ui/accessibility/surfaceaccessible.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/form2.h"
#include "ui/form2design.h"
#include "ui/labels/twips.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quillrun {
namespace {

using test::gameCaptions;
using test::MainWindowFixture;
using test::nthSheet;

// What the update handler saw: every event, by type and by the interface it concerns.
struct SeenEvent {
    QAccessible::Event type;
    QAccessibleInterface* iface;
    // Taken when the event came: a cell's interface may be gone by the time the test looks.
    QAccessibleInterface* parent;
    // What it tells a reader to say, for an announcement.
    QString announced;
};
std::vector<SeenEvent>* seenEvents = nullptr;

void recordEvent(QAccessibleEvent* event) {
    if (seenEvents == nullptr) {
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        announced = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    if (event->type() == QAccessible::ObjectShow && iface != nullptr &&
        iface->role() == QAccessible::Notification) {
        announced = iface->text(QAccessible::Name);
    }
    seenEvents->push_back(
        {event->type(), iface, iface != nullptr ? iface->parent() : nullptr, announced});
}

// Sends Qt's accessibility events to `seen` instead of a bridge while it lives; Qt's
// accessibility stays as it is (off unless something turns it on).
class EventRecorder {
public:
    explicit EventRecorder(std::vector<SeenEvent>& seen) {
        installAccessibility();
        seenEvents = &seen;
        previous_ = QAccessible::installUpdateHandler(recordEvent);
    }
    ~EventRecorder() {
        QAccessible::installUpdateHandler(previous_);
        seenEvents = nullptr;
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Turns Qt's accessibility on as a screen reader's arrival does, with the events going to
// `seen` instead of a bridge; off again at the end.
class ReaderPresent {
public:
    explicit ReaderPresent(std::vector<SeenEvent>& seen) : recorder_(seen) {
        platform()->setActive(true);
    }
    ~ReaderPresent() { platform()->setActive(false); }
    ReaderPresent(const ReaderPresent&) = delete;
    ReaderPresent& operator=(const ReaderPresent&) = delete;

    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

private:
    EventRecorder recorder_;
};

QString name(const QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

// The screen box of a label designed at (left, top, width, height) twips in `window`.
QRect screenBox(const QWidget& window, int left, int top, int width, int height) {
    const QRect box = boxFromTwips(left, top, width, height);
    return {window.mapToGlobal(box.topLeft()), box.size()};
}

QRect screenBox(const QWidget& window, const LabelDesign& design) {
    return screenBox(window, design.left, design.top, design.width, design.height);
}

// The splash label the design names `control`.
const LabelDesign& splashLabel(std::string_view control) {
    for (const LabelDesign& design : form2::labels()) {
        if (design.name == control) {
            return design;
        }
    }
    ADD_FAILURE() << "no splash label " << control;
    return form2::labels().front();
}

// A press as a reader makes it; the handler runs from the event loop.
void press(QAccessibleInterface* iface) {
    ASSERT_NE(iface->actionInterface(), nullptr) << name(iface).toStdString();
    ASSERT_EQ(iface->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// The game cells' names as the sheet's rows read them: each row's words after its level number,
// row by row from level 48.
std::vector<std::string> cellNames(QAccessibleInterface* sheet) {
    std::vector<std::string> names;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        const QStringList words = name(sheet->child(row)).split(u' ');
        EXPECT_EQ(words.value(0), QString::number(48 - row)) << "row " << row;
        for (qsizetype word = 1; word < words.size(); ++word) {
            names.push_back(words[word].toStdString());
        }
    }
    return names;
}

// What row `row` of `grid` shows, as one line: its level number, then its symbols.
QString rowLine(const SheetGrid& grid, int row) {
    QString line = QString::number(48 - row);
    for (int column = 0; column < SheetGrid::GameColumns; ++column) {
        line +=
            u' ' + QString::fromUtf8(grid.element(SheetGrid::gameCellIndex(row, column)).caption);
    }
    return line;
}

class MainWindowReader : public ::testing::Test {
protected:
    std::vector<SeenEvent> events;
    ReaderPresent reader{events};
    MainWindowFixture f;
    Form1& window = *f.window;
    QAccessibleInterface* root = nullptr;

    void SetUp() override {
        window.show();
        root = QAccessible::queryAccessibleInterface(&window);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 15);
    }
    QAccessibleInterface* sheet() const { return root->child(6); }
    QAccessibleInterface* command(const char* wanted) const {
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            if (child->role() == QAccessible::Button && name(child) == QLatin1String(wanted)) {
                return child;
            }
        }
        ADD_FAILURE() << "no button " << wanted;
        return nullptr;
    }
    std::vector<QString> announcements() const {
        std::vector<QString> said;
        for (const SeenEvent& seen : events) {
            if (!seen.announced.isEmpty()) {
                said.push_back(seen.announced);
            }
        }
        return said;
    }
    // The menu that shows, if one does.
    static QMenu* shownMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Opens the window's menu as the Menu key does; returns once the menu has closed.
    void openMenuFromKeyboard() {
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                 window.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(&window, &opened);
    }
    int countEvents(QAccessible::Event type, const QAccessibleInterface* iface) const {
        int count = 0;
        for (const SeenEvent& seen : events) {
            count += seen.type == type && seen.iface == iface ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MainWindowReader, TheWindowReadsInScreenOrderWithItsCommandsAsButtons) {
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(name(root), QString::fromUtf8(form1::DesignCaption));

    struct Expected {
        QAccessible::Role role;
        const char* name;
        const char* description;
    };
    const Expected expected[] = {
        {QAccessible::Graphic, "KESTOVAR Quillrun Game Form Generator", ""},
        {QAccessible::Button, "Generate New", "Generate new game form"},
        {QAccessible::Button, "Printing", "Print New Game Form"},
        {QAccessible::Button, "Website", "Load website to browser"},
        {QAccessible::Button, "Exit", "Exit from Program"},
        {QAccessible::StaticText, "Optimization for Screen Resolution 1280x1024 pix.", ""},
        {QAccessible::Grouping, "Game form, set 1, sheet 1", ""},
        {QAccessible::StaticText, "T - adds 500 points", ""},
        {QAccessible::StaticText, "1,5,10,15,25 - add indicated points to account", ""},
        {QAccessible::StaticText, "B - deducts 200 points", ""},
        {QAccessible::StaticText, "END - ends game", ""},
        {QAccessible::StaticText, "P - adds 100 points", ""},
        {QAccessible::StaticText, "-1,-5,-10,-15,-25 - deduct indicated points from account", ""},
        {QAccessible::StaticText, "Z - zeroes your account", ""},
        {QAccessible::Graphic, "KESTOVAR Pencil-and-paper points game sheets", ""},
    };
    ASSERT_EQ(root->childCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(child->role(), want.role);
        EXPECT_EQ(name(child), QString::fromUtf8(want.name));
        EXPECT_EQ(child->text(QAccessible::Description), QString::fromUtf8(want.description));
        EXPECT_EQ(child->parent(), root);
        EXPECT_EQ(root->indexOfChild(child), i);
        EXPECT_TRUE(child->isValid());
        EXPECT_FALSE(child->state().invisible);
        EXPECT_EQ(child->actionInterface() != nullptr, want.role == QAccessible::Button)
            << "only the commands can be pressed";
    }
    EXPECT_EQ(root->child(15), nullptr);
}

TEST_F(MainWindowReader, TheSheetReadsOneLineARowItsLevelNumberThenItsSymbols) {
    EXPECT_EQ(sheet()->tableInterface(), nullptr) << "no table: a reader reads it line by line";
    ASSERT_EQ(sheet()->childCount(), 50);
    const SheetGrid& grid = window.sheet();
    for (int row = 0; row < 50; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        QAccessibleInterface* line = sheet()->child(row);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_EQ(line->childCount(), 0);
        EXPECT_EQ(line->parent(), sheet());
        EXPECT_EQ(sheet()->indexOfChild(line), row);
        EXPECT_FALSE(line->state().invisible);
        EXPECT_EQ(line->actionInterface(), nullptr);
        // The blank count boxes add nothing; the footer's blank middle box neither.
        EXPECT_EQ(name(line), row < 49 ? rowLine(grid, row) : "Level Game Count Game Count");
    }
    EXPECT_EQ(sheet()->child(50), nullptr);
    EXPECT_EQ(sheet()->child(-1), nullptr);
    EXPECT_EQ(cellNames(sheet()), gameCaptions(nthSheet(1)));
}

TEST_F(MainWindowReader, EveryRowReportsItsDesignedBoxOnTheScreenAndEachOfItsElementsFindsIt) {
    window.move(pixelsFromTwips(form1::Window.left), pixelsFromTwips(form1::Window.top));
    // Pointer review over any element of a row finds the row's line, through the sheet.
    const struct {
        const char* element;
        int index;
        int row;
    } points[] = {
        {"the top level number", SheetGrid::indexAt(0, 0), 0},
        {"a left count box", SheetGrid::indexAt(10, 1), 10},
        {"a game cell", SheetGrid::gameCellIndex(10, 5), 10},
        {"the last game cell", SheetGrid::gameCellIndex(48, 21), 48},
        {"a right count box", SheetGrid::indexAt(48, SheetGrid::RightCountOffset), 48},
        {"the footer's first box", SheetGrid::FooterFirstIndex, 49},
        {"the footer's blank box", SheetGrid::FooterFirstIndex + 1, 49},
        {"the footer's last box", SheetGrid::FooterFirstIndex + 2, 49},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.element);
        const form1::ElementDesign design = form1::gridElement(point.index);
        // Away from the pixel lines that neighbours share, the point is this element's alone.
        const QPoint inside =
            screenBox(window, design.left, design.top, design.width, design.height).center();
        EXPECT_EQ(root->childAt(inside.x(), inside.y()), sheet());
        EXPECT_EQ(sheet()->childAt(inside.x(), inside.y()), sheet()->child(point.row));
    }
    for (int row = 0; row < 50; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int first = SheetGrid::indexAt(row, 0);
        const int last = row < 49 ? SheetGrid::indexAt(row, SheetGrid::RightCountOffset)
                                  : SheetGrid::FooterFirstIndex + 2;
        const form1::ElementDesign left = form1::gridElement(first);
        const form1::ElementDesign right = form1::gridElement(last);
        EXPECT_EQ(sheet()->child(row)->rect(),
                  screenBox(window, left.left, left.top, right.left + right.width - left.left,
                            left.height));
    }
    for (const LabelDesign& design : form1::commandsRow()) {
        SCOPED_TRACE(design.name);
        const QRect expected = screenBox(window, design);
        QAccessibleInterface* found = root->childAt(expected.center().x(), expected.center().y());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->rect(), expected);
    }
    // The bare background between the commands holds nothing.
    const QPoint gap = window.mapToGlobal(QPoint(120, 70));
    EXPECT_EQ(root->childAt(gap.x(), gap.y()), nullptr);
    EXPECT_EQ(sheet()->rect(), QRect(window.mapToGlobal(QPoint(8, 80)), QSize(729, 801)));
}

TEST_F(MainWindowReader, GenerateNewReadsTheNextSheetInNewLevelRowsAndNothingPerRow) {
    // A reader that has read the whole sheet holds an interface for every row.
    EXPECT_EQ(cellNames(sheet()), gameCaptions(nthSheet(1)));
    const QAccessible::Id level = QAccessible::uniqueId(sheet()->child(10));
    const QAccessible::Id footer = QAccessible::uniqueId(sheet()->child(49));
    events.clear();

    press(command("Generate New"));
    EXPECT_EQ(window.sheetsGenerated(), 2);
    // A reader keeps the name it read of an object (Orca does, through AT-SPI, which hears of
    // no new name here): the level rows are new objects, the footer stays what it was.
    EXPECT_EQ(QAccessible::accessibleInterface(level), nullptr);
    EXPECT_NE(QAccessible::uniqueId(sheet()->child(10)), level);
    EXPECT_EQ(QAccessible::uniqueId(sheet()->child(49)), footer);
    EXPECT_EQ(cellNames(sheet()), gameCaptions(nthSheet(2)));
    // No event per row: what there is, is news of the window and its focused command.
    for (const SeenEvent& seen : events) {
        EXPECT_NE(seen.parent, sheet()) << "an event of type " << seen.type << " for a row";
    }
    EXPECT_LT(events.size(), 5u);

    press(command("Generate New"));
    EXPECT_EQ(cellNames(sheet()), gameCaptions(nthSheet(3)));
    EXPECT_EQ(name(root), QString::fromUtf8(form1::DesignCaption)) << "the caption stays";
}

TEST_F(MainWindowReader, ThePressesRunTheCommandsClickHandlers) {
    press(command("Printing"));
    EXPECT_EQ(f.prints, 1);
    EXPECT_EQ(name(root), QString::fromUtf8(form1::PrintingCaption));
    press(command("Website"));
    EXPECT_EQ(f.links, std::vector<QString>{Form1::WebsiteAddress()});
    EXPECT_EQ(f.exits, 0);
    press(command("Exit"));
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(window.sheetsGenerated(), 1);

    // The press does not run inside the reader's request: it waits for the event loop.
    QAccessibleInterface* generate = command("Generate New");
    generate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.sheetsGenerated(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.sheetsGenerated(), 2);
    // Any other action name does nothing. (The new sheet may have renewed the focused
    // command's object, so it is asked for again.)
    command("Generate New")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.sheetsGenerated(), 2);
}

// A reader's press while a print holds the window does nothing, then or afterwards, as a click
// then does: a print is one whole action.
TEST_F(MainWindowReader, APressDuringAPrintDoesNothing) {
    std::atomic<bool> printing = false;
    std::atomic<bool> release = false;
    window.setPrintFunction([&](const PrintRequest&, PrintControl&) {
        ++f.prints;
        printing = true;
        for (int waited = 0; !release && waited < 10000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return PrintResult::taken(1, QStringLiteral("Office"));
    });
    QTimer during;
    during.setInterval(5);
    int pressed = 0;
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (!printing || release) {
            return;
        }
        // Asked for by the reader, each runs from the event loop, which runs during the print.
        for (const char* wanted : {"Generate New", "Printing", "Exit"}) {
            command(wanted)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        if (++pressed == 3) {
            release = true;
        }
    });
    during.start();
    press(command("Printing"));
    during.stop();
    QCoreApplication::processEvents();

    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(f.prints, 1);
    EXPECT_EQ(window.sheetsGenerated(), 1);
    EXPECT_EQ(f.exits, 0);
    press(command("Generate New"));
    EXPECT_EQ(window.sheetsGenerated(), 2) << "a press after the print runs";
}

// What a reader is told besides what it reads: a short confirmation of each command whose
// result the screen shows no differently, and nothing for the others.
TEST_F(MainWindowReader, EveryNewSheetAndEveryPrintTheSystemTookIsAnnouncedOnce) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const PrintResult taken = PrintResult::taken(7, QStringLiteral("Office"));
    const PrintResult refused =
        test::refusedBy(QStringLiteral("Office"), QStringLiteral("Refused"));
    const QPoint gameCell(252, 248);
    const auto clickGameCell = [&] {
        QTest::mouseClick(&window, Qt::LeftButton, {}, gameCell);
    };
    const struct {
        const char* command;
        std::function<void()> run;
        std::vector<QString> announced;
    } cases[] = {
        {"Generate New, pressed by the reader",
         [&] { press(command("Generate New")); },
         {QStringLiteral("New sheet.")}},
        {"Ctrl+N",
         [&] { QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); },
         {QStringLiteral("New sheet.")}},
        {"a print the print system took",
         [&] {
             f.nextPrint = taken;
             press(command("Printing"));
         },
         {QStringLiteral("Sheet sent to the printer Office.")}},
        {"a second print, with the caption as it was",
         [&] { QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); },
         {QStringLiteral("Sheet sent to the printer Office.")}},
        {"three sheets in one print",
         [&] {
             f.nextPrint = taken;
             window.printSheets(3, PrintTarget::defaultPrinter());
         },
         {QStringLiteral("3 sheets sent to the printer Office.")}},
        {"a print that waits on a paused queue, with the caption of a print",
         [&] {
             f.nextPrint = taken;
             f.nextPrint.waits.why = QueueWait::Why::Paused;
             press(command("Printing"));
             EXPECT_EQ(window.windowTitle(), QString::fromUtf8(form1::PrintingCaption));
         },
         {QStringLiteral("Sheet sent to the printer Office. The printer \u201cOffice\u201d is "
                         "paused: the job waits in its queue until the printer is resumed.")}},
        {"a print the print system refused",
         [&] {
             f.nextPrint = refused;
             const test::BoxWatcher box;
             press(command("Printing"));
         },
         {}},
        {"a click in the sheet", clickGameCell, {}},
        {"the Website command", [&] { press(command("Website")); }, {}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.command);
        events.clear();
        step.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(announcements(), step.announced);
    }
    EXPECT_EQ(f.prints, 5);
    EXPECT_EQ(window.sheetsGenerated(), 5);
    // The announcement is no part of the window a reader reviews.
    EXPECT_EQ(root->childCount(), 15);
}

// The context menu as a reader meets it, the third opening as the first: the window's child while
// it shows, holding the focus itself until the first command comes under the highlight a moment
// after a keyboard opening, its commands with their shortcuts; each opening's items are new
// objects whose parent is that menu.
TEST_F(MainWindowReader, EveryOpeningOfTheMenuIsAChildOfTheWindowWithItsCommandsAndShortcuts) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        const char* binding;
    } items[] = {{"Generate New", ";;Ctrl+N"},
                 {"Printing", ";;Ctrl+P"},
                 {"Print\u2026", ";;Ctrl+Shift+P"},
                 {"Save as PDF\u2026", ";;Ctrl+S"},
                 {"Website", nullptr}};
    std::vector<QAccessible::Id> firstItems;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        events.clear();
        bool looked = false;
        bool lookedEarly = false;
        QTimer::singleShot(MenuHighlightDelayMs / 2, [&] {
            auto* menu = shownMenu();
            ASSERT_NE(menu, nullptr);
            lookedEarly = true;
            EXPECT_EQ(menu->activeAction(), nullptr);
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
            EXPECT_TRUE(shown->state().focused) << "the menu holds the focus as it opens";
            EXPECT_EQ(countEvents(QAccessible::Focus, shown), 1);
            EXPECT_FALSE(shown->child(0)->state().focused);
        });
        QTimer::singleShot(MenuHighlightDelayMs + 300, [&] {
            auto* menu = shownMenu();
            ASSERT_NE(menu, nullptr);
            looked = true;
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
            EXPECT_EQ(shown->role(), QAccessible::PopupMenu);
            EXPECT_FALSE(name(shown).isEmpty()) << "a reader says a menu with a name";
            EXPECT_EQ(shown->parent(), root);
            EXPECT_EQ(root->childCount(), 16);
            EXPECT_EQ(root->child(15), shown);
            EXPECT_EQ(root->indexOfChild(shown), 15);
            EXPECT_EQ(countEvents(QAccessible::ObjectCreated, shown), 1);
            EXPECT_EQ(countEvents(QAccessible::Focus, shown), 1);
            for (int i = 0; i < static_cast<int>(std::size(items)); ++i) {
                SCOPED_TRACE(items[i].name);
                QAccessibleInterface* item = shown->child(i);
                ASSERT_NE(item, nullptr);
                EXPECT_TRUE(item->isValid());
                EXPECT_EQ(item->role(), QAccessible::MenuItem);
                EXPECT_EQ(name(item), QString::fromUtf8(items[i].name));
                EXPECT_EQ(item->parent(), shown);
                EXPECT_EQ(shown->indexOfChild(item), i);
                EXPECT_EQ(item->actionInterface()->keyBindingsForAction(
                              QAccessibleActionInterface::pressAction()),
                          items[i].binding != nullptr
                              ? QStringList{QString::fromUtf8(items[i].binding)}
                              : QStringList{});
                EXPECT_EQ(item->state().focused, i == 0);
                if (opening == 1) {
                    firstItems.push_back(QAccessible::uniqueId(item));
                } else {
                    EXPECT_NE(QAccessible::uniqueId(item), firstItems[static_cast<std::size_t>(i)])
                        << "an item of an earlier menu";
                }
            }
            EXPECT_EQ(countEvents(QAccessible::Focus, shown->child(0)), 1);
            menu->close();
        });
        openMenuFromKeyboard();
        EXPECT_TRUE(lookedEarly && looked);
        EXPECT_EQ(root->childCount(), 15) << "the menu is gone with its opening";
        EXPECT_EQ(window.sheetsGenerated(), 1) << "closed without running a command";
    }
}

// A key pressed before the first command comes under the highlight has chosen: the highlight
// that was due does not take the user back to the first command.
TEST_F(MainWindowReader, AKeyInTheMenuBeforeItsHighlightKeepsItsChoice) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QString highlighted;
    QTimer::singleShot(MenuHighlightDelayMs / 4, [&] {
        auto* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
    });
    QTimer::singleShot(MenuHighlightDelayMs + 300, [&] {
        auto* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        if (menu->activeAction() != nullptr) {
            highlighted = menu->activeAction()->text().remove(u'&');
        }
        menu->close();
    });
    openMenuFromKeyboard();
    EXPECT_EQ(highlighted, QStringLiteral("Printing"));
}

// While a print waits, a key from the keyboard reaches the screen reader, through the
// application filter of Qt's bridge, which a stand-in takes the place of here, and never the
// window: neither when the reader leaves it (it comes back posted anew) nor when no bridge takes
// it.
class StandInBridge final : public QObject {
public:
    explicit StandInBridge(bool leaveKeys) : leaveKeys_(leaveKeys) {}
    // The keys pressed that it took.
    std::vector<int> taken;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            taken.push_back(static_cast<QKeyEvent*>(event)->key());
        }
        if (leaveKeys_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QCoreApplication::postEvent(
                receiver, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text()));
        }
        return true;
    }

private:
    bool leaveKeys_;
};

TEST_F(MainWindowReader, DuringAPrintTheReaderGetsTheKeysAndTheWindowNone) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* bridge;
        bool present;
        bool leaveKeys;
    } cases[] = {{"the reader keeps the keys", true, false},
                 {"the reader leaves the keys", true, true},
                 {"no bridge takes them", false, false}};
    for (const auto& bridge : cases) {
        SCOPED_TRACE(bridge.bridge);
        StandInBridge standIn(bridge.leaveKeys);
        if (bridge.present) {
            QCoreApplication::instance()->installEventFilter(&standIn);
        }
        const LightLabel* focused = window.focusedCommand();
        const int sheets = window.sheetsGenerated();
        std::atomic<bool> printing = false;
        std::atomic<bool> release = false;
        window.setPrintFunction([&](const PrintRequest&, PrintControl&) {
            printing = true;
            for (int waited = 0; !release && waited < 10000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return PrintResult::taken(1, QStringLiteral("Office"));
        });
        QTimer::singleShot(50, [&] {
            EXPECT_TRUE(printing);
            QTest::keyClick(&window, Qt::Key_Tab);
            QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
            QTest::keyClick(&window, Qt::Key_Up, Qt::KeypadModifier);
            QCoreApplication::processEvents();
            release = true;
        });
        press(command("Printing"));
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&standIn);
        const auto took = [&](int key) {
            return std::find(standIn.taken.begin(), standIn.taken.end(), key) !=
                   standIn.taken.end();
        };
        EXPECT_EQ(took(Qt::Key_Tab), bridge.present);
        EXPECT_EQ(took(Qt::Key_Up), bridge.present) << "the keypad's 8, Orca's review key";
        EXPECT_EQ(window.focusedCommand(), focused) << "Tab moved nothing";
        EXPECT_EQ(window.sheetsGenerated(), sheets) << "Ctrl+N made no sheet";
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_NE(window.focusedCommand(), focused) << "a Tab after the print moves on";
    }
}

// The window's command that takes the focus with the window, as a reader meets it from the
// window's taking the focus to the news of the command.
class ArrivingFocus : public MainWindowReader {
protected:
    void SetUp() override {
        MainWindowReader::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusNews() == 1; }));
    }

    // The window takes the keyboard focus anew, as it does when a dialog or box over it closes.
    void refocus() {
        window.clearFocus();
        window.setFocus(Qt::ActiveWindowFocusReason);
        QCoreApplication::processEvents();
    }
    // The news of a focus on one of the window's commands.
    int focusNews() const {
        int count = 0;
        for (const SeenEvent& seen : events) {
            count += seen.type == QAccessible::Focus && seen.parent == root ? 1 : 0;
        }
        return count;
    }
    // Long enough for any news of a focus that waits to have come.
    void waitPastTheNews() { QTest::qWait(2 * FocusArrivalDelayMs); }
};

TEST_F(ArrivingFocus, UntilItsNewsNoCommandClaimsTheFocusAndTheNewsComesOnce) {
    events.clear();
    refocus();
    // Orca 48 takes a focused command it finds meanwhile silently for its focus.
    EXPECT_FALSE(command("Generate New")->state().focused);
    EXPECT_EQ(root->focusChild(), nullptr);
    EXPECT_EQ(focusNews(), 0);
    // The window takes the focus again before the news is due: still one piece of news.
    QTest::qWait(FocusArrivalDelayMs / 2);
    refocus();
    waitPastTheNews();
    EXPECT_EQ(focusNews(), 1);
    EXPECT_TRUE(command("Generate New")->state().focused);
    EXPECT_EQ(root->focusChild(), command("Generate New"));

    // A key that moves the focus on meanwhile is the news, then and once.
    events.clear();
    refocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusNews(), 1);
    EXPECT_EQ(root->focusChild(), command("Printing"));
    waitPastTheNews();
    EXPECT_EQ(focusNews(), 1) << "nothing more when the wait is over";
}

TEST_F(ArrivingFocus, ABoxAboutToComeKeepsTheNewsUntilTheBoxHasComeAndGone) {
    events.clear();
    {
        const FocusNewsHold boxComes;
        refocus();
        waitPastTheNews();
        EXPECT_EQ(focusNews(), 0) << "held while the box is about to come";
        EXPECT_FALSE(command("Generate New")->state().focused);
    }
    // The box comes: the wait ends with the box open, and no news of the window.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("KESTOVAR Quillrun"),
                    QStringLiteral("The sheet was not printed."), QMessageBox::Ok, &window);
    QTimer::singleShot(2 * FocusArrivalDelayMs, &box, &QMessageBox::accept);
    box.exec();
    EXPECT_EQ(focusNews(), 0);
    // Back from the box, the window's command is the news, once.
    window.activateWindow();
    refocus();
    waitPastTheNews();
    EXPECT_EQ(focusNews(), 1);
}

// The titles announced to readers by the program itself.
std::vector<std::pair<QAccessibleInterface*, QString>> announcedTitles;

void recordTitle(QAccessibleInterface* window, const QString& title) {
    announcedTitles.emplace_back(window, title);
}

TEST_F(MainWindowReader, EveryNewCaptionIsAnnouncedOnceAsTheWindowsNewName) {
    announcedTitles.clear();
    setTitleAnnouncementSink(recordTitle);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(252, 248)); // a game cell
    EXPECT_EQ(name(root), QString::fromUtf8(form1::CreditsCaption));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(120, 70)); // the background prints
    EXPECT_EQ(f.prints, 1);
    EXPECT_EQ(name(root), QString::fromUtf8(form1::PrintingCaption));
    setTitleAnnouncementSink(nullptr);

    // Either Qt announces a new title (6.8 on) or the window does, never both: Qt 6.4's own
    // name change carries the window object where readers read the new name.
    using Announced = std::vector<std::pair<QAccessibleInterface*, QString>>;
    if (qtAnnouncesWindowTitles()) {
        EXPECT_EQ(announcedTitles, Announced{});
    } else {
        EXPECT_EQ(announcedTitles, (Announced{{root, QString::fromUtf8(form1::CreditsCaption)},
                                              {root, QString::fromUtf8(form1::PrintingCaption)}}));
        EXPECT_EQ(countEvents(QAccessible::NameChanged, root), 0);
    }
}

TEST_F(MainWindowReader, TheFocusedCommandIsFocusedForTheReaderAndEachMoveIsAnnounced) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return countEvents(QAccessible::Focus, command("Generate New")) == 1;
    })) << "the command that came with the window is announced";
    const char* order[] = {"Generate New", "Printing", "Website", "Exit"};
    for (const char* command : order) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(this->command(command)->state().focusable);
        EXPECT_EQ(this->command(command)->state().focused,
                  std::string_view(command) == "Generate New");
    }
    EXPECT_EQ(root->focusChild(), command("Generate New"));
    EXPECT_FALSE(sheet()->state().focusable) << "only the commands take the focus";

    events.clear();
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClick(&window, Qt::Key_Tab);
        // The news follows from the event loop, after Qt's own of the window.
        EXPECT_EQ(countEvents(QAccessible::Focus, command(order[step % 4])), 0);
        QCoreApplication::processEvents();
        QAccessibleInterface* now = command(order[step % 4]);
        SCOPED_TRACE(order[step % 4]);
        EXPECT_EQ(countEvents(QAccessible::Focus, now), 1);
        EXPECT_TRUE(now->state().focused);
        EXPECT_EQ(root->focusChild(), now);
        events.clear();
    }

    // A new sheet puts a new object in the focused command's place and moves the focus to it:
    // a reader reviewing the window drops its stale view only when its focus moves.
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    QCoreApplication::processEvents();
    ASSERT_EQ(root->focusChild(), command("Website"));
    const QAccessible::Id before = QAccessible::uniqueId(command("Website"));
    events.clear();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.sheetsGenerated(), 2);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr) << "the old object is gone";
    QAccessibleInterface* renewed = command("Website");
    EXPECT_NE(QAccessible::uniqueId(renewed), before);
    EXPECT_EQ(root->focusChild(), renewed);
    EXPECT_EQ(root->indexOfChild(renewed), 3);
    EXPECT_EQ(countEvents(QAccessible::Focus, renewed), 1);

    // A reader speaks a command's shortcut from its key binding, in AT-SPI's form.
    const struct {
        const char* command;
        QStringList binding;
    } bindings[] = {{"Generate New", {";;Ctrl+N"}},
                    {"Printing", {";;Ctrl+P"}},
                    {"Website", {}},
                    {"Exit", {";;Ctrl+Q"}}};
    for (const auto& binding : bindings) {
        EXPECT_EQ(command(binding.command)
                      ->actionInterface()
                      ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  binding.binding)
            << binding.command;
    }
}

TEST_F(MainWindowReader, TheInterfacesGoWithTheWindow) {
    const QAccessible::Id rowId = QAccessible::uniqueId(sheet()->child(10));
    const QAccessible::Id buttonId = QAccessible::uniqueId(command("Exit"));
    const QAccessible::Id rootId = QAccessible::uniqueId(root);
    f.window.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(rowId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(buttonId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(rootId), nullptr);
}

TEST(SplashReader, TheSplashReadsItsVersionLogoAndLoadWhichShowsTheMainWindow) {
    std::vector<SeenEvent> events;
    ReaderPresent reader(events);
    Program program;
    Form2& splash = program.splashWindow();
    program.setEndProgram([] {});
    program.start();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&splash);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(name(root), "KESTOVAR Quillrun");

    struct Expected {
        QAccessible::Role role;
        const char* name;
    };
    // Top to bottom: the version line, the black, blue and red words, "Load ::".
    const Expected expected[] = {
        {QAccessible::StaticText, "Ver 1.00 Betta"},
        {QAccessible::StaticText, "KESTOVAR"},
        {QAccessible::StaticText, "KESTOVAR"},
        {QAccessible::StaticText, "KESTOVAR"},
        {QAccessible::Button, "Load ::"},
    };
    ASSERT_EQ(root->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(root->child(i)->role(), expected[i].role);
        EXPECT_EQ(name(root->child(i)), expected[i].name);
        EXPECT_EQ(root->child(i)->text(QAccessible::Description), "");
    }
    EXPECT_EQ(root->child(1)->rect(), screenBox(splash, splashLabel("Label1(1)"))) << "black";
    EXPECT_EQ(root->child(3)->rect(), screenBox(splash, splashLabel("Label1(2)"))) << "red";
    EXPECT_EQ(root->child(4)->rect(), screenBox(splash, splashLabel("Label2")));

    Form1& main = program.mainWindow();
    EXPECT_FALSE(main.isVisible());
    press(root->child(4));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(root->child(4)->state().invisible);
    EXPECT_EQ(main.sheetsGenerated(), 1) << "the sheet shown is the one made at start";
    QAccessibleInterface* mainRoot = QAccessible::queryAccessibleInterface(&main);
    EXPECT_EQ(cellNames(mainRoot->child(6)), gameCaptions(nthSheet(1)));
}

TEST(NoReader, NothingIsBuiltOrAnnouncedWhileNoReaderListens) {
    std::vector<SeenEvent> events;
    const EventRecorder recorder(events);
    ASSERT_FALSE(QAccessible::isActive());

    {
        Program program;
        Form2& splash = program.splashWindow();
        program.setEndProgram([] {});
        program.start();
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(30, 185));
        Form1& main = program.mainWindow();
        main.setPrintFunction([](const PrintRequest&, PrintControl&) {
            return PrintResult::taken(1, QStringLiteral("test"));
        });
        QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(30, 70));   // "[ Generate New ]"
        QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(252, 248)); // credits
        QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(140, 70));  // "[ Printing ]"
        EXPECT_EQ(main.sheetsGenerated(), 2);
        EXPECT_EQ(main.windowTitle(), QString::fromUtf8(form1::PrintingCaption));
        QTest::keyClick(&main, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Nothing of the program's own: no part of a window (Qt itself may hand its own news of
        // the windows to an update handler).
        std::vector<SeenEvent> own;
        for (const SeenEvent& seen : events) {
            if (seen.iface == nullptr || seen.iface->object() == nullptr) {
                own.push_back(seen);
            }
        }
        EXPECT_TRUE(own.empty()) << own.size() << " events";
        // Qt itself asks for a window's interface when it shows; that is all there is.
        for (QWidget* window : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&main)}) {
            const auto* built =
                dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(window));
            ASSERT_NE(built, nullptr);
            EXPECT_FALSE(built->childrenBuilt()) << window->windowTitle().toStdString();
        }
    }
}

} // namespace
} // namespace quillrun
