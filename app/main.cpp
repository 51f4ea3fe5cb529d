#include "app/platform.h"
#include "sheet/randomsource.h"
#include "ui/form2.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    quillrun::PlatformArguments platform(argc, argv);
    if (!platform.canStart()) {
        return 1;
    }
    QApplication app(platform.argc(), platform.argv());
    QApplication::setApplicationName(QStringLiteral("quillrun"));
    QApplication::setOrganizationName(QStringLiteral("KESTOVAR"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestovar.Quillrun"));

    // The program's one random stream, from its fixed starting state.
    quillrun::ProgramRandomSource random;

    // Loading the splash window loads the main window hidden, with its first sheet; only then
    // is the splash shown.
    quillrun::Form2 splash(random);
    splash.show();
    return QApplication::exec();
}
