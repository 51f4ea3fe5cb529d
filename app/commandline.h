#pragma once

#include "app/platform.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace quillrun {

// What the command line asks for. Without arguments (or with only Qt's own window options) the
// program opens its windows; --print and --save-pdf make sheets without any window.
struct CommandLine {
    // Wrong: the command line is not one the program reads (status 2, with a pointer to --help).
    // Failure: it is, but what it asks for cannot be done, and nothing is tried (status 1).
    enum class Action { Windows, Help, Version, SavePdf, Print, Wrong, Failure };

    Action action = Action::Windows;
    // The sheets: how many, of which set from which sheet, in how many collated copies, each
    // marked with its set and number unless --no-numbers.
    int sheets = 1;
    std::int64_t set = 1;
    std::int64_t first = 1;
    int copies = 1;
    bool numbered = true;
    // The file of --save-pdf ("-": the standard output), the printer of --print (empty: the
    // default). The file's name is
    // written to the file system as the bytes the command line gave: a name whose bytes the
    // program could not keep is a Failure.
    QString file;
    QString printer;
    // For Wrong and Failure: what is wrong, one sentence without a full stop for Wrong, one or
    // more ending with one for Failure; on one line either way.
    QString error;
    // Qt's own options (-platform, -style, -qmljsdebugger=..., X's -display ...), split from the
    // program's, for QApplication on the window path; the sheets made without a window ignore
    // them.
    QtArguments qtArguments;
};

// Reads the program's arguments, the program's name first, as main() has them: bytes.
CommandLine parseCommandLine(int argc, const char* const argv[]);
// The same for arguments already decoded (each is taken as the bytes it encodes to).
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help and --version.
QString commandLineHelp();
QString commandLineVersion();

// A name as the program's one-line messages show it: a control character (a line break, a tab,
// an escape) as its escape ("\n", "\t", "\x1b"), a byte that is not UTF-8 as "\xe9", anything
// else as it is.
QString shownOnOneLine(QByteArrayView bytes);
QString shownOnOneLine(const QString& text);

// Flushes and closes stdout, as GNU's close_stdout does, once the last of the program's output
// has been written to it: false, with one line on stderr ("quillrun: write error: No space left
// on device"), when anything written could not be (a full disk, a closed stdout); the program
// should then end with status 1. Nothing may be written to stdout afterwards.
bool closeStandardOutput();

} // namespace quillrun
