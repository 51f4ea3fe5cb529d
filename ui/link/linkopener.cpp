#include "ui/link/linkopener.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace quillrun {
namespace {

// The opener runs in its own process group with stdin on /dev/null, so that neither a Ctrl-C
// on the program's terminal nor the program's end reaches the browser it may run in the
// foreground.
class SpawnSetup {
public:
    SpawnSetup() {
        ok_ = posix_spawn_file_actions_init(&actions_) == 0;
        ok_ = posix_spawnattr_init(&attr_) == 0 && ok_;
        if (!ok_) {
            return;
        }
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ok_ = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) ==
                  0 &&
              posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
              posix_spawnattr_setsigdefault(&attr_, &all) == 0 &&
              posix_spawnattr_setpgroup(&attr_, 0) == 0 &&
              posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                   POSIX_SPAWN_SETPGROUP) == 0;
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool ok() const { return ok_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attr() const { return &attr_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attr_{};
    bool ok_ = false;
};

int exitCodeOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return 1;
}

// Only absolute PATH entries are searched. An empty entry, "." or a relative one names the
// folder the program happened to be started from, and a file called xdg-open there must not be
// run by a click on the web page command.
QString findOnAbsolutePath(const QString& name) {
    const QString path = QFile::decodeName(qgetenv("PATH"));
    for (const QString& folder : path.split(u':', Qt::SkipEmptyParts)) {
        if (!folder.startsWith(u'/')) {
            continue;
        }
        const QFileInfo candidate(folder + u'/' + name);
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.filePath();
        }
    }
    return {};
}

// Some other part of the process may have reaped the child (SIGCHLD ignored); it did start, and
// its status is gone, so it counts as exited normally.
constexpr int ReapedElsewhere = 0;

int waitForExit(pid_t pid) {
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, 0);
        if (r == pid) {
            return exitCodeOf(status);
        }
        if (r < 0 && errno != EINTR) {
            return ReapedElsewhere;
        }
    }
}

} // namespace

LinkOpener::LinkOpener(std::chrono::milliseconds bound) : bound_(bound) {}

const QString& LinkOpener::program() {
    if (!program_) {
        program_ = findOnAbsolutePath(QStringLiteral("xdg-open"));
    }
    return *program_;
}

LinkOpener::Outcome LinkOpener::open(const QString& link) {
    const Outcome notFound{FailureResult, NotFoundError};
    const QString& path = program();
    if (path.isEmpty()) {
        return notFound;
    }

    const QByteArray file = QFile::encodeName(path);
    QByteArray arg = link.toUtf8();
    char* argv[] = {const_cast<char*>(file.constData()), arg.data(), nullptr};

    const SpawnSetup setup;
    if (!setup.ok()) {
        return notFound;
    }

    // The reaper waits for the opener however long it runs, so an opener that outlives the
    // bound is never killed and never left a zombie. It is detached: the program's end does not
    // wait for the browser either. It exists before the opener does, so an opener is never
    // started without someone to reap it.
    std::promise<pid_t> started;
    std::future<pid_t> startedPid = started.get_future();
    std::promise<int> exited;
    std::future<int> exitCode = exited.get_future();
    try {
        std::thread([startedPid = std::move(startedPid), exited = std::move(exited)]() mutable {
            try {
                const pid_t pid = startedPid.get();
                exited.set_value(pid > 0 ? waitForExit(pid) : NotFoundError);
            } catch (...) {
                // Nothing was started; an exception here would end the program.
            }
        }).detach();
    } catch (...) {
        return notFound;
    }

    pid_t pid = 0;
    if (posix_spawn(&pid, file.constData(), setup.actions(), setup.attr(), argv, environ) != 0) {
        started.set_value(-1);
        return notFound;
    }
    started.set_value(pid);

    if (exitCode.wait_for(bound_) != std::future_status::ready) {
        return {SuccessResult, 0};
    }
    const int code = exitCode.get();
    return code == 0 ? Outcome{SuccessResult, 0} : Outcome{FailureResult, code};
}

} // namespace quillrun
