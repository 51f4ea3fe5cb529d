#include "platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// The X display Qt's X plugin opens: the last "-display NAME" ("--display NAME"), else null
// for DISPLAY's.
const char* xDisplayOption(std::span<const char* const> arguments) {
    const char* name = nullptr;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument == "-display" || argument == "--display") {
            name = arguments[++i];
        }
    }
    return name;
}

// libxcb's own xcb_connect reads DISPLAY and the X authority exactly as Qt's X plugin does when
// it opens the display next. The library is bound at run time, as the plugin binds it: the
// program itself links no X library, and the plugin then finds this one already loaded.
bool xDisplayOpens(const char* name) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (xcb == nullptr) {
        return false;
    }
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        return false;
    }
    // An X server resets when its last client leaves, and one that Qt's connection met in the
    // middle of that reset would abort the program after all: a connection that opened is
    // kept until the program ends, so that Qt's is never the server's first. A failed one is an
    // object of its own too, and xcb_disconnect frees either.
    struct HeldConnection {
        void* connection = nullptr;
        Disconnect disconnect = nullptr;
        ~HeldConnection() {
            if (connection != nullptr) {
                disconnect(connection);
            }
        }
    };
    static HeldConnection held;
    void* connection = connect(name, nullptr);
    if (hasError(connection) != 0) {
        disconnect(connection);
        return false;
    }
    if (held.connection != nullptr) {
        held.disconnect(held.connection);
    }
    held.connection = connection;
    held.disconnect = disconnect;
    return true;
}

// The same for Wayland, asked only when the X display has failed: a connection to the socket
// that libwayland-client connects Qt's Wayland plugin to, found as it finds it. The library
// itself is not asked: it would take a WAYLAND_SOCKET that it is handed, and speak on stderr.
bool waylandDisplayOpens() {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        return true;
    }
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') {
        name = "wayland-0";
    }
    std::string path;
    if (*name != '/') {
        const char* folder = std::getenv("XDG_RUNTIME_DIR");
        if (folder == nullptr || *folder == '\0') {
            return false;
        }
        path = folder;
        path += '/';
    }
    path += name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool opened =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return opened;
}

std::string quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

char platformOption[] = "-platform";
char xcbName[] = "xcb";
char xcbThenWaylandNames[] = "xcb;wayland";
char waylandName[] = "wayland";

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

DisplayProbe DisplayProbe::system() {
    return {xDisplayOpens, waylandDisplayOpens};
}

PlatformArguments::PlatformArguments(int argc, char** argv, const DisplayProbe& probe)
    : arguments_(argv, argv + argc), argc_(argc) {
    const DisplayEnvironment environment{variable("QT_QPA_PLATFORM"), variable("DISPLAY"),
                                         variable("WAYLAND_DISPLAY")};
    const std::span<const char* const> arguments(argv, argv + argc);
    choice_ = choosePlatform(environment, arguments);
    if (choice_ == PlatformChoice::NoDisplay) {
        explanation_ = "quillrun: no graphical display was found (neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set); the program needs a desktop session.";
    } else if (choice_ == PlatformChoice::Xcb || choice_ == PlatformChoice::XcbThenWayland) {
        // Qt's X plugin aborts the program on a display it cannot open (a DISPLAY left from a
        // session that has ended, a host that is not there): it is asked here first.
        const char* named = xDisplayOption(arguments);
        if (!probe.xOpens(named)) {
            if (choice_ == PlatformChoice::XcbThenWayland && probe.waylandOpens()) {
                choice_ = PlatformChoice::Wayland;
            } else {
                explanation_ = "quillrun: no graphical display was found (the X display ";
                explanation_ += quoted(named != nullptr ? named : *environment.display);
                explanation_ += named != nullptr ? " named by -display" : "";
                explanation_ += " cannot be opened";
                if (choice_ == PlatformChoice::XcbThenWayland) {
                    explanation_ += ", nor the Wayland display ";
                    explanation_ += quoted(*environment.wayland);
                }
                explanation_ += "); the program needs a desktop session.";
                choice_ = PlatformChoice::NoDisplay;
            }
        }
    }
    if (choice_ == PlatformChoice::Xcb || choice_ == PlatformChoice::XcbThenWayland ||
        choice_ == PlatformChoice::Wayland) {
        arguments_.push_back(platformOption);
        arguments_.push_back(choice_ == PlatformChoice::Xcb       ? xcbName
                             : choice_ == PlatformChoice::Wayland ? waylandName
                                                                  : xcbThenWaylandNames);
        argc_ += 2;
    } else if (choice_ == PlatformChoice::NoDisplay) {
        std::fputs((explanation_ + '\n').c_str(), stderr);
    }
    // QApplication expects argv[argc] to be a null pointer.
    arguments_.push_back(nullptr);
}

} // namespace quillrun
