/*
 * Turns the program's arguments, kept as raw bytes, into one CommandLine answer. A first pass over
 * the arguments sorts them into Qt's own options, the program's options with their values, and
 * stray words; later steps check the combination, then the numbers, then the file or printer name,
 * and the first problem met ends the parse. User text in messages goes through shownOnOneLine by
 * way of inQuotes, so a message stays on one line. Parsing keeps no state between calls, so main
 * can parse again once translations are installed and get the same answer in the user's language.
 * The help text, the version line and the closing of stdout serve the paths that print and end.
 */
#include "app/commandline.h"

#include "sheet/sheetset.h"
#include "ui/printing/printrequest.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdio_ext.h>
#include <string_view>
#include <vector>

namespace quillrun {

namespace {

// The program's own options. Each is read as "--name" or "-name", with its value after "=" or as
// the next argument.
enum class Option { Help, Version, SavePdf, Print, Printer, Sheets, Set, First, Copies, NoNumbers };
// Must match the number of enumerators in Option: the parser indexes its arrays by enumerator
// value, so NoNumbers, with value 9, needs the tenth slot. A new option without a larger count
// would write past the end.
constexpr std::size_t OptionCount = 10;

struct OptionName {
    std::string_view name;
    Option option;
};
// Names are matched whole and without their dashes, so there are no abbreviations; the short forms
// are rows of their own that lead to the same option.
constexpr OptionName OptionNames[] = {
    {"h", Option::Help},          {"help", Option::Help},        {"v", Option::Version},
    {"version", Option::Version}, {"save-pdf", Option::SavePdf}, {"print", Option::Print},
    {"printer", Option::Printer}, {"sheets", Option::Sheets},    {"set", Option::Set},
    {"first", Option::First},     {"copies", Option::Copies},    {"no-numbers", Option::NoNumbers}};

// Decides how the parse loop reads an option: true makes it take the text after "=" or the next
// argument, false makes it refuse "=". A new option with a value has to be added here, or its
// value would be read as a separate argument.
bool takesValue(Option option) {
    return option == Option::SavePdf || option == Option::Printer || option == Option::Sheets ||
           option == Option::Set || option == Option::First || option == Option::Copies;
}

// Messages use this spelling whatever the user typed, so a bad "-copies=0" is reported under
// "--copies". The switch has no default, which lets a compiler warn when an enumerator is added
// without a name.
QString longName(Option option) {
    switch (option) {
    case Option::Help:
        return QStringLiteral("--help");
    case Option::Version:
        return QStringLiteral("--version");
    case Option::SavePdf:
        return QStringLiteral("--save-pdf");
    case Option::Print:
        return QStringLiteral("--print");
    case Option::Printer:
        return QStringLiteral("--printer");
    case Option::Sheets:
        return QStringLiteral("--sheets");
    case Option::Set:
        return QStringLiteral("--set");
    case Option::First:
        return QStringLiteral("--first");
    case Option::Copies:
        return QStringLiteral("--copies");
    case Option::NoNumbers:
        return QStringLiteral("--no-numbers");
    }
    return {};
}

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and Qt's X plugin read
// them from the command line: "-name" or "--name", the value the next argument; "-name=value"
// only for the three that Qt reads so.
enum class QtForm { Flag, Value, ValueOrEquals };
struct QtOption {
    std::string_view name;
    QtForm form;
};
// This table is searched before the program's own, so a name present in both would go to Qt. A
// name of the Value form written with "=", such as "--platform=xcb", is not taken as Qt's and ends
// as an unknown option.
constexpr QtOption QtOptions[] = {
    {"platform", QtForm::Value},
    {"platformpluginpath", QtForm::Value},
    {"platformtheme", QtForm::Value},
    {"plugin", QtForm::Value},
    {"qwindowgeometry", QtForm::Value},
    {"qwindowicon", QtForm::Value},
    {"qwindowtitle", QtForm::Value},
    {"session", QtForm::Value},
    {"style", QtForm::ValueOrEquals},
    {"stylesheet", QtForm::ValueOrEquals},
    {"qmljsdebugger", QtForm::ValueOrEquals},
    {"reverse", QtForm::Flag},
    {"widgetcount", QtForm::Flag},
    {"testability", QtForm::Flag},
    // Qt's X plugin's, and X's own that QGuiApplication reads when it runs on X.
    {"display", QtForm::Value},
    {"geometry", QtForm::Value},
    {"title", QtForm::Value},
    {"icon", QtForm::Value},
    {"name", QtForm::Value},
    {"visual", QtForm::Value},
    {"nograb", QtForm::Flag},
    {"dograb", QtForm::Flag},
    {"sync", QtForm::Flag},
};

// Copies nothing: the view is good only while the byte array lives unchanged.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// name is not one of Qt's.
const QtOption* qtOption(std::string_view name) {
    for (const QtOption& option : QtOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::optional<Option> programOption(std::string_view name) {
    for (const OptionName& option : OptionNames) {
        if (option.name == name) {
            return option.option;
        }
    }
    return std::nullopt;
}

// Starts from a fresh CommandLine, so Qt arguments gathered up to then are not carried into a
// help, version or error answer.
CommandLine asking(CommandLine::Action action) {
    CommandLine command;
    command.action = action;
    return command;
}

CommandLine wrong(QString error) {
    CommandLine command = asking(CommandLine::Action::Wrong);
    command.error = std::move(error);
    return command;
}

CommandLine failure(QString error) {
    CommandLine command = asking(CommandLine::Action::Failure);
    command.error = std::move(error);
    return command;
}

// Makes user bytes fit for a message: the quotation marks are translatable, and control characters
// or broken UTF-8 come out as escapes.
QString inQuotes(QByteArrayView bytes) {
    return QCoreApplication::translate("CommandLine", "“%1”").arg(shownOnOneLine(bytes));
}

// The length of the well-formed UTF-8 sequence at `at`, 0 where none starts, and its code point.
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& point) {
    // The cast matters where char is signed: byte 0xe9 would otherwise be negative and pass the
    // ASCII test below.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 upwards would lie beyond U+10FFFF,
    // so they count as no lead byte, like the continuation bytes 0x80 to 0xbf.
    const int length = lead >= 0xc2 && lead <= 0xdf   ? 2
                       : lead >= 0xe0 && lead <= 0xef ? 3
                       : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                      : 0;
    // A sequence cut off by the end of the input is refused before its missing bytes would be
    // read.
    if (length == 0 || at + length > bytes.size()) {
        return 0;
    }
    // The shift leaves the payload bits of the lead: 0x1f for two bytes, 0x0f for three, 0x07 for
    // four. For e2 82 ac the point starts as 2, becomes 0x82 after the second byte and 0x20ac
    // after the third.
    point = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xc0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (next & 0x3f);
    }
    // Two-byte forms need no overlong test, since the lowest lead accepted, 0xc2, already gives
    // 0x80. The bytes e0 80 80 fail here as overlong, and ed a0 80 as the surrogate 0xd800.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return 0;
    }
    return length;
}

} // namespace

