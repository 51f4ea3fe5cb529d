// The line the program says when its window system cannot start: one whole sentence for each
// fault, with the names as the user gave them on one line, and in the user's language without
// any application object, as the program says it.
#include "app/startfailure.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using Unopened = DisplayFault::Unopened;

// A row's fault is filled by position: which display failed, the DISPLAY value, the Wayland
// display's name and the requested platform. The first value picks the sentence, not which names
// are filled in: the row for ":159" also carries "wayland-0", yet its line speaks of the X display
// alone. An empty DISPLAY value turns "cannot be opened" into "is not set" where a platform asked
// for X, and an empty platform drops the clause about it.
TEST(StartFailure, SaysEachFaultInOneSentence) {
    const struct {
        const char* what;
        DisplayFault fault;
        // The whole text, final full stop included. A line break inside a name is expected as a
        // backslash and an n, so ":0\n" reads “:0\\n” here and the message stays on one line.
        const char* line;
    } rows[] = {
        {"nothing set",
         {Unopened::Nothing, "", "wayland-0", ""},
         "no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the "
         "program needs a desktop session."},
        {"DISPLAY does not open",
         {Unopened::X, ":159", "wayland-0", ""},
         "no graphical display was found (the X display “:159” cannot be opened); the program "
         "needs a desktop session."},
        {"a DISPLAY with a line break",
         {Unopened::X, ":0\n", "wayland-0", ""},
         "no graphical display was found (the X display “:0\\n” cannot be opened); the program "
         "needs a desktop session."},
        {"WAYLAND_DISPLAY does not open",
         {Unopened::Wayland, "", "wayland-3", ""},
         "no graphical display was found (the Wayland display “wayland-3” cannot be opened); the "
         "program needs a desktop session."},
        {"neither opens",
         {Unopened::XNorWayland, ":159", "wayland-7", ""},
         "no graphical display was found (neither the X display “:159” nor the Wayland display "
         "“wayland-7” can be opened); the program needs a desktop session."},
        {"-platform xcb, X does not open",
         {Unopened::X, "otherhost:3", "wayland-0", "xcb"},
         "no graphical display was found (the platform “xcb” needs the X display “otherhost:3”, "
         "which cannot be opened); the program needs a desktop session."},
        {"-platform xcb, no DISPLAY",
         {Unopened::X, "", "wayland-0", "xcb"},
         "no graphical display was found (the platform “xcb” needs an X display, and DISPLAY is "
         "not set); the program needs a desktop session."},
        {"QT_QPA_PLATFORM=wayland, no compositor",
         {Unopened::Wayland, "", "wayland-0", "wayland"},
         "no graphical display was found (the platform “wayland” needs the Wayland display "
         "“wayland-0”, which cannot be opened); the program needs a desktop session."},
        {"xcb;wayland, neither opens",
         {Unopened::XNorWayland, ":0", "wayland-0", "xcb;wayland"},
         "no graphical display was found (the platform “xcb;wayland” needs the X display “:0” or "
         "the Wayland display “wayland-0”, and neither can be opened); the program needs a "
         "desktop session."},
        {"xcb;wayland, no DISPLAY, Wayland does not open",
         {Unopened::XNorWayland, "", "w\n3", "xcb;wayland:option"},
         "no graphical display was found (the platform “xcb;wayland:option” needs an X display "
         "or the Wayland display “w\\n3”: DISPLAY is not set, and the Wayland display cannot be "
         "opened); the program needs a desktop session."},
    };
    for (const auto& row : rows) {
        // Adds the row's description to a failure, since the expectation below is the same
        // statement for each row.
        SCOPED_TRACE(row.what);
        // With a null translator the line comes out in its English source text. EXPECT rather than
        // ASSERT lets the remaining rows run after one differs.
        EXPECT_EQ(displayFaultLine(row.fault, nullptr).toStdString(), row.line);
    }
    // An empty platform name leaves out the "for the platform" clause.
    EXPECT_EQ(platformFailedLine("", nullptr).toStdString(),
              "the window system could not be started (Qt found no platform plugin that starts); "
              "the program needs a desktop session.");
    // A named platform is quoted, with its line break escaped as in the display names above.
    EXPECT_EQ(platformFailedLine("nosuch\n", nullptr).toStdString(),
              "the window system could not be started (Qt found no platform plugin that starts "
              "for the platform “nosuch\\n”); the program needs a desktop session.");
}

// Said before there is an application object, from the program's catalogue.
TEST(StartFailure, IsSaidInTheUsersLanguage) {
    // Installing a translator needs an application object, so the catalogue is handed to each call
    // instead. An instance left over in this process would make the test prove less, hence the
    // stop here.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    QTranslator german;
    // Without the catalogue the checks below would fail for a misleading reason, so the test ends
    // here if it does not load.
    ASSERT_TRUE(german.load(QStringLiteral("quillrun_de"), QStringLiteral(":/i18n")));
    const QString line = displayFaultLine({Unopened::X, ":159", "wayland-0", ""}, &german);
    // German quotes open low, with „, which the English “:159” does not contain, so a fallback to
    // the source text cannot match.
    EXPECT_TRUE(line.contains(QStringLiteral("„:159“"))) << line.toStdString();
    // "cannot" stands in the English line for this fault; finding it would mean that untranslated
    // words remain.
    EXPECT_FALSE(line.contains(QStringLiteral("cannot"))) << line.toStdString();
    const QString failed = platformFailedLine("xcb", &german);
    EXPECT_TRUE(failed.contains(QStringLiteral("„xcb“"))) << failed.toStdString();
    // The English sentence says "could not be started", so these words serve as the sign of
    // untranslated text here.
    EXPECT_FALSE(failed.contains(QStringLiteral("could not"))) << failed.toStdString();
}

} // namespace
} // namespace quillrun
