/*
 * Builds a throwaway xdg-open script and watches the processes that a link opener starts. Script
 * and test talk through files in one temporary folder: the script leaves its arguments and pid
 * there, and the test leaves a release flag that a hanging script polls for. Process states come
 * from /proc. Waiting for a pid or for a process to vanish only sleeps, while the last two helpers
 * keep the Qt event loop turning so that answers can arrive through it.
 */
#include "fakeopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace quillrun::test {
namespace {

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

FakeOpener::FakeOpener(int exitStatus, Ending ending) {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    const QString d = dir_.path();
    QString ends;
    switch (ending) {
    case Ending::Exit:
        ends = QStringLiteral("exit %1\n").arg(exitStatus);
        break;
    case Ending::KilledBySignal:
        // The sleep keeps the script from running off its end with an ordinary exit status before
        // the signal takes effect.
        ends = QStringLiteral("kill -TERM $$\nsleep 5\n");
        break;
    case Ending::HangUntilReleased:
        // Each turn sleeps 0.1 s and the count stops at 300, so a script nobody releases ends by
        // itself after some 30 s. It also ends once the folder is deleted, and the exit status is
        // the same in each case.
        ends = QStringLiteral("i=0\n"
                              "while [ -d '%1' ] && [ ! -e '%1/release' ] && [ $i -lt 300 ]; do\n"
                              "    sleep 0.1; i=$((i + 1))\n"
                              "done\n"
                              "exit %2\n")
                   .arg(d)
                   .arg(exitStatus);
        break;
    }
    // The script's own PATH: the test's PATH may hold nothing but this folder.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "PATH=/usr/bin:/bin\n"
                                          "printf '%s\\n' \"$@\" > '%1/args.part'\n"
                                          "mv '%1/args.part' '%1/args'\n"
                                          "echo $$ > '%1/pid.part'\n"
                                          "mv '%1/pid.part' '%1/pid'\n")
                               .arg(d) +
                           ends;
    QFile file(scriptPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0) {
        throw std::runtime_error("cannot write the fake opener");
    }
    // Closing flushes the text, and it has to come before the script is run: Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

FakeOpener::~FakeOpener() {
    release();
}

QString FakeOpener::scriptPath() const {
    return dir_.filePath(QStringLiteral("xdg-open"));
}

// The script renames args into place once it is fully written, and pid only after that. So an
// existing args file is complete, and a known pid means the arguments can be read.
bool FakeOpener::ran() const {
    return QFile::exists(dir_.filePath(QStringLiteral("args")));
}

QStringList FakeOpener::arguments() const {
    QString text = readAll(dir_.filePath(QStringLiteral("args")));
    // Without this, "a\n" would split into "a" and an empty second argument. A missing args file
    // still gives a list of one empty string, not an empty list.
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.split(u'\n');
}

std::optional<pid_t> FakeOpener::pid(std::chrono::milliseconds wait) const {
    const auto until = std::chrono::steady_clock::now() + wait;
    // The file is read at least once, so a wait of 0 ms still finds a pid that is already there.
    do {
        bool ok = false;
        const pid_t value = readAll(dir_.filePath(QStringLiteral("pid"))).trimmed().toInt(&ok);
        if (ok) {
            return value;
        }
        QThread::msleep(10);
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

void FakeOpener::release() const {
    QFile flag(dir_.filePath(QStringLiteral("release")));
    flag.open(QIODevice::WriteOnly);
}

std::optional<char> processState(pid_t pid) {
    const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    // "pid (comm) S ppid ...": comm may hold spaces and parentheses.
    const qsizetype close = stat.lastIndexOf(u')');
    // In "42 (a b) S 1" the last parenthesis is at index 7 and the state letter at 9. An
    // unreadable file gives empty text and so ends here too.
    if (close < 0 || close + 2 >= stat.size()) {
        return std::nullopt;
    }
    return stat.at(close + 2).toLatin1();
}

QList<pid_t> zombieChildren() {
    QList<pid_t> zombies;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok) {
            continue;
        }
        const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(u')');
        // A process may end between the listing and this read, which leaves the text empty.
        if (close < 0) {
            continue;
        }
        const QStringList fields = stat.mid(close + 2).split(u' ');
        // After the name come the state and then the parent's pid.
        if (fields.size() > 1 && fields[0] == u"Z" && fields[1].toInt() == getpid()) {
            zombies.append(pid);
        }
    }
    return zombies;
}

bool disappears(pid_t pid, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    // A zombie still has its stat entry, so an exit alone is not enough: the process must also
    // have been reaped.
    while (processState(pid).has_value()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending, so this pause keeps the loop from
        // spinning.
        QThread::msleep(1);
    }
    return true;
}

std::optional<LinkOpener::Outcome> openAndWait(LinkOpener& opener, const QString& link,
                                               std::chrono::milliseconds wait) {
    // Shared: an answer that comes after the wait has given up finds it still there.
    const auto outcome = std::make_shared<std::optional<LinkOpener::Outcome>>();
    opener.open(link, [outcome](LinkOpener::Outcome answered) { *outcome = answered; });
    runEventsUntil([&] { return outcome->has_value(); }, wait);
    return *outcome;
}

} // namespace quillrun::test
