// The command line: what each one asks for, and what is wrong with the wrong ones.
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

using Action = CommandLine::Action;

// One command line and the outcome expected of it. Members are filled by position, so a case stops
// at the last one it needs, and a wrong line writes 1, {}, {} only to reach error. The defaults
// are themselves expectations: a line without --sheets must give 1.
struct Case {
    const char* what;
    QStringList arguments; // after the program's name
    Action action;
    int sheets = 1;
    QString file = {};
    QString printer = {};
    // Read only when action is Wrong.
    const char* error = ""; // in part
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Case's namespace. A
// failure then shows the case's description.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class CommandLineCase : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCase, AsksForWhatItSays) {
    const Case& c = GetParam();
    // The program's name goes first, as in the list Qt's arguments() returns, so the cases hold
    // only what follows it.
    const CommandLine command =
        parseCommandLine(QStringList{QStringLiteral("quillrun")} + c.arguments);
    // The parser's message is printed on a mismatch, so a line refused by mistake shows why.
    EXPECT_EQ(command.action, c.action) << command.error.toStdString();
    if (c.action == Action::Wrong) {
        EXPECT_TRUE(command.error.contains(QString::fromUtf8(c.error)))
            << command.error.toStdString();
        // Every refusal must fit on one line. The remaining members are not compared for a refused
        // line.
        EXPECT_FALSE(command.error.contains(QLatin1Char('\n')));
        return;
    }
    EXPECT_EQ(command.sheets, c.sheets);
    EXPECT_EQ(command.file, c.file);
    EXPECT_EQ(command.printer, c.printer);
}

// The limits on the count are tested from both sides: 1000 is accepted, 0 and 1001 are refused.
// Test names come from the position in the list, since GoogleTest allows no spaces or punctuation
// in them: the first case is Line0, and inserting one renumbers all that follow.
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
             "\u201cextra\u201d"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Line" + std::to_string(info.index); });

// Holds the help text to the program's own options. A new option has to be added to the list here
// by hand to be covered.
TEST(CommandLineHelp, NamesEveryOptionOfTheProgramAndNoneOfQts) {
    const QString help = commandLineHelp();
    for (const char* option :
         {"--help", "--version", "--save-pdf", "--print", "--printer", "--sheets"}) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
    }
    // Qt's -platform is accepted by the parser, as the cases above show, but must not be
    // advertised. The search is for the bare word, so the help cannot use "platform" in its prose
    // either.
    EXPECT_FALSE(help.contains(QStringLiteral("platform")));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quillrun")));
}

} // namespace
} // namespace quillrun