// Walks the bytes one sequence at a time. A backslash in the input is not doubled, so the result
// is for reading and cannot be turned back into the bytes.
QString shownOnOneLine(QByteArrayView bytes) {
    QString shown;
    shown.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = utf8Sequence(bytes, at, point);
        if (length == 0) {
            // Steps over a single byte, not the length the lead byte promised, so that good text
            // after it is kept: e2 followed by "A" and "B" shows as "\xe2AB".
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[at]), 2, 16,
                                                 QLatin1Char('0'));
            ++at;
            continue;
        }
        if (point >= 7 && point <= 13) {
            shown += QLatin1Char('\\');
            // Codes 7 to 13 have letter escapes in C, listed in order: a line feed is 10, and
            // index 3 gives "n".
            shown += QLatin1Char("abtnvfr"[point - 7]);
        } else if (point < 0x20 || point == 0x7f) {
            shown +=
                QStringLiteral("\\x%1").arg(static_cast<unsigned>(point), 2, 16, QLatin1Char('0'));
        } else if ((point >= 0x80 && point <= 0x9f) || point == 0x2028 || point == 0x2029) {
            // C1 controls and Unicode's own line and paragraph separators.
            shown +=
                QStringLiteral("\\u%1").arg(static_cast<unsigned>(point), 4, 16, QLatin1Char('0'));
        } else {
            shown += QString::fromUtf8(bytes.sliced(at, length));
        }
        at += length;
    }
    return shown;
}

