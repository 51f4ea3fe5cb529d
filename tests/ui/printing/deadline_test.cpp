// The deadline of a print, on a clock that the tests move by hand: a connection that it watches is
// broken off once its time is up, and only then, however the server behaves; the time in a Pause
// does not count, the time in a Resume does.

#include "ui/printing/deadline.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quillrun::test {
namespace {

using namespace std::chrono_literals;

constexpr auto PrintLimit = std::chrono::seconds(PrintDeadlineSeconds);
// How long the tests wait in real time for what must happen: a guard against a hang only.
constexpr auto HangGuard = 5s;
// How long the tests give in real time for what must not happen, before they take it that it
// does not.
constexpr auto Settle = 20ms;

// Time that moves only when a test moves it. The watchdog's waits end when it does, as they would
// on the steady clock.
class FakeClock final : public DeadlineClock {
public:
    time_point now() const override { return time_point(duration(now_.load())); }

    // Not while a deadline on this clock is being destroyed: the tests do both on one thread.
    void advance(duration by) {
        now_ += by.count();
        std::vector<Waiter> waiters;
        {
            const std::lock_guard lock(waitersMutex_);
            waiters = waiters_;
        }
        for (const Waiter& waiter : waiters) {
            // A waiter holds its lock from the moment it reads the time until it waits: once the
            // lock is taken here, it has either seen the new time or is waiting to be woken.
            waiter.mutex->lock();
            waiter.mutex->unlock();
            waiter.wake->notify_all();
        }
    }

    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                   time_point until) const override {
        const Waiter me{lock.mutex(), &wake};
        {
            const std::lock_guard waiters(waitersMutex_);
            waiters_.push_back(me);
        }
        if (now() < until) {
            wake.wait(lock);
        }
        const std::lock_guard waiters(waitersMutex_);
        waiters_.erase(std::find(waiters_.begin(), waiters_.end(), me));
    }

private:
    struct Waiter {
        std::mutex* mutex;
        std::condition_variable* wake;
        bool operator==(const Waiter&) const = default;
    };

    std::atomic<duration::rep> now_{duration(1h).count()};
    mutable std::mutex waitersMutex_;
    mutable std::vector<Waiter> waiters_;
};

// A connection: our end, which the deadline watches, and the server's.
class SocketPair {
public:
    SocketPair() {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) {
            ADD_FAILURE() << "socketpair failed";
        }
    }
    ~SocketPair() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    int ours() const { return fds_[0]; }
    bool serverSendsAByte() const { return ::send(fds_[1], "x", 1, MSG_NOSIGNAL) == 1; }

private:
    int fds_[2] = {-1, -1};
};

// A thread blocked reading a socket, as libcups is while it waits for the print system's answer,
// until the read finds the connection closed.
class BlockedRead {
public:
    explicit BlockedRead(int fd) : fd_(fd), thread_([this] { read(); }) {}
    ~BlockedRead() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
    }
    BlockedRead(const BlockedRead&) = delete;
    BlockedRead& operator=(const BlockedRead&) = delete;

    bool returns() {
        return waitFor(HangGuard, [this] { return ended_; });
    }
    bool stillBlocked() {
        return !waitFor(Settle, [this] { return ended_; });
    }
    bool gets(int bytes) {
        return waitFor(HangGuard, [this, bytes] { return ended_ || bytes_ >= bytes; }) &&
               bytes_ == bytes;
    }

private:
    void read() {
        char byte = 0;
        while (::recv(fd_, &byte, 1, 0) == 1) {
            const std::lock_guard lock(mutex_);
            ++bytes_;
            changed_.notify_all();
        }
        const std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    template <typename Predicate> bool waitFor(std::chrono::milliseconds within, Predicate seen) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, seen);
    }

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int bytes_ = 0;
    bool ended_ = false;
    std::thread thread_;
};

struct ServerCase {
    const char* name;
    // The server sends a byte every second, which it reads at once: a wait that never goes quiet.
    bool trickles;
};

void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerAtTheDeadline : public testing::TestWithParam<ServerCase> {};

TEST_P(ServerAtTheDeadline, BlockedReadReturnsAtTheDeadlineAndNotBefore) {
    FakeClock clock;
    SocketPair connection;
    Deadline deadline(PrintLimit, clock);
    deadline.watch(&connection, [&connection] { return connection.ours(); });
    BlockedRead read(connection.ours());

    for (int second = 1; second < PrintDeadlineSeconds; ++second) {
        clock.advance(1s);
        if (GetParam().trickles) {
            ASSERT_TRUE(connection.serverSendsAByte());
            ASSERT_TRUE(read.gets(second));
        }
    }
    clock.advance(999ms);
    EXPECT_TRUE(read.stillBlocked());
    EXPECT_FALSE(deadline.gaveUp());

    clock.advance(1ms);
    EXPECT_TRUE(read.returns());
    EXPECT_TRUE(deadline.gaveUp());
    EXPECT_TRUE(deadline.passed());
}

