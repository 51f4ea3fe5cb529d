/*
 * Checks how LinkOpener finds, starts, outlives and reports on an xdg-open process, using real
 * child processes. A typical test puts a script folder on PATH, creates a LinkOpener, asks it to
 * open a link and compares the outcome with what the script recorded on disk. PATH must be set
 * before the first call on a LinkOpener, because that object keeps the result of its first lookup.
 * The later tests hold the script back until it is released, to see what happens when the time
 * bound, the object or the whole program ends first.
 */
#include "fakeopener.h"
#include "support/environmentoverride.h"
#include "ui/link/linkopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace quillrun {
namespace {

using namespace std::chrono_literals;
using test::EnvironmentOverride;
using test::FakeOpener;
using Ending = FakeOpener::Ending;

// Writes a shell script of `body` to `file`, executable by its owner unless told otherwise.
void writeScript(const QString& file, const QString& body, bool executable = true) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the test is
    // marked as failed but runs on.
    QFile script(file);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\n" + body).toUtf8());
    script.close();
    script.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                     : QFile::ReadOwner | QFile::WriteOwner);
}

// The opener's answer, or an impossible one where none came within a generous wait.
LinkOpener::Outcome answerOf(LinkOpener& opener, const QString& link) {
    // No test expects -1, so a missing answer shows up as a failed comparison in the caller.
    return test::openAndWait(opener, link, 20s).value_or(LinkOpener::Outcome{-1, -1});
}

QByteArray pathWithFirst(const QString& folder) {
    // The folder goes in front so that its script wins over an installed xdg-open: "/tmp/a" before
    // "/usr/bin:/bin" gives "/tmp/a:/usr/bin:/bin".
    return QFile::encodeName(folder + u':' + qEnvironmentVariable("PATH"));
}

// Exit status 0 must give SuccessResult with error code 0. Any other ending must give shell result
// 0, with the reason in the error code: the exit status itself, or 128 plus the signal number, so
// 143 for SIGTERM. The status in the signal row plays no part, as that script never gets to use
// it.
TEST(LinkOpener, MapsTheOpenersEndingToAShellResult) {
    const struct {
        const char* label;
        int status;
        Ending ending;
        int shellResult;
        int errorCode;
    } rows[] = {
        {"opened", 0, Ending::Exit, LinkOpener::SuccessResult, 0},
        {"bad usage", 1, Ending::Exit, 0, 1},
        {"no method available", 3, Ending::Exit, 0, 3},
        {"action failed", 4, Ending::Exit, 0, 4},
        {"highest status", 255, Ending::Exit, 0, 255},
        {"killed by SIGTERM", 0, Ending::KilledBySignal, 0, 128 + 15},
    };
    static_assert(LinkOpener::SuccessResult > 32);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // A new fake for each row means a new folder, so arguments recorded for one row cannot
        // satisfy the next.
        FakeOpener fake(row.status, row.ending);
        EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
        LinkOpener opener;
        const LinkOpener::Outcome outcome =
            answerOf(opener, QStringLiteral("http://example.org/ee/"));
        EXPECT_EQ(outcome.shellResult, row.shellResult);
        EXPECT_EQ(outcome.errorCode, row.errorCode);
        EXPECT_EQ(fake.arguments(), QStringList{QStringLiteral("http://example.org/ee/")});
        // The opener must already be reaped when its answer arrives, not at some later time.
        EXPECT_TRUE(test::zombieChildren().isEmpty());
    }
}

