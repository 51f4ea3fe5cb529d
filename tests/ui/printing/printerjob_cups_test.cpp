/*
 * Prints real jobs through a private CUPS server and judges them by the PrintResult, the file the
 * queue writes and the list of pending jobs. A base fixture finds the server from the environment,
 * or skips, and clears the output file; the fixtures built on it vary the paper, the default
 * destination or the way printing fails. The server's settings, the user's lpoptions file and the
 * environment outlive a single print, so whatever a test changes there it also has to undo, and
 * mostly does so before its fatal assertions, which would return early.
 */
#include "sheetplacement.h"
#include "support/environmentoverride.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/printing/printerjob.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <thread>

namespace quillrun::test {
namespace {

const QString OtherQueue = QStringLiteral("quillrun-other");
const QString Ppd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

class PrintThroughCups : public testing::Test {
protected:
    void SetUp() override {
        const auto found = PrivateCups::fromEnvironment();
        if (!found) {
            // The skip returns from this function with cups_ unset. The test body does not run
            // then, but TearDown does.
            GTEST_SKIP() << "needs the private print system of tests/support/with-cups.sh";
        }
        cups_ = *found;
        // A page left by an earlier test would otherwise satisfy the wait for this test's page at
        // once.
        QFile::remove(cups_.outputFile);
    }

    // The first sheet, as one job on the default printer.
    static PrintResult printSheet() {
        PrintControl control;
        return printOnPrinter(PrintRequest(), control);
    }

    // Each queue writes beside the private queue's own file, under its own name: quillrun-other
    // prints to quillrun-other.pdf.
    QString outputFileOf(const QString& queue) const {
        return QFileInfo(cups_.outputFile).dir().filePath(queue + QStringLiteral(".pdf"));
    }

    // With -E after -p the new queue is started and accepts jobs straight away. Its device is a
    // plain file, so a printed page can be read back.
    testing::AssertionResult addQueue(const QString& queue) const {
        return runTool(QStringLiteral("lpadmin"),
                       {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                        QStringLiteral("file://") + outputFileOf(queue), QStringLiteral("-P"),
                        Ppd});
    }

