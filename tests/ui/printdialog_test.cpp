// The print dialog: its numbers refused in words, what it remembers from one print to the next,
// the set and sheet a print starts at, the printers that come after it opened, and long printer
// names.
#include "sheet/sheetset.h"
#include "support/modalbox.h"
#include "ui/accessibility/readerworkarounds.h"
#include "ui/printing/printdialog.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTest>
#include <QVersionNumber>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace quillrun {
namespace {

using test::answerModals;
using test::MainWindowFixture;
using test::readBoxAndPressOk;
using Field = NumberProblem::Field;

TEST(PrintNumbers, EachFieldWithinItsLimitOrRefusedWithTheLimitNamed) {
    constexpr std::int64_t Sheets = PrintRequest::MostSheets;
    constexpr std::int64_t Sets = sheetset::MostSets;
    const struct {
        PrintNumbers numbers;
        Field field;
        const char* says; // a part of the sentence, %1 the number in it
        std::int64_t number;
    } cases[] = {
        {{"3", "1", "1", "1"}, Field::None, "", 0},
        {{"1000", "1000", "2147483647", "2147482648"}, Field::None, "", 0},
        {{" 12 ", "2", "7", "12"}, Field::None, "", 0},
        // What a spin box used to turn into another number: each is refused as typed.
        {{"1500", "1", "1", "1"},
         Field::Sheets,
         "sheets must be a whole number from 1 to %1",
         Sheets},
        {{"2000", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"99999", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"1e3", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"-5", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"0", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"", "1", "1", "1"}, Field::Sheets, "from 1 to %1", Sheets},
        {{"1", "1001", "1", "1"},
         Field::Copies,
         "copies must be a whole number from 1 to %1",
         PrintRequest::MostCopies},
        {{"1", "0", "1", "1"}, Field::Copies, "from 1 to %1", PrintRequest::MostCopies},
        {{"1", "1", "2147483648", "1"},
         Field::Set,
         "set must be a whole number from 1 to %1",
         Sets},
        {{"1", "1", "7x", "1"}, Field::Set, "from 1 to %1", Sets},
        {{"1", "1", "1", "99999999999"}, Field::First, "first sheet must be a whole number", 0},
        // The last sheets of a set: the count must stay within it.
        {{"2", "1", "1", "2147483647"}, Field::First, "at most %1 can be printed", 1},
        {{"1000", "1", "1", "2147483000"}, Field::First, "at most %1 can be printed", 648},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.numbers.sheets + QLatin1Char('|') + c.numbers.copies + QLatin1Char('|') +
                      c.numbers.set + QLatin1Char('|') + c.numbers.first)
                         .toStdString());
        const NumberProblem problem = checkPrintNumbers(c.numbers);
        EXPECT_EQ(problem.field, c.field);
        QString says = QString::fromUtf8(c.says);
        if (says.contains(QStringLiteral("%1"))) {
            says = says.arg(QLocale().toString(c.number));
        }
        EXPECT_TRUE(problem.message.contains(says)) << problem.message.toStdString();
        EXPECT_EQ(problem.message.isEmpty(), c.field == Field::None);
    }
}

TEST(PrintDialogMemory, TheSaveDialogStartsAtTheLastPdf) {
    PrintDialogMemory memory;
    EXPECT_EQ(memory.pdfPath(QStringLiteral("/home/u/Documents/game-form.pdf")),
              QStringLiteral("/home/u/Documents/game-form.pdf"))
        << "before any PDF: the suggestion";
    memory.rememberPdf(QStringLiteral("/tmp/club/night 3.pdf"));
    EXPECT_EQ(memory.pdfFolder, QStringLiteral("/tmp/club"));
    EXPECT_EQ(memory.pdfFileName, QStringLiteral("night 3.pdf"));
    EXPECT_EQ(memory.pdfPath(QStringLiteral("/home/u/Documents/game-form.pdf")),
              QStringLiteral("/tmp/club/night 3.pdf"));
}

