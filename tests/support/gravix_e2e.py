"""End-to-end harness: a private X display with a window manager, the real
programs started on it, and the ways a user meets them: windows found by
title, clicks and keys by xdotool, screenshots and pixels, and the
accessibility tree (AT-SPI) for reading texts.

Every test script uses one Desktop:

    with Desktop() as desk:
        prog = desk.start("tsgxcalc")
        win = desk.wait_window("^  Tazmer Sports$")
        desk.click(win, 150, 140)
        desk.type_text("161")
        shot = desk.screenshot("calc-entry")
        assert shot.pixel(*desk.client_to_screen(win, 5, 5)) == (0xC4, 0xF2, 0xFB)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BIN_DIR = os.environ.get("GRAVIX_BIN_DIR", "")
OUT_DIR = os.environ.get("GRAVIX_E2E_OUT", os.path.join(tempfile.gettempdir(), "gravix-e2e"))


def _run(args, check=True, **kw):
    return subprocess.run(args, check=check, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, **kw)


def wait_until(predicate, what, timeout=15.0):
    """Calls predicate until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise TimeoutError(f"timed out waiting for {what}")


class Screenshot:
    """A screenshot of the whole screen, saved as PNG, with pixel access."""

    def __init__(self, png_path, width, height, rgb):
        self.path = png_path
        self.width = width
        self.height = height
        self._rgb = rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self._rgb[i:i + 3])

    def region_colors(self, x, y, w, h):
        """The set of colours inside a rectangle of the screen."""
        return {self.pixel(px, py) for py in range(y, y + h) for px in range(x, x + w)}


def _read_ppm(data):
    # P6 header: magic, width, height, maxval, each separated by white space.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), data[pos:]


class Window:
    def __init__(self, wid, desk):
        self.id = wid
        self._desk = desk

    def geometry(self):
        """Absolute client position and size on the screen (x, y, w, h)."""
        out = _run(["xwininfo", "-id", str(self.id)], env=self._desk.env).stdout
        val = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
        return (val("Absolute upper-left X"), val("Absolute upper-left Y"),
                val("Width"), val("Height"))

    def frame_geometry(self):
        """Outer rectangle including the window manager's frame."""
        x, y, w, h = self.geometry()
        left, right, top, bottom = self._desk.frame_extents(self)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def title(self):
        return _run(["xdotool", "getwindowname", str(self.id)], env=self._desk.env).stdout.rstrip("\n")


