"""Stands in for an X11 compositing manager as far as programs can tell:
owns the screen's _NET_WM_CM_S0 selection until it is ended, composing
nothing. Prints "owned" once it holds the selection.

    python3 compositing_manager_stand_in.py"""

import ctypes
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xlib import open_xlib  # noqa: E402


def main():
    x11 = open_xlib()
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("cannot open the display")
    owner = x11.XCreateSimpleWindow(dpy, x11.XDefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0)
    selection = x11.XInternAtom(dpy, b"_NET_WM_CM_S0", 0)
    x11.XSetSelectionOwner(dpy, selection, owner, 0)
    x11.XFlush(dpy)
    if x11.XGetSelectionOwner(dpy, selection) != owner:
        sys.exit("the selection is owned by another client")
    print("owned", flush=True)
    signal.sigwait({signal.SIGTERM, signal.SIGINT})
    x11.XCloseDisplay(dpy)


if __name__ == "__main__":
    main()
