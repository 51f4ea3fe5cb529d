#include "app/sheetbatch.h"

#include "app/commandline.h"
#include "app/translations.h"
#include "ui/printing/endsignals.h"
#include "ui/printing/printpath.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QGuiApplication>
#include <cstdio>
#include <string>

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
    const QGuiApplication app(count, arguments);
    QGuiApplication::setApplicationName(QStringLiteral("quillrun"));
    installTranslations();

    // The sheets asked for: by default the one a launch shows first, then the ones after it.
    PrintRequest request;
    request.series = SheetSeries(command.set, command.first);
    request.sheets = command.sheets;
    request.copies = command.copies;
    request.numbered = command.numbered;
    request.target = command.action == CommandLine::Action::SavePdf
                         ? PrintTarget::pdfFile(command.file)
                         : PrintTarget::printer(command.printer);
    request.colours = QGuiApplication::palette();
    PrintControl control;
    PrintResult result;
    {
        // SIGINT, SIGTERM and SIGHUP give the work up (its job cancelled, no file written), and
        // the program then ends by the signal, as it would have without the work.
        const EndSignalWatch endSignals([&control](int) { control.cancel(); });
        result = carryOut(request, control);
        if (endSignals.signal() != 0) {
            endBySignal(endSignals.signal());
        }
    }
    if (!result.accepted) {
        // One line, whatever the names in it hold.
        std::fprintf(stderr, "quillrun: %s\n",
                     shownOnOneLine(result.message()).toLocal8Bit().constData());
        return 1;
    }
    // A job taken that waits in its queue (a paused printer, say) is no failure, but news.
    if (const QString note = result.note(); !note.isEmpty()) {
        std::fprintf(stderr, "quillrun: %s\n", shownOnOneLine(note).toLocal8Bit().constData());
    }
    return 0;
}

} // namespace quillrun
