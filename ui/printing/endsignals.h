#pragma once

#include <functional>

namespace quillrun {

// The signals that ask the program to end: SIGINT (Ctrl+C in a terminal), SIGTERM (kill, a
// session that ends) and SIGHUP (a terminal that closes). A print under way when one comes is
// given up first (its job cancelled), and the program then ends by that signal, as it would have
// without a print (status 130, 143 and 129 in a shell).

// The windows' side: from now on each such signal is heard on the window's thread, from its
// event loop. With a print under way it gives the print up, and the program ends by the signal
// once the print has settled; with none, it ends by the signal at once.
void hearEndSignalsInWindows();

// Ends the program by `signal`, as its default action does.
[[noreturn]] void endBySignal(int signal);

// The command line's side: while one lives, an ending signal is heard on a thread of its own,
// which calls `heard` with it (once, for the first one) while the program goes on, so that a
// print under way can be given up from there.
class EndSignalWatch {
public:
    explicit EndSignalWatch(std::function<void(int signal)> heard);
    ~EndSignalWatch();
    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

    // The signal that came, or 0.
    int signal() const;

private:
    struct State;
    State* state_;
};

} // namespace quillrun
