#pragma once

#include "ui/printing/printfailure.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace quillrun {

// What the user asked of the program's windows while a print held them and that is carried out
// once the print has settled: only an end (a close, Ctrl+Q, an ending signal), never another
// click or key. An end gives the print up at once, through `stop`.
struct HeldRequests {
    // The window the user asked to close (the window manager's close button or close key, or
    // Ctrl+Q in it).
    QPointer<QWidget> closed;
    // The ending signal that came meanwhile, or 0: the program ends by it once the print has
    // settled.
    int signal = 0;
    // Gives up what runs: called on the window's thread when an end is asked for; nothing where
    // it is empty, and the end waits for the work to end by itself.
    std::function<void()> stop;
    // The print's own progress window, the one window that takes input during the print: its
    // Cancel button, its Escape key and its close button all cancel the print.
    QPointer<QWidget> progress;
};

// Runs `job` on the print thread and returns what it returned (or throws what it threw) once it
// has ended, or ends the program by an ending signal that came meanwhile; `meanwhile` runs on the
// calling thread as soon as the job has started. Meanwhile the program's windows keep painting and
// answering the window manager, but take no input from the user: every click, key, wheel turn,
// shortcut and context menu is dropped, not kept for later. A close asked for meanwhile is kept in
// `held`, and the window stays open until the caller carries it out.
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

// The hold on the program's windows while a print waits: the one of the application, made the
// first time it is asked for and owned by the application object, so that it goes with it. Code
// that must not act inside a print asks it whether it holds, or is told by its signals when a
// hold begins and ends.
class InputHold final : public QObject {
    Q_OBJECT

public:
    // The application's hold; there must be an application.
    static InputHold& instance();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Whether a print holds the windows at the moment: no command may start then.
    bool holding() const { return !filters_.empty(); }

    // An ending signal came: while a print holds the windows, gives it up and keeps the signal
    // for the end of the hold, when the program ends by it; returns whether it did.
    bool endBySignal(int signal);

signals:
    // A print has begun to hold the windows.
    void began();
    // The print no longer holds them. It is sent from inside the print's call, before that
    // returns to its caller: what opens a window or a box at it does so from the event loop
    // (a queued connection), once the print's caller has carried on.
    void ended();

private:
    class Filter;
    class Scope;
    friend void runHeld(const std::function<void()>& job, HeldRequests& held,
                        const std::function<void()>& meanwhile);

    explicit InputHold(QObject* application);
    // From begin() to its end(), every object of the program is kept from user input, and a
    // close that the window system asks for is kept in `held` instead of closing the window.
    void begin(HeldRequests& held);
    void end();

    // One a print: a print inside a print (never started by the program itself) is held by its
    // own filter, the one that runs first, and the hold lasts until the outer print ends.
    std::vector<std::unique_ptr<Filter>> filters_;
};

// Whether a print holds the program's windows at the moment: InputHold::instance().holding(),
// false where there is no application.
bool printHoldsTheWindows();

} // namespace quillrun
