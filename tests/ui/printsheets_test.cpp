// Many sheets in one print: which sheets the pages hold, what the window shows afterwards, the
// print dialog from the keyboard, and a long print cancelled while its pages are drawn.
#include "printedsheet.h"
#include "support/modalbox.h"
#include "support/pdftext.h"
#include "ui/form1design.h"
#include "ui/printing/paper.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/sheetdocument.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace quillrun {
namespace {

using test::answerModals;
using test::MainWindowFixture;
using test::readBoxAndPressOk;

// What a print function was handed: the printer and the text of every page.
struct Printed {
    // Adds up over prints, while the printer and the pages are those of the latest print only.
    int prints = 0;
    QString printer;
    std::vector<test::PdfTextLayer> pages;
};

// The first read serves only to learn the number of pages; each page is then read by its own
// index, counted from 0.
std::vector<test::PdfTextLayer> pagesOf(const QByteArray& pdf) {
    std::vector<test::PdfTextLayer> pages;
    const int count = test::readPdfText(pdf).pageCount;
    for (int page = 0; page < count; ++page) {
        pages.push_back(test::readPdfText(pdf, page));
    }
    return pages;
}

// Builds a print function that draws the request as a real A4 document and keeps its text, whether
// or not it then reports the print as taken. It holds `printed` by reference, so that must still
// exist whenever the window prints. The control is ignored: a print through this function cannot
// be cancelled.
PrintFunction recordingPrint(Printed& printed, bool takes = true) {
    return [&printed, takes](const PrintRequest& request, PrintControl&) {
        ++printed.prints;
        const QString printer = request.target.printerName();
        printed.printer = printer;
        printed.pages = pagesOf(sheetDocument(request, sheetPageLayout(QPageSize(QPageSize::A4))));
        return takes ? PrintResult::taken(1, printer)
                     : test::refusedBy(printer, QStringLiteral("No"));
    };
}

// The text of the label that a screen reader reads for a field.
QString labelOf(QWidget* field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    if (accessible == nullptr) {
        return {};
    }
    // The first label ends the loop; a field without one falls through to the empty text.
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        return label->text(QAccessible::Name);
    }
    return {};
}

// Equal only if both sheets have the same faces in the same order.
bool sameSheet(const SheetGrid& a, const SheetGrid& b) {
    return std::ranges::equal(a.faces(), b.faces());
}

// The sheets one window shows through `count` rounds of "[ Generate New ]", the first included.
std::vector<SheetGrid> sheetsOfRounds(int count) {
    // A window of its own, with a fresh random source. The tests compare its sheets with those of
    // other fixtures, so they rely on every new fixture starting the same stream of sheets. The
    // window already has a sheet when it is made: for a count of 5, GenerateSheet runs 4 times.
    MainWindowFixture rounds;
    std::vector<SheetGrid> sheets{rounds.window->sheet()};
    while (int(sheets.size()) < count) {
        rounds.window->GenerateSheet();
        sheets.push_back(rounds.window->sheet());
    }
    return sheets;
}

TEST(ManySheets, OnePrintHoldsTheSheetsOfAsManyRoundsOfPrintAndNewSheet) {
    constexpr int Sheets = 4;
    // One round more than is printed: the fifth sheet shows where the stream stands after the
    // print.
    const std::vector<SheetGrid> rounds = sheetsOfRounds(Sheets + 1);

    MainWindowFixture f;
    Printed printed;
    f.window->setPrintFunction(recordingPrint(printed));
    const PrintResult result = f.window->printSheets(Sheets, PrintTarget::defaultPrinter());
    ASSERT_TRUE(result.accepted);
    // Must stop the test if it fails, as the loop below indexes the pages by sheet number.
    ASSERT_EQ(printed.pages.size(), std::size_t(Sheets));
    for (int page = 0; page < Sheets; ++page) {
        ASSERT_TRUE(printed.pages[page].read) << printed.pages[page].error.toStdString();
        EXPECT_TRUE(pageShowsSheet(printed.pages[page], rounds[page])) << "page " << page + 1;
    }
    // The window shows the last sheet printed, the stream goes on from there.
    EXPECT_TRUE(sameSheet(f.window->sheet(), rounds[Sheets - 1]));
    // The sheet the window started with is the first one printed and is counted too, so four
    // sheets printed make four, not five.
    EXPECT_EQ(f.window->sheetsGenerated(), Sheets);
    EXPECT_EQ(f.window->windowTitle(), QString::fromUtf8(form1::PrintingCaption));
    f.window->GenerateSheet();
    EXPECT_TRUE(sameSheet(f.window->sheet(), rounds[Sheets]));
}

