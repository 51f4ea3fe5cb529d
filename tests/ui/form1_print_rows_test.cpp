// The print command as the user meets it on every kind of print system: a real window clicked,
// the print held to one deadline, the box's words, the caption, and the jobs that reached the
// printer. Each row runs as a test of its own (see CMakeLists.txt), because the rows that wait
// out the deadline take 15 s each and run side by side.
#include "printjobs.h"
#include "sheet/randomsource.h"
#include "support/environmentoverride.h"
#include "support/modalbox.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/printing/deadline.h"
#include "ui/printing/printerjob.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace quillrun {
namespace {

using test::EnvironmentOverride;
using test::PrivateCups;
using test::runTool;

const QString Ppd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
const QString ClassName = QStringLiteral("quillrun-class");
// Used on both sides of the deadline. With 15 s, a print may be held for at most 16000 ms, and it
// counts as having waited out the deadline from 14000 ms on.
constexpr int SlackMilliseconds = 1000;

// Which server the program talks to in a row.
enum class Server {
    Socket,    // the private cupsd's socket
    Tcp,       // the private cupsd's TCP port on 127.0.0.1
    Fake,      // the misbehaving server of with-fake-print-server.sh
    NoneThere, // a socket path where nothing listens
};

struct RowSetup;
using Step = std::function<void(RowSetup&)>;

// What a row changed for the print, undone after it.
struct RowSetup {
    // The test arranges the row, prints, joins `meanwhile`, runs `resume`, makes its checks and
    // leaves `undo` to TearDown. A step that starts a thread must put it in `meanwhile`, because
    // destroying a std::thread that was not joined ends the process.
    PrivateCups cups;
    std::vector<std::function<void()>> resume; // right after the print
    std::vector<std::function<void()>> undo;   // once the row's jobs are counted
    std::optional<std::thread> meanwhile;

    // Opening with WriteOnly empties any earlier file, and the undo deletes the file instead of
    // restoring it. The QFile closes on return, so the lines are on disk before the click; the
    // undo therefore keeps the path, not the file object.
    void writeUserOptions(const QByteArray& lines) {
        const QString folder = QDir::home().filePath(QStringLiteral(".cups"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/lpoptions"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write(lines);
        undo.push_back([path = file.fileName()] { QFile::remove(path); });
    }
};

struct Row {
    const char* name;
    Server server;
    Step arrange;                  // before the click, on the private cupsd
    // Decides what the window must show: either the printing caption and no box, or a box and the
    // caption left as it was.
    bool prints;                   // the print system takes the job
    std::vector<const char*> says; // what the box says, in part
    QString names;                 // the printer the box names, if any
    bool waitsOutTheDeadline;      // the print ends only at the deadline
    // Counted at the printer, apart from what the user is told. A sheet whose confirmation never
    // came is 1 here although `prints` is false.
    int printedJobs;               // jobs that reach the printer; -1 when the server is gone
    int pages = 1;                 // pages of the printed job (the copies)
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

pid_t cupsdPid() {
    return pid_t(qEnvironmentVariableIntValue("QUILLRUN_CUPSD_PID"));
}

// Steps of the rows.
void nothing(RowSetup&) {}

void rejectJobs(RowSetup& setup) {
    ASSERT_TRUE(runTool(QStringLiteral("cupsreject"), {setup.cups.queue}));
    setup.undo.push_back([queue = setup.cups.queue] {
        EXPECT_TRUE(runTool(QStringLiteral("cupsaccept"), {queue}));
    });
}

void classAsDefault(RowSetup& setup) {
    // Adding the queue to a class that does not exist creates the class. It must then be enabled
    // and accept jobs before it can serve as the default.
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"),
                        {QStringLiteral("-p"), setup.cups.queue, QStringLiteral("-c"), ClassName}));
    ASSERT_TRUE(runTool(QStringLiteral("cupsenable"), {ClassName}));
    ASSERT_TRUE(runTool(QStringLiteral("cupsaccept"), {ClassName}));
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), ClassName}));
    setup.undo.push_back([queue = setup.cups.queue] {
        // The default moves back to the queue before the class is deleted, since deleting the
        // default destination would leave the server without one.
        EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}));
        EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), ClassName}));
    });
}