// Each block uses one LinkOpener for two calls and changes the surroundings in between. The second
// answer must follow from the first lookup, whether that found an opener or not.
TEST(LinkOpener, KeepsWhatItFoundOnPathAtItsFirstCall) {
    FakeOpener fake(0);
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString link = QStringLiteral("http://example.org/ee/");

    {
        SCOPED_TRACE("found first, then gone from PATH");
        LinkOpener opener;
        {
            EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
            EXPECT_EQ(answerOf(opener, link).shellResult, LinkOpener::SuccessResult);
        }
        // ran() only looks for this file, so deleting it makes the later check speak for the
        // second call alone.
        QFile::remove(fake.folder() + QStringLiteral("/args"));
        // PATH now holds nothing but an empty folder, so a new search would fail; success can only
        // come from the remembered location.
        EnvironmentOverride path("PATH", QFile::encodeName(empty.path()));
        EXPECT_EQ(answerOf(opener, link).shellResult, LinkOpener::SuccessResult);
        EXPECT_TRUE(fake.ran());
    }
    {
        SCOPED_TRACE("missing first, then on PATH");
        LinkOpener opener;
        {
            EnvironmentOverride path("PATH", QFile::encodeName(empty.path()));
            const LinkOpener::Outcome outcome = answerOf(opener, link);
            EXPECT_EQ(outcome.shellResult, 0);
            EXPECT_EQ(outcome.errorCode, LinkOpener::NotFoundError);
        }
        QFile::remove(fake.folder() + QStringLiteral("/args"));
        EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
        const LinkOpener::Outcome outcome = answerOf(opener, link);
        EXPECT_EQ(outcome.shellResult, 0);
        EXPECT_EQ(outcome.errorCode, LinkOpener::NotFoundError);
        EXPECT_FALSE(fake.ran());
    }
    {
        SCOPED_TRACE("found first, then cannot be started");
        FakeOpener doomed(0);
        LinkOpener opener;
        EnvironmentOverride path("PATH", pathWithFirst(doomed.folder()));
        EXPECT_EQ(answerOf(opener, link).shellResult, LinkOpener::SuccessResult);
        // The remembered location now leads nowhere. The failed start must be reported with the
        // same error code as an opener that was never found.
        QFile::remove(doomed.scriptPath());
        const LinkOpener::Outcome outcome = answerOf(opener, link);
        EXPECT_EQ(outcome.shellResult, 0);
        EXPECT_EQ(outcome.errorCode, LinkOpener::NotFoundError);
    }
}

// Restores the current folder when it goes.
class CurrentFolder {
public:
    // The member is initialised before the body runs, so it holds the folder that was current
    // before the change.
    explicit CurrentFolder(const QString& folder) : saved_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(saved_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString saved_;
};

TEST(LinkOpener, LooksTheOpenerUpInAbsolutePathEntriesOnly) {
    // The folder the program is started from holds a trap xdg-open, and so does its
    // subfolder "bin"; each one leaves a mark when it runs.
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    ASSERT_TRUE(QDir(start.path()).mkpath(QStringLiteral("bin")));
    // This makes a folder that is itself named xdg-open. The lookup must pass over it, since a
    // matching name alone does not make something runnable.
    ASSERT_TRUE(QDir(start.path()).mkpath(QStringLiteral("folder/xdg-open")));
    const auto writeTrap = [](const QString& file, const QString& mark, bool executable) {
        writeScript(file, QStringLiteral(": > '%1'\n").arg(mark), executable);
    };
    const QString marks[] = {start.filePath(QStringLiteral("ran-here")),
                             start.filePath(QStringLiteral("ran-bin")),
                             start.filePath(QStringLiteral("ran-unexecutable"))};
    writeTrap(start.filePath(QStringLiteral("xdg-open")), marks[0], true);
    writeTrap(start.filePath(QStringLiteral("bin/xdg-open")), marks[1], true);
    QTemporaryDir plain;
    ASSERT_TRUE(plain.isValid());
    // Here the entry is absolute and the name is right, but the file lacks the execute permission,
    // so the search has to go on to the next entry.
    writeTrap(plain.filePath(QStringLiteral("xdg-open")), marks[2], false);
    const QString absoluteFolder = start.filePath(QStringLiteral("folder"));

    // An empty entry, as in a leading, trailing or doubled colon, traditionally means the current
    // folder, so it counts as relative here. With a start folder /tmp/abc, the "../{start}/bin"
    // row becomes "../abc/bin", which does lead to a trap. The rows without {abs} must end in
    // NotFoundError even though a trap is within reach of most of them.
    const struct {
        const char* path; // {abs}: the folder of the opener to be found
        bool found;
    } rows[] = {
        {"{abs}", true},
        {".:{abs}", true},
        {":{abs}", true},
        {"{abs}:", true},
        {"bin:{abs}", true},
        {"./bin:{abs}", true},
        {"../{start}/bin:{abs}", true},
        {"/nonexistent:{folder}:{plain}:{abs}", true},
        {".", false},
        {"bin", false},
        {"./bin::", false},
        {"", false},
    };
    // Declared after the temporary folder and so destroyed before it: the old current folder is
    // restored before this one is deleted.
    CurrentFolder here(start.path());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        FakeOpener fake(0);
        QString path = QString::fromLatin1(row.path);
        path.replace(QStringLiteral("{abs}"), fake.folder())
            .replace(QStringLiteral("{start}"), QFileInfo(start.path()).fileName())
            .replace(QStringLiteral("{folder}"), absoluteFolder)
            .replace(QStringLiteral("{plain}"), plain.path());
        EnvironmentOverride override("PATH", QFile::encodeName(path));
        LinkOpener opener;
        const LinkOpener::Outcome outcome =
            answerOf(opener, QStringLiteral("http://example.org/ee/"));
        EXPECT_EQ(outcome.shellResult, row.found ? LinkOpener::SuccessResult : 0);
        EXPECT_EQ(outcome.errorCode, row.found ? 0 : LinkOpener::NotFoundError);
        EXPECT_EQ(fake.ran(), row.found);
        for (const QString& mark : marks) {
            EXPECT_FALSE(QFile::exists(mark)) << mark.toStdString() << " was run";
            // Clearing the mark keeps a trap that ran in one row from failing the rows after it as
            // well.
            QFile::remove(mark);
        }
    }
}