    // The user's own lpoptions file, ~/.cups/lpoptions.
    void writeUserOptions(const QByteArray& lines) const {
        QDir().mkpath(QDir::home().filePath(QStringLiteral(".cups")));
        // Opening for writing empties the file, so the lines given replace all earlier options.
        // The assertion below returns from this helper only; the calling test goes on.
        QFile file(QDir::home().filePath(QStringLiteral(".cups/lpoptions")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write(lines);
    }
    // May be called when no options were written: removing a missing file only returns false.
    static void removeUserOptions() {
        QFile::remove(QDir::home().filePath(QStringLiteral(".cups/lpoptions")));
    }

    PrivateCups cups_;
};

TEST_F(PrintThroughCups, TheSheetReachesTheDefaultQueueAsText) {
    const PrintResult result = printSheet();

    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    EXPECT_GT(result.jobId, 0);
    EXPECT_EQ(result.printer, cups_.queue);
    EXPECT_TRUE(result.message().isEmpty());

    // An accepted job is only queued, so the file has to be waited for before it is read.
    ASSERT_TRUE(waitForPrintedFile(cups_.outputFile));
    const PdfTextLayer text = readPdfTextFile(cups_.outputFile);
    ASSERT_TRUE(text.read) << text.error.toStdString();
    // Finding these words shows that the page carries real text and not just a picture of the
    // sheet.
    for (const QString& word :
         {QStringLiteral("Generate"), QStringLiteral("48"), QStringLiteral("deducts")}) {
        EXPECT_TRUE(text.word(word))
            << word.toStdString() << " not in " << text.texts().join(' ').left(400).toStdString();
    }
    // About 595 by 842 points. The queue is expected to default to A4, so a test that changes its
    // paper has to set A4 again.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    EXPECT_NEAR(text.pageSize.width(), a4.width(), 1);
    EXPECT_NEAR(text.pageSize.height(), a4.height(), 1);
}

// The paper the destination names, by the server's setting or the user's over it, sizes the
// page the program submits (the filters would otherwise fit it onto that paper afterwards).
struct PaperCase {
    const char* name;
    // True sets the paper in the user's lpoptions file, false as the queue's default on the
    // server.
    bool byUser;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

class PaperOfTheDestination : public PrintThroughCups,
                              public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperOfTheDestination, SizesThePage) {
    const QByteArray letter = "na_letter_8.5x11in";
    if (GetParam().byUser) {
        writeUserOptions("Dest " + cups_.queue.toUtf8() + " media=" + letter + "\n");
    } else {
        ASSERT_TRUE(runTool(QStringLiteral("lpadmin"),
                            {QStringLiteral("-p"), cups_.queue, QStringLiteral("-o"),
                             QStringLiteral("media-default=") + QString::fromLatin1(letter)}));
    }
    const PrintResult result = printSheet();
    // Both settings are undone before the first fatal assertion on the result; left in place,
    // Letter would reach later tests that count on A4. Where the case wrote no user options, the
    // removal does nothing.
    removeUserOptions();
    EXPECT_TRUE(
        runTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), cups_.queue, QStringLiteral("-o"),
                                            QStringLiteral("media-default=iso_a4_210x297mm")}));

    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    EXPECT_TRUE(waitForPrintedFile(cups_.outputFile));
    // Reads the document as it was handed to the server, found by its job id, and not the queue's
    // output.
    const PdfTextLayer submitted = readPdfTextFile(cups_.submittedDocument(result.jobId));
    ASSERT_TRUE(submitted.read) << submitted.error.toStdString();
    // Letter is 612 by 792 points, 17 wider and 50 shorter than A4, so a tolerance of one point
    // cannot confuse the two.
    const QSizeF paper = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    EXPECT_NEAR(submitted.pageSize.width(), paper.width(), 1);
    EXPECT_NEAR(submitted.pageSize.height(), paper.height(), 1);
}

INSTANTIATE_TEST_SUITE_P(Paper, PaperOfTheDestination,
                         testing::Values(PaperCase{"ServersDefault", false},
                                         PaperCase{"UsersOption", true}),
                         [](const testing::TestParamInfo<PaperCase>& info) {
                             return std::string(info.param.name);
                         });

// The user's own options for the destination go with the job, as with lp.
TEST_F(PrintThroughCups, TheUsersOptionsForTheDestinationApply) {
    writeUserOptions("Dest " + cups_.queue.toUtf8() + " copies=2\n");
    const PrintResult result = printSheet();
    removeUserOptions();

    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    ASSERT_TRUE(waitForPrintedFile(cups_.outputFile));
    const PdfTextLayer text = readPdfTextFile(cups_.outputFile);
    ASSERT_TRUE(text.read) << text.error.toStdString();
    // One sheet is one page, so copies=2 shows as two pages in the single output file.
    EXPECT_EQ(text.pageCount, 2);
}

// Sheets 12 and 13 of set 7 in two copies: one job, its pages A B A B, each marked.
TEST_F(PrintThroughCups, CopiesComeOutCollatedInOneJob) {
    PrintRequest request;
    request.series = SheetSeries(7, 12);
    request.sheets = 2;
    request.copies = 2;
    request.numbered = true;
    PrintControl control;
    const PrintResult result = printOnPrinter(request, control);
    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    ASSERT_TRUE(waitForPrintedFile(cups_.outputFile));
    QStringList marks;
    // Two sheets in two copies make 2 x 2 = 4 pages. Every read reports the page count of the
    // whole file, whichever page it takes.
    for (int page = 0; page < 4; ++page) {
        const PdfTextLayer text = readPdfTextFile(cups_.outputFile, page);
        ASSERT_TRUE(text.read) << text.error.toStdString();
        EXPECT_EQ(text.pageCount, 4);
        // The words under the sheet's picture.
        QStringList under;
        // The mark comes back as separate words; joined with spaces, they form one string for each
        // page, such as "Set 7 · Sheet 12".
        for (const PdfWord& word : wordsUnder(text, placedSheet(text.pageSize))) {
            under << word.text;
        }
        marks << under.join(' ');
    }
    // The order is what shows the collating: uncollated copies would give 12, 12, 13, 13.
    EXPECT_EQ(marks, (QStringList{QStringLiteral("Set 7 \u00b7 Sheet 12"),
                                  QStringLiteral("Set 7 \u00b7 Sheet 13"),
                                  QStringLiteral("Set 7 \u00b7 Sheet 12"),
                                  QStringLiteral("Set 7 \u00b7 Sheet 13")}));
}

// A stopped queue still takes jobs and prints them once started again.
TEST_F(PrintThroughCups, AStoppedQueueStillTakesTheJob) {
    ASSERT_TRUE(runTool(QStringLiteral("cupsdisable"), {cups_.queue}));
    const PrintResult result = printSheet();
    // The list is taken while the queue is still stopped; once it is started, the job may print
    // and leave the list. The queue is started again before the result is checked, so a failed
    // check does not leave it stopped.
    const QString pending = pendingJobs();
    ASSERT_TRUE(runTool(QStringLiteral("cupsenable"), {cups_.queue}));

    EXPECT_TRUE(result.accepted) << result.message().toStdString();
    EXPECT_GT(result.jobId, 0);
    EXPECT_TRUE(pending.contains(cups_.queue + QLatin1Char('-') + QString::number(result.jobId)))
        << pending.toStdString();
    EXPECT_TRUE(waitForPrintedFile(cups_.outputFile));
}

// A job taken is said to wait where its queue is stopped, and only there.
TEST_F(PrintThroughCups, AJobOnAStoppedQueueIsSaidToWaitThere) {
    const struct {
        const char* what;
        bool stopped;
        QueueWait::Why why;
    } cases[] = {
        {"stopped", true, QueueWait::Why::Paused},
        {"started", false, QueueWait::Why::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp clears the file once per test, not per row. Without this, the second row would
        // find the first row's page.
        QFile::remove(cups_.outputFile);
        if (c.stopped) {
            ASSERT_TRUE(runTool(QStringLiteral("cupsdisable"), {cups_.queue}));
        }
        const PrintResult result = printSheet();
        // The result was filled in during the print, so starting the queue now does not change the
        // cause checked below. It does let the held job print, which the last check of the row
        // waits for.
        ASSERT_TRUE(runTool(QStringLiteral("cupsenable"), {cups_.queue}));

        EXPECT_TRUE(result.accepted) << result.message().toStdString();
        EXPECT_EQ(result.waits.why, c.why) << result.note().toStdString();
        EXPECT_EQ(result.note().contains(QStringLiteral("is paused")), c.stopped)
            << result.note().toStdString();
        EXPECT_TRUE(waitForPrintedFile(cups_.outputFile));
    }
}

// A print given up while the print system does not answer (stopped for a while) leaves its job
// in the queue for the moment; the next print's connection to the same print system cancels it.
TEST_F(PrintThroughCups, AJobGivenUpUnansweredIsCancelledAtTheNextConnection) {
    const pid_t cupsd = pid_t(qEnvironmentVariableIntValue("QUILLRUN_CUPSD_PID"));
    // An unset variable reads as 0, and kill() with 0 would signal the test's own process group,
    // stopping the test itself.
    ASSERT_GT(cupsd, 0) << "with-cups.sh names its cupsd";
    // The largest request keeps the drawing going for as long as possible, so that the server can
    // be stopped in the middle of it.
    PrintRequest many;
    many.sheets = PrintRequest::MostSheets;
    PrintControl control;
    // Written by the printing thread and read only after join(), so it needs no lock.
    PrintResult result;
    std::thread print([&] { result = printOnPrinter(many, control); });
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms, for at most 10 seconds. Cancelling before the drawing has begun might
    // leave no job in the queue, and so nothing for the next print to cancel.
    while (!control.drawingStarted() && waited.elapsed() < 10000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Noted here but asserted only after the thread is joined and the server runs again, so that a
    // late start leaves neither behind.
    const bool started = control.drawingStarted();
    // SIGSTOP freezes the server without closing its connections: requests still go out, but no
    // answer comes back.
    ASSERT_EQ(::kill(cupsd, SIGSTOP), 0);
    control.cancel();
    // The print has to return while the server is still frozen; it is woken only after this.
    print.join();
    ASSERT_EQ(::kill(cupsd, SIGCONT), 0);
    ASSERT_TRUE(started) << "the job was made and its sheets begun";
    EXPECT_TRUE(result.cancelled);

    const QString left = pendingJobs();
    // Takes the first field of the list, the job's name: a line starting "office-12 user" would
    // give "office-12". Leading spaces are skipped.
    const QString job = left.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    ASSERT_TRUE(job.startsWith(cups_.queue + QLatin1Char('-'))) << left.toStdString();

    const PrintResult next = printSheet();
    EXPECT_TRUE(next.accepted) << next.message().toStdString();
    EXPECT_TRUE(waitForPrintedFile(cups_.outputFile));
    // Splitting into whole fields keeps a job ending in -1 from being found inside one ending in
    // -12.
    const QStringList after = pendingJobs().split(QRegularExpression(QStringLiteral("\\s+")));
    EXPECT_FALSE(after.contains(job)) << "still in the queue: " << job.toStdString();
}

// Who names the default destination: the server, or the user over it.
struct DestinationCase {
    const char* name;
    // Makes the case's choice on the running fixture. Writing "class" in the parameter declares
    // PrintToDefault, which is defined only further down.
    std::function<void(class PrintToDefault&)> choose;
    bool otherQueue;
};

class PrintToDefault : public PrintThroughCups,
                       public testing::WithParamInterface<DestinationCase> {
public:
    // Holds the case's override from choose() until TearDown, across the print. It is public, as
    // is writeUserOptions here, because the lambdas in the table are not members of the fixture.
    std::optional<EnvironmentOverride> variable;
    using PrintThroughCups::writeUserOptions;

protected:
    void SetUp() override {
        PrintThroughCups::SetUp();
        // A skip in the base function returns only from that function, so it has to be checked for
        // before a queue is added.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(addQueue(OtherQueue));
        QFile::remove(outputFileOf(OtherQueue));
    }
    void TearDown() override {
        // TearDown runs after a skip as well, when there is no private server for lpadmin to act
        // on.
        if (IsSkipped()) {
            return;
        }
        // Serves every case alike: resetting an empty optional or removing a missing options file
        // does nothing.
        variable.reset();
        removeUserOptions();
        EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), OtherQueue}));
    }
};