void instanceWithTwoCopies(RowSetup& setup) {
    const QByteArray queue = setup.cups.queue.toUtf8();
    // Defines an instance "two" of the queue with two copies and makes it the user's default. The
    // row then expects one job of two pages, not two jobs.
    setup.writeUserOptions("Dest " + queue + "/two copies=2\nDefault " + queue + "/two\n");
}

void userDefaultNosuch(RowSetup& setup) {
    setup.writeUserOptions("Default nosuch\n");
}

void systemDefaultNosuch(RowSetup& setup) {
    // The same kind of entry as the user's lpoptions, but in the server's configuration folder.
    // The other name, "nosuch-either", lets the row tell which of the two files the box is
    // speaking of.
    QFile options(qEnvironmentVariable("CUPS_SERVERROOT") + QStringLiteral("/lpoptions"));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly)) << options.errorString().toStdString();
    options.write("Default nosuch-either\n");
    setup.undo.push_back([path = options.fileName()] { QFile::remove(path); });
}

void noDefault(RowSetup& setup) {
    // The server forgets its default when the default queue goes.
    const QString spare = QStringLiteral("quillrun-spare");
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"),
                        {QStringLiteral("-p"), spare, QStringLiteral("-E"), QStringLiteral("-v"),
                         QStringLiteral("file:///dev/null"), QStringLiteral("-P"), Ppd}));
    // A spare queue is made the default and deleted, rather than the test queue, which has to
    // survive so that the undo can make it the default again.
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), spare}));
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), spare}));
    setup.undo.push_back([queue = setup.cups.queue] {
        EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}));
    });
}

void stopCupsd(RowSetup& setup) {
    // A stopped process keeps its socket open, so the program can still connect but gets no
    // answer, and the print runs into the deadline.
    ASSERT_EQ(::kill(cupsdPid(), SIGSTOP), 0);
    // This belongs in `resume`, not `undo`: the test asks cupsd for its jobs before TearDown, and
    // a stopped cupsd could not answer.
    setup.resume.push_back([] { ::kill(cupsdPid(), SIGCONT); });
}

// Stopped before the click, killed three seconds into the print.
void stopThenKillCupsd(RowSetup& setup) {
    ASSERT_EQ(::kill(cupsdPid(), SIGSTOP), 0);
    // The kill needs a thread of its own because the click holds the test's thread until the print
    // ends. SIGKILL also works on a stopped process. Three seconds is far below the deadline, so
    // the box has to come from noticing the loss, not from waiting.
    setup.meanwhile.emplace([] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        ::kill(cupsdPid(), SIGKILL);
    });
}

