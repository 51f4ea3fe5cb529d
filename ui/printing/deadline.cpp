/*
 * Enforces one time limit on a print from two sides: libcups asks keepWaiting() during quiet
 * waits, and a watchdog thread sleeps until the end time, then shuts down the sockets of the
 * watched connections. Callers and the watchdog share the clock state, the flags and the
 * connection list under mutex_. Whatever changes how long the watchdog must sleep also notifies
 * wake_.
 */
#include "ui/printing/deadline.h"

#include "ui/printing/cupslibrary.h"

#include <algorithm>
#include <sys/socket.h>

namespace quillrun {

namespace {

class SteadyClock final : public DeadlineClock {
public:
    time_point now() const override { return std::chrono::steady_clock::now(); }
    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                   time_point until) const override {
        wake.wait_until(lock, until);
    }
};

} // namespace

const DeadlineClock& DeadlineClock::steady() {
    static const SteadyClock clock;
    return clock;
}

Deadline::Deadline(DeadlineClock::duration limit, const DeadlineClock& clock)
    : clock_(clock), end_(clock.now() + limit), runningSince_(clock.now()),
      watchdog_([this] { watchdog(); }) {}

Deadline::~Deadline() {
    {
        // Setting the flag under the lock keeps it from changing between the watchdog's test of it
        // and the start of its wait; otherwise the notification could be lost and join() would
        // hang.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
}

bool Deadline::passed() const {
    const std::lock_guard lock(mutex_);
    return passedLocked();
}

void Deadline::breakOff() {
    {
        const std::lock_guard lock(mutex_);
        brokenOff_ = true;
    }
    wake_.notify_all();
}

bool Deadline::brokenOff() const {
    const std::lock_guard lock(mutex_);
    return brokenOff_;
}

DeadlineClock::duration Deadline::waitingFor() const {
    const std::lock_guard lock(mutex_);
    if (paused_ || brokenOff_) {
        return DeadlineClock::duration::zero();
    }
    return std::max(DeadlineClock::duration::zero(), clock_.now() - runningSince_);
}

int Deadline::remainingMilliseconds() const {
    const std::lock_guard lock(mutex_);
    if (brokenOff_) {
        return 0;
    }
    // The cast drops fractions, so this can reach 0 up to a millisecond before passed() turns
    // true.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        paused_ ? leftWhenPaused_ : end_ - clock_.now());
    return std::max(0, int(left.count()));
}

void Deadline::watch(const void* connection, FileDescriptor fd) {
    const std::lock_guard lock(mutex_);
    watched_.push_back({connection, std::move(fd)});
}

void Deadline::watch(const CupsLibrary& cups, http_t* http) {
    // The callback uses the handle from the watchdog's thread, so forget() has to come before the
    // connection is closed.
    watch(http, [&cups, http] { return cups.httpGetFd(http); });
}

void Deadline::forget(const void* connection) {
    const std::lock_guard lock(mutex_);
    std::erase_if(watched_, [connection](const Watched& watched) {
        return watched.connection == connection;
    });
}

int Deadline::keepWaiting(http_t*, void* deadline) {
    auto* self = static_cast<Deadline*>(deadline);
    if (self->passed()) {
        self->gaveUp_ = true;
        return 0;
    }
    return 1;
}

// Pausing stores the time left and resuming builds a new end from it: with a 15 s limit, a pause
// after 4 s keeps 11 s, and resuming at 60 s moves the end to 71 s. The returned former state lets
// a nested Pause or Resume put back what it found, so an inner Pause does not restart the clock.
bool Deadline::setRunning(bool running) {
    {
        const std::lock_guard lock(mutex_);
        const bool wasRunning = !paused_;
        if (running == wasRunning) {
            return wasRunning;
        }
        const DeadlineClock::time_point now = clock_.now();
        if (running) {
            end_ = now + leftWhenPaused_;
            runningSince_ = now;
        } else {
            leftWhenPaused_ = std::max(DeadlineClock::duration::zero(), end_ - now);
        }
        paused_ = !running;
    }
    wake_.notify_all();
    return !running;
}

bool Deadline::passedLocked() const {
    return brokenOff_ || (!paused_ && clock_.now() >= end_);
}

void Deadline::watchdog() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!passedLocked()) {
            if (paused_) {
                wake_.wait(lock);
            } else {
                clock_.waitUntil(lock, wake_, end_);
            }
        } else {
            // The lock is held from here through the loop, so forget() cannot return while a
            // descriptor is in use. Shutting down wakes a blocked read but leaves the descriptor
            // open for its owner to close.
            gaveUp_ = true;
            for (const Watched& watched : watched_) {
                if (const int fd = watched.fd(); fd >= 0) {
                    ::shutdown(fd, SHUT_RDWR);
                }
            }
            // libcups may connect again for the same request: that connection is broken off
            // in its turn.
            clock_.waitUntil(lock, wake_, clock_.now() + BreakOffAgainAfter);
        }
    }
}

} // namespace quillrun
