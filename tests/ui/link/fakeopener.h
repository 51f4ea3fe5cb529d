#pragma once

#include "ui/link/linkopener.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace quillrun::test {

// A stand-in for xdg-open: a script of that name in a folder of its own that records its
// arguments, one a line, and its pid, then exits with a chosen status or hangs until released.
class FakeOpener {
public:
    enum class Ending { Exit, KilledBySignal, HangUntilReleased };

    explicit FakeOpener(int exitStatus, Ending ending = Ending::Exit);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString folder() const { return dir_.path(); }
    QString scriptPath() const;
    bool ran() const;
    QStringList arguments() const;
    // The opener's pid, once it has started (waits up to `wait` for it to say).
    std::optional<pid_t> pid(std::chrono::milliseconds wait) const;
    void release() const;

private:
    QTemporaryDir dir_;
};

// Process state letter from /proc ('R', 'S', 'Z', ...), or nothing once the process is gone.
std::optional<char> processState(pid_t pid);
// Children of this process that have exited and not been reaped.
QList<pid_t> zombieChildren();
// Waits until the process has disappeared (reaped), up to `wait`.
bool disappears(pid_t pid, std::chrono::milliseconds wait);

// Runs the event loop until `done` holds, up to `wait`; whether it does.
bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);
// Asks the opener and runs the event loop until it answers (up to `wait`); none when it did not.
std::optional<LinkOpener::Outcome> openAndWait(LinkOpener& opener, const QString& link,
                                               std::chrono::milliseconds wait);

} // namespace quillrun::test
