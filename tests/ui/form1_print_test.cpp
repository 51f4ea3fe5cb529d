// The main window printing through a real print system: the private CUPS of
// tests/support/with-cups.sh, whose default queue writes each job as a PDF.
#include "printedsheet.h"
#include "sheet/randomsource.h"
#include "support/environmentoverride.h"
#include "support/modalbox.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/form1.h"
#include "ui/form1design.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using test::PrivateCups;

// Fixture that prints through the private queue. Test bodies dereference cups without checking it,
// which holds because SetUp skips the test when it is empty.
class Form1Print : public ::testing::Test {
protected:
    std::optional<PrivateCups> cups = PrivateCups::fromEnvironment();
    ProgramRandomSource random;
    // Built from the random source declared above it, so random must stay first: members are
    // constructed in order and destroyed in reverse.
    Form1 window{random};

    void SetUp() override {
        if (!cups) {
            GTEST_SKIP() << "needs the private print system of tests/support/with-cups.sh";
        }
        window.setEndProgram([] {});
        window.show();
        // A page left by an earlier job would satisfy waitForPrintedFile before this test's own
        // page arrives.
        QFile::remove(cups->outputFile);
    }
    void click(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }

    // Compares the printed text with the sheet the window holds now, so call it before the sheet
    // changes again. Removing the file at the end makes a second call wait for a new page.
    void expectPrintedSheetIsShownSheet() {
        ASSERT_TRUE(test::waitForPrintedFile(cups->outputFile));
        const auto page = test::readPdfTextFile(cups->outputFile);
        ASSERT_TRUE(page.read) << page.error.toStdString();
        EXPECT_TRUE(pageShowsSheet(page, window.sheet()));
        QFile::remove(cups->outputFile);
    }
};

TEST_F(Form1Print, ThePageHoldsTheSheetTheWindowShows) {
    click({140, 70});
    EXPECT_EQ(window.windowTitle(), form1::PrintingCaption);
    expectPrintedSheetIsShownSheet();

    click({20, 70}); // [ Generate New ]
    click({3, 500}); // the bare background prints as well
    expectPrintedSheetIsShownSheet();
}

TEST_F(Form1Print, ARefusedOrUnreachablePrintIsExplainedAndTheWindowGoesOn) {
    const struct {
        const char* what;
        bool reject;
        bool unreachable;
    } cases[] = {
        {"queue refusing jobs", true, false},
        {"print system unreachable", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click({130, 85}); // credits, so an unchanged caption is visible as such
        const QString caption = window.windowTitle();
        if (c.reject) {
            ASSERT_TRUE(test::runTool(QStringLiteral("cupsreject"), {cups->queue}));
        }
        // Stays empty in the refusal case. Being optional, the override can end before the retry
        // instead of at the end of the loop body.
        std::optional<test::EnvironmentOverride> server;
        if (c.unreachable) {
            server.emplace("CUPS_SERVER", QByteArray("/nonexistent/cups.sock"));
            // CUPS remembers the server it has looked up, so the changed variable counts only once
            // that is forgotten; the same holds after the reset below.
            test::forgetCupsServer();
        }

        const auto box = test::answerModalBox([&] { click({140, 70}); });

        // The queue must accept jobs again before the retry below, which waits for a printed file.
        if (c.reject) {
            ASSERT_TRUE(test::runTool(QStringLiteral("cupsaccept"), {cups->queue}));
        }
        server.reset();
        test::forgetCupsServer();
        EXPECT_TRUE(box.shown);
        EXPECT_FALSE(box.text.isEmpty());
        if (c.reject) {
            EXPECT_TRUE(box.text.contains(cups->queue)) << box.text.toStdString();
        }
        EXPECT_EQ(window.windowTitle(), caption);

        click({140, 70});
        EXPECT_EQ(window.windowTitle(), form1::PrintingCaption) << "prints again afterwards";
        ASSERT_TRUE(test::waitForPrintedFile(cups->outputFile));
        QFile::remove(cups->outputFile);
    }
}

} // namespace
} // namespace quillrun
