#include "sheetplacement.h"
#include "support/environmentoverride.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/printing/cupslibrary.h"
#include "ui/printing/printerjob.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace quillrun::test {
namespace {

const QString GenericPpd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

const QStringList Everywhere{QStringLiteral("-m"), QStringLiteral("everywhere")};
const QStringList LetterPpd{QStringLiteral("-P"), GenericPpd};
const QStringList Raw{QStringLiteral("-m"), QStringLiteral("raw")};

enum class Output { LetterPrinter, A4Printer, File };

// A queue as a desktop or a user sets it up, and the paper its printed page must have.
struct QueueCase {
    const char* name;
    Output output;
    // lpadmin's words after "-p QUEUE -E -v URI".
    QStringList driver;
    // The user's own options for the queue, in ~/.cups/lpoptions.
    const char* userOptions;
    const char* locale;
    QPageSize::PageSizeId paper;
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class PaperOfTheQueue : public testing::TestWithParam<QueueCase> {
protected:
    void SetUp() override {
        const auto cups = PrivateCups::fromEnvironment();
        if (!cups || qEnvironmentVariableIsEmpty("QUILLRUN_IPP_LETTER_URI")) {
            GTEST_SKIP() << "needs the private print system and printers of "
                            "tests/support/with-cups.sh and with-ipp-printers.sh";
        }
        cups_ = *cups;
    }
    void TearDown() override {
        if (!cups_.queue.isEmpty()) {
            QFile::remove(QDir::home().filePath(QStringLiteral(".cups/lpoptions")));
            EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), cups_.queue}));
            EXPECT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue()}));
        }
    }

    QString uriOf(Output output) const {
        switch (output) {
        case Output::LetterPrinter:
            return qEnvironmentVariable("QUILLRUN_IPP_LETTER_URI");
        case Output::A4Printer:
            return qEnvironmentVariable("QUILLRUN_IPP_A4_URI");
        case Output::File:
            break;
        }
        return QStringLiteral("file://") + fileOutput();
    }
    QString fileOutput() const {
        return QFileInfo(cups_.outputFile).dir().filePath(queue() + QStringLiteral(".pdf"));
    }

    static QDir spoolOf(Output output) {
        return QDir(qEnvironmentVariable(output == Output::LetterPrinter
                                             ? "QUILLRUN_IPP_LETTER_SPOOL"
                                             : "QUILLRUN_IPP_A4_SPOOL"));
    }

    // The page as it reached the printer: the file queue's file, or what the printer kept.
    QString printedPage(Output output) const {
        if (output == Output::File) {
            return fileOutput();
        }
        const QDir spool = spoolOf(output);
        const QStringList pages = spool.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        return pages.size() == 1 ? spool.filePath(pages.constFirst()) : QString();
    }

    // Whatever an earlier print left behind.
    void clearOutputs() const {
        QFile::remove(fileOutput());
        for (const Output printer : {Output::LetterPrinter, Output::A4Printer}) {
            QDir spool = spoolOf(printer);
            for (const QString& file : spool.entryList(QDir::Files)) {
                spool.remove(file);
            }
        }
    }

    // A queue of its own for each case: the print system keeps what it learnt of a queue for a
    // while after it goes, under its name.
    static QString queue() {
        return QStringLiteral("paper-") + QString::fromLatin1(GetParam().name);
    }

    PrivateCups cups_;
};

// Waits, bounded, until the print system reports a default paper for a queue it has just made:
// for a driverless queue it takes a moment after lpadmin has returned.
testing::AssertionResult waitForDefaultPaper(const QString& queue) {
    const CupsLibrary& cups = CupsLibrary::shared();
    const QByteArray name = queue.toUtf8();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        bool known = false;
        if (cups_dest_t* dest =
                cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr)) {
            if (cups_dinfo_t* info = cups.cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
                known = cups.cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media") != nullptr;
                cups.cupsFreeDestInfo(info);
            }
            cups.cupsFreeDests(1, dest);
        }
        if (known) {
            return testing::AssertionSuccess();
        }
        QThread::msleep(50);
    }
    return testing::AssertionFailure() << queue.toStdString() << " names no default paper";
}

