// The print command around the print itself: the wait pointer, the failure box, and the PDF
// that the box offers when the sheet cannot be printed.
#include "printedsheet.h"
#include "support/environmentoverride.h"
#include "support/modalbox.h"
#include "support/pdfpicture.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "ui/form1design.h"
#include "ui/printing/paper.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printjobrunner.h"
#include "ui/printing/safewrite.h"
#include "ui/printing/sheetdocument.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quillrun {
namespace {

using test::answerModals;
using test::MainWindowFixture;
using test::readBoxAndPressOk;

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
        f.nextPrint = test::refusedBy(QStringLiteral("Office"), QStringLiteral("out of paper"));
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

// Only the name the user typed is theirs to judge: a control character in the name of the folder
// the dialog is in (the home folder, say) is where they already are.
TEST_F(SaveAsPdf, SavesIntoAFolderWhoseNameHoldsAControlCharacter) {
    const QString tabbed = folder.filePath(QStringLiteral("tab\there"));
    ASSERT_TRUE(QDir().mkpath(tabbed));
    const test::EnvironmentOverride homeVariable("HOME", QFile::encodeName(tabbed));
    const test::EnvironmentOverride config("XDG_CONFIG_HOME", std::nullopt);
    const QString path = QDir(tabbed).filePath(QStringLiteral("sheet.pdf"));

    EXPECT_EQ(printAndSaveAs(path), 2) << "no box, no second dialog";
    EXPECT_EQ(dialogFolder, tabbed);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// A home folder whose name is not valid in the locale's encoding cannot be reached through Qt's
// file names: the dialog must not silently open in the working folder instead, but say why.
TEST_F(SaveAsPdf, AHomeFolderThatCannotBeReachedIsNamedAsSuch) {
    const QByteArray home = QFile::encodeName(folder.path()) + "/caf\xe9";
    ASSERT_EQ(mkdir(home.constData(), 0700), 0);
    // Qt cannot name this folder to remove it with the test's own: it goes by hand.
    const struct RemovedAtEnd {
        QByteArray path;
        ~RemovedAtEnd() { rmdir(path.constData()); }
    } removedAtEnd{home};
    const test::EnvironmentOverride homeVariable("HOME", home);
    const test::EnvironmentOverride config("XDG_CONFIG_HOME", std::nullopt);
    ASSERT_FALSE(QFileInfo(QDir::homePath()).isDir()) << "Qt reaches the folder after all";

    QString message;
    const int modals = answerModals(
        [&] { clickPrint(); },
        {[](QWidget* box) { clickButton(box, SaveButton); }, readBoxAndPressOk(message),
         [&](QWidget* modal) {
             auto* dialog = qobject_cast<QFileDialog*>(modal);
             ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
             dialogFolder = dialog->directory().absolutePath();
             dialog->reject();
         }});
    EXPECT_EQ(modals, 3);
    EXPECT_TRUE(message.contains(QStringLiteral("home folder"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("cannot be read"))) << message.toStdString();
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

// A name that holds a control character (pasted with its line break, say) is refused in words,
// and the dialog comes back with the rest of the name to try again; no file is written.
TEST_F(SaveAsPdf, ANameWithAControlCharacterIsRefusedAndAskedAgain) {
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"a line break", QStringLiteral("two\nlines.pdf")},
        {"a tab", QStringLiteral("two\tlines.pdf")},
        {"a carriage return at the end", QStringLiteral("twolines.pdf\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        QString askedAgainWith;
        EXPECT_EQ(printAndSaveAs(folder.filePath(c.name),
                                 {readBoxAndPressOk(message),
                                  [&](QWidget* modal) {
                                      auto* dialog = qobject_cast<QFileDialog*>(modal);
                                      ASSERT_NE(dialog, nullptr)
                                          << modal->metaObject()->className();
                                      askedAgainWith = dialog->selectedFiles().value(0);
                                      dialog->reject();
                                  }}),
                  4);
        EXPECT_TRUE(message.contains(QStringLiteral("control character"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("not saved"))) << message.toStdString();
        EXPECT_EQ(QFileInfo(askedAgainWith).fileName(), QStringLiteral("twolines.pdf"));
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "no file is written";
    }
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

// A pipe or a device named as the file (the command line's /dev/stdout, say) is written into and
// stays what it was. A pipe stands for both: a test that got it wrong on a device would replace
// the machine's own.
TEST(SaveFileAtomically, WritesIntoAPipeWithoutReplacingIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // The reading end, open before the write (which then does not wait for a reader) and never
    // waiting itself: what was written into the pipe is in its buffer afterwards.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QString written = saveFileAtomically(QFile::decodeName(pipe), "%PDF-1.4 sheet");
    char buffer[64] = {};
    const ssize_t count = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_TRUE(written.isEmpty()) << written.toStdString();
    EXPECT_EQ(QByteArray(buffer, int(std::max<ssize_t>(count, 0))), QByteArray("%PDF-1.4 sheet"));
    EXPECT_FALSE(QFileInfo(QFile::decodeName(pipe)).isFile()) << "the pipe was replaced";
}

// The same from the box: the failure is said in a second box, and the caption stays.
TEST_F(SaveAsPdf, AFailedSaveIsReportedInPlainWords) {
    const QString readOnly = qEnvironmentVariable("QUILLRUN_READONLY_DIR");
    if (readOnly.isEmpty()) {
        GTEST_SKIP() << "needs the small disks of tests/support/with-small-disks.sh";
    }
    const QString path = readOnly + QStringLiteral("/sheet.pdf");
    QString message;
    EXPECT_EQ(printAndSaveAs(path, {readBoxAndPressOk(message)}), 3);
    EXPECT_TRUE(message.contains(QStringLiteral("could not be saved"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(f.window->windowTitle(), caption);
}

// The window is held under the wait pointer while the print runs, and the pointer is normal
// again afterwards whatever the print did.
TEST(PrintCommand, HoldsTheWaitPointerForThePrintOnly) {
    QWidget window;
    const struct {
        const char* what;
        PrintResult result;
        bool throws;
    } cases[] = {
        {"accepted", PrintResult::taken(3, QStringLiteral("Office")), false},
        {"refused", test::refusedBy(QStringLiteral("Office"), QStringLiteral("No")), false},
        {"thrown", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool waitPointerDuringPrint = false;
        const PrintFunction print = [&](const PrintRequest&, PrintControl&) {
            const QCursor* pointer = QGuiApplication::overrideCursor();
            waitPointerDuringPrint = pointer != nullptr && pointer->shape() == Qt::WaitCursor;
            if (c.throws) {
                throw std::runtime_error("print failed");
            }
            return c.result;
        };
        bool pointerAtTheBox = true;
        const auto run = [&] {
            return runPrintCommand(&window, print, PrintRequest(),
                                   [](QWidget*, const QString&) { return QString(); })
                .accepted;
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

// While the print system is asked, the window is held as one whole action: no click, key, wheel
// turn, shortcut or context menu reaches it, none is carried out afterwards, and no second print
// can start; a close that the window system asks for meanwhile is kept, and ends the program
// once the print has settled, without a box, whether the print system took the sheet or not.
TEST(PrintCommand, TheWindowTakesNoInputDuringThePrintAndACloseIsKept) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "the sheet taken" : "the sheet refused");
        MainWindowFixture f;
        Form1& window = *f.window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString caption = window.windowTitle();
        const int sheets = window.sheetsGenerated();
        int shortcuts = 0;
        QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &window);
        QObject::connect(&shortcut, &QShortcut::activated, [&] { ++shortcuts; });

        std::atomic<bool> printing = false;
        std::atomic<bool> release = false;
        QThread* printThread = nullptr;
        f.window->setPrintFunction([&](const PrintRequest&, PrintControl&) {
            ++f.prints;
            printThread = QThread::currentThread();
            printing = true;
            for (int waited = 0; !release && waited < 10000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return accepted ? PrintResult::taken(7, QStringLiteral("Office"))
                            : test::refusedBy(QStringLiteral("Office"), QStringLiteral("No"));
        });

        bool held = false;
        bool closedMeanwhile = true;
        int exitsMeanwhile = -1;
        bool secondPrintStarted = true;
        QTimer during;
        during.setInterval(5);
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!printing || held) {
                return;
            }
            held = printHoldsTheWindows();
            for (const QPoint point : {QPoint(20, 70), QPoint(280, 70), QPoint(140, 70),
                                       QPoint(130, 85), QPoint(3, 500)}) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, point, 500);
            }
            QTest::mouseClick(&window, Qt::RightButton, {}, {130, 85}, 500);
            QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
            QTest::keyClick(&window, Qt::Key_Return);
            QWheelEvent wheel({130, 85}, window.mapToGlobal(QPointF(130, 85)), {}, {0, 120},
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window, &wheel);
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, {130, 85},
                                   window.mapToGlobal(QPoint(130, 85)));
            QCoreApplication::sendEvent(&window, &menu);
            // No second print inside this one, whoever asks for it.
            secondPrintStarted = false;
            runPrintCommand(&window,
                            [&](const PrintRequest&, PrintControl&) {
                                secondPrintStarted = true;
                                return PrintResult{};
                            },
                            PrintRequest(), {});
            // The window manager's close button.
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window.windowHandle());
            closedMeanwhile = !window.isVisible();
            exitsMeanwhile = f.exits;
            release = true;
        });
        during.start();
        const auto clickPrinting = [&] {
            QTest::mouseClick(&window, Qt::LeftButton, {}, {140, 70}, 500);
        };
        const int boxes = answerModals(clickPrinting, {});
        during.stop();

        EXPECT_TRUE(held);
        EXPECT_NE(printThread, nullptr);
        EXPECT_NE(printThread, QThread::currentThread())
            << "the print runs off the window's thread";
        EXPECT_FALSE(printHoldsTheWindows());
        EXPECT_EQ(f.prints, 1);
        EXPECT_FALSE(secondPrintStarted);
        EXPECT_EQ(window.sheetsGenerated(), sheets);
        EXPECT_EQ(shortcuts, 0);
        EXPECT_TRUE(f.links.empty());
        EXPECT_FALSE(closedMeanwhile) << "the window stays while the print runs";
        EXPECT_EQ(exitsMeanwhile, 0);
        EXPECT_EQ(f.exits, 1) << "the close is carried out once the print has settled";
        EXPECT_EQ(boxes, 0) << "no box stands between the user and the end";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (!accepted) {
            EXPECT_EQ(window.windowTitle(), caption);
        }

        // Afterwards the window takes clicks again, and only new ones.
        QTest::mouseClick(&window, Qt::LeftButton, {}, {20, 70}, 500);
        EXPECT_EQ(window.sheetsGenerated(), sheets + 1);
    }
}

// The widths of the images a PDF holds, in their order.
std::vector<int> imageWidths(const QByteArray& pdf) {
    static const QRegularExpression width(
        QStringLiteral("/Subtype\\s*/Image[^>]*/Width\\s+(\\d+)"));
    std::vector<int> widths;
    for (const auto& match : width.globalMatch(QString::fromLatin1(pdf))) {
        widths.push_back(match.captured(1).toInt());
    }
    return widths;
}

// The page is drawn on the print's own thread from what the window painted on its own, while
// the window repaints itself meanwhile: it is the page the window shows, its text still text.
TEST(PrintCommand, ThePageIsTheWindowsAsItPaintedIt) {
    MainWindowFixture f;
    Form1& window = *f.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPageLayout layout = sheetPageLayout(QPageSize(QPageSize::A4));
    const QByteArray direct = test::pdfOfPicture(
        QSizeF(window.clientSize()),
        [&](QPainter& painter) {
            window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
        },
        layout);

    QByteArray printed;
    std::atomic<bool> printing = false;
    window.setPrintFunction([&](const PrintRequest& request, PrintControl&) {
        printing = true;
        // Slower than a print, so that the window has time to paint meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        printed = sheetDocument(request, layout);
        printing = false;
        return PrintResult::taken(1, QStringLiteral("Office"));
    });
    int repaints = 0;
    QTimer repaint;
    repaint.setInterval(0);
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        if (printing) {
            window.repaint();
            ++repaints;
        }
    });
    repaint.start();
    QTest::mouseClick(&window, Qt::LeftButton, {}, {140, 70});
    repaint.stop();
    std::cout << "[ page ] " << repaints << " repaints of the window while the page was drawn\n";

    const test::PdfTextLayer page = test::readPdfText(printed);
    const test::PdfTextLayer expected = test::readPdfText(direct);
    ASSERT_TRUE(page.read) << page.error.toStdString();
    ASSERT_TRUE(expected.read) << expected.error.toStdString();
    EXPECT_TRUE(pageShowsSheet(page, window.sheet()));
    ASSERT_EQ(page.words.size(), expected.words.size());
    double furthest = 0;
    for (std::size_t i = 0; i < page.words.size(); ++i) {
        EXPECT_EQ(page.words[i].text, expected.words[i].text);
        const QRectF& a = page.words[i].box;
        const QRectF& b = expected.words[i].box;
        furthest = std::max({furthest, std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                             std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom())});
    }
    // Within a tenth of a point (0.035 mm) of where the window's own painting puts each word.
    EXPECT_LT(furthest, 0.1);
    // The same images, at the same resolution, kept losslessly.
    EXPECT_EQ(imageWidths(printed), imageWidths(direct));
    EXPECT_EQ(printed.contains("/DCTDecode"), direct.contains("/DCTDecode"));
}

} // namespace
} // namespace quillrun
