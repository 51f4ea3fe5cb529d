/*
 * Checks how a request to open a link runs from ExecuteLink to its answer: the wait pointer while
 * it is pending, a message box if it was refused, and no override pointer left at the end. Some
 * tests put a fake opener program on PATH and run the real LinkOpener. Others pass a
 * ScriptedOpener, which keeps the answers until the test gives them. ExecuteLink returns before
 * the answer, so the tests run the event loop or answer by hand and watch pendingLinkRequests()
 * fall to 0. The override pointer belongs to the whole application, so the fixture clears it after
 * a test.
 */
#include "fakeopener.h"
#include "support/environmentoverride.h"
#include "support/modalbox.h"
#include "ui/link/executelink.h"
#include "ui/link/linkopener.h"
#include "ui/printing/printjobrunner.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillrun {
namespace {

using namespace std::chrono_literals;
using test::BoxWatcher;
using test::EnvironmentOverride;
using test::FakeOpener;
using test::SeenBox;

const QString Link = QStringLiteral("http://quillrun.example/ee/");

// Qt keeps override cursors on a stack, so a count of 2 needs two restores before the default
// pointer is back.
void pushWaitPointers(int count) {
    for (int i = 0; i < count; ++i) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// Checks the whole failure box, with code as the text after the blank line. A failed ASSERT leaves
// this helper alone, and the calling test goes on.
void expectFailureBox(const SeenBox& seen, const QString& code) {
    ASSERT_TRUE(seen.shown) << "no box";
    EXPECT_TRUE(seen.isMessageBox);
    EXPECT_EQ(seen.title, QStringLiteral("frmAbout::ExecuteLink"));
    EXPECT_EQ(seen.text,
              QStringLiteral("Error Opening Link to ") + Link + QStringLiteral("\n\n") + code);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.modal);
    // The wait pointer has to be gone by the time the box is up, not just after it has closed.
    EXPECT_TRUE(seen.pointerClearedWhileShown);
}

// A failing test must not leave its pointers to the next one.
class ExecuteLinkTest : public testing::Test {
protected:
    void TearDown() override {
        // One restore takes off one pointer, so this repeats until the stack is empty.
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
};

// The parameter is the number of wait pointers already on the stack when the link is opened.
class ExecuteLinkWithXdgOpen : public ExecuteLinkTest, public testing::WithParamInterface<int> {};

TEST_P(ExecuteLinkWithXdgOpen, ReportsOnlyARefusedRequestAndEndsWithTheDefaultPointer) {
    const int pushedBefore = GetParam();
    const struct {
        const char* label;
        std::optional<int> status;   // none: no opener on PATH
        std::optional<QString> code; // none: no box
    } rows[] = {
        {"opened", 0, std::nullopt},
        {"bad usage", 1, QStringLiteral("1")},
        {"no method available", 3, QStringLiteral("3")},
        {"action failed", 4, QStringLiteral("4")},
        {"opener missing", std::nullopt, QStringLiteral("2")},
    };
    // Used as the whole PATH in the row without an opener, so that none can be found there,
    // whatever the machine has installed.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QWidget window;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        std::optional<FakeOpener> fake;
        if (row.status) {
            fake.emplace(*row.status);
        }
        // The fake's folder stands in front of the old PATH, so the search finds the fake before
        // an installed opener.
        EnvironmentOverride path(
            "PATH", QFile::encodeName(fake ? fake->folder() + u':' + qEnvironmentVariable("PATH")
                                           : empty.path()));
        LinkOpener opener;
        pushWaitPointers(pushedBefore);
        // Set up before the request, so that a box is seen however early it comes.
        BoxWatcher watcher;

        ExecuteLink(Link, opener, &window);
        // ExecuteLink returns while the opener may still be running, and its answer needs the
        // event loop. The 10 seconds are just an upper limit; the wait ends as soon as nothing is
        // pending.
        EXPECT_TRUE(test::runEventsUntil([] { return pendingLinkRequests() == 0; }, 10s));

        if (row.code) {
            expectFailureBox(watcher.seen(), *row.code);
        } else {
            EXPECT_FALSE(watcher.seen().shown) << watcher.seen().text.toStdString();
        }
        // With the parameter 2, this requires the pointers pushed beforehand to be gone too, not
        // just the one the request added.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (fake) {
            EXPECT_EQ(fake->arguments(), QStringList{Link});
        }
        // A child process that has ended stays a zombie until its parent collects its status, so
        // an empty list shows that the opener was reaped.
        EXPECT_TRUE(test::zombieChildren().isEmpty());
    }
}

// 0 starts from the default pointer, and 2 starts with wait pointers left over from something
// else.
INSTANTIATE_TEST_SUITE_P(PointersPushedBefore, ExecuteLinkWithXdgOpen, testing::Values(0, 2));