INSTANTIATE_TEST_SUITE_P(Deadline, ServerAtTheDeadline,
                         testing::Values(ServerCase{"Silent", false},
                                         ServerCase{"Trickling", true}),
                         [](const testing::TestParamInfo<ServerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Deadline, StoppedClockKeepsTheConnectionUntilTheRunningTimeIsUp) {
    FakeClock clock;
    SocketPair connection;
    Deadline deadline(PrintLimit, clock);
    deadline.watch(&connection, [&connection] { return connection.ours(); });
    BlockedRead read(connection.ours());

    clock.advance(10s);
    const Deadline::Pause drawing(deadline);
    clock.advance(100s);
    EXPECT_TRUE(read.stillBlocked());
    {
        const Deadline::Resume sending(deadline);
        clock.advance(4999ms);
        EXPECT_TRUE(read.stillBlocked());
        clock.advance(1ms);
        EXPECT_TRUE(read.returns());
    }
    EXPECT_TRUE(deadline.gaveUp());
}

// libcups connects again for the same request on a connection it has lost: the deadline breaks
// that one off too.
TEST(Deadline, BreaksOffTheConnectionMadeAnewAfterTheDeadline) {
    FakeClock clock;
    SocketPair first;
    SocketPair again;
    std::atomic<int> current = first.ours();
    Deadline deadline(PrintLimit, clock);
    deadline.watch(&current, [&current] { return current.load(); });

    {
        BlockedRead read(first.ours());
        clock.advance(PrintLimit);
        ASSERT_TRUE(read.returns());
    }
    current = again.ours();
    BlockedRead readAgain(again.ours());
    clock.advance(20ms);
    EXPECT_TRUE(readAgain.returns());
}

TEST(Deadline, LeavesAForgottenConnectionAlone) {
    FakeClock clock;
    SocketPair kept;
    SocketPair forgotten;
    Deadline deadline(PrintLimit, clock);
    deadline.watch(&kept, [&kept] { return kept.ours(); });
    deadline.watch(&forgotten, [&forgotten] { return forgotten.ours(); });
    deadline.forget(&forgotten);
    BlockedRead readKept(kept.ours());
    BlockedRead readForgotten(forgotten.ours());

    clock.advance(PrintLimit);
    EXPECT_TRUE(readKept.returns());
    clock.advance(1s);
    EXPECT_TRUE(readForgotten.stillBlocked());
    ASSERT_TRUE(forgotten.serverSendsAByte());
    EXPECT_TRUE(readForgotten.gets(1));
}

TEST(Deadline, OnTheSteadyClockBreaksOffTheConnectionOnceTheTimeIsUp) {
    constexpr auto limit = 50ms;
    SocketPair connection;
    const auto start = std::chrono::steady_clock::now();
    Deadline deadline(limit);
    deadline.watch(&connection, [&connection] { return connection.ours(); });
    BlockedRead read(connection.ours());

    EXPECT_TRUE(read.returns());
    EXPECT_GE(std::chrono::steady_clock::now() - start, limit);
    EXPECT_TRUE(deadline.gaveUp());
}

// A cancel breaks the connections off at once, while the clock stands still (the pages being
// drawn) as while it runs, and the deadline counts as passed from then on.
TEST(Deadline, ABreakOffEndsItAtOnceEvenWhileTheClockStandsStill) {
    for (const bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "while drawing" : "while sending");
        FakeClock clock;
        SocketPair connection;
        Deadline deadline(PrintLimit, clock);
        deadline.watch(&connection, [&connection] { return connection.ours(); });
        BlockedRead read(connection.ours());
        std::optional<Deadline::Pause> pause;
        if (drawing) {
            pause.emplace(deadline);
        }
        clock.advance(1s);
        EXPECT_TRUE(read.stillBlocked());
        EXPECT_FALSE(deadline.brokenOff());
        deadline.breakOff();
        EXPECT_TRUE(read.returns()) << "without the clock moving on";
        EXPECT_TRUE(deadline.brokenOff());
        EXPECT_TRUE(deadline.passed());
        EXPECT_EQ(deadline.remainingMilliseconds(), 0);
        EXPECT_EQ(Deadline::keepWaiting(nullptr, &deadline), 0);
        EXPECT_EQ(deadline.waitingFor(), DeadlineClock::duration::zero());
        // A Resume after it (a write after the cancel) runs no clock back into life.
        const Deadline::Resume sending(deadline);
        EXPECT_TRUE(deadline.passed());
    }
}

