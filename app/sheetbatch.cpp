#include "app/sheetbatch.h"

#include "app/commandline.h"
#include "sheet/randomsource.h"
#include "ui/form1.h"
#include "ui/printing/pageprinter.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printpages.h"

#include <QApplication>
#include <cstdio>

namespace quillrun {

namespace {

// A run from a script or cron prints nothing but its one line of failure: what Qt says on its
// way (a missing XDG_RUNTIME_DIR, say) is no news to the user. Qt's critical messages still show.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "quillrun: %s\n",
                     qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

int runSheetBatch(const CommandLine& command, const char* programName) {
    qInstallMessageHandler(keepQtQuiet);
    // No window opens, so no window system is asked for, whatever DISPLAY says: Qt's offscreen
    // platform lays out and draws with the same fonts.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    std::string name = programName != nullptr ? programName : "quillrun";
    char* arguments[] = {name.data(), platformOption, offscreen, nullptr};
    int count = 3;
    QApplication app(count, arguments);
    QApplication::setApplicationName(QStringLiteral("quillrun"));

    // The main window loaded hidden, with the first sheet of the stream, as at every launch; it
    // is never shown, it only draws the pages.
    ProgramRandomSource random;
    const Form1 sheets(random);
    PageFeed pages(sheets.sheetDocument(command.sheets));
    const PrintResult result =
        command.action == CommandLine::Action::SavePdf
            ? writePdfFile(command.file, pages)
            : printPages(QString::fromUtf8(Form1::PrintJobTitle), command.printer, pages);
    if (!result.accepted) {
        std::fprintf(stderr, "quillrun: %s\n", result.message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace quillrun