void PrintTo(const DestinationCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(PrintToDefault, SendsTheJobToThatQueue) {
    GetParam().choose(*this);
    const QString expected = GetParam().otherQueue ? OtherQueue : cups_.queue;

    const PrintResult result = printSheet();

    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    EXPECT_EQ(result.printer, expected);
    // Waiting on the expected queue's own file shows where the page went, apart from what the
    // result claims.
    EXPECT_TRUE(
        waitForPrintedFile(GetParam().otherQueue ? outputFileOf(OtherQueue) : cups_.outputFile));
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, PrintToDefault,
    testing::Values(DestinationCase{"TheServersDefault", [](PrintToDefault&) {}, false},
                    DestinationCase{"Lpdest",
                                    [](PrintToDefault& t) {
                                        t.variable.emplace("LPDEST", OtherQueue.toUtf8());
                                    },
                                    true},
                    DestinationCase{"Printer",
                                    [](PrintToDefault& t) {
                                        t.variable.emplace("PRINTER", OtherQueue.toUtf8());
                                    },
                                    true},
                    DestinationCase{"UserLpoptions",
                                    [](PrintToDefault& t) {
                                        // A "Default" line names the user's default destination,
                                        // while the "Dest" lines used elsewhere only attach
                                        // options to one.
                                        t.writeUserOptions("Default " + OtherQueue.toUtf8() + "\n");
                                    },
                                    true}),
    [](const testing::TestParamInfo<DestinationCase>& info) {
        return std::string(info.param.name);
    });

// A print system that cannot take the job, and the words that say so.
struct Breakage {
    // Undoes the breakage. It has to carry whatever it needs, as it runs after the function that
    // made it has returned.
    std::function<void()> mend;
    // Empty where the failure comes before any queue is settled on; the result must then name none
    // either.
    QString printer; // the printer that the message names, if any
};

struct FailureCase {
    const char* name;
    std::function<Breakage(const PrivateCups&)> breakIt;
    const char* says;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedPrint : public PrintThroughCups, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedPrint, ReportsWhyInPlainWordsAndLeavesNothingBehind) {
    const Breakage broken = GetParam().breakIt(cups_);
    const PrintResult result = printSheet();
    // Mended before anything is checked, because the list of pending jobs below can only be had
    // from a server that answers.
    broken.mend();

    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.jobId, 0);
    EXPECT_EQ(result.printer, broken.printer);
    EXPECT_TRUE(result.message().contains(QString::fromUtf8(GetParam().says)))
        << result.message().toStdString();
    if (!broken.printer.isEmpty()) {
        EXPECT_TRUE(result.message().contains(QStringLiteral("\u201c%1\u201d").arg(broken.printer)))
            << result.message().toStdString();
    }
    EXPECT_TRUE(pendingJobs().isEmpty()) << pendingJobs().toStdString();
    // SetUp removed this file, so if it exists now the failed print produced it.
    EXPECT_FALSE(QFileInfo::exists(cups_.outputFile));

    // Nothing of the failure sticks: the next print, with the print system mended, goes through.
    const PrintResult next = printSheet();
    EXPECT_TRUE(next.accepted) << next.message().toStdString();
    EXPECT_TRUE(waitForPrintedFile(cups_.outputFile));
}

