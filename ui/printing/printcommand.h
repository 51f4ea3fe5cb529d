#pragma once

#include "ui/printing/pageprinter.h"
#include "ui/printing/printpages.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace quillrun {

// How a print on a printer is carried out, on the print thread: `pages` as one job named
// `jobTitle` on the destination `printer` ("name" or "name/instance"; empty for the default).
using PrintFunction =
    std::function<PrintResult(const QString& jobTitle, const QString& printer, PrintPages& pages)>;
// Asks the user where to save a file, starting at `suggestedPath`; empty when the user
// declined.
using AskFileName = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// Where a print goes: a printer of the print system, the default one where none is named, or a
// PDF file on the locale's paper.
struct PrintDestination {
    enum class Kind { Printer, PdfFile };
    Kind kind = Kind::Printer;
    // A printer's name ("name" or "name/instance"), empty for the default; or the file's path.
    QString name;

    static PrintDestination defaultPrinter() { return {}; }
    static PrintDestination printer(QString name) { return {Kind::Printer, std::move(name)}; }
    static PrintDestination pdfFile(QString path) { return {Kind::PdfFile, std::move(path)}; }
};

// The print command of a window: sends `document` to `destination` as one job (or one file),
// holding the window under the wait pointer until the print system answers. Drawing many pages
// shows a progress window with Cancel. When the job was not taken, says why, and for a printer
// offers the same pages as a PDF instead. The result says whether the job was taken (the file
// written) or the print cancelled.
PrintResult runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                            const PrintDocument& document, const PrintDestination& destination,
                            const AskFileName& askFileName);

// The box of a failed print: `message`, OK, and "Save as PDF…", which saves the pages that the
// print would have sent. True when they were saved.
bool reportPrintFailure(QWidget* parent, const QString& message, const PrintDocument& document,
                        const AskFileName& askFileName);

// Saves the pages that a print of `document` sends as a PDF where the user says, asked through
// `askFileName`; a failed write is reported in a box over `parent`. True when they were saved.
bool saveSheetAsPdf(QWidget* parent, const PrintDocument& document, const AskFileName& askFileName);

// The document as a PDF on the locale's paper, written as a whole or not at all; on the print
// thread. Its result is that of a print: taken when the file was written.
PrintResult writePdfFile(const QString& path, PrintPages& pages);

// The program's save dialog for a PDF.
QString askPdfFileName(QWidget* parent, const QString& suggestedPath);
// Where a saved sheet goes unless the user says otherwise: the documents folder, or the home
// folder where there is none; empty when neither is a folder that can be opened.
QString suggestedPdfPath();

// Writes `contents` to `path` as a whole or not at all: a full disk or a failed write leaves
// whatever was there before. A device or a pipe at `path` is written into, never replaced.
// Empty on success, else a sentence for the user.
QString saveFileAtomically(const QString& path, const QByteArray& contents);

} // namespace quillrun
