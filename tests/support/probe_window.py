"""A bare X window made with libX11 alone: the harness shows one to see that
the window manager runs, and its self-test clicks and closes them.

    probe_window.py TITLE WIDTH HEIGHT '#RRGGBB' [--ignore-close] [--say-shown]

It fills itself with the colour, writes "press BUTTON X Y" to stdout for
every mouse button pressed in it (client coordinates, as X reports them),
and on the window manager's close (WM_DELETE_WINDOW) writes "closing" and
exits 0, or with --ignore-close writes "close ignored" and stays. With
--say-shown it writes "shown" once it is first drawn on the screen."""

import ctypes
import os
import sys

from xlib import open_xlib

BUTTON_PRESS, EXPOSE, CLIENT_MESSAGE = 4, 12, 33
BUTTON_PRESS_MASK, EXPOSURE_MASK = 1 << 2, 1 << 15
CARDINAL, PROP_MODE_REPLACE = 6, 0


class ButtonEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
                ("state", ctypes.c_uint), ("button", ctypes.c_uint), ("same_screen", ctypes.c_int)]


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("button", ButtonEvent), ("client", ClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


def main(argv):
    title, width, height, colour = argv[1], int(argv[2]), int(argv[3]), int(argv[4].lstrip("#"), 16)
    ignore_close = "--ignore-close" in argv[5:]
    say_shown = "--say-shown" in argv[5:]

    x11 = open_xlib()
    x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x11.XSetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]

    dpy = x11.XOpenDisplay(None)
    if not dpy:
        print("cannot open the display", file=sys.stderr)
        return 1
    win = x11.XCreateSimpleWindow(dpy, x11.XDefaultRootWindow(dpy), 0, 0, width, height, 0, 0, colour)
    x11.XStoreName(dpy, win, title.encode())
    delete = ctypes.c_ulong(x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0))
    x11.XSetWMProtocols(dpy, win, ctypes.byref(delete), 1)
    pid = ctypes.c_long(os.getpid())
    x11.XChangeProperty(dpy, win, x11.XInternAtom(dpy, b"_NET_WM_PID", 0), CARDINAL, 32,
                        PROP_MODE_REPLACE, ctypes.byref(pid), 1)
    x11.XSelectInput(dpy, win, BUTTON_PRESS_MASK | (EXPOSURE_MASK if say_shown else 0))
    x11.XMapWindow(dpy, win)

    event = Event()
    while True:
        x11.XNextEvent(dpy, ctypes.byref(event))
        if event.type == BUTTON_PRESS:
            b = event.button
            print(f"press {b.button} {b.x} {b.y}", flush=True)
        elif event.type == EXPOSE and say_shown:
            # Drawn: the window manager has mapped the window.
            print("shown", flush=True)
            say_shown = False
        elif event.type == CLIENT_MESSAGE and event.client.data[0] == delete.value:
            if ignore_close:
                print("close ignored", flush=True)
                continue
            print("closing", flush=True)
            x11.XCloseDisplay(dpy)
            return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
