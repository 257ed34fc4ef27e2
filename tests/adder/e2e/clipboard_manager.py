"""A clipboard manager as far as a program on its way out meets one, made
with libX11 alone: it owns CLIPBOARD_MANAGER, and when asked to save the
clipboard (SAVE_TARGETS) it fetches the text (UTF8_STRING), takes the
clipboard itself, answers the request, and serves the text from then on.

    clipboard_manager.py

It writes "manager" once it owns CLIPBOARD_MANAGER and "saved TEXT" once
it holds a saved text, and runs until it is ended."""

import ctypes
import sys
import time

from xlib import Event, open_xlib

SELECTION_CLEAR, SELECTION_REQUEST, SELECTION_NOTIFY = 29, 30, 31
CURRENT_TIME, NONE, PROP_MODE_REPLACE, ANY_PROPERTY_TYPE = 0, 0, 0, 0
XA_ATOM = 4


def say(words):
    sys.stdout.write(words + "\n")
    sys.stdout.flush()


class Manager:
    def __init__(self):
        x11 = self.x11 = open_xlib()
        x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XConvertSelection.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                          ctypes.c_ulong, ctypes.c_ulong]
        x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                           ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                           ctypes.POINTER(ctypes.c_void_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
        x11.XPending.argtypes = [ctypes.c_void_p]
        self.dpy = x11.XOpenDisplay(None)
        self.win = x11.XCreateSimpleWindow(self.dpy, x11.XDefaultRootWindow(self.dpy), 0, 0, 1, 1, 0, 0, 0)
        atom = lambda name: x11.XInternAtom(self.dpy, name, 0)
        self.manager, self.clipboard, self.save_targets = (atom(b"CLIPBOARD_MANAGER"), atom(b"CLIPBOARD"),
                                                           atom(b"SAVE_TARGETS"))
        self.targets, self.utf8, self.saved_property = atom(b"TARGETS"), atom(b"UTF8_STRING"), atom(b"SAVED")
        self.text = None

    def next_event(self):
        event = Event()
        while not self.x11.XPending(self.dpy):
            time.sleep(0.005)
        self.x11.XNextEvent(self.dpy, ctypes.byref(event))
        return event

    def fetch_clipboard_text(self):
        """The clipboard's text as UTF8_STRING, asked of its owner."""
        self.x11.XConvertSelection(self.dpy, self.clipboard, self.utf8, self.saved_property, self.win,
                                   CURRENT_TIME)
        self.x11.XFlush(self.dpy)
        while True:
            event = self.next_event()
            if event.type == SELECTION_NOTIFY and event.selection.requestor == self.win:
                break
            if event.type == SELECTION_REQUEST:
                self.serve(event.request)
        if event.selection.property == NONE:
            return None
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        self.x11.XGetWindowProperty(self.dpy, self.win, self.saved_property, 0, 1 << 20, 1, ANY_PROPERTY_TYPE,
                                    ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                    ctypes.byref(after), ctypes.byref(data))
        text = ctypes.string_at(data, count.value) if data else b""
        if data:
            self.x11.XFree(data)
        return text

    def reply(self, req, prop):
        answer = Event()
        answer.selection.type = SELECTION_NOTIFY
        answer.selection.requestor = req.requestor
        answer.selection.selection = req.selection
        answer.selection.target = req.target
        answer.selection.property = prop
        answer.selection.time = req.time
        self.x11.XSendEvent(self.dpy, req.requestor, 0, 0, ctypes.byref(answer))
        self.x11.XFlush(self.dpy)

    def serve(self, req):
        prop = req.property or req.target
        if req.selection == self.manager and req.target == self.save_targets:
            # Saving: fetch the text, take the clipboard, then say it is done.
            self.text = self.fetch_clipboard_text()
            if self.text is not None:
                self.x11.XSetSelectionOwner(self.dpy, self.clipboard, self.win, CURRENT_TIME)
                say("saved " + self.text.decode())
            self.reply(req, prop if self.text is not None else NONE)
        elif req.selection == self.clipboard and self.text is not None and req.target == self.targets:
            offered = (ctypes.c_ulong * 2)(self.targets, self.utf8)
            self.x11.XChangeProperty(self.dpy, req.requestor, prop, XA_ATOM, 32, PROP_MODE_REPLACE, offered, 2)
            self.reply(req, prop)
        elif req.selection == self.clipboard and self.text is not None and req.target == self.utf8:
            self.x11.XChangeProperty(self.dpy, req.requestor, prop, self.utf8, 8, PROP_MODE_REPLACE,
                                     self.text, len(self.text))
            self.reply(req, prop)
        else:
            self.reply(req, NONE)

    def run(self):
        self.x11.XSetSelectionOwner(self.dpy, self.manager, self.win, CURRENT_TIME)
        if self.x11.XGetSelectionOwner(self.dpy, self.manager) != self.win:
            say("could not become the clipboard manager")
            return 1
        say("manager")
        while True:
            event = self.next_event()
            if event.type == SELECTION_REQUEST:
                self.serve(event.request)


if __name__ == "__main__":
    sys.exit(Manager().run())