class Desktop:
    """Xvfb + openbox + a private D-Bus session for AT-SPI, torn down on exit."""

    def __init__(self, width=1024, height=768, window_manager=True, accessibility=True):
        self.width = width
        self.height = height
        self._wm = window_manager
        self._a11y = accessibility
        self._procs = []
        self._programs = []
        self.env = None
        self.runtime_dir = None

    # -- lifetime ---------------------------------------------------------
    def __enter__(self):
        os.makedirs(OUT_DIR, exist_ok=True)
        self.runtime_dir = tempfile.mkdtemp(prefix="gravix-e2e-")
        os.chmod(self.runtime_dir, 0o700)
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", f"{self.width}x{self.height}x24",
             "-nolisten", "tcp"],
            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(wfd)
        self._procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(rfd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(rfd)
        self.display = ":" + number.decode().strip()

        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND", "DBUS_SESSION", "XDG_SESSION"))}
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb",
                    "XDG_RUNTIME_DIR": self.runtime_dir, "LC_ALL": "C.UTF-8"})
        env.pop("WAYLAND_DISPLAY", None)
        if self._a11y:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
            self._procs.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            # No bus at all, so nothing autolaunches one that outlives the test.
            env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        self.env = env
        if self._wm:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        log = os.path.join(self.runtime_dir, "openbox.log")
        for attempt in range(3):
            with open(log, "w") as err:
                wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                      stdout=subprocess.DEVNULL, stderr=err)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and wm.poll() is None:
                if "window id" in _run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                       check=False, env=self.env).stdout:
                    self._procs.append(wm)
                    return
                time.sleep(0.05)
            if wm.poll() is None:
                wm.kill()
            wm.wait()
            with open(log) as err:
                print(f"openbox attempt {attempt + 1} failed (exit {wm.returncode}): {err.read()}",
                      file=sys.stderr)
        raise RuntimeError("openbox did not start")

    def __exit__(self, *exc):
        for proc in self._programs + list(reversed(self._procs)):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
        return False

    # -- programs and windows -----------------------------------------------
    def program_path(self, name):
        path = os.path.join(BIN_DIR, name)
        if not os.access(path, os.X_OK):
            raise FileNotFoundError(f"{path} is not built")
        return path

    def start(self, name, extra_env=None, cwd=None):
        env = dict(self.env)
        env.update(extra_env or {})
        proc = subprocess.Popen([self.program_path(name)], env=env, cwd=cwd or self.runtime_dir,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self._programs.append(proc)
        return proc

    def _wait(self, predicate, what, timeout=15.0):
        return wait_until(predicate, what, timeout)

    def find_windows(self, title_regex):
        out = _run(["xdotool", "search", "--onlyvisible", "--name", title_regex],
                   check=False, env=self.env).stdout.split()
        return [Window(int(w), self) for w in out]

    def wait_window(self, title_regex, timeout=15.0):
        """The visible window whose title matches, once it is mapped and settled."""
        wins = self._wait(lambda: self.find_windows(title_regex), f"window {title_regex!r}", timeout)
        self.wait_settled(wins[0])
        return wins[0]

    def wait_settled(self, win, timeout=5.0):
        """Waits until the window's frame has kept its place and size for a
        few looks: window managers frame, place and re-place after mapping."""
        deadline = time.monotonic() + timeout
        last, steady = None, 0
        while time.monotonic() < deadline and steady < 3:
            time.sleep(0.1)
            try:
                now = win.frame_geometry()
            except (subprocess.CalledProcessError, AttributeError):
                now = None
            steady = steady + 1 if now is not None and now == last else 0
            last = now

    def wait_no_window(self, title_regex, timeout=10.0):
        self._wait(lambda: not self.find_windows(title_regex), f"{title_regex!r} to close", timeout)

    def frame_extents(self, win):
        out = _run(["xprop", "-id", str(win.id), "_NET_FRAME_EXTENTS"], check=False, env=self.env).stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def client_to_screen(self, win, x, y):
        gx, gy, _, _ = win.geometry()
        return gx + x, gy + y

    # -- input --------------------------------------------------------------
    def activate(self, win):
        _run(["xdotool", "windowactivate", "--sync", str(win.id)], check=False, env=self.env)
        time.sleep(0.1)

    def click(self, win, x, y, button=1):
        """Clicks at client coordinates of the window."""
        sx, sy = self.client_to_screen(win, x, y)
        _run(["xdotool", "mousemove", "--sync", str(sx), str(sy), "click", str(button)], env=self.env)
        time.sleep(0.15)

    def mouse_move(self, x, y):
        _run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env)

    def mouse_down(self, button=1):
        _run(["xdotool", "mousedown", str(button)], env=self.env)

    def mouse_up(self, button=1):
        _run(["xdotool", "mouseup", str(button)], env=self.env)

    def type_text(self, text):
        _run(["xdotool", "type", "--delay", "30", text], env=self.env)
        time.sleep(0.1)

    def key(self, *keys):
        _run(["xdotool", "key", "--delay", "30", *keys], env=self.env)
        time.sleep(0.15)

    # -- looking ------------------------------------------------------------
    def screenshot(self, name):
        """Saves <out>/<name>.png and returns it with pixel access."""
        png = os.path.join(OUT_DIR, name + ".png")
        ppm = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=self.env).stdout
        w, h, rgb = _read_ppm(ppm)
        subprocess.run(["/usr/bin/convert", "ppm:-", png], input=ppm, check=True)
        return Screenshot(png, w, h, rgb)

    def clipboard_text(self):
        return _run(["xclip", "-selection", "clipboard", "-o"], check=False, env=self.env).stdout

    # -- accessibility --------------------------------------------------------
    def accessible_app(self, name, timeout=15.0):
        """The AT-SPI application object of a running program (pyatspi)."""
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.display
        import pyatspi  # after the bus address is set: it connects on import

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name:
                    return app
            return None
        return self._wait(find, f"accessible application {name}", timeout)


def find_accessible(root, name=None, role=None):
    """Depth-first search of an AT-SPI tree by accessible name and role name."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if (name is None or node.name == name) and (role is None or node.getRoleName() == role):
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount - 1, -1, -1))
    return None


def main():
    """Runs the calling script's unittest cases; a missing display tool is a failure."""
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"):
        if shutil.which(tool) is None:
            print(f"missing tool: {tool}", file=sys.stderr)
            sys.exit(1)
    unittest.main(verbosity=2)
