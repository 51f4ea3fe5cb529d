#include "ui/link/linkopener.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// PATH's absolute entries, in their order. An empty entry, "." or a relative one names the
// folder the program happened to be started from, and a file there must not be run by a click on
// the web page command: neither one called xdg-open, nor one called gio or x-www-browser that the
// opener itself looks up.
QStringList absolutePathEntries() {
    QStringList folders = QFile::decodeName(qgetenv("PATH")).split(u':', Qt::SkipEmptyParts);
    folders.removeIf([](const QString& folder) { return !folder.startsWith(u'/'); });
    return folders;
}

QString findOnAbsolutePath(const QString& name) {
    for (const QString& folder : absolutePathEntries()) {
        const QFileInfo candidate(folder + u'/' + name);
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.filePath();
        }
    }
    return {};
}

// The program's environment with PATH cut down to its absolute entries, for the opener and
// whatever it starts.
class OpenerEnvironment {
public:
    OpenerEnvironment() {
        const QByteArray path = "PATH=" + QFile::encodeName(absolutePathEntries().join(u':'));
        bool hadPath = false;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "PATH=", 5) == 0) {
                if (!hadPath) {
                    entries_.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
                    hadPath = true;
                }
            } else {
                entries_.emplace_back(*entry);
            }
        }
        for (std::string& entry : entries_) {
            pointers_.push_back(entry.data());
        }
        pointers_.push_back(nullptr);
    }

    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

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

// The window's side of one opener: its exit code comes over a socket that a reaper thread
// writes, or the bound passes first; whichever comes first is the answer, and the watch goes.
class OpenerWatch final : public QObject {
public:
    OpenerWatch(QObject* owner, int socket, std::chrono::milliseconds bound,
                LinkOpener::Answer answer)
        : QObject(owner), socket_(socket), answer_(std::move(answer)) {
        notifier_.emplace(socket, QSocketNotifier::Read);
        connect(&*notifier_, &QSocketNotifier::activated, this, [this] { readExit(); });
        QTimer::singleShot(bound, this, [this] { deliver({LinkOpener::SuccessResult, 0}); });
    }
    // The notifier goes before the socket it watches.
    ~OpenerWatch() override {
        notifier_.reset();
        close(socket_);
    }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;

private:
    void readExit() {
        int code = ReapedElsewhere;
        const ssize_t got = recv(socket_, &code, sizeof code, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        }
        // The reaper ended without a word: the opener did start, and its status is lost, as
        // when someone else reaped it.
        if (got != static_cast<ssize_t>(sizeof code)) {
            code = ReapedElsewhere;
        }
        deliver(code == 0 ? LinkOpener::Outcome{LinkOpener::SuccessResult, 0}
                          : LinkOpener::Outcome{LinkOpener::FailureResult, code});
    }

    // The answer may open a box with an event loop of its own: by then this watch is done with.
    void deliver(LinkOpener::Outcome outcome) {
        if (answered_) {
            return;
        }
        answered_ = true;
        notifier_->setEnabled(false);
        deleteLater();
        const LinkOpener::Answer answer = std::move(answer_);
        answer(outcome);
    }

    int socket_;
    LinkOpener::Answer answer_;
    std::optional<QSocketNotifier> notifier_;
    bool answered_ = false;
};

} // namespace

LinkOpener::LinkOpener(std::chrono::milliseconds bound)
    : bound_(bound), watches_(std::make_unique<QObject>()) {}

LinkOpener::~LinkOpener() = default;

const QString& LinkOpener::program() {
    if (!program_) {
        program_ = findOnAbsolutePath(QStringLiteral("xdg-open"));
    }
    return *program_;
}

void LinkOpener::answerSoon(Answer answer, Outcome outcome) {
    QTimer::singleShot(0, watches_.get(),
                       [answer = std::move(answer), outcome] { answer(outcome); });
}

void LinkOpener::open(const QString& link, Answer answer) {
    const Outcome notFound{FailureResult, NotFoundError};
    const QString& path = program();
    if (path.isEmpty()) {
        answerSoon(std::move(answer), notFound);
        return;
    }

    const QByteArray file = QFile::encodeName(path);
    QByteArray arg = link.toUtf8();
    char* argv[] = {const_cast<char*>(file.constData()), arg.data(), nullptr};

    const SpawnSetup setup;
    int channel[2];
    if (!setup.ok() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
        answerSoon(std::move(answer), notFound);
        return;
    }
    OpenerEnvironment environment;

    // The reaper waits for the opener however long it runs, so an opener that outlives the
    // bound is never killed and never left a zombie, and hands its exit code to the window
    // over the socket. It is detached: the program's end does not wait for the browser either.
    // It exists before the opener does, so an opener is never started without someone to reap
    // it.
    std::promise<pid_t> started;
    std::future<pid_t> startedPid = started.get_future();
    const int reaperEnd = channel[1];
    try {
        std::thread([startedPid = std::move(startedPid), reaperEnd]() mutable {
            try {
                if (const pid_t pid = startedPid.get(); pid > 0) {
                    const int code = waitForExit(pid);
                    // The window may have stopped listening (the bound passed): no SIGPIPE.
                    send(reaperEnd, &code, sizeof code, MSG_NOSIGNAL);
                }
            } catch (...) {
                // Nothing was started; an exception here would end the program.
            }
            close(reaperEnd);
        }).detach();
    } catch (...) {
        close(channel[0]);
        close(channel[1]);
        answerSoon(std::move(answer), notFound);
        return;
    }

    pid_t pid = 0;
    if (posix_spawn(&pid, file.constData(), setup.actions(), setup.attr(), argv,
                    environment.get()) != 0) {
        started.set_value(-1);
        close(channel[0]);
        answerSoon(std::move(answer), notFound);
        return;
    }
    started.set_value(pid);
    new OpenerWatch(watches_.get(), channel[0], bound_, std::move(answer));
}

} // namespace quillrun
