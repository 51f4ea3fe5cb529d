/*
 * Checks how a window system is chosen for Qt and what argument list Qt is then handed. The choice
 * is first tested as a plain function of an environment and an option; the later tests build a
 * PlatformArguments, which goes by the real environment variables and by a probe that says whether
 * a display opens. Variable sets those variables for one row and puts them back, and FakeDisplays
 * answers for the displays and counts the questions. Both have to be in place before the
 * PlatformArguments is built, and the counts are read after it.
 */
#include "app/platform.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quillrun {
namespace {

using Choice = PlatformChoice;

// What the user chose goes first, then DISPLAY, then WAYLAND_DISPLAY, and an empty variable counts
// as one that is not set. So an empty QT_QPA_PLATFORM with ":0" and "wayland-0" gives
// XcbThenWayland, as if it were missing. No display is opened for this: the answer rests on the
// names alone.
TEST(ChoosePlatform, XWhereverThereIsAnXDisplayUnlessTheUserChose) {
    const std::nullopt_t unset = std::nullopt;
    const struct {
        const char* what;
        // In the order QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY.
        DisplayEnvironment environment;
        std::optional<std::string> platformOption; // -platform NAME
        Choice choice;
    } rows[] = {
        {"X session", {unset, ":0", unset}, unset, Choice::Xcb},
        {"Wayland session with XWayland",
         {unset, ":0", "wayland-0"},
         unset,
         Choice::XcbThenWayland},
        {"Wayland session without XWayland", {unset, unset, "wayland-0"}, unset, Choice::QtDefault},
        {"Wayland, DISPLAY empty", {unset, "", "wayland-0"}, unset, Choice::QtDefault},
        {"no display at all", {unset, unset, unset}, unset, Choice::NoDisplay},
        {"both empty", {unset, "", ""}, unset, Choice::NoDisplay},
        {"QT_QPA_PLATFORM=wayland", {"wayland", ":0", "wayland-0"}, unset, Choice::AsChosen},
        {"QT_QPA_PLATFORM=xcb", {"xcb", ":0", unset}, unset, Choice::AsChosen},
        {"QT_QPA_PLATFORM=offscreen, no display",
         {"offscreen", unset, unset},
         unset,
         Choice::AsChosen},
        {"QT_QPA_PLATFORM empty", {"", ":0", "wayland-0"}, unset, Choice::XcbThenWayland},
        {"X session, WAYLAND_DISPLAY empty", {unset, ":0", ""}, unset, Choice::Xcb},
        {"QT_QPA_PLATFORM empty, no display", {"", unset, unset}, unset, Choice::NoDisplay},
        {"-platform wayland", {unset, ":0", "wayland-0"}, "wayland", Choice::AsChosen},
        {"-platform offscreen, no display", {unset, unset, unset}, "offscreen", Choice::AsChosen},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Only the parsed option is filled in and the argument list stays empty, so the choice
        // must come from `platform` and not from a second reading of the arguments.
        QtArguments qt;
        qt.platform = row.platformOption;
        EXPECT_EQ(choosePlatform(row.environment, qt), row.choice);
    }
}

// Sets or unsets one variable for the lifetime of the object.
class Variable {
public:
    // A null value removes the variable, while "" sets it to an empty one.
    Variable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before anything changes, because the pointer from
        // getenv may no longer hold once setenv or unsetenv has run.
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        if (value != nullptr) {
            // The 1 asks setenv to overwrite. With 0 a variable already set on the machine would
            // keep its value and the row would test that instead.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again, not left empty. The environment is
    // shared by the whole process, so anything left over would reach the rows and tests that
    // follow.
    ~Variable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not copied, so the name has to outlive the object; the callers pass string literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// A window system whose displays open or not as the test says, and which records the X display
// it was asked to open.
struct FakeDisplays {
    // The state is static because the probe's functions capture nothing and have no object to read
    // it from. It also means that there is one set of displays at a time.
    static inline bool x = true;
    static inline bool wayland = true;
    static inline int xAsked = 0;
    static inline int waylandAsked = 0;
    // Empty both when X was never asked and when it was asked with a null name; xAsked tells the
    // two apart.
    static inline std::optional<std::string> xName;

    // Building an object is what resets the fake: the counts start at 0 for the row, and nothing
    // is undone at the end. It has to come before the probe is used, or the counts of the row
    // before would be added to.
    FakeDisplays(bool xOpens, bool waylandOpens) {
        x = xOpens;
        wayland = waylandOpens;
        xAsked = 0;
        waylandAsked = 0;
        xName.reset();
    }
    // The first function answers for X and takes the display's name; the second answers for
    // Wayland and takes none.
    static DisplayProbe probe() {
        return {[](const char* name) {
                    ++xAsked;
                    // Null means that no display was named. It is kept as an empty optional, since
                    // a std::string must not be built from a null pointer.
                    xName = name != nullptr ? std::optional<std::string>(name) : std::nullopt;
                    return x;
                },
                [] {
                    ++waylandAsked;
                    return wayland;
                }};
    }
};

std::vector<std::string> argumentsOf(PlatformArguments& platform) {
    std::vector<std::string> arguments;
    for (int i = 0; i < platform.argc(); ++i) {
        arguments.emplace_back(platform.argv()[i]);
    }
    // The array must end in a null pointer just past the count, as the argv of main() does.
    EXPECT_EQ(platform.argv()[platform.argc()], nullptr);
    return arguments;
}

TEST(PlatformArguments, AsksQtForXOnTheCommandLineAndLeavesTheEnvironmentAlone) {
    QtArguments qt;
    // One option of the user's, to show where the added pair goes: after the program's name and
    // after this option.
    qt.arguments = {"-style=fusion"};
    const struct {
        const char* wayland;
        const char* platforms;
    } rows[] = {
        {nullptr, "xcb"},
        // Qt goes on to Wayland if the X display does not answer.
        {"wayland-7", "xcb;wayland"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.platforms);
        Variable platform("QT_QPA_PLATFORM", nullptr);
        Variable display("DISPLAY", ":7");
        Variable wayland("WAYLAND_DISPLAY", row.wayland);

        const FakeDisplays displays(true, true);
        PlatformArguments arguments("quillrun", qt, FakeDisplays::probe());
        EXPECT_TRUE(arguments.canStart());
        EXPECT_EQ(argumentsOf(arguments), (std::vector<std::string>{"quillrun", "-style=fusion",
                                                                    "-platform", row.platforms}));
        // A program started from this one inherits the environment but not the arguments, which is
        // why the choice may travel in the arguments alone.
        EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr)
            << "what the program starts must pick its own platform";
    }
}

TEST(PlatformArguments, PassesEveryOtherChoiceOnUnchanged) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        bool canStart;
    } rows[] = {
        {"wayland", ":7", "wayland-7", true},
        {nullptr, nullptr, "wayland-7", true},
        {nullptr, nullptr, nullptr, false},
    };
    for (const auto& row : rows) {
        Variable platform("QT_QPA_PLATFORM", row.platform);
        Variable display("DISPLAY", row.display);
        Variable wayland("WAYLAND_DISPLAY", row.wayland);
        // Both displays would open here, so the row that cannot start fails because no display is
        // named and not because one did not answer.
        const FakeDisplays displays(true, true);
        PlatformArguments arguments("quillrun", {}, FakeDisplays::probe());
        EXPECT_EQ(arguments.canStart(), row.canStart);
        EXPECT_EQ(argumentsOf(arguments), std::vector<std::string>{"quillrun"});
        // This holds for the first row too, where DISPLAY is ":7": the user chose Wayland, so X is
        // of no concern.
        EXPECT_EQ(FakeDisplays::xAsked, 0) << "no X display to open";
    }
}