// xdg-open looks up what it hands the link to (gio, kde-open, x-www-browser...) in the PATH it is
// given: with the program's own PATH it would run a file of that name from the current folder.
TEST(LinkOpener, WhatTheOpenerLooksUpComesFromAbsolutePathEntriesOnly) {
    // Two scripts form a chain here: the fake xdg-open calls x-www-browser by bare name, and the
    // shell resolves that name in the PATH it was given. PATH holds no system folders in these
    // rows, so the scripts get by with what the shell has built in, such as echo and printf.
    QTemporaryDir start;
    QTemporaryDir openerDir;
    QTemporaryDir browserDir;
    ASSERT_TRUE(start.isValid() && openerDir.isValid() && browserDir.isValid());
    ASSERT_TRUE(QDir(start.path()).mkpath(QStringLiteral("bin")));
    const QString trapMark = start.filePath(QStringLiteral("trap-ran"));
    // Appending "$0" records the path of each trap that ran, so the mark file can tell the two
    // apart.
    const QString trap = QStringLiteral("echo \"$0\" >> '%1'\n").arg(trapMark);
    writeScript(start.filePath(QStringLiteral("x-www-browser")), trap);
    writeScript(start.filePath(QStringLiteral("bin/x-www-browser")), trap);
    // The opener hands the link on by name, as xdg-open does; the browser records what it got.
    writeScript(openerDir.filePath(QStringLiteral("xdg-open")),
                QStringLiteral("x-www-browser \"$1\"\n"));
    const QString got = browserDir.filePath(QStringLiteral("got"));
    writeScript(browserDir.filePath(QStringLiteral("x-www-browser")),
                QStringLiteral("printf '%s\\n%s\\n' \"$1\" \"$PATH\" > '%1'\n").arg(got));

    const QString link = QStringLiteral("http://example.org/ee/");
    // The second column is the PATH the browser must see: relative and empty entries dropped,
    // absolute ones kept in their order. For example, "./bin:{opener}:.:{browser}:" loses three
    // entries and becomes "{opener}:{browser}".
    const struct {
        const char* path; // {opener} and {browser}: the two absolute folders
        const char* handedOn;
    } rows[] = {
        {".:{opener}:{browser}", "{opener}:{browser}"},
        {":{opener}:{browser}", "{opener}:{browser}"},
        {"{opener}::{browser}", "{opener}:{browser}"},
        {"{opener}:bin:{browser}", "{opener}:{browser}"},
        {"./bin:{opener}:.:{browser}:", "{opener}:{browser}"},
        {"{opener}:{browser}", "{opener}:{browser}"},
    };
    const auto expand = [&](const char* form) {
        return QString::fromLatin1(form)
            .replace(QStringLiteral("{opener}"), openerDir.path())
            .replace(QStringLiteral("{browser}"), browserDir.path());
    };
    CurrentFolder here(start.path());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // A record left by the previous row would otherwise pass for this row's.
        QFile::remove(got);
        EnvironmentOverride override("PATH", QFile::encodeName(expand(row.path)));
        LinkOpener opener;
        // The opener script ends with the browser's status, so success also depends on the browser
        // having been found.
        EXPECT_EQ(answerOf(opener, link).shellResult, LinkOpener::SuccessResult);
        QFile file(got);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly))
            << "the browser on the absolute entry did not run";
        // The whole record is compared, link on the first line and PATH on the second, so a
        // leftover entry or a changed order fails too.
        EXPECT_EQ(QString::fromUtf8(file.readAll()), link + u'\n' + expand(row.handedOn) + u'\n');
        EXPECT_FALSE(QFile::exists(trapMark)) << "ran from the current folder";
        QFile::remove(trapMark);
    }
}

