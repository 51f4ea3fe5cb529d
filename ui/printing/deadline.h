#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cups/http.h>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillrun {

class CupsLibrary;

// The longest a print may hold the window waiting for the print system, from its start to the
// print system's answer, whatever the print system does meanwhile. The time spent drawing the
// pages is the program's own and does not count.
inline constexpr int PrintDeadlineSeconds = 15;

// The time a deadline is measured in, and the way its watchdog waits for that time to come.
// The steady clock serves the program; tests drive a clock of their own without sleeping.
class DeadlineClock {
public:
    using duration = std::chrono::steady_clock::duration;
    using time_point = std::chrono::steady_clock::time_point;

    // The steady clock, and waits on it.
    static const DeadlineClock& steady();

    virtual ~DeadlineClock() = default;

    virtual time_point now() const = 0;
    // Waits on `wake` until it is notified or now() reaches `until`; it may also return earlier,
    // as a condition variable may. As with a condition variable, `lock` is released in the same
    // step as the wait starts, never before, or a notification in between would be lost.
    virtual void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                           time_point until) const = 0;
};

// The one deadline of a print, measured on a clock of its own. libcups looks at it when a wait
// has been quiet for a while (the timeout callback), which a server that answers a byte at a time
// never is; so when the deadline passes, a watchdog also breaks off every connection it watches,
// and a read or write that libcups is blocked in returns at once. The time spent drawing the
// pages is the program's, not the print system's: the clock stands still meanwhile.
class Deadline {
public:
    explicit Deadline(DeadlineClock::duration limit,
                      const DeadlineClock& clock = DeadlineClock::steady());
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    bool passed() const;
    int remainingMilliseconds() const;
    // Whether a wait gave up because of the deadline, or the watchdog broke off the connections.
    bool gaveUp() const { return gaveUp_; }

    // Ends the deadline now, from any thread: the user gave up the print. The connections it
    // watches are broken off at once, even while the clock stands still, and from then on it
    // counts as passed.
    void breakOff();
    bool brokenOff() const;
    // How long the print system has kept the print waiting in one stretch: the time since the
    // clock last started to run; zero while it stands still.
    DeadlineClock::duration waitingFor() const;
    const DeadlineClock& clock() const { return clock_; }

    // While one lives, the deadline's clock stands still.
    class Pause {
    public:
        explicit Pause(Deadline& deadline)
            : deadline_(deadline), wasRunning_(deadline.setRunning(false)) {}
        ~Pause() { deadline_.setRunning(wasRunning_); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Deadline& deadline_;
        bool wasRunning_;
    };

    // While one lives, the deadline's clock runs, even inside a Pause; when it ends, the clock
    // goes back to what it was doing.
    class Resume {
    public:
        explicit Resume(Deadline& deadline)
            : deadline_(deadline), wasRunning_(deadline.setRunning(true)) {}
        ~Resume() { deadline_.setRunning(wasRunning_); }
        Resume(const Resume&) = delete;
        Resume& operator=(const Resume&) = delete;

    private:
        Deadline& deadline_;
        bool wasRunning_;
    };

    // The file descriptor a connection is on now, or -1 when it has none. The watchdog asks each
    // time it breaks the connection off, with the deadline's lock held: it must not call back
    // into the deadline.
    using FileDescriptor = std::function<int()>;

    // A connection that the deadline breaks off (shuts its socket down both ways) when it passes,
    // and again while it stays watched, since libcups may connect anew for the same request;
    // until it is forgotten. `connection` only names it for forget().
    void watch(const void* connection, FileDescriptor fd);
    // A libcups connection, on the socket httpGetFd() gives.
    void watch(const CupsLibrary& cups, http_t* http);
    void forget(const void* connection);

    // libcups' timeout callback: 1 to go on waiting, 0 to give up.
    static int keepWaiting(http_t*, void* deadline);

private:
    struct Watched {
        const void* connection;
        FileDescriptor fd;
    };

    // Starts or stops the clock; whether it was running.
    bool setRunning(bool running);
    bool passedLocked() const;
    void watchdog();

    // How soon the watchdog breaks off the connections again once the deadline has passed.
    static constexpr std::chrono::milliseconds BreakOffAgainAfter{20};

    const DeadlineClock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    DeadlineClock::time_point end_;
    DeadlineClock::time_point runningSince_;
    DeadlineClock::duration leftWhenPaused_{};
    bool paused_ = false;
    bool brokenOff_ = false;
    bool stopping_ = false;
    std::vector<Watched> watched_;
    std::atomic<bool> gaveUp_ = false;
    // Last: it starts once everything it reads is there.
    std::thread watchdog_;
};

} // namespace quillrun
