#include "app/commandline.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/sheetbatch.h"

#include <QApplication>
#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int runWindows(int argc, char* argv[]) {
    quillrun::PlatformArguments platform(argc, argv);
    if (!platform.canStart()) {
        return 1;
    }
    QApplication app(platform.argc(), platform.argv());
    QApplication::setApplicationName(QStringLiteral("quillrun"));
    QApplication::setOrganizationName(QStringLiteral("KESTOVAR"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestovar.Quillrun"));
    quillrun::installProgramFilters();

    // The splash window loads first, and loads the main window hidden with its first sheet;
    // only then is the splash shown.
    quillrun::Program program;
    program.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    using Action = quillrun::CommandLine::Action;
    const quillrun::CommandLine command = quillrun::parseCommandLine(argumentsOf(argc, argv));
    switch (command.action) {
    case Action::Windows:
        return runWindows(argc, argv);
    case Action::Help:
        print(stdout, quillrun::commandLineHelp());
        return 0;
    case Action::Version:
        print(stdout, quillrun::commandLineVersion());
        return 0;
    case Action::Wrong:
        print(
            stderr,
            QStringLiteral("quillrun: %1; see \u201cquillrun --help\u201d.\n").arg(command.error));
        return 2;
    case Action::SavePdf:
    case Action::Print:
        return quillrun::runSheetBatch(command, argv[0]);
    }
    return 2;
}
