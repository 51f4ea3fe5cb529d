#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

// What the start of the program makes of the window system it finds.
enum class PlatformChoice {
    // The user named a platform (QT_QPA_PLATFORM or -platform): that one, untouched.
    AsChosen,
    // An X display is there: X, since only X lets a window place itself and both windows have
    // fixed places on the screen.
    Xcb,
    // An X display in a Wayland session (XWayland): X as well, and Wayland, which Qt would have
    // run on, should the X display not answer (a DISPLAY left over from an earlier session).
    XcbThenWayland,
    // No X display but a Wayland one: Qt's own choice.
    QtDefault,
    // An X display that cannot be opened, and a Wayland one that can: Wayland.
    Wayland,
    // Nothing to show a window on.
    NoDisplay,
};

// The parts of the environment the choice depends on; an empty value counts as unset, as it
// does for Qt.
struct DisplayEnvironment {
    std::optional<std::string_view> qtPlatform; // QT_QPA_PLATFORM
    std::optional<std::string_view> display;    // DISPLAY
    std::optional<std::string_view> wayland;    // WAYLAND_DISPLAY
};

// Qt's own options of the command line, as the program's reader of the command line splits them
// from the program's: every one, with its value, as given and in order, for QApplication; and the
// two the choice of the window system depends on, each the last one given, as Qt reads them.
struct QtArguments {
    std::vector<std::string> arguments;
    std::optional<std::string> platform; // -platform NAME
    std::optional<std::string> display;  // -display NAME
};

// Why no window can be shown, for the one line that says so: the displays asked that could not
// be opened, each as it was named, and the platform the user chose, if any.
struct DisplayFault {
    enum class Unopened {
        // Neither DISPLAY nor WAYLAND_DISPLAY is set.
        Nothing,
        X,
        Wayland,
        // The X display, and the Wayland display tried after it.
        XNorWayland,
    };
    Unopened unopened = Unopened::Nothing;
    // The X display as the user named it (by -display or DISPLAY); empty when DISPLAY is not
    // set.
    std::string x;
    // The Wayland display as libwayland finds it: WAYLAND_DISPLAY, else "wayland-0".
    std::string wayland;
    // The platform the user chose (-platform, else QT_QPA_PLATFORM); empty where the program
    // chose.
    std::string platform;

    bool operator==(const DisplayFault&) const = default;
};

PlatformChoice choosePlatform(const DisplayEnvironment& environment, const QtArguments& qt);

// Whether the displays the environment names can be opened. The program's are the window
// system's own client libraries, asked exactly as Qt's platform plugins ask them; tests put
// their own in their place.
struct DisplayProbe {
    // `name` is the X display the user named on the command line, or null for DISPLAY's.
    bool (*xOpens)(const char* name);
    // The Wayland display of WAYLAND_DISPLAY.
    bool (*waylandOpens)();

    static DisplayProbe system();
};

// The command line handed to QApplication: the program's own, plus "-platform xcb" or
// "-platform xcb;wayland" (Qt tries the names in turn) when that is the choice. An argument
// rather than QT_QPA_PLATFORM, so that what the program starts (the browser, through the opener)
// still picks its own platform.
class PlatformArguments {
public:
    // Every display the window system Qt will start on needs is opened first (the X display's
    // connection is kept until the program ends): Qt's platform plugins abort the program on a
    // display that cannot be opened. That holds for a platform the user chose too, where it is
    // X or Wayland; another (offscreen, say) is left to Qt.
    PlatformArguments(const char* programName, const QtArguments& qt,
                      const DisplayProbe& probe = DisplayProbe::system());
    // argv points into the object itself.
    PlatformArguments(const PlatformArguments&) = delete;
    PlatformArguments& operator=(const PlatformArguments&) = delete;

    // False when there is no display that can be opened: the program should say fault() in
    // one line and end with status 1.
    bool canStart() const { return choice_ != PlatformChoice::NoDisplay; }
    PlatformChoice choice() const { return choice_; }
    // Why the program cannot start, when it cannot.
    const DisplayFault& fault() const { return fault_; }
    // The platform Qt is asked for (by the user or by the program), as Qt reads it; empty for
    // Qt's own default.
    const std::string& platform() const { return platform_; }
    int& argc() { return argc_; }
    char** argv() { return arguments_.data(); }

private:
    PlatformChoice choice_;
    DisplayFault fault_;
    std::string platform_;
    // What argv points into.
    std::vector<std::string> storage_;
    std::vector<char*> arguments_;
    int argc_ = 0;
};

} // namespace quillrun
