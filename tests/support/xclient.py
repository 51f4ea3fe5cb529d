"""xclient.py delete|close|ping|cover WINDOW [SECONDS]: the X client messages a window manager
or its user sends, and what a window manager waits for.
xclient.py panel HEIGHT: a bottom panel, as desktops have one.

  delete WINDOW  WM_DELETE_WINDOW straight to WINDOW, as a window manager does when the user
                 closes it; needs no window manager.
  close WINDOW   the EWMH _NET_CLOSE_WINDOW request to the root window, as a pager or the
                 window's close button asks the window manager; the window manager then sends
                 WM_DELETE_WINDOW itself. Needs a window manager on DISPLAY.
  ping WINDOW [SECONDS]
                 the EWMH _NET_WM_PING a window manager sends to learn whether a window still
                 answers; prints how many milliseconds the answer took and fails when none came
                 within SECONDS (1).
  cover WINDOW [SECONDS]
                 lays a window of another colour over WINDOW for SECONDS (0.3), then takes it
                 away: what lay under it must be painted again (an expose).

  panel HEIGHT   a dock window across the bottom of the screen that reserves HEIGHT pixels
                 there (_NET_WM_STRUT_PARTIAL), so that the window manager leaves them out of
                 the work area; it stays until it is stopped.

Importable as a module: delete_window(window) and close_window(window), window an int."""
import ctypes
import select
import signal
import sys
import time

CLIENT_MESSAGE = 33
CURRENT_TIME = 0
STRUCTURE_NOTIFY = 1 << 17
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)
CW_BACK_PIXEL = 1 << 1
CW_OVERRIDE_REDIRECT = 1 << 9
COVER_PIXEL = 0xFF00FF  # magenta, a colour that no window of the program shows


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _SetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("cursor", ctypes.c_ulong)]


def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
    xlib.XGetGeometry.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
        ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
    xlib.XCreateWindow.restype = ctypes.c_ulong
    xlib.XCreateWindow.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
        ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p,
        ctypes.c_ulong, ctypes.POINTER(_SetWindowAttributes)]
    xlib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return xlib


def _open(xlib):
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    return display


def _send(window, message_type, data, to_root):
    """Sends a 32-bit client message about `window`, to the window itself or to the root."""
    xlib = _xlib()
    display = _open(xlib)
    try:
        event = _XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, message_type, 0)
        event.xclient.format = 32
        for i, value in enumerate(data(xlib, display)):
            event.xclient.data[i] = value
        if to_root:
            target, mask = xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_AND_REDIRECT
        else:
            target, mask = window, 0
        sent = xlib.XSendEvent(display, target, 0, mask, ctypes.byref(event))
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)
    if not sent:
        sys.exit("XSendEvent failed")


def delete_window(window):
    _send(window, b"WM_PROTOCOLS",
          lambda xlib, display: [xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0), CURRENT_TIME],
          to_root=False)


def close_window(window):
    # Source indication 2: a pager or the user's own tool.
    _send(window, b"_NET_CLOSE_WINDOW", lambda xlib, display: [CURRENT_TIME, 2], to_root=True)


def ping_window(window, seconds=1.0):
    """Sends _NET_WM_PING to `window` and waits for its answer, which a client sends back to the
    root window; returns the milliseconds it took, or None when none came in time."""
    xlib = _xlib()
    display = _open(xlib)
    try:
        root = xlib.XDefaultRootWindow(display)
        protocols = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        ping = xlib.XInternAtom(display, b"_NET_WM_PING", 0)
        # The answer goes to the root window, to whoever listens there for its own structure
        # (Qt sends it so) beside the window manager, which redirects its children's.
        xlib.XSelectInput(display, root, STRUCTURE_NOTIFY)
        stamp = int(time.monotonic() * 1000) & 0x7FFFFFFF
        event = _XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        for i, value in enumerate([ping, stamp, window]):
            event.xclient.data[i] = value
        start = time.monotonic()
        xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
        fd = xlib.XConnectionNumber(display)
        answer = _XEvent()
        while True:
            while xlib.XPending(display):
                xlib.XNextEvent(display, ctypes.byref(answer))
                message = answer.xclient
                if (message.type == CLIENT_MESSAGE and message.message_type == protocols
                        and message.data[0] == ping and message.data[1] == stamp):
                    return (time.monotonic() - start) * 1000
            left = seconds - (time.monotonic() - start)
            if left <= 0:
                return None
            select.select([fd], [], [], left)
    finally:
        xlib.XCloseDisplay(display)


