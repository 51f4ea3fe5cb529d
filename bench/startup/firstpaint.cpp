// firstpaint COMMAND [ARGS...]
//
// Starts COMMAND on the X display of $DISPLAY and prints, in milliseconds, how long it took from
// the start until the first pixels of a window of it changed on the screen, as the X server's
// Damage extension reports it. The same measure serves every program, so two programs'
// start-ups can be compared. COMMAND is killed afterwards. Exits non-zero when nothing was
// painted within ten seconds.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstpaint COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "firstpaint: cannot open display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstpaint: the X server has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Every top-level window is watched from its creation, before it can be mapped and painted.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    const int fd = ConnectionNumber(display);
    while (nowMs() - start < 10000.0) {
        if (XPending(display) == 0) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
            if (XPending(display) == 0) {
                continue;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XSync(display, False);
        } else if (event.type == damageEvent + XDamageNotify) {
            std::printf("%.1f\n", nowMs() - start);
            status = 0;
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
