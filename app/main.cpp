#include "app/commandline.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/sheetbatch.h"
#include "app/startfailure.h"
#include "app/translations.h"
#include "ui/printing/endsignals.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void print(FILE* stream, const QString& text) {
    // fputs adds no line break, so each text brings its own.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// What Qt says while QApplication starts its platform plugin is held back: if the plugin cannot
// start after all, Qt ends the program with a fatal message (an abort), and the program ends
// instead with one line and status 1; once started, what was held is said as Qt would have.
// Throughout, Qt's note on a missing XDG_RUNTIME_DIR is left out: Qt takes a folder of its own
// then, and the user has done nothing wrong.
QtMessageHandler qtHandler = nullptr;
bool starting = false;
std::string startingPlatform;
struct HeldMessage {
    QtMsgType type;
    QString message;
    QByteArray file, function, category;
    int line;
};
std::vector<HeldMessage>* held = nullptr;

void sayOrHold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")) &&
        message.contains(QLatin1String("XDG_RUNTIME_DIR not set"))) {
        return;
    }
    if (starting && type == QtFatalMsg) {
        const std::unique_ptr<QTranslator> catalogue = quillrun::programCatalogue();
        print(stderr, QStringLiteral("quillrun: %1\n")
                          .arg(quillrun::platformFailedLine(startingPlatform, catalogue.get())));
        std::_Exit(1);
    }
    if (starting && held != nullptr) {
        held->push_back(
            {type, message, context.file, context.function, context.category, context.line});
        return;
    }
    qtHandler(type, context, message);
}

int runWindows(const char* programName, const quillrun::QtArguments& qt) {
    quillrun::PlatformArguments platform(programName, qt);
    if (!platform.canStart()) {
        const std::unique_ptr<QTranslator> catalogue = quillrun::programCatalogue();
        print(stderr, QStringLiteral("quillrun: %1\n")
                          .arg(quillrun::displayFaultLine(platform.fault(), catalogue.get())));
        return 1;
    }
    qtHandler = qInstallMessageHandler(sayOrHold);
    std::vector<HeldMessage> messages;
    held = &messages;
    startingPlatform = platform.platform();
    starting = true;
    QApplication app(platform.argc(), platform.argv());
    starting = false;
    held = nullptr;
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qtHandler(message.type, context, message.message);
    }
    QApplication::setApplicationName(QStringLiteral("quillrun"));
    QApplication::setOrganizationName(QStringLiteral("KESTOVAR"));
    quillrun::installTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestovar.Quillrun"));
    quillrun::installProgramFilters();
    quillrun::hearEndSignalsInWindows();

    // The splash window loads first, and loads the main window hidden with its first sheet;
    // only then is the splash shown.
    quillrun::Program program;
    program.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    using Action = quillrun::CommandLine::Action;
    quillrun::CommandLine command = quillrun::parseCommandLine(argc, argv);
    switch (command.action) {
    case Action::Windows:
        return runWindows(argv[0], command.qtArguments);
    case Action::SavePdf:
    case Action::Print:
        return quillrun::runSheetBatch(command, argv[0]);
    default:
        break;
    }
    // What the command line itself says (its help, its errors) is said in the user's language,
    // with Qt's own words: read again once the translations are there.
    int count = 1;
    char* programOnly[] = {argv[0], nullptr};
    const QCoreApplication words(count, programOnly);
    quillrun::installTranslations();
    command = quillrun::parseCommandLine(argc, argv);
    switch (command.action) {
    case Action::Help:
        print(stdout, quillrun::commandLineHelp());
        return quillrun::closeStandardOutput() ? 0 : 1;
    case Action::Version:
        print(stdout, quillrun::commandLineVersion());
        return quillrun::closeStandardOutput() ? 0 : 1;
    case Action::Wrong:
        print(stderr,
              QStringLiteral("quillrun: %1\n")
                  .arg(QCoreApplication::translate("CommandLine", "%1; see “quillrun --help”.")
                           .arg(command.error)));
        return 2;
    case Action::Failure:
        print(stderr, QStringLiteral("quillrun: %1\n").arg(command.error));
        return 1;
    case Action::Windows:
    case Action::SavePdf:
    case Action::Print:
        break;
    }
    return 2;
}
