/*
 * Tests the choice of Qt platform in two stages: choosePlatform decides from plain values, and
 * PlatformArguments reads the real environment, probes the displays and extends the command line.
 * For the second stage Variable sets the environment for one table row, and FakeDisplays answers
 * in place of a window system. FakeDisplays keeps its answers and its record in static members, so
 * each row makes a new one before it builds PlatformArguments and reads the record afterwards.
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

// An empty variable counts the same as an unset one: {"", ":0", "wayland-0"} gives XcbThenWayland,
// and {unset, "", ""} gives NoDisplay. A platform the user named wins even where no display
// exists.
TEST(ChoosePlatform, XWhereverThereIsAnXDisplayUnlessTheUserChose) {
    const std::nullopt_t unset = std::nullopt;
    const struct {
        const char* what;
        // Filled in the order QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY.
        DisplayEnvironment environment;
        // Without the program name, which the loop puts in front.
        std::vector<const char*> arguments;
        Choice choice;
    } rows[] = {
        {"X session", {unset, ":0", unset}, {}, Choice::Xcb},
        {"Wayland session with XWayland", {unset, ":0", "wayland-0"}, {}, Choice::XcbThenWayland},
        {"Wayland session without XWayland", {unset, unset, "wayland-0"}, {}, Choice::QtDefault},
        {"Wayland, DISPLAY empty", {unset, "", "wayland-0"}, {}, Choice::QtDefault},
        {"no display at all", {unset, unset, unset}, {}, Choice::NoDisplay},
        {"both empty", {unset, "", ""}, {}, Choice::NoDisplay},
        {"QT_QPA_PLATFORM=wayland", {"wayland", ":0", "wayland-0"}, {}, Choice::AsChosen},
        {"QT_QPA_PLATFORM=xcb", {"xcb", ":0", unset}, {}, Choice::AsChosen},
        {"QT_QPA_PLATFORM=offscreen, no display",
         {"offscreen", unset, unset},
         {},
         Choice::AsChosen},
        {"QT_QPA_PLATFORM empty", {"", ":0", "wayland-0"}, {}, Choice::XcbThenWayland},
        {"X session, WAYLAND_DISPLAY empty", {unset, ":0", ""}, {}, Choice::Xcb},
        {"QT_QPA_PLATFORM empty, no display", {"", unset, unset}, {}, Choice::NoDisplay},
        {"-platform wayland",
         {unset, ":0", "wayland-0"},
         {"-platform", "wayland"},
         Choice::AsChosen},
        {"--platform wayland",
         {unset, ":0", "wayland-0"},
         {"--platform", "wayland"},
         Choice::AsChosen},
        {"-platform offscreen, no display",
         {unset, unset, unset},
         {"-platform", "offscreen"},
         Choice::AsChosen},
        {"-platform with no name", {unset, ":0", unset}, {"-platform"}, Choice::Xcb},
        {"a name that is not after -platform", {unset, ":0", unset}, {"wayland"}, Choice::Xcb},
        {"-platformtheme is another option",
         {unset, ":0", "wayland-0"},
         {"-platformtheme", "gtk3"},
         Choice::XcbThenWayland},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The program name takes the first place as in a real argv, so the row with the lone
        // argument "wayland" tests a word that follows the program name and not -platform.
        std::vector<const char*> arguments{"quillrun"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        EXPECT_EQ(choosePlatform(row.environment, arguments), row.choice);
    }
}

// Sets or unsets one variable for the lifetime of the object.
class Variable {
public:
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer that getenv returned. A null value unsets the variable, while ""
    // would set it to empty.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again and not left behind as an empty one,
    // so the next row or test starts from the environment this one found.
    ~Variable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, at the end of its own life.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not a copy: the text must outlive the object, as the string literals used here do.
    const char* name_;
    // None means the variable was not set; one that was set but empty is held as an empty string.
    std::optional<std::string> saved_;
};

// A window system whose displays open or not as the test says, and which records the X display
// it was asked to open.
struct FakeDisplays {
    // Static because the probe's lambdas capture nothing and so have no object to read from.
    static inline bool x = true;
    static inline bool wayland = true;
    static inline int xAsked = 0;
    // None before the first question and also after a question with a null name; xAsked tells the
    // two apart.
    static inline std::optional<std::string> xName;

    // Clears what the previous row recorded, so that xAsked counts one row's questions.
    FakeDisplays(bool xOpens, bool waylandOpens) {
        x = xOpens;
        wayland = waylandOpens;
        xAsked = 0;
        xName.reset();
    }
    static DisplayProbe probe() {
        return {[](const char* name) {
                    ++xAsked;
                    // Building a std::string from a null pointer is undefined, so null is turned
                    // into none first.
                    xName = name != nullptr ? std::optional<std::string>(name) : std::nullopt;
                    return x;
                },
                [] {
                    return wayland;
                }};
    }
};

// Copies the arguments out as strings, since comparing the char pointers would compare addresses
// and not text.
std::vector<std::string> argumentsOf(PlatformArguments& platform) {
    std::vector<std::string> arguments;
    for (int i = 0; i < platform.argc(); ++i) {
        arguments.emplace_back(platform.argv()[i]);
    }
    // The entry after the last one must be null, as in the argv that main receives; appending
    // arguments has to keep that.
    EXPECT_EQ(platform.argv()[platform.argc()], nullptr);
    return arguments;
}

TEST(PlatformArguments, AsksQtForXOnTheCommandLineAndLeavesTheEnvironmentAlone) {
    // Writable arrays, because argv holds char* and a string literal does not convert to that.
    char name[] = "quillrun";
    char other[] = "-style=fusion";
    char* argv[] = {name, other, nullptr};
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
        // Unset here, so that a value in the tester's own environment cannot pass for the user's
        // choice.
        Variable platform("QT_QPA_PLATFORM", nullptr);
        Variable display("DISPLAY", ":7");
        Variable wayland("WAYLAND_DISPLAY", row.wayland);

        const FakeDisplays displays(true, true);
        // The count leaves out the closing null. Two arguments go in and four come out: the user's
        // own stay in front, followed by -platform and its value.
        PlatformArguments arguments(2, argv, FakeDisplays::probe());
        EXPECT_TRUE(arguments.canStart());
        EXPECT_EQ(argumentsOf(arguments), (std::vector<std::string>{"quillrun", "-style=fusion",
                                                                    "-platform", row.platforms}));
        EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr)
            << "what the program starts must pick its own platform";
    }
}

// The rows are a platform the user named, Wayland alone, and no display. None of them adds an
// argument, so the list stays at the program name even where the program cannot start.
TEST(PlatformArguments, PassesEveryOtherChoiceOnUnchanged) {
    char name[] = "quillrun";
    char* argv[] = {name, nullptr};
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
        // Both displays would open, so the row that cannot start fails because its variables are
        // unset and not because a probe refused.
        const FakeDisplays displays(true, true);
        PlatformArguments arguments(1, argv, FakeDisplays::probe());
        EXPECT_EQ(arguments.canStart(), row.canStart);
        EXPECT_EQ(argumentsOf(arguments), std::vector<std::string>{"quillrun"});
        EXPECT_EQ(FakeDisplays::xAsked, 0) << "no X display to open";
    }
}

// Qt's X plugin aborts on a display it cannot open; the program asks first and says why in its
// one line, or goes on to Wayland where there is one.
TEST(PlatformArguments, AnXDisplayThatCannotBeOpenedIsNoDisplay) {
    char name[] = "quillrun";
    char option[] = "-display";
    char named[] = "otherhost:3";
    const struct {
        const char* what;
        const char* wayland;
        bool xOpens;
        bool waylandOpens;
        bool withOption;
        std::optional<std::string> platforms; // none: cannot start
        std::string explanation;
    } rows[] = {
        {"X opens", nullptr, true, false, false, "xcb", ""},
        {"X opens, Wayland too", "wayland-7", true, true, false, "xcb;wayland", ""},
        {"X does not open", nullptr, false, false, false, std::nullopt,
         "quillrun: no graphical display was found (the X display \":159\" cannot be opened); "
         "the program needs a desktop session."},
        {"X does not open, Wayland does", "wayland-7", false, true, false, "wayland", ""},
        {"neither opens", "wayland-7", false, false, false, std::nullopt,
         "quillrun: no graphical display was found (the X display \":159\" cannot be opened, nor "
         "the Wayland display \"wayland-7\"); the program needs a desktop session."},
        {"-display does not open", nullptr, false, false, true, std::nullopt,
         "quillrun: no graphical display was found (the X display \"otherhost:3\" named by "
         "-display cannot be opened); the program needs a desktop session."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Variable platform("QT_QPA_PLATFORM", nullptr);
        Variable display("DISPLAY", ":159");
        Variable wayland("WAYLAND_DISPLAY", row.wayland);
        const FakeDisplays displays(row.xOpens, row.waylandOpens);
        // The array holds the option in every row and argc decides whether it counts. With argc 1,
        // argv[1] is "-display" and not null, so reading past argc would show up as a wrong
        // display name.
        char* argv[] = {name, option, named, nullptr};
        const int argc = row.withOption ? 3 : 1;

        PlatformArguments arguments(argc, argv, FakeDisplays::probe());

        // Asked exactly once, whether the display opens or not.
        EXPECT_EQ(FakeDisplays::xAsked, 1);
        // Without -display the probe gets a null name, yet the explanation still names ":159", the
        // value of DISPLAY.
        EXPECT_EQ(FakeDisplays::xName,
                  row.withOption ? std::optional<std::string>(named) : std::nullopt);
        EXPECT_EQ(arguments.canStart(), row.platforms.has_value());
        EXPECT_EQ(arguments.explanation(), row.explanation);
        // Starts from what was passed in. Where X opens alone this becomes "quillrun",
        // "-platform", "xcb"; where nothing opens the arguments stay as they were.
        std::vector<std::string> expected(argv, argv + argc);
        if (row.platforms) {
            expected.insert(expected.end(), {"-platform", *row.platforms});
        }
        EXPECT_EQ(argumentsOf(arguments), expected);
    }
}

} // namespace
} // namespace quillrun