// The silent, trickling and dripping rows differ in nothing but their name: how the server
// misbehaves is settled by the one that QUILLRUN_FAKE_PRINT_SERVER points to. A Fake row therefore
// needs the matching server started for it.
const Row Rows[] = {
    {"PlainQueueOnTheSocket", Server::Socket, nothing, true, {}, {}, false, 1},
    {"PlainQueueOnATcpPort", Server::Tcp, nothing, true, {}, {}, false, 1},
    {"ClassAsDefault", Server::Socket, classAsDefault, true, {}, {}, false, 1},
    {"ClassAsDefaultOnATcpPort", Server::Tcp, classAsDefault, true, {}, {}, false, 1},
    {"InstanceWithTwoCopies", Server::Socket, instanceWithTwoCopies, true, {}, {}, false, 1, 2},
    {"InstanceWithTwoCopiesOnATcpPort",
     Server::Tcp,
     instanceWithTwoCopies,
     true,
     {},
     {},
     false,
     1,
     2},
    {"QueueRefusesJobs",
     Server::Socket,
     rejectJobs,
     false,
     {"did not accept the sheet", "is not accepting jobs"},
     QStringLiteral("quillrun-test"),
     false,
     0},
    {"QueueRefusesJobsOnATcpPort",
     Server::Tcp,
     rejectJobs,
     false,
     {"did not accept the sheet", "is not accepting jobs"},
     QStringLiteral("quillrun-test"),
     false,
     0},
    {"UserLpoptionsNamesNosuch",
     Server::Socket,
     userDefaultNosuch,
     false,
     {"is not known", "~/.cups/lpoptions"},
     QStringLiteral("nosuch"),
     false,
     0},
    {"SystemLpoptionsNamesNosuch",
     Server::Socket,
     systemDefaultNosuch,
     false,
     {"is not known", "/lpoptions"},
     QStringLiteral("nosuch-either"),
     false,
     0},
    {"NoDefaultPrinter",
     Server::Socket,
     noDefault,
     false,
     {"no default printer is set up"},
     {},
     false,
     0},
    {"NoDefaultPrinterOnATcpPort",
     Server::Tcp,
     noDefault,
     false,
     {"no default printer is set up"},
     {},
     false,
     0},
    {"PrintSystemNotRunning", Server::NoneThere, nothing, false, {"is not running"}, {}, false, 0},
    {"SilentServer",
     Server::Fake,
     nothing,
     false,
     {"did not answer within 15 seconds"},
     {},
     true,
     0},
    {"TricklingServer",
     Server::Fake,
     nothing,
     false,
     {"did not answer within 15 seconds"},
     {},
     true,
     0},
    {"DrippingServer",
     Server::Fake,
     nothing,
     false,
     {"did not answer within 15 seconds"},
     {},
     true,
     0},
    {"CupsdStopped",
     Server::Socket,
     stopCupsd,
     false,
     {"did not answer within 15 seconds"},
     {},
     true,
     0},
    {"CupsdStoppedThenKilled",
     Server::Socket,
     stopThenKillCupsd,
     false,
     {"stopped running"},
     {},
     false,
     -1},
    {"ConnectionCutMidJob",
     Server::Fake,
     nothing,
     false,
     {"not printed", "broke off the connection"},
     QStringLiteral("quillrun-test"),
     false,
     0},
    {"AnswerWithheldAfterTheSheet",
     Server::Fake,
     nothing,
     false,
     {"never confirmed", "may still print", "look at the printer's queue before printing again"},
     QStringLiteral("quillrun-test"),
     true,
     1},
};

// What the user met between the click and the end of the print.
struct Seen {
    bool box = false;
    bool progress = false;
    QString progressText;
    qint64 progressAfterMilliseconds = 0;
    QString text;
    QStringList buttons;
    // Runs from the click to the opening of the box or, without a box, to the return of the click.
    qint64 heldMilliseconds = 0;
    bool waitPointerAtTheBox = false;
};

class PrintRow : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        const auto found = PrivateCups::fromEnvironment();
        if (!found) {
            // GTEST_SKIP returns from SetUp and the test body is not run. TearDown still runs,
            // with nothing to undo.
            GTEST_SKIP() << "needs the private print system of tests/support/with-cups.sh";
        }
        setup_.cups = *found;
        // A file left by an earlier print would otherwise pass for this row's output.
        QFile::remove(setup_.cups.outputFile);
        window_.setEndProgram([] {});
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void click(QPoint point) { QTest::mouseClick(&window_, Qt::LeftButton, {}, point); }

    // Clicks "[ Printing ]" with the program talking to `server`, and answers the box with OK.
    Seen print(Server server) {
        std::optional<EnvironmentOverride> address;
        switch (server) {
        case Server::Socket:
            break;
        case Server::Tcp:
            address.emplace("CUPS_SERVER", qgetenv("QUILLRUN_PRINT_TCP"));
            break;
        case Server::Fake:
            address.emplace("CUPS_SERVER", qgetenv("QUILLRUN_FAKE_PRINT_SERVER"));
            break;
        case Server::NoneThere:
            address.emplace("CUPS_SERVER", QDir::temp().filePath("quillrun-nobody.sock").toUtf8());
            break;
        }
        if (address && qgetenv("CUPS_SERVER").isEmpty()) {
            ADD_FAILURE() << "the row's server is not set up: see CMakeLists.txt";
        }
        test::forgetCupsServer();

        Seen seen;
        QElapsedTimer clock;
        // The one box the print may show: what it says and offers, seen as it opens, then OK.
        const auto answer = [&](QWidget* modal) {
            // A wait the print system makes long shows the print's progress, with Cancel: the
            // user waits on.
            if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
                seen.progress = true;
                seen.progressText = progress->labelText();
                seen.progressAfterMilliseconds = clock.elapsed();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                modal->close();
                return;
            }
            seen.box = true;
            seen.heldMilliseconds = clock.elapsed();
            seen.text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
            }
            seen.waitPointerAtTheBox = QGuiApplication::overrideCursor() != nullptr;
            box->done(QMessageBox::Ok);
        };
        clock.start();
        test::answerModals([&] { click({140, 70}); }, {answer, answer});
        if (!seen.box) {
            seen.heldMilliseconds = clock.elapsed();
        }
        address.reset();
        test::forgetCupsServer();
        return seen;
    }

    void TearDown() override {
        // Undone in reverse, so that each change is taken back in the state it was made in. This
        // also happens when the test body stopped at a fatal failure.
        for (auto undo = setup_.undo.rbegin(); undo != setup_.undo.rend(); ++undo) {
            (*undo)();
        }
    }

    // Declared before the window because members are constructed in this order and the window
    // takes a reference to it.
    ProgramRandomSource random_;
    Form1 window_{random_};
    RowSetup setup_;
};