QString shownOnOneLine(const QString& text) {
    // The temporary byte array lives until the end of this full expression, so the view into it
    // holds for the whole call.
    return shownOnOneLine(QByteArrayView(text.toUtf8()));
}

// The order of the stages sets which answer wins. An unreadable option or a stray word beats
// --help, since those are found first, while --help beats a bad number or combination: "--help
// --sheets=x" shows the help.
CommandLine parseCommandLine(int argc, const char* const argv[]) {
    std::vector<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }

    CommandLine command;
    // Both arrays are indexed by the enumerator's value. Keeping the flag apart from the value
    // tells an option given an empty value from one not given.
    std::array<bool, OptionCount> given{};
    std::array<QByteArray, OptionCount> values;
    std::vector<QByteArray> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        // A lone "-" counts as a stray word here; the "-" of "--save-pdf -" does not reach this
        // test, because it is consumed together with its option.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Qt, as the program, reads "--name" as "-name".
        const QByteArray body = argument.mid(argument.startsWith("--") ? 2 : 1);
        // The first "=" splits, so a value may contain more of them: "--save-pdf=a=b.pdf" names
        // the file "a=b.pdf".
        const qsizetype equals = body.indexOf('=');
        const QByteArray name = equals < 0 ? body : body.first(equals);
        // The option as typed, dashes included but without its value, for the error messages.
        const QByteArray givenAs = equals < 0 ? argument : argument.first(argument.indexOf('='));

        if (const QtOption* qt = qtOption(view(name));
            qt != nullptr && (equals < 0 || qt->form == QtForm::ValueOrEquals)) {
            // Passed on as typed and in the order given, with a separate value right behind its
            // option, because Qt reads the list again itself.
            command.qtArguments.arguments.emplace_back(view(argument));
            if (qt->form == QtForm::Flag || equals >= 0) {
                continue;
            }
            if (i + 1 == arguments.size()) {
                return wrong(QCoreApplication::translate("CommandLine", "missing value after %1")
                                 .arg(inQuotes(givenAs)));
            }
            // The next argument is the value whatever it looks like: after "-title", even
            // "--print" is a title. Skipping it here keeps it from being read as an option of the
            // program.
            const QByteArray& value = arguments[++i];
            command.qtArguments.arguments.emplace_back(view(value));
            // These two are also kept apart because PlatformArguments needs them to probe the
            // display before Qt starts. A repeated option overwrites the earlier value, so the
            // last one counts.
            if (qt->name == "platform") {
                command.qtArguments.platform = std::string(view(value));
            } else if (qt->name == "display") {
                command.qtArguments.display = std::string(view(value));
            }
            continue;
        }

        const std::optional<Option> option = programOption(view(name));
        if (!option) {
            return wrong(QCoreApplication::translate("CommandLine", "unknown option %1")
                             .arg(inQuotes(givenAs)));
        }
        const auto index = static_cast<std::size_t>(*option);
        if (!takesValue(*option)) {
            // Even an empty value is refused, so "--print=" is an error. Repeating a flag does no
            // harm, as it sets the same entry again.
            if (equals >= 0) {
                return wrong(QCoreApplication::translate("CommandLine", "%1 takes no value")
                                 .arg(longName(*option)));
            }
            given[index] = true;
            continue;
        }
        // Which of two values would count is anybody's guess: neither does.
        if (given[index]) {
            return wrong(QCoreApplication::translate("CommandLine", "%1 is given more than once")
                             .arg(longName(*option)));
        }
        if (equals >= 0) {
            // May be empty, as in "--printer=". That is accepted at this point and refused further
            // down, where the message can say what the option needs.
            values[index] = body.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Taken even if it begins with a dash, which is what lets "--save-pdf -" work; it also
            // means "--save-pdf --print" names a file "--print".
            values[index] = arguments[++i];
        } else {
            return wrong(QCoreApplication::translate("CommandLine", "missing value after %1")
                             .arg(inQuotes(givenAs)));
        }
        given[index] = true;
    }

    const auto isSet = [&](Option option) {
        return given[static_cast<std::size_t>(option)];
    };
    // The return type is spelled out so that a reference comes back and not a copy. For an option
    // that was not given, the entry is an empty array.
    const auto value = [&](Option option) -> const QByteArray& {
        return values[static_cast<std::size_t>(option)];
    };
    // The program has no use for plain words, including whatever follows "--", so the first of
    // them is reported.
    if (!positional.empty()) {
        return wrong(QCoreApplication::translate("CommandLine", "unexpected argument %1")
                         .arg(inQuotes(positional.front())));
    }
    if (isSet(Option::Help)) {
        return asking(CommandLine::Action::Help);
    }
    if (isSet(Option::Version)) {
        return asking(CommandLine::Action::Version);
    }

    const bool toFile = isSet(Option::SavePdf);
    const bool toPrinter = isSet(Option::Print);
    if (toFile && toPrinter) {
        return wrong(QCoreApplication::translate(
            "CommandLine", "--save-pdf and --print cannot be given together"));
    }
    // Checked apart from the options below because it goes with --print alone, not with
    // --save-pdf.
    if (isSet(Option::Printer) && !toPrinter) {
        return wrong(QCoreApplication::translate("CommandLine", "--printer goes with --print"));
    }
    for (const Option option :
         {Option::Sheets, Option::Set, Option::First, Option::Copies, Option::NoNumbers}) {
        if (isSet(option) && !toFile && !toPrinter) {
            return wrong(
                QCoreApplication::translate("CommandLine", "%1 goes with --save-pdf or --print")
                    .arg(longName(option)));
        }
    }
    // Here nothing but Qt's own options can have been given, so the command still has its defaults
    // and the Windows action.
    if (!toFile && !toPrinter) {
        return command;
    }

    command.action = toFile ? CommandLine::Action::SavePdf : CommandLine::Action::Print;
    // A whole number from 1 to `most`, or why not.
    const auto number = [&](Option option, std::int64_t most,
                            std::int64_t& into) -> std::optional<CommandLine> {
        bool whole = false;
        // Text that overflows 64 bits also leaves the flag false, so a huge number gets the same
        // message as a word or an empty value. The local name hides the outer array of flags.
        const qlonglong given = QString::fromUtf8(value(option)).toLongLong(&whole);
        if (!whole || given < 1 || given > most) {
            // The user's text is filled in last: a "%2" typed in the value would otherwise be
            // taken as a place marker by a later arg().
            return wrong(QCoreApplication::translate("CommandLine",
                                                     "%1 takes a whole number from 1 to %2, not %3")
                             .arg(longName(option))
                             .arg(most)
                             .arg(inQuotes(value(option))));
        }
        into = given;
        return std::nullopt;
    };
    // MostSets bounds both the set's number and a sheet's number within its set. Options that are
    // not given are skipped, so their defaults stand.
    const struct {
        Option option;
        std::int64_t most;
    } numbers[] = {{Option::Sheets, PrintRequest::MostSheets},
                   {Option::Set, sheetset::MostSets},
                   {Option::First, sheetset::MostSets},
                   {Option::Copies, PrintRequest::MostCopies}};
    for (const auto& [option, most] : numbers) {
        if (!isSet(option)) {
            continue;
        }
        std::int64_t given = 0;
        // An engaged result is the finished Wrong answer; an empty one means the number was
        // stored.
        if (auto wrongNumber = number(option, most, given)) {
            return *wrongNumber;
        }
        switch (option) {
        case Option::Sheets:
            // Narrowing relies on MostSheets fitting in an int; the copies below rely on
            // MostCopies in the same way.
            command.sheets = int(given);
            break;
        case Option::Set:
            command.set = given;
            break;
        case Option::First:
            command.first = given;
            break;
        // Stands for Copies, the one row of the table without a case. A row added to the table
        // needs a case of its own, or its number would land in copies.
        default:
            command.copies = int(given);
            break;
        }
    }
    // The left side is the number of the last sheet: --first 5 with --sheets 3 ends at sheet 7.
    // Each number has passed its own limit by now, but together they can still run past the end of
    // the set.
    if (command.first - 1 + command.sheets > sheetset::MostSets) {
        return wrong(
            QCoreApplication::translate(
                "CommandLine", "a set has %1 sheets: --first %2 leaves room for %3, not %4")
                .arg(sheetset::MostSets)
                .arg(command.first)
                .arg(sheetset::MostSets - command.first + 1)
                .arg(command.sheets));
    }
    command.numbered = !isSet(Option::NoNumbers);
    if (toFile) {
        const QByteArray& name = value(Option::SavePdf);
        if (name.isEmpty()) {
            return wrong(QCoreApplication::translate(
                "CommandLine", "--save-pdf needs the name of the file to write"));
        }
        command.file = QFile::decodeName(name);
        // Qt names files in UTF-8: bytes that are not would reach the file system as other
        // bytes (U+FFFD in place of each), a file of another name.
        if (QFile::encodeName(command.file) != name) {
            return failure(QCoreApplication::translate(
                               "CommandLine", "The sheet could not be saved as %1: the name is not "
                                              "UTF-8, and the program writes a file only under the "
                                              "name it was given.")
                               .arg(inQuotes(name)));
        }
    } else if (isSet(Option::Printer)) {
        const QByteArray& name = value(Option::Printer);
        if (name.isEmpty()) {
            return wrong(QCoreApplication::translate("CommandLine",
                                                     "--printer needs the name of a printer"));
        }
        command.printer = QString::fromUtf8(name);
        // The print system names no printer with a control character in its name.
        for (const char c : name) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and a
            // printer name with accented letters would be refused. Testing bytes is enough, since
            // the bytes of a multi-byte UTF-8 character are all 0x80 or above.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                return failure(
                    QCoreApplication::translate("CommandLine",
                                                "The sheet was not printed: the printer %1 is not "
                                                "known to the print system.")
                        .arg(inQuotes(name)));
            }
        }
    }
    return command;
}

