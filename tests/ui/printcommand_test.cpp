// The print command around the print itself: the wait pointer, the failure box, and the PDF
// that the box offers when the sheet cannot be printed.
#include "printedsheet.h"
#include "support/environmentoverride.h"
#include "support/modalbox.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/form1design.h"
#include "ui/printing/printcommand.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace quillrun {
namespace {

using test::answerModals;
using test::MainWindowFixture;

const QString SaveButton = QStringLiteral("Save as PDF\u2026");

void clickButton(QWidget* modal, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "expected a message box, got " << modal->metaObject()->className();
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    box->close();
    ADD_FAILURE() << "no button " << text.toStdString();
}

// The failure box of a main window whose print fails, saving into a folder of its own.
class SaveAsPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        f.nextPrint = {false, 0, QStringLiteral("Office"),
                       QStringLiteral("The printer \u201cOffice\u201d did not accept the sheet.")};
        f.window->show();
        caption = f.window->windowTitle();
    }
    void clickPrint() { QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, {140, 70}); }

    // Prints, asks for the PDF and names `path` in the save dialog.
    int printAndSaveAs(const QString& path, std::vector<std::function<void(QWidget*)>> after = {}) {
        std::vector<std::function<void(QWidget*)>> steps{
            [](QWidget* box) { clickButton(box, SaveButton); },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
                dialogFolder = dialog->directory().absolutePath();
                dialogSuggestion = dialog->selectedFiles().value(0);
                // Typed as a user types a whole path: selectFile() in another folder would
                // race with the dialog's own loading of the folder it opened in.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(path);
                static_cast<QDialog*>(dialog)->accept();
            }};
        steps.insert(steps.end(), after.begin(), after.end());
        return answerModals([&] { clickPrint(); }, std::move(steps));
    }

    QTemporaryDir folder;
    MainWindowFixture f;
    QString caption;
    QString dialogFolder;
    QString dialogSuggestion;
};

TEST_F(SaveAsPdf, WritesTheSheetThatTheWindowShows) {
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_EQ(printAndSaveAs(path), 2);

    EXPECT_EQ(f.window->windowTitle(), caption) << "nothing was printed";
    ASSERT_TRUE(QFileInfo::exists(path));
    const test::PdfTextLayer page = test::readPdfTextFile(path);
    ASSERT_TRUE(page.read) << page.error.toStdString();
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_TRUE(pageShowsSheet(page, f.window->sheet()));
    EXPECT_TRUE(page.word(QStringLiteral("[ Printing ]")) || page.word(QStringLiteral("Printing")))
        << "the commands row is on the page too";
}

// The saved page is on the user's paper, as desktop programs take it from the locale.
TEST_F(SaveAsPdf, TheSavedPageIsOnTheLocalesPaper) {
    const test::EnvironmentOverride all("LC_ALL", std::nullopt);
    const test::EnvironmentOverride paper("LC_PAPER", std::nullopt);
    for (const auto& [locale, size] :
         {std::pair("en_US.UTF-8", QPageSize::Letter), std::pair("de_DE.UTF-8", QPageSize::A4)}) {
        SCOPED_TRACE(locale);
        const test::EnvironmentOverride lang("LANG", QByteArray(locale));
        const QString path = folder.filePath(QString::fromLatin1(locale) + QStringLiteral(".pdf"));
        EXPECT_EQ(printAndSaveAs(path), 2);

        const test::PdfTextLayer page = test::readPdfTextFile(path);
        ASSERT_TRUE(page.read) << page.error.toStdString();
        EXPECT_EQ(page.pageCount, 1);
        const QSizeF expected = QPageSize(size).size(QPageSize::Point);
        EXPECT_NEAR(page.pageSize.width(), expected.width(), 0.5);
        EXPECT_NEAR(page.pageSize.height(), expected.height(), 0.5);
        EXPECT_TRUE(pageShowsSheet(page, f.window->sheet()));
    }
}

