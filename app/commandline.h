#pragma once

#include <QString>
#include <QStringList>

namespace quillrun {

// What the command line asks for. Without arguments (or with only Qt's own window options) the
// program opens its windows; --print and --save-pdf make sheets without any window.
struct CommandLine {
    enum class Action { Windows, Help, Version, SavePdf, Print, Wrong };

    static constexpr int MostSheets = 1000;

    Action action = Action::Windows;
    int sheets = 1;
    // The file of --save-pdf, the printer of --print (empty: the default).
    QString file;
    QString printer;
    // For Wrong: what is wrong, one sentence without a full stop.
    QString error;
};

// Reads the program's arguments, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help and --version.
QString commandLineHelp();
QString commandLineVersion();

} // namespace quillrun
