#include "ui/printing/endsignals.h"

#include "ui/printing/printjobrunner.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace quillrun {

namespace {

constexpr std::array EndSignals{SIGINT, SIGTERM, SIGHUP};

// The signal handler's one way out: the signal's number, a byte, into a pipe that the program
// reads where it can do more than a handler may.
int signalPipe[2] = {-1, -1};

extern "C" void writeSignalToPipe(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

// Opens the pipe and routes the ending signals into it; false when there is no pipe to be had,
// and the signals then keep their default action.
bool catchEndSignals() {
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndSignals) {
        // A signal the program was started with ignored (SIGINT and a background job of a
        // script, SIGHUP and nohup) stays ignored.
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

void restoreEndSignals() {
    for (const int signal : EndSignals) {
        std::signal(signal, SIG_DFL);
    }
}

// The next signal in the pipe, or 0.
int readSignal() {
    char number = 0;
    return ::read(signalPipe[0], &number, 1) == 1 ? number : 0;
}

} // namespace

void endBySignal(int signal) {
    restoreEndSignals();
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void hearEndSignalsInWindows() {
    if (!catchEndSignals()) {
        return;
    }
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        while (const int signal = readSignal()) {
            if (!InputHold::instance().endBySignal(signal)) {
                endBySignal(signal);
            }
        }
    });
}

struct EndSignalWatch::State {
    std::function<void(int)> heard;
    std::atomic<int> signal = 0;
    int stopPipe[2] = {-1, -1};
    std::thread thread;
};

EndSignalWatch::EndSignalWatch(std::function<void(int signal)> heard) : state_(new State) {
    state_->heard = std::move(heard);
    if (!catchEndSignals() || ::pipe2(state_->stopPipe, O_CLOEXEC) != 0) {
        return;
    }
    state_->thread = std::thread([state = state_] {
        std::array<pollfd, 2> fds{pollfd{signalPipe[0], POLLIN, 0},
                                  pollfd{state->stopPipe[0], POLLIN, 0}};
        for (;;) {
            if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
                return;
            }
            if (fds[1].revents != 0) {
                return;
            }
            if (const int signal = readSignal(); signal != 0 && state->signal == 0) {
                state->signal = signal;
                state->heard(signal);
            }
        }
    });
}

EndSignalWatch::~EndSignalWatch() {
    if (state_->thread.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(state_->stopPipe[1], &stop, 1);
        state_->thread.join();
    }
    for (const int fd : state_->stopPipe) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    delete state_;
}

int EndSignalWatch::signal() const {
    return state_->signal;
}

} // namespace quillrun
