#pragma once

#include "ui/printing/pageprinter.h"

#include <QPicture>
#include <QPointer>
#include <QSizeF>
#include <functional>

class QPainter;
class QWidget;

namespace quillrun {

// A page as a window paints it, recorded on the window's thread so that a print can draw it on
// another thread while the window goes on painting itself. Text stays text and lines stay lines.
// One thread at a time may draw it.
class RecordedPage {
public:
    explicit RecordedPage(const std::function<void(QPainter&)>& paint);

    // Draws the page as `paint` drew it, in the same coordinates.
    void draw(QPainter& painter) const;

private:
    mutable QPicture picture_;
};

// What the user asked of the program's windows while a print held them and that is carried out
// once the print has settled: only a close, never a click or a key.
struct HeldRequests {
    // The window the user asked to close (the window manager's close button or close key).
    QPointer<QWidget> closed;
};

// Runs `job` on a thread of its own and returns what it returned (or throws what it threw) once
// it has ended. Meanwhile the program's windows keep painting and answering the window manager,
// but take no input from the user: every click, key, wheel turn, shortcut and context menu is
// dropped, not kept for later. A close asked for meanwhile is kept in `held`, and the window
// stays open until the caller carries it out.
PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held);

// Whether a print holds the program's windows at the moment: no command may start then.
bool printHoldsTheWindows();

} // namespace quillrun