TEST(ManySheets, APrintNotTakenOrCancelledLeavesTheWindowAndTheStreamAsTheyWere) {
    const std::vector<SheetGrid> rounds = sheetsOfRounds(2);
    // `takes` matters only once the document is written to its end. It is true in the cancelled
    // rows so that a cancel without effect would end in an accepted print and fail the test.
    const struct {
        const char* what;
        bool takes;
        bool cancel;
        bool byEscape;
        const char* says;
    } cases[] = {
        {"refused", false, false, false, "No."},
        {"cancelled with Cancel while its pages are drawn", true, true, false,
         "Nothing was printed"},
        {"cancelled with Escape", true, true, true, "Nothing was printed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f;
        f.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
        const QString caption = f.window->windowTitle();
        bool sent = false;
        f.window->setPrintFunction([&](const PrintRequest& request, PrintControl& control) {
            // Every page takes a while to go: long enough for the progress window.
            DocumentStream slow([](const char*, qint64) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return QString();
            });
            // A cancel is reported as a result of its own kind, without a failure, and returns
            // before `sent` is set. So `sent` tells whether the whole document was written.
            if (writeSheetDocument(request, sheetPageLayout(QPageSize(QPageSize::A4)), slow,
                                   control) == DocumentEnd::Cancelled) {
                PrintResult cancelled;
                cancelled.cancelled = true;
                return cancelled;
            }
            sent = true;
            return c.takes ? PrintResult::taken(1, QStringLiteral("Office"))
                           : test::refusedBy(QStringLiteral("Office"), QStringLiteral("No"));
        });
        QString said;
        bool progressShown = false;
        // What to do with each modal window, in the order they are expected: the progress window
        // first if the print is to be cancelled, then the message box that says how it ended.
        std::vector<std::function<void(QWidget*)>> steps;
        if (c.cancel) {
            // Clicked as the user clicks it: the print holds every other input meanwhile.
            steps.emplace_back([&](QWidget* modal) {
                auto* progress = qobject_cast<QProgressDialog*>(modal);
                // A failed ASSERT leaves only this step, not the test; the checks after
                // answerModals still run.
                ASSERT_NE(progress, nullptr) << modal->metaObject()->className();
                progressShown = true;
                EXPECT_TRUE(QTest::qWaitForWindowActive(progress));
                if (c.byEscape) {
                    // Through the window system, as a key comes: the dialog's Escape is a
                    // shortcut of its own.
                    QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
                    return;
                }
                auto* cancel = progress->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                QTest::mouseClick(cancel, Qt::LeftButton);
            });
        }
        steps.emplace_back(readBoxAndPressOk(said));
        PrintResult result;
        answerModals(
            [&] {
                // The long print leaves time to cancel: at one write a page, 300 sheets would
                // sleep for 3 seconds in all, 3 sheets for only 30 milliseconds.
                result = f.window->printSheets(c.cancel ? 300 : 3, PrintTarget::defaultPrinter());
            },
            steps);
        EXPECT_FALSE(result.accepted);
        // Neither outcome is accepted; this flag is what tells a cancelled print from a refused
        // one.
        EXPECT_EQ(result.cancelled, c.cancel);
        EXPECT_EQ(sent, !c.cancel) << "a cancelled print sends nothing";
        EXPECT_EQ(progressShown, c.cancel);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
        EXPECT_TRUE(sameSheet(f.window->sheet(), rounds[0]));
        EXPECT_EQ(f.window->windowTitle(), caption);
        // The sheets drawn for the failed print must not use up the stream. After 300 cancelled
        // sheets the next one is still the second, not the 301st.
        f.window->GenerateSheet();
        EXPECT_TRUE(sameSheet(f.window->sheet(), rounds[1])) << "the stream goes on as before";
    }
}