// A rejecting queue refuses new jobs outright, unlike one stopped with cupsdisable, which takes
// them and holds them.
Breakage rejectJobs(const PrivateCups& cups) {
    EXPECT_TRUE(runTool(QStringLiteral("cupsreject"), {cups.queue}));
    return {[queue = cups.queue] { EXPECT_TRUE(runTool(QStringLiteral("cupsaccept"), {queue})); },
            cups.queue};
}

Breakage nameAMissingQueue(const PrivateCups&) {
    const QString missing = QStringLiteral("quillrun-no-such-queue");
    // The mending function shares ownership of the override, which therefore stays in force after
    // this function returns and ends when mend resets the pointer.
    auto variable = std::make_shared<EnvironmentOverride>("LPDEST", missing.toUtf8());
    return {[variable]() mutable { variable.reset(); }, missing};
}

// The server forgets its default when the default queue goes.
Breakage removeTheDefault(const PrivateCups& cups) {
    // A spare queue is made the default and then deleted, so the private queue itself survives and
    // mending only has to name it as the default again.
    const QString spare = QStringLiteral("quillrun-spare");
    EXPECT_TRUE(runTool(QStringLiteral("lpadmin"),
                        {QStringLiteral("-p"), spare, QStringLiteral("-E"), QStringLiteral("-v"),
                         QStringLiteral("file:///dev/null"), QStringLiteral("-P"), Ppd}));
    EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), spare}));
    EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), spare}));
    return {[queue = cups.queue] {
                EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}));
            },
            QString()};
}

Breakage stopThePrintSystem(const PrivateCups& cups) {
    // A socket name beside the real one, expected to have nobody listening, so that connecting
    // fails.
    const QString nobody = QFileInfo(cups.socket).dir().filePath(QStringLiteral("nobody.sock"));
    auto variable = std::make_shared<EnvironmentOverride>("CUPS_SERVER", nobody.toUtf8());
    // The client side keeps the server it has settled on, so it must forget it after each change
    // of the variable. When mending, the variable goes first; forgetting before that could pick up
    // the dead socket again.
    forgetCupsServer();
    return {[variable]() mutable {
                variable.reset();
                forgetCupsServer();
            },
            QString()};
}

// The first two failures concern a particular queue, which the message must quote by name; the
// last two have none to name.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPrint,
    testing::Values(FailureCase{"QueueRejectsJobs", rejectJobs, "did not accept the sheet"},
                    FailureCase{"DefaultNamesAMissingQueue", nameAMissingQueue, "is not known"},
                    FailureCase{"NoDefaultQueue", removeTheDefault, "no default printer is set up"},
                    FailureCase{"PrintSystemUnreachable", stopThePrintSystem,
                                "could not be reached"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillrun::test
