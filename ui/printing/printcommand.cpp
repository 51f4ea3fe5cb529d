#include "ui/printing/printcommand.h"

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/readerworkarounds.h"
#include "ui/printing/printjobrunner.h"
#include "ui/printing/safewrite.h"
#include "ui/printing/sheetdocument.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace quillrun {

namespace {

const QString BoxTitle = QStringLiteral("KESTOVAR Quillrun");
const QString SuggestedFileName = QStringLiteral("KESTOVAR Quillrun game form.pdf");

bool isControlCharacter(QChar c) {
    return c.category() == QChar::Other_Control;
}

bool holdsControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), isControlCharacter);
}

QString withoutControlCharacters(QString text) {
    text.removeIf(isControlCharacter);
    return text;
}

void showMessage(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, BoxTitle, message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// How long the print system may keep a print waiting before the wait is shown and said.
constexpr std::chrono::milliseconds PrintSystemWaitShown{2000};

bool saveSheetAsPdf(QWidget* parent, const PrintRequest& request, const AskFileName& askFileName) {
    const QString path = askFileName(parent, suggestedPdfPath());
    if (path.isEmpty()) {
        return false;
    }
    PrintRequest toFile = request;
    toFile.target = PrintTarget::pdfFile(path);
    return runPrintCommand(parent, {}, toFile, askFileName).accepted;
}

namespace {

// How far a long print has got, with Cancel: once the drawing has lasted long enough to be worth
// watching (a print of a sheet or two never shows it), and once the print system has kept the
// print waiting for a while, which is said as news: the window comes anew with it, so that a
// screen reader presents it as it appears. The window stays until the print has settled, so that
// Cancel is at hand while the sheets are sent too.
class PrintProgress {
public:
    PrintProgress(QWidget* window, PrintControl& control, int pages, HeldRequests& held)
        : window_(window), control_(control), pages_(pages), held_(held) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { update(); });
        poll_.start(PollMilliseconds);
    }
    ~PrintProgress() { held_.progress = nullptr; }
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // Whether the window came at all during the print.
    bool wasShown() const { return wasShown_; }

private:
    static constexpr int PollMilliseconds = 50;
    static constexpr int ShowAfterMilliseconds = 500;

    void update() {
        if (control_.cancelled()) {
            dialog_.reset();
            poll_.stop();
            return;
        }
        const int drawn = control_.pagesDrawn();
        const bool drawing = control_.drawingStarted() && drawn < pages_;
        const bool waiting = control_.printSystemWait() >= PrintSystemWaitShown;
        if (drawing && !drawing_.isValid()) {
            drawing_.start();
        }
        QString text;
        if (waiting) {
            text = QCoreApplication::translate("PrintCommand", "Waiting for the print system…");
        } else if (drawing) {
            text = QCoreApplication::translate("PrintCommand", "Drawing sheet %1 of %2…")
                       .arg(drawn + 1)
                       .arg(pages_);
        } else if (dialog_) {
            text = dialog_->labelText();
        }
        if (waiting && !waitSaid_) {
            waitSaid_ = true;
            show(text);
        } else if (!dialog_ && drawing && drawing_.elapsed() >= ShowAfterMilliseconds) {
            show(text);
        }
        if (dialog_) {
            dialog_->setLabelText(text);
            dialog_->setValue(drawn);
        }
    }

    void show(const QString& text) {
        wasShown_ = true;
        dialog_.reset();
        dialog_ = std::make_unique<QProgressDialog>(
            text, QCoreApplication::translate("PrintCommand", "Cancel"), 0, pages_, window_);
        dialog_->setWindowTitle(BoxTitle);
        // What tells it from the program's boxes, which have the same title.
        dialog_->setWindowRole(QStringLiteral("print-progress"));
        // The print's hold keeps input from every other window already; a modal window would
        // also keep the window system's close of the main window from the program, which must
        // give the print up.
        dialog_->setWindowModality(Qt::NonModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        // Its Cancel button, its close button and its Escape shortcut give canceled(); an
        // Escape that reaches it before it is the active window rejects it instead.
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { control_.cancel(); });
        QObject::connect(dialog_.get(), &QDialog::rejected, [this] { control_.cancel(); });
        held_.progress = dialog_.get();
        dialog_->setValue(control_.pagesDrawn());
    }

    QWidget* window_;
    PrintControl& control_;
    int pages_;
    HeldRequests& held_;
    QTimer poll_;
    QElapsedTimer drawing_;
    bool waitSaid_ = false;
    bool wasShown_ = false;
    std::unique_ptr<QProgressDialog> dialog_;
};

// What a screen reader's user hears of a saved file: how much went into it, and its name.
QString savedMessage(const PrintRequest& request) {
    const QString name = QFileInfo(request.target.name).fileName();
    const int pages = request.pages();
    return pages == 1
               ? QCoreApplication::translate("PrintCommand", "Saved the sheet to %1").arg(name)
               : QCoreApplication::translate("PrintCommand", "Saved %n sheets to %1", nullptr,
                                             pages)
                     .arg(name);
}

} // namespace

