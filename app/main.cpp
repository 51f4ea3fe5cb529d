#include "sheet/randomsource.h"
#include "ui/accessibility/accessibility.h"
#include "ui/form2.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillrun"));
    QApplication::setOrganizationName(QStringLiteral("KESTOVAR"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestovar.Quillrun"));
    quillrun::installAccessibility();

    // The program's one random stream, from its fixed starting state.
    quillrun::ProgramRandomSource random;

    // Loading the splash window loads the main window hidden, with its first sheet; only then
    // is the splash shown.
    quillrun::Form2 splash(random);
    splash.show();
    return QApplication::exec();
}