TEST_P(PrintRow, PrintsOrSaysTheTruthWithinTheDeadline) {
    const Row& row = GetParam();
    int lastJob = 0;
    for (const test::PrintJob& job : test::allJobs()) {
        lastJob = std::max(lastJob, job.id);
    }
    click({130, 85}); // credits, so that an unchanged caption shows as such
    const QString caption = window_.windowTitle();

    row.arrange(setup_);
    const Seen seen = print(row.server);
    if (setup_.meanwhile) {
        setup_.meanwhile->join();
    }
    for (const auto& resume : setup_.resume) {
        resume();
    }

    EXPECT_EQ(window_.windowTitle(),
              row.prints ? QString::fromUtf8(form1::PrintingCaption) : caption);
    EXPECT_EQ(seen.box, !row.prints) << seen.text.toStdString();
    for (const char* words : row.says) {
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(words))) << seen.text.toStdString();
    }
    if (!row.names.isEmpty()) {
        EXPECT_TRUE(seen.text.contains(QStringLiteral("\u201c%1\u201d").arg(row.names)))
            << seen.text.toStdString();
    }
    if (seen.box) {
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Save as PDF\u2026")))
            << seen.buttons.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(seen.waitPointerAtTheBox) << "the box shows the normal pointer";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    std::cout << "[ row ] " << row.name << ": held " << seen.heldMilliseconds << " ms"
              << (seen.box ? ", box: " + seen.text.toStdString() : std::string(", printed"))
              << "\n";
    EXPECT_LE(seen.heldMilliseconds, PrintDeadlineSeconds * 1000 + SlackMilliseconds);
    if (row.waitsOutTheDeadline) {
        EXPECT_GE(seen.heldMilliseconds, PrintDeadlineSeconds * 1000 - SlackMilliseconds);
        // A sheet draws at once: the one window before the box is the wait, said after some
        // two seconds of it, with Cancel.
        EXPECT_TRUE(seen.progress) << "the wait is shown";
        EXPECT_EQ(seen.progressText, QStringLiteral("Waiting for the print system\u2026"));
        EXPECT_GE(seen.progressAfterMilliseconds, 2000);
        EXPECT_LT(seen.progressAfterMilliseconds, 3500);
    } else {
        EXPECT_LT(seen.heldMilliseconds, PrintDeadlineSeconds * 1000 - SlackMilliseconds);
    }

    if (row.printedJobs < 0) {
        return;
    }
    int printed = 0;
    for (const test::PrintJob& job : test::jobsOnceSettled()) {
        if (job.id > lastJob) {
            EXPECT_FALSE(job.pending) << "job " << job.id << " still waits in the queue";
            printed += job.printed ? 1 : 0;
        }
    }
    EXPECT_EQ(printed, row.printedJobs);
    if (row.printedJobs > 0) {
        ASSERT_TRUE(test::waitForPrintedFile(setup_.cups.outputFile));
        const test::PdfTextLayer page = test::readPdfTextFile(setup_.cups.outputFile);
        ASSERT_TRUE(page.read) << page.error.toStdString();
        EXPECT_EQ(page.pageCount, row.pages);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintRow, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace quillrun