// Waits, bounded, until the print system has handed the job on and `path` holds a whole PDF.
testing::AssertionResult waitForPage(const std::function<QString()>& path) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        const QString file = path();
        if (pendingJobs().isEmpty() && !file.isEmpty() && readPdfTextFile(file).read) {
            return testing::AssertionSuccess();
        }
        QThread::msleep(100);
    }
    return testing::AssertionFailure()
           << "no printed page; pending: " << pendingJobs().toStdString();
}

TEST_P(PaperOfTheQueue, ThePrinterGetsItsOwnPaperWithTheWholeSheetUnshrunk) {
    const QueueCase& c = GetParam();
    clearOutputs();
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"),
                        QStringList{QStringLiteral("-p"), queue(), QStringLiteral("-E"),
                                    QStringLiteral("-v"), uriOf(c.output)} +
                            c.driver));
    ASSERT_TRUE(runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue()}));
    if (c.driver != Raw) {
        ASSERT_TRUE(waitForDefaultPaper(queue()));
    }
    if (*c.userOptions != '\0') {
        QDir::home().mkpath(QStringLiteral(".cups"));
        QFile file(QDir::home().filePath(QStringLiteral(".cups/lpoptions")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Dest " + queue().toUtf8() + ' ' + c.userOptions + '\n');
    }
    const EnvironmentOverride all("LC_ALL", std::nullopt);
    const EnvironmentOverride paper("LC_PAPER", std::nullopt);
    const EnvironmentOverride lang("LANG", QByteArray(c.locale));

    PrintControl control;
    const PrintResult result = printOnPrinter(PrintRequest(), control);
    ASSERT_TRUE(result.accepted) << result.message().toStdString();
    EXPECT_EQ(result.printer, queue());
    ASSERT_TRUE(waitForPage([&] { return printedPage(c.output); }));

    const PdfTextLayer page = readPdfTextFile(printedPage(c.output));
    ASSERT_TRUE(page.read) << page.error.toStdString();
    EXPECT_EQ(page.pageCount, 1) << printedPage(c.output).toStdString();
    const QSizeF expected = QPageSize(c.paper).size(QPageSize::Point);
    EXPECT_NEAR(page.pageSize.width(), expected.width(), 1);
    EXPECT_NEAR(page.pageSize.height(), expected.height(), 1);

    // The designed margins on that paper, the sheet as large as they allow, centred across.
    EXPECT_TRUE(showsSheetAt(page, placedSheet(expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PaperOfTheQueue,
    testing::Values(
        // A driverless printer's own default, whatever the locale says.
        QueueCase{"DriverlessLetter", Output::LetterPrinter, Everywhere, "", "de_DE.UTF-8",
                  QPageSize::Letter},
        QueueCase{"DriverlessA4", Output::A4Printer, Everywhere, "", "en_US.UTF-8", QPageSize::A4},
        // The user's choice over the PPD's default.
        QueueCase{"PpdLetterUserA4", Output::File, LetterPpd, "media=A4", "en_US.UTF-8",
                  QPageSize::A4},
        QueueCase{"PpdLetter", Output::File, LetterPpd, "", "de_DE.UTF-8", QPageSize::Letter},
        // A queue that names no paper at all (a raw queue to the printer) takes the locale's.
        QueueCase{"NoMediaUsLocale", Output::LetterPrinter, Raw, "", "en_US.UTF-8",
                  QPageSize::Letter},
        QueueCase{"NoMediaGermanLocale", Output::LetterPrinter, Raw, "", "de_DE.UTF-8",
                  QPageSize::A4}),
    [](const testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillrun::test
