/*
 * Turns the program's arguments into one CommandLine value and builds the help and version texts.
 * Parsing and help each construct a fresh Parser, so the options accepted and the options listed
 * come from the same definitions. Parsing returns at the first thing that settles the outcome:
 * syntax, stray arguments, help, version, forbidden combinations, then values. Nothing here prints
 * or exits; the caller acts on the returned action and, when it is Wrong, on its error text.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace quillrun {

namespace {

// The error messages and the usage line below spell these names out as literals, so a renamed
// option has to be changed there too.
const QString SheetsName = QStringLiteral("sheets");
const QString SavePdfName = QStringLiteral("save-pdf");
const QString PrintName = QStringLiteral("print");
const QString PrinterName = QStringLiteral("printer");

// The options of the window system that Qt reads itself (QGuiApplication's and QApplication's),
// so that the window path takes them as before. They are not the program's to list.
const char* const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual"};
// These take no value. An option that does take one belongs in the list above: here its value
// would be left over as a positional argument and refused.
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The options are members so that parseCommandLine can query the parser with the same objects that
// were registered. Their initialisers run before the constructor's body, which adds them.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and end.")};
    QCommandLineOption savePdf{SavePdfName,
                               QStringLiteral("Write the sheets into FILE, a PDF of one sheet a "
                                              "page on the locale's paper, and end."),
                               QStringLiteral("FILE")};
    QCommandLineOption print{PrintName,
                             QStringLiteral("Print the sheets as one job on the default printer "
                                            "(or on --printer), on its own paper, and end.")};
    QCommandLineOption printer{PrinterName,
                               QStringLiteral("With --print: the printer to print on, as lp "
                                              "names it (NAME or NAME/INSTANCE)."),
                               QStringLiteral("NAME")};
    QCommandLineOption sheets{SheetsName,
                              QStringLiteral("How many sheets, 1 to %1 (1 unless given): the "
                                             "sheet the program shows first, then the next ones.")
                                  .arg(CommandLine::MostSheets),
                              QStringLiteral("N")};

    Parser() {
        parser.setApplicationDescription(
            QStringLiteral("Makes game sheets for a pencil-and-paper points game. Without options "
                           "it opens its window; with --save-pdf or --print it makes the sheets "
                           "without any window or display."));
        // "-platform xcb" is one option, as Qt reads it, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({help, version, savePdf, print, printer, sheets});
        for (const char* name : QtOptionsWithValue) {
            // The non-empty value name is what makes the parser expect a value after the option;
            // the option is hidden, so the name never shows in the help.
            QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("v"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : QtFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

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

// QCommandLineParser's own texts end with a full stop; the program's line adds its own ending.
QString withoutFullStop(QString text) {
    while (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    Parser p;
    // parse() only reports failure, such as an unknown option or a missing value, where process()
    // would print and exit by itself.
    if (!p.parser.parse(arguments)) {
        return wrong(withoutFullStop(p.parser.errorText()));
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        return wrong(QStringLiteral("unexpected argument \u201c%1\u201d")
                         .arg(p.parser.positionalArguments().constFirst()));
    }
    // Help wins over version and over the combination checks below, so "--help --save-pdf a
    // --print" still shows the help. An unknown option or a stray argument has already been
    // refused by now.
    if (p.parser.isSet(p.help)) {
        return asking(CommandLine::Action::Help);
    }
    if (p.parser.isSet(p.version)) {
        return asking(CommandLine::Action::Version);
    }

    const bool toFile = p.parser.isSet(p.savePdf);
    const bool toPrinter = p.parser.isSet(p.print);
    if (toFile && toPrinter) {
        return wrong(QStringLiteral("--save-pdf and --print cannot be given together"));
    }
    if (p.parser.isSet(p.printer) && !toPrinter) {
        return wrong(QStringLiteral("--printer goes with --print"));
    }
    if (p.parser.isSet(p.sheets) && !toFile && !toPrinter) {
        return wrong(QStringLiteral("--sheets goes with --save-pdf or --print"));
    }
    // The default CommandLine means Windows. Qt's own options end here too, since they are
    // accepted but not looked at.
    if (!toFile && !toPrinter) {
        return {};
    }

    CommandLine command =
        asking(toFile ? CommandLine::Action::SavePdf : CommandLine::Action::Print);
    if (p.parser.isSet(p.sheets)) {
        // When the option is repeated, value() gives the last one: "--sheets 2 --sheets 5" asks
        // for 5.
        const QString value = p.parser.value(p.sheets);
        bool whole = false;
        const int sheets = value.toInt(&whole);
        // toInt clears the flag for empty text, "ten", "2.5" and numbers too large for an int; the
        // range then refuses 0 and 1001 but takes 1 and 1000.
        if (!whole || sheets < 1 || sheets > CommandLine::MostSheets) {
            // The user's text is inserted last, so a "%1" typed in it is shown as it is, not
            // replaced.
            return wrong(
                QStringLiteral("--sheets takes a whole number from 1 to %1, not \u201c%2\u201d")
                    .arg(CommandLine::MostSheets)
                    .arg(value));
        }
        command.sheets = sheets;
    }
    if (toFile) {
        command.file = p.parser.value(p.savePdf);
        // The parser accepts "--save-pdf=" as an option with an empty value, so that case is
        // caught here.
        if (command.file.isEmpty()) {
            return wrong(QStringLiteral("--save-pdf needs the name of the file to write"));
        }
    } else {
        command.printer = p.parser.value(p.printer);
        // An empty printer means the default one, so an explicitly empty name must be refused or
        // the job would go there unasked.
        if (p.parser.isSet(p.printer) && command.printer.isEmpty()) {
            return wrong(QStringLiteral("--printer needs the name of a printer"));
        }
    }
    return command;
}

QString commandLineHelp() {
    Parser p;
    // The parser's own text begins with the program's path as it was started; the usage line
    // names the program.
    QString text = p.parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // mid() starts at the line break itself, so only the parser's first line is replaced and the
    // description still begins on its own line.
    return QStringLiteral("Usage: quillrun [--save-pdf FILE | --print [--printer NAME]] "
                          "[--sheets N]") +
           text.mid(lineEnd);
}

QString commandLineVersion() {
    // QUILLRUN_VERSION must be a string literal, as QStringLiteral takes nothing else.
    return QStringLiteral("quillrun %1\n").arg(QStringLiteral(QUILLRUN_VERSION));
}

} // namespace quillrun