// Whatever is typed stays in the field: a number beyond the limit is refused, in a box that
// names the limit, and the dialog stays open with the text as typed.
TEST(PrintDialogFields, ANumberBeyondItsLimitStaysAsTypedAndIsRefusedInWords) {
    for (const char* typed : {"1500", "2000", "99999", "1e3", "-5"}) {
        SCOPED_TRACE(typed);
        PrintDialog dialog(PrinterList{});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* number = dialog.findChild<QSpinBox*>();
        ASSERT_NE(number, nullptr);
        ASSERT_TRUE(number->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(typed));
        EXPECT_EQ(number->findChild<QLineEdit*>()->text(), QString::fromUtf8(typed));
        QString said;
        answerModals([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
                     {readBoxAndPressOk(said)});
        EXPECT_TRUE(said.contains(QLocale().toString(PrintRequest::MostSheets)))
            << said.toStdString();
        EXPECT_TRUE(dialog.isVisible()) << "nothing printed";
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(number->findChild<QLineEdit*>()->text(), QString::fromUtf8(typed));
        EXPECT_EQ(dialog.focusWidget(), number) << "back to the field refused";
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Leaving the field keeps it as well.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(number->findChild<QLineEdit*>()->text(), QString::fromUtf8(typed));
    }
}

// What a print through the dialog was asked for.
struct Asked {
    int prints = 0;
    std::optional<PrintRequest> request;
};

PrintFunction recordingRequest(Asked& asked) {
    return [&asked](const PrintRequest& request, PrintControl&) {
        ++asked.prints;
        asked.request = request;
        return PrintResult::taken(1, request.target.printerName());
    };
}

const PrinterList TwoPrinters{{{QStringLiteral("Lab"), QStringLiteral("Room 2"), false, true},
                               {QStringLiteral("Office"), QString(), true, false}},
                              {}};

void waitForPrinters(QComboBox* destination, int count) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return destination->count() == count; }))
        << destination->count();
}

// Every field by its mnemonic: the set, the first sheet, the copies and the numbering reach the
// print; the next dialog starts from what the last was accepted with, the set and sheet from the
// window's.
TEST(PrintDialogFields, SetFirstCopiesAndNumberingReachThePrintAndAreRememberedWhereMeant) {
    MainWindowFixture f;
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    Asked asked;
    f.window->setPrintFunction(recordingRequest(asked));
    f.window->setListPrinters([] { return TwoPrinters; });
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    const auto type = [](const char* text) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    };
    answerModals(
        [&] {
            QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        },
        {[&](QWidget* modal) {
            auto* destination = modal->findChild<QComboBox*>();
            waitForPrinters(destination, 3);
            type("4");
            key(Qt::Key_P, Qt::AltModifier);
            key(Qt::Key_Up); // Lab, which prints on both sides
            // A check box's mnemonic clicks it, shown as a press for a moment.
            key(Qt::Key_B, Qt::AltModifier);
            QTest::qWait(300);
            key(Qt::Key_O, Qt::AltModifier);
            type("2");
            key(Qt::Key_E, Qt::AltModifier);
            type("7");
            key(Qt::Key_F, Qt::AltModifier);
            type("12");
            key(Qt::Key_N, Qt::AltModifier);
            QTest::qWait(300);
            key(Qt::Key_Return);
        }});
    ASSERT_EQ(asked.prints, 1);
    const PrintRequest& first = *asked.request;
    EXPECT_EQ(first.sheets, 4);
    EXPECT_EQ(first.copies, 2);
    EXPECT_EQ(first.series.set(), 7);
    EXPECT_EQ(first.series.first(), 12);
    EXPECT_FALSE(first.numbered);
    EXPECT_TRUE(first.twoSided);
    EXPECT_EQ(first.target.printerName(), QStringLiteral("Lab"));
    EXPECT_EQ(f.window->shownSet(), 1) << "a print from elsewhere leaves the window";
    EXPECT_EQ(f.window->shownSheet(), 1);

    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    answerModals(
        [&] {
            QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        },
        {[&](QWidget* modal) {
            auto* dialog = qobject_cast<PrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            waitForPrinters(dialog->findChild<QComboBox*>(), 3);
            EXPECT_EQ(dialog->sheets(), 4);
            EXPECT_EQ(dialog->copies(), 2);
            EXPECT_EQ(dialog->printer(), QStringLiteral("Lab"));
            EXPECT_FALSE(dialog->numbered());
            EXPECT_EQ(dialog->set(), 1) << "the set and sheet are the window's";
            EXPECT_EQ(dialog->first(), 1);
            EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QSpinBox*>());
            key(Qt::Key_Return);
        }});
    ASSERT_EQ(asked.prints, 2);
    EXPECT_EQ(asked.request->sheets, 4);
    EXPECT_EQ(asked.request->target.printerName(), QStringLiteral("Lab"));
    EXPECT_EQ(f.window->shownSheet(), 4) << "a print from the window's sheet goes on from there";
}

TEST(PrintDialogFields, NumberingIsOnAndBothSidesOnlyWhereThePrinterCan) {
    PrintDialog dialog(TwoPrinters);
    auto* destination = dialog.findChild<QComboBox*>();
    QCheckBox* twoSided = nullptr;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text().contains(QStringLiteral("both"))) {
            twoSided = box;
        }
    }
    ASSERT_NE(twoSided, nullptr);
    EXPECT_TRUE(dialog.numbered());
    EXPECT_EQ(dialog.printer(), QStringLiteral("Office"));
    EXPECT_FALSE(twoSided->isEnabled());
    destination->setCurrentIndex(0);
    EXPECT_TRUE(twoSided->isEnabled());
    destination->setCurrentIndex(2);
    EXPECT_TRUE(dialog.toPdfFile());
    EXPECT_FALSE(twoSided->isEnabled());
}

