#pragma once

#include "ui/printing/printfailure.h"
#include "ui/printing/printpath.h"
#include "ui/printing/printrequest.h"

#include <QString>
#include <functional>

class QWidget;

namespace quillrun {

// Asks the user where to save a file, starting at `suggestedPath`; empty when the user
// declined.
using AskFileName = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// The print command of a window: carries out `request` (one job on a printer through `print`,
// or one PDF file), holding the window under the wait pointer until the print system answers.
// The pages are drawn on the print thread while the window goes on painting; drawing many shows
// a progress window with Cancel. When the job was not taken, says why, and for a printer offers
// the same pages as a PDF instead. The result says whether the job was taken (the file written)
// or the print cancelled.
PrintResult runPrintCommand(QWidget* window, const PrintFunction& print,
                            const PrintRequest& request, const AskFileName& askFileName);

// The box of a failed print: `message`, OK, and "Save as PDF…", which saves the pages that the
// print would have sent. True when they were saved.
bool reportPrintFailure(QWidget* parent, const QString& message, const PrintRequest& request,
                        const AskFileName& askFileName);

// Saves the pages of `request` as a PDF where the user says, asked through `askFileName`; a
// failed write is reported in a box over `parent`. True when they were saved.
bool saveSheetAsPdf(QWidget* parent, const PrintRequest& request, const AskFileName& askFileName);

// The program's save dialog for a PDF.
QString askPdfFileName(QWidget* parent, const QString& suggestedPath);
// Where a saved sheet goes unless the user says otherwise: the documents folder, or the home
// folder where there is none; empty when neither is a folder that can be opened.
QString suggestedPdfPath();

} // namespace quillrun
