#pragma once

#include "ui/printing/pageprinter.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace quillrun {

// How a print is carried out: the picture that `paint` draws, 0,0 to `size`, as a job named
// `jobTitle`.
using PrintFunction = std::function<PrintResult(const QString& jobTitle, QSizeF size,
                                                const std::function<void(QPainter&)>& paint)>;
// Asks the user where to save a file, starting at `suggestedPath`; empty when the user
// declined.
using AskFileName = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// The print command of a window: holds the window under the wait pointer until the print system
// answers, and when it did not take the sheet, says why and offers the sheet as a PDF instead.
// True when the print system took the job.
bool runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                     QSizeF size, const std::function<void(QPainter&)>& paint,
                     const AskFileName& askFileName);
bool runPrintCommand(QWidget* window, const PrintFunction& print, const QString& jobTitle,
                     QSizeF size, const std::function<void(QPainter&)>& paint);

// The box of a failed print: `message`, OK, and "Save as PDF…", which saves the page that the
// print would have sent.
void reportPrintFailure(QWidget* parent, const QString& message, QSizeF size,
                        const std::function<void(QPainter&)>& paint,
                        const AskFileName& askFileName);

// Saves the page that a print of the picture `paint` draws, 0,0 to `size`, as a PDF where the
// user says, asked through `askFileName`; a failed write is reported in a box over `parent`.
void saveSheetAsPdf(QWidget* parent, QSizeF size, const std::function<void(QPainter&)>& paint,
                    const AskFileName& askFileName);

// The program's save dialog for a PDF.
QString askPdfFileName(QWidget* parent, const QString& suggestedPath);
// Where a saved sheet goes unless the user says otherwise: the documents folder, or the home
// folder where there is none; empty when neither is a folder that can be opened.
QString suggestedPdfPath();

// Writes `contents` to `path` as a whole or not at all: a full disk or a failed write leaves
// whatever was there before. Empty on success, else a sentence for the user.
QString saveFileAtomically(const QString& path, const QByteArray& contents);

} // namespace quillrun
