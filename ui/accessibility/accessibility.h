#pragma once

#include "ui/labels/lightlabel.h"

#include <QMetaObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace quillrun {

class LabelSurface;

// Lets screen readers read and work the windows that describe themselves (describeForReaders):
// installs the factory through which Qt's accessibility asks for their interfaces. Nothing is
// built until a reader (or Qt's bridge on its behalf) first asks, so a program without one pays
// for nothing but this call.
void installAccessibility();

// What a window of light labels tells screen readers beyond its labels. A reader meets the
// window's labels in reading order, top to bottom and left to right: a picture as an image named
// here, a label with a click handler as a command (a push button that the handler presses), any
// other label with words as a static text; a blank one says nothing.
struct ReaderView {
    // The click handler of the labels that are the cells of the window's sheet, read together as
    // one table of rows in the cells' place; NoHandler for a window without a sheet.
    int sheetCellHandler = LightLabel::NoHandler;
    // Each picture's name, as a reader reads an image: the words it shows.
    std::vector<std::pair<const LabelPicture*, QString>> pictureNames;
    // Connects `renewed` to the window's news that a new sheet stands in its cells, and returns
    // the connection; the window's interface ends it when it goes.
    std::function<QMetaObject::Connection(std::function<void()> renewed)> connectNewSheet;
    // The sheet's name as a reader says it: which sheet it is. "Game form" where not given.
    std::function<QString()> sheetName;
};

// Makes `window` read by screen readers as `view` says, for as long as it exists. A window calls
// it first thing in its constructor, as the window of its own class it then is: readers meet it
// so from then on, and only while it is of that class.
void describeForReaders(LabelSurface& window, ReaderView view);

// Tells screen readers `text` about `window` (a window of light labels), once, in the way the
// running Qt's readers honour: a short confirmation of a command whose result the window's
// screen shows no differently, such as a new sheet. Nothing while no reader listens.
void announce(QWidget* window, const QString& text);

// While one lives, a window that took the keyboard focus back keeps the news of its focused
// command: a box is about to take the focus from it (the one after a print's progress window).
// Orca 48 presents a window's activation before the news of a focus that came a moment earlier,
// so a command announced just before the box would be said after the box's words, and again
// when the box closes. The news waits instead, and goes unsent once the box is open: the
// command is news again when the box gives the focus back.
class FocusNewsHold {
public:
    FocusNewsHold();
    ~FocusNewsHold();
    FocusNewsHold(const FocusNewsHold&) = delete;
    FocusNewsHold& operator=(const FocusNewsHold&) = delete;

    // Whether one lives.
    static bool held();
};

} // namespace quillrun