// What the print code asks of the deadline as the clock moves, stops and runs again.
struct Step {
    enum Kind { Advance, Pause, Resume, End, Expect, ExpectWaiting } kind;
    int milliseconds = 0;
    bool keepsWaiting = false;
};
Step advance(int milliseconds) {
    return {Step::Advance, milliseconds};
}
Step pause() {
    return {Step::Pause};
}
Step resume() {
    return {Step::Resume};
}
// Ends the innermost Pause or Resume.
Step end() {
    return {Step::End};
}
// What remainingMilliseconds() and keepWaiting() answer.
Step expect(int remaining, bool keepsWaiting) {
    return {Step::Expect, remaining, keepsWaiting};
}

// What waitingFor() answers: how long the print system has kept the print waiting in one stretch.
Step expectWaiting(int milliseconds) {
    return {Step::ExpectWaiting, milliseconds};
}

struct ClockCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class DeadlineClockCase : public testing::TestWithParam<ClockCase> {};

TEST_P(DeadlineClockCase, AnswersAsTheClockRuns) {
    FakeClock clock;
    Deadline deadline(PrintLimit, clock);
    std::vector<std::shared_ptr<void>> scopes;
    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        ++stepNumber;
        switch (step.kind) {
        case Step::Advance:
            clock.advance(std::chrono::milliseconds(step.milliseconds));
            break;
        case Step::Pause:
            scopes.push_back(std::make_shared<Deadline::Pause>(deadline));
            break;
        case Step::Resume:
            scopes.push_back(std::make_shared<Deadline::Resume>(deadline));
            break;
        case Step::End:
            ASSERT_FALSE(scopes.empty());
            scopes.pop_back();
            break;
        case Step::Expect:
            EXPECT_EQ(deadline.remainingMilliseconds(), step.milliseconds)
                << "at step " << stepNumber;
            EXPECT_EQ(Deadline::keepWaiting(nullptr, &deadline), step.keepsWaiting ? 1 : 0)
                << "at step " << stepNumber;
            EXPECT_EQ(deadline.gaveUp(), !step.keepsWaiting) << "at step " << stepNumber;
            break;
        case Step::ExpectWaiting:
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(deadline.waitingFor())
                          .count(),
                      step.milliseconds)
                << "at step " << stepNumber;
            break;
        }
    }
    while (!scopes.empty()) {
        scopes.pop_back();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deadline, DeadlineClockCase,
    testing::Values(
        ClockCase{"Running",
                  {expect(15000, true), advance(4000), expect(11000, true), advance(10999),
                   expect(1, true), advance(1), expect(0, false), advance(60000),
                   expect(0, false)}},
        ClockCase{"PauseStopsTheClock",
                  {advance(10000), pause(), advance(100000), expect(5000, true), end(),
                   expect(5000, true), advance(4999), expect(1, true), advance(1),
                   expect(0, false)}},
        ClockCase{"ResumeInsidePauseRunsTheClock",
                  {pause(), advance(10000), resume(), advance(10000), expect(5000, true), end(),
                   advance(100000), expect(5000, true), end(), advance(5000), expect(0, false)}},
        ClockCase{"DeadlinePassesInsideResumeInsidePause",
                  {pause(), advance(10000), resume(), advance(15000), expect(0, false)}},
        ClockCase{"InnerPauseEndingLeavesTheOuterOneStopped",
                  {pause(), pause(), end(), advance(10000), expect(15000, true), end(),
                   advance(1000), expect(14000, true)}},
        ClockCase{"PauseInsideResumeInsidePause",
                  {pause(), resume(), pause(), advance(10000), expect(15000, true), end(),
                   advance(1000), expect(14000, true), end(), advance(10000), expect(14000, true),
                   end(), advance(1000), expect(13000, true)}},
        ClockCase{"ResumeWithoutPauseChangesNothing",
                  {resume(), advance(1000), expect(14000, true), end(), advance(1000),
                   expect(13000, true)}},
        // The wait that the window shows: from the start, then each write of a page on its own,
        // the drawing between them not counted; a stretch carries on through a nested Resume.
        ClockCase{"WaitingCountsOneStretchOfTheRunningClock",
                  {expectWaiting(0),
                   advance(2500),
                   expectWaiting(2500),
                   pause(),
                   expectWaiting(0),
                   advance(5000),
                   expectWaiting(0),
                   resume(),
                   advance(300),
                   expectWaiting(300),
                   resume(),
                   advance(200),
                   expectWaiting(500),
                   end(),
                   expectWaiting(500),
                   end(),
                   expectWaiting(0),
                   resume(),
                   advance(2100),
                   expectWaiting(2100),
                   expect(9900, true),
                   end(),
                   end(),
                   advance(100),
                   expectWaiting(100)}}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillrun::test
