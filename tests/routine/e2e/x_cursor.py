"""The pointer's cursor as the X server shows it (XFixes), for seeing that a
busy cursor has gone again."""

import ctypes
import hashlib


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_image(display):
    """The pointer's cursor as the X server shows it now: its size, hot spot
    and pixels, so that two looks can be compared."""
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    try:
        image = xfixes.XFixesGetCursorImage(dpy).contents
        pixels = tuple(image.pixels[i] & 0xFFFFFFFF for i in range(image.width * image.height))
        look = (image.width, image.height, image.xhot, image.yhot, hashlib.sha1(repr(pixels).encode()).hexdigest())
        x11.XFree(ctypes.addressof(image))
        return look
    finally:
        x11.XCloseDisplay(dpy)
