"""xclient.py delete|close WINDOW: the X client messages a window manager or its user sends.
xclient.py panel HEIGHT: a bottom panel, as desktops have one.

  delete WINDOW  WM_DELETE_WINDOW straight to WINDOW, as a window manager does when the user
                 closes it; needs no window manager.
  close WINDOW   the EWMH _NET_CLOSE_WINDOW request to the root window, as a pager or the
                 window's close button asks the window manager; the window manager then sends
                 WM_DELETE_WINDOW itself. Needs a window manager on DISPLAY.

  panel HEIGHT   a dock window across the bottom of the screen that reserves HEIGHT pixels
                 there (_NET_WM_STRUT_PARTIAL), so that the window manager leaves them out of
                 the work area; it stays until it is stopped.

Importable as a module: delete_window(window) and close_window(window), window an int."""
import ctypes
import signal
import sys

CLIENT_MESSAGE = 33
CURRENT_TIME = 0
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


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
    return xlib


def _send(window, message_type, data, to_root):
    """Sends a 32-bit client message about `window`, to the window itself or to the root."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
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
    if len(sys.argv) != 3 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](int(sys.argv[2], 0))
