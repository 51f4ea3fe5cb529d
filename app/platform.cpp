#include "platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillrun {

namespace {

bool isSet(const std::optional<std::string_view>& value) {
    return value.has_value() && !value->empty();
}

std::optional<std::string_view> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string_view(value);
}

// Qt reads "-platform NAME", also written "--platform NAME"; a trailing one without a name
// chooses nothing.
bool namesPlatform(std::span<const char* const> arguments) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

char platformOption[] = "-platform";
char xcbName[] = "xcb";
char xcbThenWaylandNames[] = "xcb;wayland";

} // namespace

PlatformChoice choosePlatform(const DisplayEnvironment& environment,
                              std::span<const char* const> arguments) {
    if (isSet(environment.qtPlatform) || namesPlatform(arguments)) {
        return PlatformChoice::AsChosen;
    }
    if (isSet(environment.display)) {
        return isSet(environment.wayland) ? PlatformChoice::XcbThenWayland : PlatformChoice::Xcb;
    }
    if (isSet(environment.wayland)) {
        return PlatformChoice::QtDefault;
    }
    return PlatformChoice::NoDisplay;
}

PlatformArguments::PlatformArguments(int argc, char** argv)
    : arguments_(argv, argv + argc), argc_(argc) {
    const DisplayEnvironment environment{variable("QT_QPA_PLATFORM"), variable("DISPLAY"),
                                         variable("WAYLAND_DISPLAY")};
    choice_ = choosePlatform(environment, std::span<const char* const>(argv, argv + argc));
    if (choice_ == PlatformChoice::Xcb || choice_ == PlatformChoice::XcbThenWayland) {
        arguments_.push_back(platformOption);
        arguments_.push_back(choice_ == PlatformChoice::Xcb ? xcbName : xcbThenWaylandNames);
        argc_ += 2;
    } else if (choice_ == PlatformChoice::NoDisplay) {
        std::fputs("quillrun: no graphical display was found (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set); the program needs a desktop session.\n",
                   stderr);
    }
    // QApplication expects argv[argc] to be a null pointer.
    arguments_.push_back(nullptr);
}

} // namespace quillrun