// The dialog is up before the print system has listed its printers, and the user's move made
// meanwhile stays once the list comes.
TEST(PrintDialogFields, OpensBeforeThePrintersAreListedAndKeepsTheUsersChoice) {
    MainWindowFixture f;
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    Asked asked;
    f.window->setPrintFunction(recordingRequest(asked));
    f.window->setListPrinters([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return TwoPrinters;
    });
    QElapsedTimer clock;
    clock.start();
    qint64 shownAfter = -1;
    answerModals(
        [&] {
            QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        },
        {[&](QWidget* modal) {
            shownAfter = clock.elapsed();
            auto* destination = modal->findChild<QComboBox*>();
            EXPECT_EQ(destination->count(), 2) << "the default and the PDF file";
            EXPECT_EQ(destination->currentText(), QStringLiteral("Default printer"));
            QTest::keyClick(destination, Qt::Key_End); // the PDF file
            waitForPrinters(destination, 3);
            EXPECT_EQ(destination->currentText(), QStringLiteral("PDF file"));
            QTest::keyClick(destination, Qt::Key_Escape);
        }});
    EXPECT_GE(shownAfter, 0);
    EXPECT_LT(shownAfter, 1000) << "the dialog waited for the listing";
}

// A print system that gave the listing no answer is not asked again by a print asked for
// meanwhile: the print fails at once, with the listing's reason.
TEST(PrintDialogFields, APrintAskedForWhileTheListingTimesOutFailsWithItAtOnce) {
    MainWindowFixture f;
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->setListPrinters([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        PrinterList none;
        none.failure.kind = PrintFailure::Kind::NoAnswer;
        none.failure.work = PrintFailure::Work::ListPrinters;
        none.failure.server = QStringLiteral("localhost:631");
        none.failure.seconds = 15;
        return none;
    });
    QString said;
    QElapsedTimer clock;
    clock.start();
    answerModals(
        [&] {
            QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        },
        {[&](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         readBoxAndPressOk(said)});
    EXPECT_EQ(f.prints, 0) << "the print system is not asked a second time";
    EXPECT_TRUE(said.contains(QStringLiteral("localhost:631"))) << said.toStdString();
    EXPECT_LT(clock.elapsed(), 5000);
}

void recordChoice(QAccessibleInterface* /*comboBox*/, const QString& text);
QStringList choicesTold;
void recordChoice(QAccessibleInterface* /*comboBox*/, const QString& text) {
    choicesTold.append(text);
}

// A long printer name is shortened to fit the screen; its tooltip and what a screen reader reads
// of it are whole, and each move in the list tells readers the whole entry where the running Qt
// does not.
TEST(PrintDialogFields, ALongPrinterNameFitsAndIsWholeForReaders) {
    const QString longName = QStringLiteral("Printer-") + QString(300, u'x');
    const PrinterList printers{{{QStringLiteral("Lab"), QStringLiteral("Room 2"), false, false},
                                {longName, QStringLiteral("Far down the corridor"), true, false}},
                               {}};
    PrintDialog dialog(printers);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* destination = dialog.findChild<QComboBox*>();
    const QString whole = longName + QStringLiteral(" \u2013 Far down the corridor (default)");
    EXPECT_NE(destination->itemText(1), whole);
    EXPECT_TRUE(destination->itemText(1).contains(u'\u2026'));
    EXPECT_EQ(destination->itemData(1, Qt::ToolTipRole).toString(), whole);
    EXPECT_EQ(destination->itemData(1, Qt::AccessibleTextRole).toString(), whole);
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());

    choicesTold.clear();
    setChoiceSink(recordChoice);
    destination->setFocus();
    QTest::keyClick(destination, Qt::Key_Up);
    QTest::keyClick(destination, Qt::Key_Down);
    setChoiceSink(nullptr);
    if (QLibraryInfo::version() < QVersionNumber(6, 8)) {
        EXPECT_EQ(choicesTold, (QStringList{QStringLiteral("Lab \u2013 Room 2"), whole}));
    } else {
        EXPECT_TRUE(choicesTold.isEmpty());
    }
}

// Each field is named for readers by its label's words, without the mnemonic's mark.
TEST(PrintDialogFields, EachFieldIsNamedWithoutTheMnemonicMark) {
    PrintDialog dialog(TwoPrinters);
    QStringList names;
    for (QWidget* field : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(field)) {
            // A label's own name too: Qt 6.8 reads a label's text with the mark.
            if (!label->text().isEmpty()) {
                EXPECT_EQ(label->accessibleName(), QString(label->text()).remove(u'&'));
            }
        } else if (!field->accessibleName().isEmpty()) {
            names.append(field->accessibleName());
        }
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"Copies:", "First sheet:", "Number each sheet",
                                  "Number of sheets:", "Print on both sides", "Printer:", "Set:"}));
}

} // namespace
} // namespace quillrun