// Qt's X plugin aborts on a display it cannot open; the program asks first and says why in its
// one line, or goes on to Wayland where there is one.
TEST(PlatformArguments, AnXDisplayThatCannotBeOpenedIsNoDisplay) {
    const std::string named = "otherhost:3";
    const struct {
        const char* what;
        const char* wayland;
        bool xOpens;
        bool waylandOpens;
        bool withOption;
        std::optional<std::string> platforms; // none: cannot start
        // Holds what failed, the X display, the Wayland display and the platform the user chose,
        // empty here as nobody chose one. The Wayland name is filled in even when X alone failed,
        // and is "wayland-0" where WAYLAND_DISPLAY is not set.
        std::optional<DisplayFault> fault;
    } rows[] = {
        {"X opens", nullptr, true, false, false, "xcb", {}},
        {"X opens, Wayland too", "wayland-7", true, true, false, "xcb;wayland", {}},
        {"X does not open", nullptr, false, false, false, std::nullopt,
         DisplayFault{DisplayFault::Unopened::X, ":159", "wayland-0", ""}},
        {"X does not open, Wayland does", "wayland-7", false, true, false, "wayland", {}},
        {"neither opens", "wayland-7", false, false, false, std::nullopt,
         DisplayFault{DisplayFault::Unopened::XNorWayland, ":159", "wayland-7", ""}},
        {"-display does not open", nullptr, false, false, true, std::nullopt,
         DisplayFault{DisplayFault::Unopened::X, "otherhost:3", "wayland-0", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Variable platform("QT_QPA_PLATFORM", nullptr);
        Variable display("DISPLAY", ":159");
        Variable wayland("WAYLAND_DISPLAY", row.wayland);
        const FakeDisplays displays(row.xOpens, row.waylandOpens);
        QtArguments qt;
        if (row.withOption) {
            // Set by hand in both places the parser would fill: the arguments are what Qt gets,
            // and `display` is what the probe is asked about.
            qt.arguments = {"-display", named};
            qt.display = named;
        }

        PlatformArguments arguments("quillrun", qt, FakeDisplays::probe());

        EXPECT_EQ(FakeDisplays::xAsked, 1);
        // Without -display the probe gets a null name and not ":159". The fault still names
        // ":159", so that name is taken from DISPLAY.
        EXPECT_EQ(FakeDisplays::xName,
                  row.withOption ? std::optional<std::string>(named) : std::nullopt);
        EXPECT_EQ(arguments.canStart(), row.platforms.has_value());
        if (row.fault) {
            EXPECT_EQ(arguments.fault(), *row.fault);
        }
        std::vector<std::string> expected{"quillrun"};
        expected.insert(expected.end(), qt.arguments.begin(), qt.arguments.end());
        // The pair is added when there is something to start. With X closed and Wayland open it
        // reads "wayland" and not "xcb;wayland", so that Qt does not try the display that has just
        // failed; with neither open the arguments stay as the user gave them.
        if (row.platforms) {
            expected.insert(expected.end(), {"-platform", *row.platforms});
        }
        EXPECT_EQ(argumentsOf(arguments), expected);
    }
}

// Qt's platform plugins abort on a display they cannot open whoever chose them: a platform of
// QT_QPA_PLATFORM or -platform, and Qt's own choice on Wayland, are asked first as well, each
// name of a list in Qt's order; any other platform is Qt's to start.
TEST(PlatformArguments, APlatformTheUserChoseIsAskedFirstToo) {
    const struct {
        const char* what;
        // May be a list parted by semicolons, with options after a colon. "xcb;wayland:option"
        // asks X, then Wayland, and the fault keeps the text whole.
        const char* qtPlatform;              // QT_QPA_PLATFORM
        std::optional<std::string> platform; // -platform
        std::optional<std::string> display;  // -display
        const char* displayVariable;
        const char* waylandVariable;
        // The first row has X open and still fails: a display that the chosen platform does not
        // use cannot stand in for the one it does.
        bool xOpens;
        bool waylandOpens;
        // The counts show where the asking stops. In "xcb;wayland" a closed X leads on to Wayland,
        // 1 and 1; in "xcb;offscreen" it is 1 and 0, as the second name needs no display and is
        // left to Qt.
        int xAsked;
        int waylandAsked;
        std::optional<DisplayFault> fault; // none: it starts
    } rows[] = {
        {"QT_QPA_PLATFORM=wayland, no compositor",
         "wayland",
         {},
         {},
         nullptr,
         nullptr,
         true,
         false,
         0,
         1,
         DisplayFault{DisplayFault::Unopened::Wayland, "", "wayland-0", "wayland"}},
        {"QT_QPA_PLATFORM=wayland, a compositor",
         "wayland",
         {},
         {},
         nullptr,
         "wayland-3",
         false,
         true,
         0,
         1,
         {}},
        {"-platform xcb -display, no X server there", nullptr, "xcb", "otherhost:3", ":0", nullptr,
         false, true, 1, 0,
         DisplayFault{DisplayFault::Unopened::X, "otherhost:3", "wayland-0", "xcb"}},
        {"-platform wins over QT_QPA_PLATFORM",
         "offscreen",
         "xcb",
         {},
         ":0",
         nullptr,
         false,
         false,
         1,
         0,
         DisplayFault{DisplayFault::Unopened::X, ":0", "wayland-0", "xcb"}},
        {"xcb;wayland: X fails, Wayland opens",
         "xcb;wayland",
         {},
         {},
         ":0",
         "wayland-3",
         false,
         true,
         1,
         1,
         {}},
        {"xcb;wayland:option: neither opens",
         "xcb;wayland:option",
         {},
         {},
         nullptr,
         "w\n3",
         false,
         false,
         1,
         1,
         DisplayFault{DisplayFault::Unopened::XNorWayland, "", "w\n3", "xcb;wayland:option"}},
        {"wayland-egl is Wayland",
         "wayland-egl",
         {},
         {},
         nullptr,
         nullptr,
         true,
         false,
         0,
         1,
         DisplayFault{DisplayFault::Unopened::Wayland, "", "wayland-0", "wayland-egl"}},
        {"xcb;offscreen: X fails, offscreen is Qt's",
         "xcb;offscreen",
         {},
         {},
         ":0",
         nullptr,
         false,
         false,
         1,
         0,
         {}},
        {"-platform offscreen", nullptr, "offscreen", {}, nullptr, nullptr, false, false, 0, 0, {}},
        {"only WAYLAND_DISPLAY, no compositor",
         nullptr,
         {},
         {},
         nullptr,
         "wayland-3",
         false,
         false,
         0,
         1,
         DisplayFault{DisplayFault::Unopened::Wayland, "", "wayland-3", ""}},
        {"a DISPLAY with a line break",
         nullptr,
         {},
         {},
         ":0\n",
         nullptr,
         false,
         false,
         1,
         0,
         DisplayFault{DisplayFault::Unopened::X, ":0\n", "wayland-0", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Variable platform("QT_QPA_PLATFORM", row.qtPlatform);
        Variable display("DISPLAY", row.displayVariable);
        Variable wayland("WAYLAND_DISPLAY", row.waylandVariable);
        const FakeDisplays displays(row.xOpens, row.waylandOpens);
        QtArguments qt;
        if (row.platform) {
            qt.arguments.insert(qt.arguments.end(), {"-platform", *row.platform});
        }
        if (row.display) {
            qt.arguments.insert(qt.arguments.end(), {"-display", *row.display});
        }
        qt.platform = row.platform;
        qt.display = row.display;

        PlatformArguments arguments("quillrun", qt, FakeDisplays::probe());

        EXPECT_EQ(FakeDisplays::xAsked, row.xAsked);
        EXPECT_EQ(FakeDisplays::waylandAsked, row.waylandAsked);
        if (row.xAsked > 0) {
            EXPECT_EQ(FakeDisplays::xName, row.display);
        }
        EXPECT_EQ(arguments.canStart(), !row.fault.has_value());
        if (row.fault) {
            // The names are kept raw, line breaks included: ":0\n" and "w\n3" come back as they
            // were set, so whoever prints a fault has to escape them.
            EXPECT_EQ(arguments.fault(), *row.fault);
        }
        if (arguments.canStart()) {
            std::vector<std::string> expected{"quillrun"};
            expected.insert(expected.end(), qt.arguments.begin(), qt.arguments.end());
            // Nothing is added here, unlike where the program makes the choice itself. A platform
            // from QT_QPA_PLATFORM leaves the bare program name, and "-platform offscreen" is
            // passed on as that one pair.
            EXPECT_EQ(argumentsOf(arguments), expected) << "the user's choice, untouched";
        }
    }
}

} // namespace
} // namespace quillrun
