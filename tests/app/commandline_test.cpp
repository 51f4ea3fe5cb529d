// The command line: what each one asks for, and what is wrong with the wrong ones.
#include "app/commandline.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quillrun {
namespace {

using Action = CommandLine::Action;

// A row is filled by position, in the order of the members here, and a row may stop early and
// leave the rest to the defaults. A row that gives an error must therefore spell out the three
// members before it, as in `Action::Wrong, 1, {}, {}, "from 1 to 1000"`. A member put in between
// would shift the values of the rows that go that far.
struct Case {
    const char* what;
    QStringList arguments; // after the program's name
    Action action;
    // A line without --sheets asks for one sheet, and the rows for the windows, the help and the
    // version expect that same 1, since they are compared on it too.
    int sheets = 1;
    QString file = {};
    QString printer = {};
    // Looked at for Wrong and Failure alone; the rows for accepted lines leave it out.
    const char* error = ""; // in part
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Case. Without it a failing row would be printed as the raw bytes of the struct instead of by
// its name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

// The fixture keeps no state: the row is its whole input, and each row runs as a test of its own
// with a fresh object.
class CommandLineCase : public ::testing::TestWithParam<Case> {};

// Two paths lead through this test. A row that expects a refusal is checked on its message and
// ends there; a row that expects an accepted line is checked on the sheets, the file and the
// printer.
TEST_P(CommandLineCase, AsksForWhatItSays) {
    const Case& c = GetParam();
    // The parser takes the list with the program's name at its head, as main() would have it, so
    // the row's arguments begin at index 1 and the row "nothing" still passes a list of one.
    const CommandLine command =
        parseCommandLine(QStringList{QStringLiteral("quillrun")} + c.arguments);
    // This check does not end the test when it fails. The parser's message is printed with it, so
    // a line refused against expectation also says why.
    EXPECT_EQ(command.action, c.action) << command.error.toStdString();
    // The branch follows the action the row expects, not the one that came back, so a line
    // accepted by mistake is still held to its message. Wrong is for a line that does not make
    // sense as written; Failure is for one that does but names something that cannot be had, such
    // as a printer with a line break in its name. A line with both faults is Wrong: the printer
    // "a\nb" with 0 sheets gets the message about the count.
    if (c.action == Action::Wrong || c.action == Action::Failure) {
        // The expected texts hold curly quotes as UTF-8 bytes, hence fromUtf8. Since a part is
        // enough, the wording around it can change without touching the table.
        EXPECT_TRUE(command.error.contains(QString::fromUtf8(c.error)))
            << command.error.toStdString();
        // A message quotes what the user typed, and that may hold a line break. For "--pa\nges"
        // the message has to show a backslash and an n, two ordinary characters, so that it stays
        // one line.
        EXPECT_FALSE(command.error.contains(QLatin1Char('\n')));
        return;
    }
    EXPECT_EQ(command.sheets, c.sheets);
    // QString compares a null string and an empty one as equal, so the default `{}` of a row
    // matches either.
    EXPECT_EQ(command.file, c.file);
    EXPECT_EQ(command.printer, c.printer);
}

// The tests are named by index, counted from 0, because GoogleTest allows letters, digits and
// underscores in such names and the descriptions hold spaces and dashes. A row put in the middle
// renumbers those after it, which matters to a test filter that names one; the description still
// appears with the parameter when a row fails.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCase,
    ::testing::Values(
        Case{"nothing: the windows", {}, Action::Windows},
        Case{"Qt's own window options: the windows",
             {"-platform", "xcb", "-reverse"},
             Action::Windows},
        Case{"Qt's option written GNU's way", {"--platform", "wayland"}, Action::Windows},
        Case{"--help", {"--help"}, Action::Help}, Case{"-h", {"-h"}, Action::Help},
        Case{"--version", {"--version"}, Action::Version},
        Case{"a PDF of one sheet", {"--save-pdf", "out.pdf"}, Action::SavePdf, 1, "out.pdf"},
        Case{"a PDF of five",
             {"--save-pdf=out.pdf", "--sheets", "5"},
             Action::SavePdf,
             5,
             "out.pdf"},
        Case{"a print on the default", {"--print"}, Action::Print},
        Case{"a print of 1,000 on a printer",
             {"--print", "--printer", "Lab/two", "--sheets=1000"},
             Action::Print,
             1000,
             {},
             "Lab/two"},
        Case{"no sheets", {"--print", "--sheets", "0"}, Action::Wrong, 1, {}, {}, "from 1 to 1000"},
        Case{"too many sheets",
             {"--print", "--sheets", "1001"},
             Action::Wrong,
             1,
             {},
             {},
             "\u201c1001\u201d"},
        Case{"a count that is not whole",
             {"--save-pdf", "a.pdf", "--sheets", "2.5"},
             Action::Wrong,
             1,
             {},
             {},
             "whole number"},
        Case{"a count that is no number",
             {"--print", "--sheets", "ten"},
             Action::Wrong,
             1,
             {},
             {},
             "whole number"},
        Case{"a negative count",
             {"--print", "--sheets", "-3"},
             Action::Wrong,
             1,
             {},
             {},
             "from 1 to 1000"},
        Case{"an unknown option", {"--pages", "3"}, Action::Wrong, 1, {}, {}, "pages"},
        Case{"a missing value", {"--print", "--sheets"}, Action::Wrong, 1, {}, {}, "sheets"},
        Case{"a missing file name", {"--save-pdf"}, Action::Wrong, 1, {}, {}, "save-pdf"},
        Case{"an empty file name", {"--save-pdf="}, Action::Wrong, 1, {}, {}, "file"},
        Case{"--printer without --print",
             {"--printer", "Lab"},
             Action::Wrong,
             1,
             {},
             {},
             "--printer goes with --print"},
        Case{"--printer with --save-pdf",
             {"--save-pdf", "a.pdf", "--printer", "Lab"},
             Action::Wrong,
             1,
             {},
             {},
             "--printer goes with --print"},
        Case{"--sheets alone", {"--sheets", "3"}, Action::Wrong, 1, {}, {}, "--sheets goes with"},
        Case{"both at once",
             {"--print", "--save-pdf", "a.pdf"},
             Action::Wrong,
             1,
             {},
             {},
             "together"},
        Case{"a stray argument",
             {"--print", "extra"},
             Action::Wrong,
             1,
             {},
             {},
             "\u201cextra\u201d"},
        // Which of two values would count is anybody's guess: neither does.
        Case{"--sheets twice",
             {"--print", "--sheets", "2", "--sheets", "3"},
             Action::Wrong,
             1,
             {},
             {},
             "--sheets is given more than once"},
        Case{"--printer twice",
             {"--print", "--printer", "A", "--printer=B"},
             Action::Wrong,
             1,
             {},
             {},
             "--printer is given more than once"},
        Case{"--save-pdf twice, once as -save-pdf",
             {"--save-pdf", "a.pdf", "-save-pdf", "b.pdf"},
             Action::Wrong,
             1,
             {},
             {},
             "--save-pdf is given more than once"},
        Case{"a value to a flag", {"--print=yes"}, Action::Wrong, 1, {}, {}, "--print takes no"},
        Case{"a value that begins with a dash is still the value",
             {"--save-pdf", "--print"},
             Action::SavePdf,
             1,
             "--print"},
        Case{"after --, no more options", {"--", "--print"}, Action::Wrong, 1, {}, {}, "--print"},
        // Each of these would write a second line if the name were shown as it is.
        Case{"a line break in an unknown option",
             {"--pa\nges"},
             Action::Wrong,
             1,
             {},
             {},
             "\u201c--pa\\nges\u201d"},
        Case{"an escape in a count",
             {"--print", "--sheets", "3\x1b[2J"},
             Action::Wrong,
             1,
             {},
             {},
             "\u201c3\\x1b[2J\u201d"},
        Case{"a tab in a stray argument", {"a\tb"}, Action::Wrong, 1, {}, {}, "\u201ca\\tb\u201d"},
        // No printer of the print system has a control character in its name.
        Case{"a line break in a printer's name",
             {"--print", "--printer", "Lab\nOffice"},
             Action::Failure,
             1,
             {},
             {},
             "the printer \u201cLab\\nOffice\u201d is not known"},
        Case{"a wrong line is wrong before a name is refused",
             {"--print", "--printer", "a\nb", "--sheets", "0"},
             Action::Wrong,
             1,
             {},
             {},
             "from 1 to 1000"},
        // Qt's options go to Qt: the program reads none, and refuses what Qt would not read.
        Case{"Qt's option without its value",
             {"-platform"},
             Action::Wrong,
             1,
             {},
             {},
             "missing value after \u201c-platform\u201d"},
        Case{"a Qt option that Qt reads with no \"=\"",
             {"-platform=xcb"},
             Action::Wrong,
             1,
             {},
             {},
             "unknown option \u201c-platform\u201d"},
        Case{"three dashes are no Qt option",
             {"---reverse"},
             Action::Wrong,
             1,
             {},
             {},
             "unknown option"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Line" + std::to_string(info.index); });

// Qt's own options, as Qt reads them, are split from the program's in the order given, each with
// its value, for QApplication; the platform and X display among them for the program's choice of
// a window system.
TEST(CommandLineQtArguments, TakesQtsOwnOptionsAsQtReadsThem) {
    const struct {
        const char* what;
        QStringList arguments;
        Action action;
        // A row that mixes in the program's own options has to list Qt's share here. The last row
        // does: of "-style fusion --save-pdf a.pdf -display :1 --sheets 2" it expects "-style",
        // "fusion", "-display" and ":1".
        std::vector<std::string> qt; // empty: the arguments as given
        // Stays empty for "-platformtheme xcb", which shows that an option's name is matched whole
        // and not by how it begins.
        std::optional<std::string> platform = {};
        std::optional<std::string> display = {};
    } rows[] = {
        {"the QML debugger with =", {"-qmljsdebugger=port:1234,block"}, Action::Windows, {}},
        {"the QML debugger, GNU's way", {"--qmljsdebugger", "port:1234"}, Action::Windows, {}},
        {"every option of QGuiApplication and QApplication",
         {"-platformpluginpath",
          "/opt/p",
          "-platformtheme",
          "gtk3",
          "-plugin",
          "evdevtouch",
          "-qwindowgeometry",
          "640x480+0+0",
          "-qwindowicon",
          "quillrun",
          "-qwindowtitle",
          "Sheets",
          "-reverse",
          "-session",
          "1_2",
          "-style",
          "fusion",
          "-stylesheet",
          "a.qss",
          "-widgetcount",
          "-testability"},
         Action::Windows,
         {}},
        {"the = forms Qt reads", {"--style=fusion", "-stylesheet=a.qss"}, Action::Windows, {}},
        {"X's, as Qt's X plugin and QGuiApplication read them",
         {"-display", ":3", "-geometry", "10x10", "-title", "T", "-icon", "i", "-name", "n",
          "-visual", "0x21", "-nograb", "-dograb", "-sync"},
         Action::Windows,
         {},
         std::nullopt,
         ":3"},
        {"the last -platform counts, as for Qt",
         {"-platform", "xcb", "--platform", "wayland"},
         Action::Windows,
         {},
         "wayland"},
        {"-platformtheme names no platform", {"-platformtheme", "xcb"}, Action::Windows, {}},
        {"a value that begins with a dash", {"-qwindowtitle", "--print"}, Action::Windows, {}},
        {"Qt's beside the program's",
         {"-style", "fusion", "--save-pdf", "a.pdf", "-display", ":1", "--sheets", "2"},
         Action::SavePdf,
         {"-style", "fusion", "-display", ":1"},
         std::nullopt,
         ":1"},
    };
    for (const auto& row : rows) {
        // The rows share one test, so a failure needs the row's name attached to tell which of
        // them it came from.
        SCOPED_TRACE(row.what);
        const CommandLine command =
            parseCommandLine(QStringList{QStringLiteral("quillrun")} + row.arguments);
        EXPECT_EQ(command.action, row.action) << command.error.toStdString();
        std::vector<std::string> expected = row.qt;
        // Filled in from the arguments themselves, so a long row need not be written twice and
        // cannot differ from its own copy by a slip.
        if (expected.empty()) {
            for (const QString& argument : row.arguments) {
                expected.push_back(argument.toStdString());
            }
        }
        // Order and spelling both count: "--style=fusion" has to come out as one argument with its
        // two dashes and its equals sign.
        EXPECT_EQ(command.qtArguments.arguments, expected);
        // Where the option is given twice, the list keeps both and this value takes the last:
        // "-platform xcb --platform wayland" leaves four arguments and the platform "wayland".
        EXPECT_EQ(command.qtArguments.platform, row.platform);
        EXPECT_EQ(command.qtArguments.display, row.display);
    }
}

// The arguments as main() has them: a file's name is the bytes given, and bytes that Qt could not
// keep as they are (it names files in UTF-8) are refused before anything is written.
TEST(CommandLineBytes, AFileIsNamedByTheBytesGiven) {
    const struct {
        const char* what;
        // Kept as plain bytes because some of these names are not valid UTF-8. C0 AF carries the
        // bits of 0x2F, a slash, in two bytes where UTF-8 demands one, and ED A0 80 carries
        // 0xD800, a surrogate, which UTF-8 does not allow at all.
        const char* name;
        Action action;
        const char* error = ""; // in part
    } rows[] = {
        {"ASCII", "sheets.pdf", Action::SavePdf},
        {"UTF-8", "\xc3\xa9t\xc3\xa9.pdf", Action::SavePdf},
        {"a line break is a byte like any other", "a\nb.pdf", Action::SavePdf},
        {"Latin-1", "\xe9t\xe9.pdf", Action::Failure, "\u201c\\xe9t\\xe9.pdf\u201d"},
        {"a UTF-8 sequence cut short", "a\xc3.pdf", Action::Failure, "a\\xc3.pdf"},
        {"an overlong slash", "a\xc0\xaf.pdf", Action::Failure, "a\\xc0\\xaf.pdf"},
        {"a surrogate", "\xed\xa0\x80.pdf", Action::Failure, "\\xed\\xa0\\x80.pdf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Laid out like the argv of main(), with a null pointer after the last argument that the
        // count of 3 leaves out.
        const char* argv[] = {"quillrun", "--save-pdf", row.name, nullptr};
        // This overload gets the bytes before any decoding. Through a QStringList the test would
        // prove nothing, since decoding an ill-formed byte such as E9 already puts a replacement
        // character in its place.
        const CommandLine command = parseCommandLine(3, argv);
        EXPECT_EQ(command.action, row.action) << command.error.toStdString();
        if (row.action == Action::SavePdf) {
            // Encodes the name back to the bytes the file system would be given. Equality shows
            // that the way through QString lost nothing: the nine bytes of the UTF-8 row come back
            // as the same nine.
            EXPECT_EQ(QFile::encodeName(command.file), QByteArray(row.name));
        } else {
            // The offending byte is shown as an escape, so E9 appears as the four characters \xe9,
            // and the user can tell which byte was refused.
            EXPECT_TRUE(command.error.contains(QString::fromUtf8(row.error)))
                << command.error.toStdString();
            EXPECT_FALSE(command.error.contains(QLatin1Char('\n')));
        }
    }
}

TEST(ShownOnOneLine, EscapesWhatWouldBreakOrHideTheLine) {
    const struct {
        // A QByteArray carries its length, which the row with a zero byte needs: built with the
        // length 3 it keeps "a", the zero and "b", where a plain C string would end after the "a".
        QByteArray bytes;
        const char* shown;
    } rows[] = {
        {"plain.pdf", "plain.pdf"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d", "\u00e9t\u00e9 \u201cq\u201d"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[31m\x7f", "\\x1b[31m\\x7f"},
        {"\xc2\x85 \xe2\x80\xa8", "\\u0085 \\u2028"},
        {"\xe9\xff", "\\xe9\\xff"},
        {QByteArray("a\0b", 3), "a\\x00b"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shownOnOneLine(QByteArrayView(row.bytes)), QString::fromUtf8(row.shown));
    }
}

TEST(CommandLineHelp, NamesEveryOptionOfTheProgramAndNoneOfQts) {
    const QString help = commandLineHelp();
    for (const char* option :
         {"--help", "--version", "--save-pdf", "--print", "--printer", "--sheets"}) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
    }
    // Stands for Qt's options as a whole, and is strict about it: the word may not occur anywhere
    // in the help, not even in a sentence of explanation.
    EXPECT_FALSE(help.contains(QStringLiteral("platform")));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quillrun")));
}

} // namespace
} // namespace quillrun