// The print dialog as the keyboard works it: the number has the focus with its text selected,
// Tab and the arrows choose the printer, Return prints.
TEST(PrintDialogKeys, ANumberAndReturnPrintThatManySheetsWhereTheUserChose) {
    // The order matters to the keys below: Office, the default, stands second, so Up from it
    // reaches Lab, and End reaches the PDF entry after both.
    const PrinterList printers{{{QStringLiteral("Lab"), QStringLiteral("Room 2"), false},
                                {QStringLiteral("Office"), QStringLiteral("Office"), true}},
                               {}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("sheets.pdf"));
    const struct {
        const char* what;
        std::vector<Qt::Key> toThePrinter; // from the number
        QString printer;
        bool toFile;
    } cases[] = {
        {"the default printer, chosen to begin with", {}, QStringLiteral("Office"), false},
        {"another printer", {Qt::Key_Tab, Qt::Key_Up}, QStringLiteral("Lab"), false},
        {"a PDF file, the last choice", {Qt::Key_Tab, Qt::Key_End}, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f;
        f.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
        const QString caption = f.window->windowTitle();
        Printed printed;
        f.window->setPrintFunction(recordingPrint(printed));
        f.window->setListPrinters([&] { return printers; });
        QString suggested;
        // Stands in for the file dialog: it keeps the name that was suggested and answers with a
        // path in the temporary folder, so no further modal window needs an answer.
        f.window->setAskFileName([&](QWidget*, const QString& suggestion) {
            suggested = suggestion;
            return pdf;
        });
        QString choices;
        answerModals(
            [&] {
                QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            },
            {[&](QWidget* modal) {
                auto* dialog = qobject_cast<PrintDialog*>(modal);
                ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
                auto* number = dialog->findChild<QSpinBox*>();
                ASSERT_NE(number, nullptr);
                EXPECT_TRUE(number->hasFocus());
                EXPECT_EQ(number->value(), 1);
                EXPECT_EQ(number->findChild<QLineEdit*>()->selectedText(), QStringLiteral("1"));
                // Three entries are waited for below: the two printers and the PDF file. Sending
                // the arrow keys before the list is filled could choose a different entry.
                auto* destination = dialog->findChild<QComboBox*>();
                // The printers come once listed, behind the open dialog.
                EXPECT_TRUE(QTest::qWaitFor([&] { return destination->count() == 3; }));
                // Each field labelled, as a screen reader reads it: by its label's relation.
                EXPECT_EQ(labelOf(number), QStringLiteral("Number of sheets:"));
                EXPECT_EQ(labelOf(destination), QStringLiteral("Printer:"));
                // Copied out while the dialog is open, and compared as one string after it has
                // closed, which checks texts, order and number together.
                for (int i = 0; i < destination->count(); ++i) {
                    choices += destination->itemText(i) + QLatin1Char('|');
                }
                // Replaces the selected "1"; without the selection the number would become 13 or
                // 31. The focus widget is asked for anew at every key, because Tab moves the focus
                // from the number to the printer.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
                for (const Qt::Key key : c.toThePrinter) {
                    QTest::keyClick(QApplication::focusWidget(), key);
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }});
        EXPECT_EQ(choices, QStringLiteral("Lab \u2013 Room 2|Office (default)|PDF file|"));
        if (c.toFile) {
            // Saving to a file goes past the print function, so the pages are counted in the file
            // itself.
            EXPECT_EQ(printed.prints, 0);
            EXPECT_TRUE(suggested.endsWith(QStringLiteral(".pdf")));
            EXPECT_EQ(test::readPdfTextFile(pdf).pageCount, 3);
            EXPECT_EQ(f.window->windowTitle(), caption) << "a file is not a print";
        } else {
            EXPECT_EQ(printed.prints, 1);
            EXPECT_EQ(printed.printer, c.printer);
            EXPECT_EQ(printed.pages.size(), 3u);
            EXPECT_EQ(f.window->windowTitle(), QString::fromUtf8(form1::PrintingCaption));
        }
        // Holds for both ways out: the sheet already shown is the first of the three, and two new
        // ones follow it.
        EXPECT_EQ(f.window->sheetsGenerated(), 3) << "the window shows the last sheet sent";
    }
}

TEST(PrintDialogKeys, EscapeCancelsAndPrintsNothing) {
    MainWindowFixture f;
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->setListPrinters([] { return PrinterList{}; });
    answerModals(
        [&] {
            QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        },
        {[&](QWidget*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }});
    // The print function is not replaced in this test, so the fixture's own counter would notice a
    // print.
    EXPECT_EQ(f.prints, 0);
    // Still only the sheet the window opened with: cancelling the dialog draws no new one.
    EXPECT_EQ(f.window->sheetsGenerated(), 1);
}

} // namespace
} // namespace quillrun
