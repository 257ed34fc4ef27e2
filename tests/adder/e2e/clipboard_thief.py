"""Another program on the clipboard, made with libX11 alone: it takes the
clipboard with its own text, serves that text to whoever pastes, and takes
the clipboard back when asked after another program took it.

    clipboard_thief.py TEXT TRIGGER

It writes "owner" once it holds the clipboard, "lost N" each time another
program takes it, and "taken back N" each time it has taken it back: it
does so once the file TRIGGER exists, and removes that file. It runs until
it is ended."""

import ctypes
import os
import sys
import time

from xlib import Event, open_xlib

SELECTION_CLEAR, SELECTION_REQUEST = 29, 30
SELECTION_NOTIFY = 31
CURRENT_TIME, NONE, PROP_MODE_REPLACE = 0, 0, 0
XA_ATOM = 4


def say(words):
    sys.stdout.write(words + "\n")
    sys.stdout.flush()


def main(argv):
    text = argv[1].encode()
    x11 = open_xlib()
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XPending.argtypes = [ctypes.c_void_p]

    dpy = x11.XOpenDisplay(None)
    if not dpy:
        say("no display")
        return 1
    # An unmapped window of its own: a clipboard owner needs one, nobody sees it.
    win = x11.XCreateSimpleWindow(dpy, x11.XDefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0)
    atom = lambda name: x11.XInternAtom(dpy, name, 0)
    clipboard, targets, utf8, string, text_atom = (atom(b"CLIPBOARD"), atom(b"TARGETS"), atom(b"UTF8_STRING"),
                                                   atom(b"STRING"), atom(b"TEXT"))
    x11.XSetSelectionOwner(dpy, clipboard, win, CURRENT_TIME)
    if x11.XGetSelectionOwner(dpy, clipboard) != win:
        say("could not take the clipboard")
        return 1
    say("owner")

    lost = taken_back = 0
    trigger = argv[2]
    event = Event()
    while True:
        if not x11.XPending(dpy):
            if lost > taken_back and os.path.exists(trigger):
                x11.XSetSelectionOwner(dpy, clipboard, win, CURRENT_TIME)
                x11.XFlush(dpy)
                os.remove(trigger)
                taken_back += 1
                say(f"taken back {taken_back}")
            time.sleep(0.01)
            continue
        x11.XNextEvent(dpy, ctypes.byref(event))
        if event.type == SELECTION_CLEAR and event.clear.selection == clipboard:
            lost += 1
            say(f"lost {lost}")
        elif event.type == SELECTION_REQUEST:
            req = event.request
            prop = req.property or req.target
            if req.target == targets:
                offered = (ctypes.c_ulong * 4)(targets, utf8, string, text_atom)
                x11.XChangeProperty(dpy, req.requestor, prop, XA_ATOM, 32, PROP_MODE_REPLACE, offered, 4)
            elif req.target in (utf8, string, text_atom):
                kind = utf8 if req.target == utf8 else string
                x11.XChangeProperty(dpy, req.requestor, prop, kind, 8, PROP_MODE_REPLACE, text, len(text))
            else:
                prop = NONE
            reply = Event()
            reply.selection.type = SELECTION_NOTIFY
            reply.selection.requestor = req.requestor
            reply.selection.selection = req.selection
            reply.selection.target = req.target
            reply.selection.property = prop
            reply.selection.time = req.time
            x11.XSendEvent(dpy, req.requestor, 0, 0, ctypes.byref(reply))
            x11.XFlush(dpy)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
