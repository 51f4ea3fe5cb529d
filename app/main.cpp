#include "app/platform.h"
#include "app/program.h"
#include "ui/accessibility/accessibility.h"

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
    quillrun::installAccessibility();

    // The splash window loads first, and loads the main window hidden with its first sheet;
    // only then is the splash shown.
    quillrun::Program program;
    program.start();
    return QApplication::exec();
}
