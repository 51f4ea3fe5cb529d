#include "platform.h"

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

std::optional<std::string_view> variable(const char* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string_view(value);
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

// The platforms a choice of the user's names, in the order Qt tries them ("xcb;wayland"), each
// without its plugin's own settings ("wayland:option").
std::vector<std::string_view> platformNames(std::string_view choice) {
    std::vector<std::string_view> names;
    while (true) {
        const std::size_t end = choice.find(';');
        const std::string_view item = choice.substr(0, end);
        names.push_back(item.substr(0, item.find(':')));
        if (end == std::string_view::npos) {
            return names;
        }
        choice.remove_prefix(end + 1);
    }
}

bool isWayland(std::string_view name) {
    return name.starts_with("wayland");
}

} // namespace

PlatformChoice choosePlatform(const DisplayEnvironment& environment, const QtArguments& qt) {
    if (isSet(environment.qtPlatform) || qt.platform.has_value()) {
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

PlatformArguments::PlatformArguments(const char* programName, const QtArguments& qt,
                                     const DisplayProbe& probe) {
    const char* const qtPlatform = std::getenv("QT_QPA_PLATFORM");
    const char* const displayVariable = std::getenv("DISPLAY");
    const char* const waylandVariable = std::getenv("WAYLAND_DISPLAY");
    choice_ = choosePlatform(
        {variable(qtPlatform), variable(displayVariable), variable(waylandVariable)}, qt);
    const char* named = qt.display ? qt.display->c_str() : nullptr;
    fault_.x = named != nullptr ? named : displayVariable != nullptr ? displayVariable : "";
    fault_.wayland =
        waylandVariable != nullptr && *waylandVariable != '\0' ? waylandVariable : "wayland-0";
    const auto unopened = [&](DisplayFault::Unopened what) {
        fault_.unopened = what;
        choice_ = PlatformChoice::NoDisplay;
    };
    using Unopened = DisplayFault::Unopened;
    if (choice_ == PlatformChoice::Xcb || choice_ == PlatformChoice::XcbThenWayland) {
        // Qt's X plugin aborts the program on a display it cannot open (a DISPLAY left from a
        // session that has ended, a host that is not there): it is asked here first.
        if (!probe.xOpens(named)) {
            if (choice_ == PlatformChoice::Xcb) {
                unopened(Unopened::X);
            } else if (probe.waylandOpens()) {
                choice_ = PlatformChoice::Wayland;
            } else {
                unopened(Unopened::XNorWayland);
            }
        }
    } else if (choice_ == PlatformChoice::QtDefault) {
        // Only a Wayland display, and Qt's Wayland plugin aborts as its X plugin does.
        if (!probe.waylandOpens()) {
            unopened(Unopened::Wayland);
        }
    } else if (choice_ == PlatformChoice::AsChosen) {
        // The user's choice, as Qt reads it: the last -platform, else QT_QPA_PLATFORM. Qt tries
        // each name in turn and aborts when none starts; X and Wayland are asked here the same
        // way. Any other platform (offscreen, a plugin of the user's own) is Qt's to start.
        platform_ =
            qt.platform ? *qt.platform : std::string(qtPlatform != nullptr ? qtPlatform : "");
        bool opens = false;
        bool xTried = false;
        bool waylandTried = false;
        for (const std::string_view name : platformNames(platform_)) {
            if (name == "xcb") {
                opens = probe.xOpens(named);
                xTried = true;
            } else if (isWayland(name)) {
                opens = probe.waylandOpens();
                waylandTried = true;
            } else {
                opens = true;
            }
            if (opens) {
                break;
            }
        }
        if (!opens) {
            fault_.platform = platform_;
            unopened(!waylandTried ? Unopened::X
                     : xTried      ? Unopened::XNorWayland
                                   : Unopened::Wayland);
        }
    }

    storage_.emplace_back(programName != nullptr ? programName : "quillrun");
    storage_.insert(storage_.end(), qt.arguments.begin(), qt.arguments.end());
    if (choice_ == PlatformChoice::Xcb || choice_ == PlatformChoice::XcbThenWayland ||
        choice_ == PlatformChoice::Wayland) {
        platform_ = choice_ == PlatformChoice::Xcb       ? "xcb"
                    : choice_ == PlatformChoice::Wayland ? "wayland"
                                                         : "xcb;wayland";
        storage_.emplace_back("-platform");
        storage_.push_back(platform_);
    } else if (choice_ == PlatformChoice::NoDisplay) {
        platform_.clear();
    }
    for (std::string& argument : storage_) {
        arguments_.push_back(argument.data());
    }
    argc_ = static_cast<int>(storage_.size());
    // QApplication expects argv[argc] to be a null pointer.
    arguments_.push_back(nullptr);
}

} // namespace quillrun