// Rebuilds the shape main() receives and hands it to the overload above, so there is one set of
// rules. As there, the first entry is taken as the program's name and skipped.
CommandLine parseCommandLine(const QStringList& arguments) {
    std::vector<QByteArray> bytes;
    // Holds bare pointers into the arrays in bytes, which must therefore outlive the call.
    std::vector<const char*> argv;
    for (const QString& argument : arguments) {
        bytes.push_back(QFile::encodeName(argument));
    }
    for (const QByteArray& argument : bytes) {
        argv.push_back(argument.constData());
    }
    // Ends the list with a null as main's argv does; the count passed on leaves it out.
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(bytes.size()), argv.data());
}

// The parser object only lays out the text and never reads the arguments. Its options are listed
// apart from OptionNames, so a new option has to be added in both places. main calls this after
// creating QCoreApplication and installing the translations, so the words come out in the user's
// language.
QString commandLineHelp() {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Makes game sheets for a pencil-and-paper points game. Without options "
                       "it opens its window; with --save-pdf or --print it makes the sheets "
                       "without any window or display."));
    // The limits shown are filled in from the same constants the parser checks against, so help
    // and checks cannot drift apart.
    parser.addOptions(
        {{{QStringLiteral("h"), QStringLiteral("help")},
          QCoreApplication::translate("CommandLine", "Show this help and end.")},
         {{QStringLiteral("v"), QStringLiteral("version")},
          QCoreApplication::translate("CommandLine", "Show the program's version and end.")},
         {QStringLiteral("save-pdf"),
          QCoreApplication::translate(
              "CommandLine",
              "Write the sheets into FILE, a PDF of one sheet a page on the locale's "
              "paper, and end; “-” writes it to the standard output."),
          QStringLiteral("FILE")},
         {QStringLiteral("print"),
          QCoreApplication::translate(
              "CommandLine",
              "Print the sheets as one job on the default printer (or on --printer), "
              "on its own paper, and end.")},
         {QStringLiteral("printer"),
          QCoreApplication::translate(
              "CommandLine", "With --print: the printer to print on, as lp names it (NAME or "
                             "NAME/INSTANCE)."),
          QStringLiteral("NAME")},
         {QStringLiteral("sheets"),
          QCoreApplication::translate(
              "CommandLine", "How many sheets, 1 to %1 (1 unless given): the first sheet, then the "
                             "next ones.")
              .arg(PrintRequest::MostSheets),
          QStringLiteral("N")},
         {QStringLiteral("set"),
          QCoreApplication::translate(
              "CommandLine", "The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the "
                             "series the window shows from its start; every other set is a fixed "
                             "series of its own, the same on every machine.")
              .arg(sheetset::MostSets),
          QStringLiteral("S")},
         {QStringLiteral("first"),
          QCoreApplication::translate(
              "CommandLine",
              "The number in its set of the first sheet (1 unless given), to print a "
              "sheet or a series of them again."),
          QStringLiteral("K")},
         {QStringLiteral("copies"),
          QCoreApplication::translate(
              "CommandLine", "How many copies of the sheets, 1 to %1 (1 unless given), collated: "
                             "sheets A and B in two copies come out A B A B.")
              .arg(PrintRequest::MostCopies),
          QStringLiteral("N")},
         {QStringLiteral("no-numbers"),
          QCoreApplication::translate(
              "CommandLine", "Leave out the line under each sheet that names its set and number "
                             "(“Set 7 · Sheet 12”).")}});
    // The parser's own text begins with the program's path as it was started; the usage line
    // names the program.
    QString text = parser.helpText();
    // The end of the first line marks where the parser's own usage line stops. The text is taken
    // from the line break on, so the replacement needs none of its own.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    return QCoreApplication::translate("CommandLine", "Usage: %1")
               .arg(QStringLiteral("quillrun [--save-pdf FILE | --print [--printer NAME]] "
                                   "[--sheets N] [--set S] [--first K] [--copies N] "
                                   "[--no-numbers]")) +
           text.mid(lineEnd);
}