TEST(LinkOpener, HandsTheLinkOverVerbatimWithoutAShell) {
    QTemporaryDir traps;
    ASSERT_TRUE(traps.isValid());
    const auto trap = [&](const char* name) {
        return traps.filePath(QString::fromLatin1(name));
    };
    // The first five links would each create a file in the traps folder if a shell interpreted
    // them. The sixth would lose its double space and its quotes, or be split into several
    // arguments. The last checks that non-Latin text arrives as the same UTF-8.
    const QString links[] = {
        QStringLiteral("http://example.org/ee/?q=$(touch ") + trap("subst") + u')',
        QStringLiteral("http://example.org/ee/`touch ") + trap("backquote") + u'`',
        QStringLiteral("http://example.org/ee/; touch ") + trap("semicolon"),
        QStringLiteral("http://example.org/ee/?a=1&b=2 && touch ") + trap("and"),
        QStringLiteral("http://example.org/ee/ | touch ") + trap("pipe"),
        QStringLiteral("http://example.org/ee/ two  words 'single' \"double\" \\ *"),
        QStringLiteral(
            "http://example.org/ee/\u043a\u0438\u0440\u0438\u043b\u043b\u0438\u0446\u0430"),
    };
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        FakeOpener fake(0);
        EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
        LinkOpener opener;
        EXPECT_EQ(answerOf(opener, link).shellResult, LinkOpener::SuccessResult);
        // The script writes one line per argument, so a link split at its spaces would give a
        // longer list.
        EXPECT_EQ(fake.arguments(), QStringList{link});
    }
    EXPECT_TRUE(QDir(traps.path()).isEmpty());
}

// The window goes on while the opener works: the call returns with the opener still running,
// and each call is an opener of its own, answered when it exits.
TEST(LinkOpener, ReturnsAtOnceAndAnswersEachRequestWhenItsOpenerExits) {
    // Status 3 marks an answer as coming from the exit: an opener that outlasts the bound is
    // answered with success and code 0. The 20 s bound below is also far longer than the script is
    // held.
    FakeOpener fake(3, Ending::HangUntilReleased);
    EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
    LinkOpener opener(20s);
    std::vector<LinkOpener::Outcome> answers;
    const auto record = [&](LinkOpener::Outcome outcome) {
        answers.push_back(outcome);
    };

    opener.open(QStringLiteral("http://example.org/ee/"), record);
    const std::optional<pid_t> first = fake.pid(3s);
    ASSERT_TRUE(first.has_value());
    // Both scripts write to the same pid file. The first has already written its own, so after
    // this removal the next pid to appear is the second's.
    QFile::remove(fake.folder() + QStringLiteral("/pid"));
    opener.open(QStringLiteral("http://example.org/ee/"), record);
    const std::optional<pid_t> second = fake.pid(3s);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);

    // Both still run, and neither has answered, however long the events run.
    test::runEventsUntil([] { return false; }, 300ms);
    EXPECT_TRUE(answers.empty());
    // A vanished process is treated like a zombie here, so the check passes only while the opener
    // is still running.
    EXPECT_NE(test::processState(*first).value_or('Z'), 'Z');
    EXPECT_NE(test::processState(*second).value_or('Z'), 'Z');

    // Both scripts watch the same folder, so a single flag ends them both.
    fake.release();
    EXPECT_TRUE(test::runEventsUntil([&] { return answers.size() == 2; }, 10s));
    for (const LinkOpener::Outcome& outcome : answers) {
        EXPECT_EQ(outcome.shellResult, 0);
        EXPECT_EQ(outcome.errorCode, 3);
    }
    EXPECT_TRUE(test::disappears(*first, 5s));
    EXPECT_TRUE(test::disappears(*second, 5s));
    EXPECT_TRUE(test::zombieChildren().isEmpty());
}