PrintResult runPrintCommand(QWidget* window, const PrintFunction& print,
                            const PrintRequest& request, const AskFileName& askFileName) {
    // A print is one whole action: none starts inside another.
    if (printHoldsTheWindows()) {
        return {};
    }
    const bool toFile = request.target.toFile();
    PrintResult result;
    HeldRequests held;
    bool progressShown = false;
    // A print given up or refused ends in a box about it. From the print's end to the box, the
    // window that takes the focus back from the progress window keeps the news of its command.
    bool boxFollows = false;
    std::optional<FocusNewsHold> boxComes;
    {
        const WaitPointer waiting;
        // The print thread draws the pages and hands them to the print system or the file,
        // while the window goes on painting itself.
        PrintControl control;
        // A close, Ctrl+Q or an ending signal gives the print up at once: the drawing stops and
        // the job goes.
        held.stop = [&control] {
            control.cancel();
        };
        const PrintProgress progress(window, control, request.pages(), held);
        result = runPrintJob([&] { return carryOut(request, control, print); }, held);
        held.stop = nullptr;
        progressShown = progress.wasShown();
        boxFollows = result.cancelled || !result.accepted;
        if (boxFollows) {
            boxComes.emplace();
        }
    }
    // The user asked to leave meanwhile: the program ends now, the print given up, without a
    // box to answer first. A job that the print system took before still prints.
    if (held.closed) {
        held.closed->close();
        return result;
    }
    // A box about the print comes once the progress window has gone and the window is the
    // active one again, for a screen reader to present as the news it is.
    if (boxFollows && progressShown && QAccessible::isActive()) {
        QEventLoop settle;
        QTimer::singleShot(AfterProgressWindowBoxDelayMs, &settle, &QEventLoop::quit);
        settle.exec();
    }
    boxComes.reset();
    if (result.cancelled) {
        showMessage(window, toFile
                                ? QCoreApplication::translate(
                                      "PrintCommand", "Nothing was saved: the saving was cancelled "
                                                      "before the file was written.")
                                : QCoreApplication::translate("PrintCommand",
                                                              "Nothing was printed: the print was "
                                                              "cancelled before it was sent to the "
                                                              "printer."));
    } else if (!result.accepted && toFile) {
        showMessage(window, result.message());
    } else if (!result.accepted) {
        reportPrintFailure(window, result.message(), request, askFileName);
    } else if (toFile) {
        // Nothing on the screen changes: a reader's user hears that the file is there, once the
        // window is back from the dialog the save came from.
        QTimer::singleShot(AfterDialogAnnouncementDelayMs, window,
                           [window = QPointer<QWidget>(window), text = savedMessage(request)] {
                               if (window != nullptr) {
                                   announce(window, text);
                               }
                           });
    }
    return result;
}

bool reportPrintFailure(QWidget* parent, const QString& message, const PrintRequest& request,
                        const AskFileName& askFileName) {
    QMessageBox box(QMessageBox::Warning, BoxTitle, message, QMessageBox::Ok, parent);
    QPushButton* save = box.addButton(QCoreApplication::translate("PrintCommand", "Save as PDF…"),
                                      QMessageBox::ActionRole);
    // Return and Escape keep meaning OK: saving is the choice that has to be made on purpose.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == save && saveSheetAsPdf(parent, request, askFileName);
}

// Why no folder could be suggested: the documents folder lies in the home folder, and that is
// missing or cannot be reached.
static QString unreachableHomeMessage() {
    const QByteArray home = qgetenv("HOME");
    const QString shown = QDir::toNativeSeparators(QFile::decodeName(home));
    // Qt's file names are text: bytes that are not valid in the system's encoding come back as
    // another name, of a folder that is not there.
    if (QFile::encodeName(QFile::decodeName(home)) != home) {
        return QCoreApplication::translate(
                   "PrintCommand",
                   "The sheet cannot be saved in your home folder: its name "
                   "(“%1”) cannot be read in this system's character "
                   "encoding, so the program cannot open it. Choose another folder to "
                   "save the sheet in.")
            .arg(withoutControlCharacters(shown));
    }
    return QCoreApplication::translate(
               "PrintCommand", "Your home folder (“%1”) does not exist, nor does a documents "
                               "folder. Choose a folder to save the sheet in.")
        .arg(withoutControlCharacters(shown));
}

QString askPdfFileName(QWidget* parent, const QString& suggestedPath) {
    QString folder = QFileInfo(suggestedPath).absolutePath();
    QString name = QFileInfo(suggestedPath).fileName();
    if (name.isEmpty()) {
        name = SuggestedFileName;
    }
    // The dialog would silently show the working folder instead.
    if (suggestedPath.isEmpty() || !QFileInfo(folder).isDir()) {
        showMessage(parent, unreachableHomeMessage());
        folder.clear();
    }
    for (;;) {
        QFileDialog dialog(parent,
                           QCoreApplication::translate("PrintCommand", "Save the sheet as PDF"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QCoreApplication::translate("PrintCommand", "PDF documents (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        if (!folder.isEmpty()) {
            dialog.setDirectory(folder);
        }
        dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return QString();
        }
        const QString path = dialog.selectedFiles().constFirst();
        // The rule is for the name typed, not for the folder the user is in.
        const QString typed = QFileInfo(path).fileName();
        if (!holdsControlCharacter(typed)) {
            return path;
        }
        // A pasted line break, say: a file whose name holds one is hard to find and to name
        // again. The dialog comes back with the rest of the name, to try again.
        showMessage(parent,
                    QCoreApplication::translate(
                        "PrintCommand", "The sheet was not saved: the file name holds a "
                                        "control character (a line break or a tab, for "
                                        "instance), which a file name must not hold. Choose "
                                        "another name."));
        folder = QFileInfo(path).absolutePath();
        name = withoutControlCharacters(typed);
    }
}

QString suggestedPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    if (!QFileInfo(folder).isDir()) {
        return QString();
    }
    return QDir(folder).filePath(SuggestedFileName);
}

} // namespace quillrun