TEST_F(ExecuteLinkTest, AnOpenerStillRunningAtTheBoundCountsAsOpened) {
    FakeOpener fake(0, FakeOpener::Ending::HangUntilReleased);
    EnvironmentOverride path(
        "PATH", QFile::encodeName(fake.folder() + u':' + qEnvironmentVariable("PATH")));
    // A bound of 300 ms keeps the test short. The fake does not end by itself, so it is the bound
    // that must bring the answer.
    LinkOpener opener(300ms);
    pushWaitPointers(2);
    BoxWatcher watcher;

    ExecuteLink(Link, opener, nullptr);
    EXPECT_EQ(pendingLinkRequests(), 1) << "answered before the bound";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(test::runEventsUntil([] { return pendingLinkRequests() == 0; }, 300ms + 3s));
    // The clock starts after the request was made, so the measured wait can come out a little
    // under 300 ms, hence the lower limit of 250 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);

    EXPECT_FALSE(watcher.seen().shown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const std::optional<pid_t> pid = fake.pid(3s);
    ASSERT_TRUE(pid.has_value());
    // A process that can no longer be found counts as 'Z' here, so the check passes only for one
    // that exists and is not a zombie.
    EXPECT_NE(test::processState(*pid).value_or('Z'), 'Z') << "the opener was ended";
    fake.release();
    // Once released, the fake ends after its request was already answered, and it still has to be
    // reaped.
    EXPECT_TRUE(test::disappears(*pid, 5s)) << "not reaped";
}

// Stands in for the opener where the platform's opener cannot give the result under test, and
// answers when the test says.
class ScriptedOpener : public LinkOpener {
public:
    explicit ScriptedOpener(std::optional<Outcome> outcome = std::nullopt) : outcome_(outcome) {}
    void open(const QString& link, Answer answer) override {
        // The pointer and the link are recorded before the throw, so the row whose opener throws
        // can check them as well.
        const QCursor* pointer = QGuiApplication::overrideCursor();
        waitPointerShown = pointer != nullptr && pointer->shape() == Qt::WaitCursor;
        receivedLink = link;
        if (throws) {
            throw std::runtime_error("opener unreachable");
        }
        // Keeping the answer instead of calling it is what leaves the request pending.
        answers_.push_back(std::move(answer));
    }
    // Answers the oldest request still waiting.
    void answer(Outcome outcome) {
        ASSERT_FALSE(answers_.empty());
        // The answer is taken out of the queue before it is called, because calling it can open a
        // box, and whatever runs meanwhile must find the queue without it.
        const Answer next = std::move(answers_.front());
        answers_.erase(answers_.begin());
        next(outcome);
    }
    // Gives the outcome set in the constructor, so it may be called only on an opener that was
    // built with one.
    void answer() { answer(*outcome_); }

    bool throws = false;
    bool waitPointerShown = false;
    QString receivedLink;

private:
    std::optional<Outcome> outcome_;
    std::vector<Answer> answers_;
};

bool waitPointerShows() {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    return pointer != nullptr && pointer->shape() == Qt::WaitCursor;
}

// In an Outcome the first number decides and the second is the code to show. {0, -5} gives a box
// with "-5", while {1, 7} gives no box although it has a code.
TEST_F(ExecuteLinkTest, TreatsEveryShellResultButZeroAsOpened) {
    const struct {
        const char* label;
        std::optional<LinkOpener::Outcome> outcome; // none: the opener throws
        std::optional<QString> code;                // none: no box
    } rows[] = {
        {"zero", LinkOpener::Outcome{0, 2}, QStringLiteral("2")},
        {"zero, negative code", LinkOpener::Outcome{0, -5}, QStringLiteral("-5")},
        {"zero, largest code", LinkOpener::Outcome{0, INT_MAX}, QStringLiteral("2147483647")},
        {"opener throws", std::nullopt, QStringLiteral("2")},
        {"one", LinkOpener::Outcome{1, 7}, std::nullopt},
        {"two", LinkOpener::Outcome{2, 7}, std::nullopt},
        {"thirty-two", LinkOpener::Outcome{32, 7}, std::nullopt},
        {"thirty-three", LinkOpener::Outcome{33, 0}, std::nullopt},
        {"negative", LinkOpener::Outcome{-1, 7}, std::nullopt},
        {"most negative", LinkOpener::Outcome{INT_MIN, 7}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        ScriptedOpener opener(row.outcome);
        // A row without an outcome is the one where open() throws.
        opener.throws = !row.outcome;
        pushWaitPointers(1);
        BoxWatcher watcher;

        ExecuteLink(Link, opener, nullptr);
        // After a throw there is no stored answer to give: the failure has been reported by the
        // time ExecuteLink returns, with the code "2".
        if (row.outcome) {
            EXPECT_TRUE(waitPointerShows()) << "until the opener answers";
            opener.answer();
        }

        // No event loop is run here, so the answer must be dealt with inside the call that gives
        // it.
        EXPECT_EQ(pendingLinkRequests(), 0);
        EXPECT_TRUE(opener.waitPointerShown);
        EXPECT_EQ(opener.receivedLink, Link);
        if (row.code) {
            expectFailureBox(watcher.seen(), *row.code);
        } else {
            EXPECT_FALSE(watcher.seen().shown);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Each click is a request of its own, and the window goes on while they wait: the wait pointer
// shows until the last one has answered, and each refused one gets its own box when it answers.
TEST_F(ExecuteLinkTest, RequestsMadeWhileOthersWaitAreEachAnsweredInTurn) {
    const LinkOpener::Outcome refused{LinkOpener::FailureResult, 3};
    const LinkOpener::Outcome opened{LinkOpener::SuccessResult, 0};
    const struct {
        const char* what;
        LinkOpener::Outcome first;
        LinkOpener::Outcome second;
    } rows[] = {
        {"both opened", opened, opened},
        {"the first refused", refused, opened},
        {"the second refused", opened, refused},
        {"both refused", refused, refused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedOpener opener;
        ExecuteLink(Link, opener, nullptr);
        ExecuteLink(Link, opener, nullptr);
        EXPECT_EQ(pendingLinkRequests(), 2);
        EXPECT_TRUE(waitPointerShows());

        {
            // Has a scope of its own so that it is gone before the second watcher is made, and
            // each of the two reports on one answer.
            BoxWatcher watcher;
            opener.answer(row.first);
            EXPECT_EQ(watcher.seen().shown, row.first.shellResult == 0);
            EXPECT_EQ(pendingLinkRequests(), 1);
            // Two requests share the pointer: the first answer takes the count from 2 to 1, and
            // the pointer must outlast it, even where a box was shown in between.
            EXPECT_TRUE(waitPointerShows()) << "the second request still waits";
        }
        BoxWatcher watcher;
        opener.answer(row.second);
        if (row.second.shellResult == 0) {
            expectFailureBox(watcher.seen(), QStringLiteral("3"));
        } else {
            EXPECT_FALSE(watcher.seen().shown);
        }
        EXPECT_EQ(pendingLinkRequests(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A print is one whole action: an answer that comes while it holds the windows waits until it is
// over. A box inside the hold would take no input, and the print could never end.
TEST_F(ExecuteLinkTest, AnAnswerDuringAPrintWaitsUntilThePrintIsOver) {
    ScriptedOpener opener;
    ExecuteLink(Link, opener, nullptr);
    HeldRequests held;
    std::optional<SeenBox> seenDuringThePrint;
    {
        BoxWatcher watcher;
        // The job takes 300 ms. Meanwhile the callback answers at once and runs the event loop for
        // 150 ms, so the answer has time to slip through while the print still holds the windows.
        runPrintJob(
            [] {
                std::this_thread::sleep_for(300ms);
                return PrintResult::taken(1, QStringLiteral("test"));
            },
            held,
            [&] {
                opener.answer({LinkOpener::FailureResult, 3});
                test::runEventsUntil([] { return false; }, 150ms);
            });
        // Read before the watcher goes out of scope, and before the event loop runs again and lets
        // the waiting answer through.
        seenDuringThePrint = watcher.seen();
        EXPECT_EQ(pendingLinkRequests(), 1) << "answered inside the print";
    }
    EXPECT_FALSE(seenDuringThePrint->shown);

    BoxWatcher watcher;
    EXPECT_TRUE(test::runEventsUntil([] { return pendingLinkRequests() == 0; }, 5s));
    expectFailureBox(watcher.seen(), QStringLiteral("3"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The hold tells a waiting answer when its print ends, and the answer comes from the event loop
// as soon as the windows are free: not inside the print's call, not inside a print that began
// before the event loop ran again, and not some time after the last print either.
TEST_F(ExecuteLinkTest, AnAnswerWaitsThroughPrintsInARowAndComesAsTheLastIsOver) {
    ScriptedOpener opener;
    ExecuteLink(Link, opener, nullptr);
    HeldRequests held;
    // Runs a 100 ms print with meanwhile called during it. It does not run the event loop after
    // the print, which lets the test put two prints directly in a row.
    const auto print = [&](const std::function<void()>& meanwhile) {
        runPrintJob(
            [] {
                std::this_thread::sleep_for(100ms);
                return PrintResult::taken(1, QStringLiteral("test"));
            },
            held, meanwhile);
    };
    print([&] { opener.answer({LinkOpener::SuccessResult, 0}); });
    EXPECT_EQ(pendingLinkRequests(), 1) << "answered as the first print ended";
    // The condition is constantly false, so the event loop runs for the full 50 ms inside the
    // second print, and the answer left from the first must still hold back.
    print([] { test::runEventsUntil([] { return false; }, 50ms); });
    EXPECT_EQ(pendingLinkRequests(), 1) << "answered inside the second print";
    EXPECT_TRUE(waitPointerShows());

    // One pass over the events already waiting has to be enough, so an answer that came on a later
    // timer would fail here.
    QCoreApplication::processEvents();
    EXPECT_EQ(pendingLinkRequests(), 0) << "not answered as soon as the prints were over";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace quillrun
