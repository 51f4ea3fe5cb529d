#include "ui/printing/printcommand.h"

#include "ui/printing/localepaper.h"
#include "ui/printing/pdfpage.h"
#include "ui/printing/printjobrunner.h"
#include "ui/printing/recordedpage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <future>
#include <optional>

namespace quillrun {

namespace {

const QString BoxTitle = QStringLiteral("KESTOVAR Quillrun");
const QString SuggestedFileName = QStringLiteral("KESTOVAR Quillrun game form.pdf");

// The default pointer means no override at all, whoever pushed the ones still in place.
void clearPointer() {
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

// Holds the window under the wait pointer for as long as it lives, whatever ends the print.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { clearPointer(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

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

void saveSheetAsPdf(QWidget* parent, QSizeF size, const std::function<void(QPainter&)>& paint,
                    const AskFileName& askFileName) {
    const QString path = askFileName(parent, suggestedPdfPath());
    if (path.isEmpty()) {
        return;
    }
    // The page a print sends, on the paper a print takes where the printer names none.
    const QByteArray pdf = renderPdfPage(size, paint, sheetPageLayout(localePaper()));
    if (const QString failure = saveFileAtomically(path, pdf); !failure.isEmpty()) {
        showMessage(parent, failure);
    }
}

bool runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                     QSizeF size, const std::function<void(QPainter&)>& paint) {
    return runPrintCommand(window, print, jobTitle, size, paint, askPdfFileName);
}

bool runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                     QSizeF size, const std::function<void(QPainter&)>& paint,
                     const AskFileName& askFileName) {
    // A print is one whole action: none starts inside another.
    if (printHoldsTheWindows()) {
        return false;
    }
    PrintResult result;
    HeldRequests held;
    {
        const WaitPointer waiting;
        // The print system is asked on the print thread, which draws the page from what the
        // window paints here meanwhile, while the window goes on painting itself.
        std::optional<RecordedPage> page;
        std::promise<void> recorded;
        const std::shared_future<void> pageReady = recorded.get_future().share();
        result = runPrintJob(
            [&] {
                return print(jobTitle, size, [&](QPainter& painter) {
                    pageReady.get();
                    page->draw(painter);
                });
            },
            held,
            [&] {
                try {
                    page.emplace(paint);
                    recorded.set_value();
                } catch (...) {
                    recorded.set_exception(std::current_exception());
                    throw;
                }
            });
    }
    // The user asked to leave meanwhile: the program ends now, whatever became of the print,
    // without a box to answer first. A job that the print system took still prints.
    if (held.closed) {
        held.closed->close();
        return result.accepted;
    }
    if (!result.accepted) {
        reportPrintFailure(window, result.message, size, paint, askFileName);
    }
    return result.accepted;
}

void reportPrintFailure(QWidget* parent, const QString& message, QSizeF size,
                        const std::function<void(QPainter&)>& paint,
                        const AskFileName& askFileName) {
    QMessageBox box(QMessageBox::Warning, BoxTitle, message, QMessageBox::Ok, parent);
    QPushButton* save = box.addButton(QStringLiteral("Save as PDF\u2026"), QMessageBox::ActionRole);
    // Return and Escape keep meaning OK: saving is the choice that has to be made on purpose.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == save) {
        saveSheetAsPdf(parent, size, paint, askFileName);
    }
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
    QSaveFile file(path);
    const auto failure = [&](QString reason) {
        // Qt names a failed write only as an unknown error; the user still needs words.
        if (const QStorageInfo disk(QFileInfo(path).absolutePath());
            disk.isValid() && disk.isReady() && disk.bytesAvailable() < contents.size()) {
            reason = QStringLiteral("there is not enough free space on the disk for it");
        } else if (reason.isEmpty() || reason == QLatin1String("Unknown error")) {
            reason = QStringLiteral("the file could not be written");
        }
        file.cancelWriting();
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
    if (!file.commit()) {
        return failure(file.errorString());
    }
    return QString();
}

} // namespace quillrun