// The save dialog opens in the documents folder, or in the home folder where there is none.
TEST_F(SaveAsPdf, SuggestsAFileInTheDocumentsFolderOrHome) {
    const struct {
        const char* what;
        bool documentsFolder;
    } cases[] = {{"with a documents folder", true}, {"without one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const test::EnvironmentOverride homeVariable("HOME", home.path().toUtf8());
        const test::EnvironmentOverride config("XDG_CONFIG_HOME", std::nullopt);
        const QString documents = home.filePath(QStringLiteral("Documents"));
        if (c.documentsFolder) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        const QString expected = c.documentsFolder ? documents : home.path();

        EXPECT_EQ(QFileInfo(suggestedPdfPath()).absolutePath(), expected);
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(c.documentsFolder));
        printAndSaveAs(path);
        EXPECT_EQ(dialogFolder, expected);
        EXPECT_TRUE(dialogSuggestion.endsWith(QStringLiteral(".pdf")))
            << dialogSuggestion.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

TEST_F(SaveAsPdf, OkAndACancelledDialogSaveNothing) {
    EXPECT_EQ(answerModals([&] { clickPrint(); }, {[](QWidget* box) {
                               clickButton(box, QStringLiteral("OK"));
                           }}),
              1);
    EXPECT_EQ(
        answerModals([&] { clickPrint(); }, {[](QWidget* box) { clickButton(box, SaveButton); },
                                             [](QWidget* dialog) {
                                                 qobject_cast<QDialog*>(dialog)->reject();
                                             }}),
        2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(f.window->windowTitle(), caption);
}

// Return on the box means OK: saving is chosen on purpose.
TEST_F(SaveAsPdf, ReturnOnTheBoxIsOk) {
    QString defaultButton;
    answerModals([&] { clickPrint(); }, {[&](QWidget* box) {
                     auto* messageBox = qobject_cast<QMessageBox*>(box);
                     ASSERT_NE(messageBox, nullptr);
                     defaultButton = messageBox->defaultButton()->text();
                     QTest::keyClick(messageBox, Qt::Key_Return);
                 }});
    EXPECT_EQ(defaultButton, QStringLiteral("OK"));
    EXPECT_EQ(f.prints, 1);
}

// A place where the PDF cannot be written: the user hears why, and no file, whole or partial,
// is left there; a file that was there already stays as it was.
TEST(SaveFileAtomically, AFailedWriteLeavesNoFileAndKeepsTheOldOne) {
    const QString readOnly = qEnvironmentVariable("QUILLRUN_READONLY_DIR");
    const QString full = qEnvironmentVariable("QUILLRUN_FULL_DIR");
    if (readOnly.isEmpty() || full.isEmpty()) {
        GTEST_SKIP() << "needs the small disks of tests/support/with-small-disks.sh";
    }
    const QByteArray big(256 * 1024, 'x');
    const struct {
        const char* what;
        QString path;
        QByteArray contents;
        const char* says;
    } cases[] = {
        {"a read-only folder", readOnly + QStringLiteral("/sheet.pdf"), "%PDF-1.4", "read-only"},
        {"a full disk", full + QStringLiteral("/sheet.pdf"), big, "space"},
        {"a missing folder", full + QStringLiteral("/no/such/folder/sheet.pdf"), "%PDF-1.4",
         "could not be saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = saveFileAtomically(c.path, c.contents);
        EXPECT_TRUE(message.contains(QStringLiteral("could not be saved")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says), Qt::CaseInsensitive))
            << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.path));
        EXPECT_TRUE(QDir(QFileInfo(c.path).absolutePath()).entryList(QDir::Files).isEmpty() ||
                    !QFileInfo::exists(QFileInfo(c.path).absolutePath()))
            << "no temporary file is left behind";
    }

    // Over an existing file: the old one stays whole.
    const QString existing = full + QStringLiteral("/old.pdf");
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old sheet");
    }
    EXPECT_FALSE(saveFileAtomically(existing, big).isEmpty());
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old sheet"));
    old.close();
    QFile::remove(existing);
}

// The same from the box: the failure is said in a second box, and the caption stays.
TEST_F(SaveAsPdf, AFailedSaveIsReportedInPlainWords) {
    const QString readOnly = qEnvironmentVariable("QUILLRUN_READONLY_DIR");
    if (readOnly.isEmpty()) {
        GTEST_SKIP() << "needs the small disks of tests/support/with-small-disks.sh";
    }
    const QString path = readOnly + QStringLiteral("/sheet.pdf");
    QString message;
    EXPECT_EQ(printAndSaveAs(path, {[&](QWidget* modal) {
                                 auto* box = qobject_cast<QMessageBox*>(modal);
                                 ASSERT_NE(box, nullptr);
                                 message = box->text();
                                 box->done(QMessageBox::Ok);
                             }}),
              3);
    EXPECT_TRUE(message.contains(QStringLiteral("could not be saved"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(f.window->windowTitle(), caption);
}

// The window is held under the wait pointer while the print runs, and the pointer is normal
// again afterwards whatever the print did.
TEST(PrintCommand, HoldsTheWaitPointerForThePrintOnly) {
    QWidget window;
    const auto paint = [](QPainter&) {
    };
    const struct {
        const char* what;
        PrintResult result;
        bool throws;
    } cases[] = {
        {"accepted", {true, 3, QStringLiteral("Office"), {}}, false},
        {"refused", {false, 0, QStringLiteral("Office"), QStringLiteral("No.")}, false},
        {"thrown", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool waitPointerDuringPrint = false;
        const PrintFunction print = [&](const QString&, QSizeF,
                                        const std::function<void(QPainter&)>&) {
            const QCursor* pointer = QGuiApplication::overrideCursor();
            waitPointerDuringPrint = pointer != nullptr && pointer->shape() == Qt::WaitCursor;
            if (c.throws) {
                throw std::runtime_error("print failed");
            }
            return c.result;
        };
        bool pointerAtTheBox = true;
        const auto run = [&] {
            return runPrintCommand(&window, print, QStringLiteral("job"), QSizeF(10, 10), paint,
                                   [](QWidget*, const QString&) { return QString(); });
        };
        answerModals(
            [&] {
                if (c.throws) {
                    EXPECT_THROW(run(), std::runtime_error);
                } else {
                    EXPECT_EQ(run(), c.result.accepted);
                }
            },
            {[&](QWidget* box) {
                pointerAtTheBox = QGuiApplication::overrideCursor() != nullptr;
                qobject_cast<QDialog*>(box)->accept();
            }});
        EXPECT_TRUE(waitPointerDuringPrint);
        if (!c.result.accepted && !c.throws) {
            EXPECT_FALSE(pointerAtTheBox);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace
} // namespace quillrun