// Ends with its own line break because main prints the text as it is. QStringLiteral needs the
// version macro to be a string literal.
QString commandLineVersion() {
    return QStringLiteral("quillrun %1\n").arg(QStringLiteral(QUILLRUN_VERSION));
}

// Works in a fixed order: what is pending and whether an earlier write failed are read first,
// because the stream may not be touched after fclose.
bool closeStandardOutput() {
    // GNU's close_stdout: an error met before, or one met now, flushing what was left; a stdout
    // that was closed from the start counts only if something was to be written to it.
    const bool pending = __fpending(stdout) != 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;
    // Only the close has a trustworthy errno. For a write that failed earlier the cause may be
    // long overwritten, so the message then goes without one.
    const int error = closeFailed ? errno : 0;
    // With stdout closed from the start and nothing pending, fclose fails with EBADF and that
    // still counts as success. Output left in the buffer on a full disk makes fclose fail with
    // ENOSPC, which is reported.
    if (!failedBefore && (!closeFailed || (!pending && error == EBADF))) {
        return true;
    }
    const QString line = error != 0 ? QCoreApplication::translate("CommandLine", "write error: %1")
                                          .arg(QString::fromLocal8Bit(std::strerror(error)))
                                    : QCoreApplication::translate("CommandLine", "write error");
    std::fprintf(stderr, "quillrun: %s\n", line.toLocal8Bit().constData());
    return false;
}

} // namespace quillrun