// An opener object that goes (its window closed) while its opener runs answers nothing after,
// and the opener still runs to its end and is reaped.
TEST(LinkOpener, AnswersNothingOnceGone) {
    FakeOpener fake(0, Ending::HangUntilReleased);
    EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
    bool answered = false;
    {
        LinkOpener opener(20s);
        opener.open(QStringLiteral("http://example.org/ee/"),
                    [&](LinkOpener::Outcome) { answered = true; });
        // Waiting for the pid makes sure the opener has started before the LinkOpener goes out of
        // scope.
        ASSERT_TRUE(fake.pid(3s).has_value());
    }
    const pid_t pid = *fake.pid(0ms);
    fake.release();
    // This wait runs no events, so the reaping must not depend on this thread's event loop.
    EXPECT_TRUE(test::disappears(pid, 5s));
    // The condition never holds, so events run for the full 200 ms and a late answer would have
    // its chance to arrive.
    test::runEventsUntil([] { return false; }, 200ms);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(test::zombieChildren().isEmpty());
}

// When the bound passes first, the answer is success with code 0 although the script has not
// ended. With a bound of 300 ms the answer must take at least that long and less than 3.3 s, well
// before the script would give up by itself.
TEST(LinkOpener, LeavesAnOpenerThatOutlastsTheBoundRunningAndReapsItLater) {
    FakeOpener fake(0, Ending::HangUntilReleased);
    EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));
    constexpr auto bound = 300ms;
    constexpr auto slack = 3s;

    std::optional<pid_t> pid;
    {
        LinkOpener opener(bound);
        const auto start = std::chrono::steady_clock::now();
        const LinkOpener::Outcome outcome =
            answerOf(opener, QStringLiteral("http://example.org/ee/"));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(outcome.shellResult, LinkOpener::SuccessResult);
        EXPECT_EQ(outcome.errorCode, 0);
        EXPECT_GE(took, bound);
        EXPECT_LT(took, bound + slack);
        pid = fake.pid(slack);
        ASSERT_TRUE(pid.has_value());
    }
    // Neither the bound nor the opener object's end touches it, and whoever reaps it must still
    // be waiting well after the bound.
    QThread::msleep(1000);
    const std::optional<char> state = test::processState(*pid);
    // No state at all would mean the opener was ended and reaped; 'Z' would mean it ended and
    // nobody has reaped it yet.
    ASSERT_TRUE(state.has_value());
    EXPECT_NE(*state, 'Z');
    EXPECT_EQ(fake.arguments(), QStringList{QStringLiteral("http://example.org/ee/")});

    fake.release();
    EXPECT_TRUE(test::disappears(*pid, 5s)) << "state " << test::processState(*pid).value_or('?');
    EXPECT_TRUE(test::zombieChildren().isEmpty());
}

TEST(LinkOpener, TheProgramsEndLeavesARunningOpenerAlone) {
    FakeOpener fake(0, Ending::HangUntilReleased);
    EnvironmentOverride path("PATH", pathWithFirst(fake.folder()));

    // The test program starts itself a second time, so that a whole process can ask for a link and
    // end while this one looks on. Passing environ hands it the PATH set above, which leads it to
    // the same fake.
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    char flag[] = "--open-then-exit";
    char link[] = "http://example.org/ee/";
    char* argv[] = {const_cast<char*>(self.constData()), flag, link, nullptr};
    pid_t program = 0;
    ASSERT_EQ(posix_spawn(&program, self.constData(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    // Once this returns the second program is gone, so whatever is seen of the opener below comes
    // after that program's end.
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The opener may still be starting when the program has already ended, hence the wait.
    const std::optional<pid_t> pid = fake.pid(3s);
    ASSERT_TRUE(pid.has_value());
    const std::optional<char> state = test::processState(*pid);
    ASSERT_TRUE(state.has_value()) << "the opener ended with the program";
    EXPECT_NE(*state, 'Z');
    // The opener was started by the other program and is not this process's child, so the test
    // releases it without waiting for it to be reaped.
    fake.release();
}

} // namespace
} // namespace quillrun
