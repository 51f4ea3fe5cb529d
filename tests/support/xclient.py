"""xclient.py delete|close WINDOW: the X client messages a window manager or its user sends.

  delete WINDOW  WM_DELETE_WINDOW straight to WINDOW, as a window manager does when the user
                 closes it; needs no window manager.
  close WINDOW   the EWMH _NET_CLOSE_WINDOW request to the root window, as a pager or the
                 window's close button asks the window manager; the window manager then sends
                 WM_DELETE_WINDOW itself. Needs a window manager on DISPLAY.

Importable as a module: delete_window(window) and close_window(window), window an int."""
import ctypes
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


if __name__ == "__main__":
    commands = {"delete": delete_window, "close": close_window}
    if len(sys.argv) != 3 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](int(sys.argv[2], 0))
