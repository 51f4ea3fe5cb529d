#include "ui/printing/printcommand.h"

#include "ui/printing/localepaper.h"
#include "ui/printing/pdfpage.h"
#include "ui/printing/printjobrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>
#include <memory>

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

bool saveSheetAsPdf(QWidget* parent, const PrintDocument& document,
                    const AskFileName& askFileName) {
    const QString path = askFileName(parent, suggestedPdfPath());
    if (path.isEmpty()) {
        return false;
    }
    return runPrintCommand(parent, {}, QString(), document, PrintDestination::pdfFile(path),
                           askFileName)
        .accepted;
}

PrintResult writePdfFile(const QString& path, PrintPages& pages) {
    // The pages a print sends, on the paper a print takes where the printer names none.
    const QByteArray pdf = renderPdfDocument(pages, sheetPageLayout(localePaper()));
    PrintResult result;
    result.message = saveFileAtomically(path, pdf);
    result.accepted = result.message.isEmpty();
    if (!result.accepted && pages.count() > 1) {
        result.message.replace(QLatin1String("The sheet could"), QLatin1String("The sheets could"));
    }
    return result;
}

namespace {

// How far the drawing of a long print has got, with Cancel, once the drawing has lasted long
// enough to be worth watching: a print of a sheet or two never shows it.
class PrintProgress {
public:
    PrintProgress(QWidget* window, PageFeed& feed, HeldRequests& held)
        : window_(window), feed_(feed), held_(held) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { update(); });
        poll_.start(PollMilliseconds);
    }
    ~PrintProgress() { held_.progress = nullptr; }
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

private:
    static constexpr int PollMilliseconds = 50;
    static constexpr int ShowAfterMilliseconds = 500;

    void update() {
        const int drawn = feed_.pagesDrawn();
        if (feed_.cancelled() || drawn >= feed_.count()) {
            dialog_.reset();
            poll_.stop();
            return;
        }
        if (!feed_.drawingStarted()) {
            return;
        }
        if (!drawing_.isValid()) {
            drawing_.start();
        }
        if (!dialog_ && drawing_.elapsed() >= ShowAfterMilliseconds) {
            dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0,
                                                        feed_.count(), window_);
            dialog_->setWindowTitle(BoxTitle);
            dialog_->setWindowModality(Qt::WindowModal);
            dialog_->setAutoClose(false);
            dialog_->setAutoReset(false);
            dialog_->setMinimumDuration(0);
            // Its Cancel button, its close button and its Escape shortcut give canceled(); an
            // Escape that reaches it before it is the active window rejects it instead.
            QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { feed_.cancel(); });
            QObject::connect(dialog_.get(), &QDialog::rejected, [this] { feed_.cancel(); });
            held_.progress = dialog_.get();
        }
        if (dialog_) {
            dialog_->setLabelText(QStringLiteral("Drawing sheet %1 of %2\u2026")
                                      .arg(std::min(drawn + 1, feed_.count()))
                                      .arg(feed_.count()));
            dialog_->setValue(drawn);
        }
    }

    QWidget* window_;
    PageFeed& feed_;
    HeldRequests& held_;
    QTimer poll_;
    QElapsedTimer drawing_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace

PrintResult runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                            const PrintDocument& document, const PrintDestination& destination,
                            const AskFileName& askFileName) {
    // A print is one whole action: none starts inside another.
    if (printHoldsTheWindows()) {
        return {};
    }
    const bool toFile = destination.kind == PrintDestination::Kind::PdfFile;
    PrintResult result;
    HeldRequests held;
    {
        const WaitPointer waiting;
        // The print system is asked on the print thread, which draws the pages as the window
        // records them here meanwhile, while the window goes on painting itself.
        PageFeed feed(document);
        const PrintProgress progress(window, feed, held);
        result = runPrintJob(
            [&] {
                try {
                    return toFile ? writePdfFile(destination.name, feed)
                                  : print(jobTitle, destination.name, feed);
                } catch (const PrintCancelled&) {
                    PrintResult cancelled;
                    cancelled.cancelled = true;
                    return cancelled;
                }
            },
            held, [&] { feed.start(); });
    }
    // The user asked to leave meanwhile: the program ends now, whatever became of the print,
    // without a box to answer first. A job that the print system took still prints.
    if (held.closed) {
        held.closed->close();
        return result;
    }
    if (result.cancelled) {
        showMessage(window, toFile ? QStringLiteral("Nothing was saved: the saving was cancelled "
                                                    "before the file was written.")
                                   : QStringLiteral("Nothing was printed: the print was "
                                                    "cancelled before it was sent to the "
                                                    "printer."));
    } else if (!result.accepted && toFile) {
        showMessage(window, result.message);
    } else if (!result.accepted) {
        reportPrintFailure(window, result.message, document, askFileName);
    }
    return result;
}

bool reportPrintFailure(QWidget* parent, const QString& message, const PrintDocument& document,
                        const AskFileName& askFileName) {
    QMessageBox box(QMessageBox::Warning, BoxTitle, message, QMessageBox::Ok, parent);
    QPushButton* save = box.addButton(QStringLiteral("Save as PDF\u2026"), QMessageBox::ActionRole);
    // Return and Escape keep meaning OK: saving is the choice that has to be made on purpose.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == save && saveSheetAsPdf(parent, document, askFileName);
}

// Why no folder could be suggested: the documents folder lies in the home folder, and that is
// missing or cannot be reached.
static QString unreachableHomeMessage() {
    const QByteArray home = qgetenv("HOME");
    const QString shown = QDir::toNativeSeparators(QFile::decodeName(home));
    // Qt's file names are text: bytes that are not valid in the system's encoding come back as
    // another name, of a folder that is not there.
    if (QFile::encodeName(QFile::decodeName(home)) != home) {
        return QStringLiteral("The sheet cannot be saved in your home folder: its name "
                              "(\u201c%1\u201d) cannot be read in this system's character "
                              "encoding, so the program cannot open it. Choose another folder to "
                              "save the sheet in.")
            .arg(withoutControlCharacters(shown));
    }
    return QStringLiteral("Your home folder (\u201c%1\u201d) does not exist, nor does a documents "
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
        QFileDialog dialog(parent, QStringLiteral("Save the sheet as PDF"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("PDF documents (*.pdf)"));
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
        showMessage(parent, QStringLiteral("The sheet was not saved: the file name holds a "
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

QString saveFileAtomically(const QString& path, const QByteArray& contents) {
    // A device or a pipe named as the target (/dev/stdout, say) is written into, as a shell's
    // redirection does: replacing it with a file of that name is what nobody asked for.
    const QFileInfo target(path);
    const bool intoDevice = target.exists() && !target.isFile() && !target.isDir();
    QSaveFile saved(path);
    QFile device(path);
    QFileDevice& file = intoDevice ? static_cast<QFileDevice&>(device) : saved;
    const auto failure = [&](QString reason) {
        // Qt names a failed write only as an unknown error; the user still needs words.
        if (const QStorageInfo disk(QFileInfo(path).absolutePath());
            disk.isValid() && disk.isReady() && disk.bytesAvailable() < contents.size()) {
            reason = QStringLiteral("there is not enough free space on the disk for it");
        } else if (reason.isEmpty() || reason == QLatin1String("Unknown error")) {
            reason = QStringLiteral("the file could not be written");
        }
        if (!intoDevice) {
            saved.cancelWriting();
        }
        return QStringLiteral("The sheet could not be saved as \u201c%1\u201d: %2.")
            .arg(QDir::toNativeSeparators(path), reason);
    };
    // Unbuffered, so that a full disk shows at the write that met it, with its own reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(file.errorString());
    }
    if (file.write(contents) != contents.size()) {
        return failure(file.errorString());
    }
    if (!intoDevice && !saved.commit()) {
        return failure(file.errorString());
    }
    return QString();
}

} // namespace quillrun
