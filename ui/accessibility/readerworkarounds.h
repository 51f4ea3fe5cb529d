#pragma once

#include <QString>

class QAccessibleInterface;
class QKeySequence;
class QWidget;

namespace quillrun {

// What the program does for screen readers beyond what Qt's accessibility does by itself, each
// with its reason: the delays that let a reader finish presenting what came before, what the
// program relies on of Qt's AT-SPI bridge beyond its public interface, and what differs with the
// Qt the program runs on. Qt's bridge is part of the installed Qt library, not of the program, so
// a program built against Qt 6.4 may run on 6.8: whatever depends on what Qt does is asked of the
// running Qt, at run time.

// When a window takes the keyboard focus together with its command (the key that opened it, a
// dialog that closed), the news of the command's focus waits this long. Orca 48 presents the key
// that opened a window within some 50 ms of the window's showing, naming the window, and
// meanwhile takes a focused command it finds there silently for its focus; so no command claims
// the focus until its news (SurfaceAccessible::focusNewsPending), which is heard after the key,
// and still at once for the user.
constexpr int FocusArrivalDelayMs = 300;

// A saved file is confirmed this long after the save: the save comes from a dialog that has just
// closed (the file dialog, the print dialog), and Orca 43 presents the window that takes the
// focus back first and drops a notification of it that comes meanwhile, unsaid. Twice the focus
// delay leaves the window's own news room to go first.
constexpr int AfterDialogAnnouncementDelayMs = 2 * FocusArrivalDelayMs;

// A box that follows the print's progress window comes this long after the window went and the
// main window took the focus back: Orca 43 presents a box that appears while it still takes in
// the progress window's going only as its focused button, without the alert and its words.
// Meanwhile the main window keeps the news of its command (FocusNewsHold), which would be due
// just as the box comes.
constexpr int AfterProgressWindowBoxDelayMs = FocusArrivalDelayMs;

// A menu opened from the keyboard while a reader listens puts its first command under the
// highlight this long after it shows. Orca takes some 50 ms to present a menu that opens, more
// on a busy machine, and of two focus events it has not yet presented it presents only the
// later (Orca 43's Script.skipObjectEvent): a highlight heard before Orca has taken in the menu
// leaves the menu unsaid. This leaves room for a reader some 300 ms behind and is too short to
// be in the way: a key pressed meanwhile moves the highlight itself (Form1::contextMenuEvent).
constexpr int MenuHighlightDelayMs = 400;

// `shortcut` as the key binding of an AT-SPI action ("mnemonic;key path;shortcut"), in the form
// the reader of the running Qt says well. Orca 43 (beside Qt 6.4) says the shortcut as it
// stands, so it gets the user's words ("Strg+N" under German). Orca 48 (beside Qt 6.8) labels
// it anew through GTK in its own language (AXObject._get_label_for_key_sequence), and GTK knows
// only the portable names: a translated "Strg+N" it cannot read, and Orca then says "<Strg>N",
// brackets and all. So from Qt 6.8 on the shortcut comes in the portable form ("Ctrl+N"), and
// Orca says it in the reader's language.
QString keyBindingForReaders(const QKeySequence& shortcut);

// Whether the running Qt announces a widget's new window title itself (6.8 on). Before it, Qt's
// bridge sends a name change with the window object where readers look for the new name as text
// (Orca fails on it), so the program sends the title itself: announceWindowTitle.
bool qtAnnouncesWindowTitles();

// Tells readers `text` about `window` through Qt's own announcement (QAccessibleAnnouncementEvent,
// Qt 6.8 on), and returns true; returns false, with nothing sent, where the running Qt has none
// or this program was built against a Qt that had none. Then the window shows readers a
// notification for a moment instead (SurfaceAccessible::announce), which Orca speaks as it
// shows on any Qt.
bool sendQtAnnouncement(QWidget* window, const QString& text);

// Tells screen readers that `window` has a new title, its accessible name, where Qt does not do
// so itself: on Qt's own connection to the accessibility bus, as the AT-SPI signal readers
// expect, with the new name as text.
void announceWindowTitle(QAccessibleInterface* window);

// Where the announcements of window titles go instead of the accessibility bus, for tests;
// nullptr restores the bus.
using TitleAnnouncementSink = void (*)(QAccessibleInterface* window, const QString& title);
void setTitleAnnouncementSink(TitleAnnouncementSink sink);

// Tells screen readers the entry that `comboBox` (which has the focus) shows now, `text`, where
// the running Qt's own news of it is not heard: before Qt 6.8, Qt's bridge tells of a new entry
// only as the combo box's new name, and Orca 43 drops a combo box's name change as redundant
// (it waits for a change of selection, and reads the selected entry through AT-SPI's Selection
// interface, which Qt 6.4 does not offer). The entry then comes as a new description of the
// combo box, with the text, which Orca speaks for the object it follows. Qt 6.8 with Orca 48
// speaks the name change itself: nothing is sent there, so that the entry is not said twice.
void presentNewChoice(QWidget* comboBox, const QString& text);

// Where the news of a new entry goes instead of the accessibility bus, for tests; nullptr
// restores the bus.
using ChoiceSink = void (*)(QAccessibleInterface* comboBox, const QString& text);
void setChoiceSink(ChoiceSink sink);

} // namespace quillrun