def cover_window(window, seconds=0.3):
    """Maps a window of another colour exactly over `window`'s client area for `seconds`, then
    destroys it."""
    xlib = _xlib()
    display = _open(xlib)
    try:
        root = xlib.XDefaultRootWindow(display)
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        xlib.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(child))
        unused_root, unused = ctypes.c_ulong(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        xlib.XGetGeometry(display, window, ctypes.byref(unused_root), ctypes.byref(unused),
                          ctypes.byref(unused), ctypes.byref(width), ctypes.byref(height),
                          ctypes.byref(border), ctypes.byref(depth))
        attributes = _SetWindowAttributes()
        attributes.background_pixel = COVER_PIXEL
        attributes.override_redirect = 1
        cover = xlib.XCreateWindow(display, root, x.value, y.value, width.value, height.value, 0,
                                   0, 0, None, CW_BACK_PIXEL | CW_OVERRIDE_REDIRECT,
                                   ctypes.byref(attributes))
        xlib.XMapRaised(display, cover)
        xlib.XSync(display, 0)
        time.sleep(seconds)
        xlib.XDestroyWindow(display, cover)
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


class _SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [(name, ctypes.c_int) for name in (
        "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
        "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
        "max_aspect_y", "base_width", "base_height", "win_gravity")]


# WM_NORMAL_HINTS flags: the place and size are the user's own, which the window manager keeps.
US_POSITION, US_SIZE, P_POSITION, P_SIZE = 1, 2, 4, 8


def bottom_panel(height):
    """Maps a dock that reserves the bottom `height` pixels and keeps it until stopped."""
    xlib = _xlib()
    xlib.XDisplayWidth.argtypes = xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [
        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_void_p, ctypes.c_int]
    xlib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    width, screen_height = xlib.XDisplayWidth(display, 0), xlib.XDisplayHeight(display, 0)
    panel = xlib.XCreateSimpleWindow(display, xlib.XDefaultRootWindow(display), 0,
                                     screen_height - height, width, height, 0, 0, 0x404040)
    atom = lambda name: xlib.XInternAtom(display, name, 0)
    dock = (ctypes.c_long * 1)(atom(b"_NET_WM_WINDOW_TYPE_DOCK"))
    xlib.XChangeProperty(display, panel, atom(b"_NET_WM_WINDOW_TYPE"), 4, 32, 0, dock, 1)
    # left, right, top, bottom, then the start and end of each edge's span.
    strut = (ctypes.c_long * 12)(0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1)
    xlib.XChangeProperty(display, panel, atom(b"_NET_WM_STRUT_PARTIAL"), 6, 32, 0, strut, 12)
    xlib.XChangeProperty(display, panel, atom(b"_NET_WM_STRUT"), 6, 32, 0, strut, 4)
    hints = _SizeHints(flags=US_POSITION | US_SIZE | P_POSITION | P_SIZE, x=0,
                       y=screen_height - height, width=width, height=height)
    xlib.XSetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(_SizeHints)]
    xlib.XSetWMNormalHints(display, panel, ctypes.byref(hints))
    xlib.XMapWindow(display, panel)
    xlib.XFlush(display)
    print("ready", flush=True)
    signal.sigwait({signal.SIGTERM, signal.SIGINT})


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "panel":
        signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
        bottom_panel(int(sys.argv[2]))
        sys.exit(0)
    commands = {"delete": delete_window, "close": close_window}
    if len(sys.argv) == 3 and sys.argv[1] in commands:
        commands[sys.argv[1]](int(sys.argv[2], 0))
    elif 3 <= len(sys.argv) <= 4 and sys.argv[1] == "ping":
        took = ping_window(int(sys.argv[2], 0), float(sys.argv[3]) if len(sys.argv) == 4 else 1)
        if took is None:
            sys.exit("no answer to _NET_WM_PING")
        print(f"{took:.0f}")
    elif 3 <= len(sys.argv) <= 4 and sys.argv[1] == "cover":
        cover_window(int(sys.argv[2], 0), float(sys.argv[3]) if len(sys.argv) == 4 else 0.3)
    else:
        sys.exit(__doc__)
