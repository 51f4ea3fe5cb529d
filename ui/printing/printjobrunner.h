#pragma once

#include "ui/printing/printfailure.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace quillrun {

// What the user asked of the program's windows while a print held them and that is carried out
// once the print has settled: only a close, never a click or a key.
struct HeldRequests {
    // The window the user asked to close (the window manager's close button or close key).
    QPointer<QWidget> closed;
    // The print's own progress window, the one window that takes input during the print: its
    // Cancel button, its Escape key and its close button all cancel the print.
    QPointer<QWidget> progress;
};

// Runs `job` on the print thread and returns what it returned (or throws what it threw) once it
// has ended; `meanwhile` runs on the calling thread as soon as the job has started. Meanwhile
// the program's windows keep painting and answering the window manager, but take no input from
// the user: every click, key, wheel turn, shortcut and context menu is dropped, not kept for
// later. A close asked for meanwhile is kept in `held`, and the window stays open until the
// caller carries it out.
PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held,
                        const std::function<void()>& meanwhile = {});
// The same for any work with the print system (listing its printers, say).
void runHeld(const std::function<void()>& job, HeldRequests& held,
             const std::function<void()>& meanwhile = {});

// The program-wide wait pointer, for as long as it lives; at its end no pointer of the
// program's own is left, whoever set the ones before.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

// Whether a print holds the program's windows at the moment: no command may start then.
bool printHoldsTheWindows();

} // namespace quillrun
