"""End-to-end harness: a private X display with a window manager, the real
programs started on it, and the ways a user meets them: windows found by
title, clicks and keys by xdotool, screenshots and pixels, the clipboard,
and the accessibility tree (AT-SPI) for reading texts and pressing controls.

Every test script uses one Desktop and ends with main():

    with Desktop() as desk:
        calc = desk.start("tsgxcalc")
        win = desk.wait_window("^  Tazmer Sports$")
        desk.click(win, 150, 140)
        desk.type_text("161")
        shot = desk.wait_pixel(win, 5, 5, (0xC4, 0xF2, 0xFB), "calc-entry")
        calc.close(win)

Input returns as soon as it is sent: a script waits for what the input should
bring about (wait_until, wait_window, wait_pixel, wait_accessible), never
for a fixed time. Each program started writes its stdout and stderr to a log
file of its own under <out>/logs/<test>/; when a test fails, main() prints
the end of the logs of the programs that test started.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from private_desktop import PROBE_TITLE, PROBE_WINDOW, PrivateDesktop, stop_process, wait_for_line  # noqa: F401
from xlib import send_delete_window

BIN_DIR = os.environ.get("GRAVIX_BIN_DIR", "")
OUT_DIR = os.environ.get("GRAVIX_E2E_OUT", os.path.join(tempfile.gettempdir(), "gravix-e2e"))
LOG_TAIL_LINES = 40


def _run(args, check=True, timeout=30, **kw):
    return subprocess.run(args, check=check, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=timeout, **kw)


def wait_until(predicate, what, timeout=15.0, detail=None, interval=0.05):
    """Calls predicate every interval seconds until it returns something
    true, and returns that.
    On timeout raises TimeoutError naming what was awaited, followed by
    detail() when given (say, what was seen instead)."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            message = f"timed out after {timeout:g} s waiting for {what}"
            if detail is not None:
                message += f"; {detail()}"
            raise TimeoutError(message)
        time.sleep(interval)


# -- program logs ---------------------------------------------------------------
# The programs started during the running test, so a failure can show their logs.
_started = []
_log_dir = None


def _begin_test(name):
    global _log_dir
    _started.clear()
    _log_dir = os.path.join(OUT_DIR, "logs", name)
    shutil.rmtree(_log_dir, ignore_errors=True)


def _new_log_path(name):
    global _log_dir
    if _log_dir is None:
        _log_dir = os.path.join(OUT_DIR, "logs", f"run-{os.getpid()}")
    os.makedirs(_log_dir, exist_ok=True)
    return os.path.join(_log_dir, f"{len(_started) + 1:02d}-{name}.log")


def started_logs_report():
    """The end of the log of each program started in the running test."""
    parts = []
    for prog in _started:
        state = "running" if prog.running() else f"exit code {prog.returncode}"
        parts.append(f"--- last lines of {prog.log_path} ({prog.name}, pid {prog.pid}, {state}) ---\n"
                     f"{prog.log_tail()}")
    return "\n".join(parts)


class ProgramDidNotExit(AssertionError):
    """A program outlived the closing of its window and had to be terminated."""


class Program:
    """A program started on the desktop. Its stdout and stderr go to one log
    file, so a chatty program never blocks on a pipe nobody reads."""

    def __init__(self, desk, path, args, env, cwd):
        self._desk = desk
        self.name = os.path.basename(path)
        self.log_path = _new_log_path(self.name)
        with open(self.log_path, "wb") as log:
            self._proc = subprocess.Popen([path, *args], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                          stdout=log, stderr=subprocess.STDOUT)
        self.pid = self._proc.pid
        _started.append(self)

    @property
    def returncode(self):
        return self._proc.returncode

    def running(self):
        return self._proc.poll() is None

    def wait_exit(self, timeout=10.0):
        """Waits for the process to end and returns its exit code."""
        try:
            return self._proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TimeoutError(f"{self.name} (pid {self.pid}) still running after {timeout:g} s") from None

    def log_text(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def log_tail(self, lines=LOG_TAIL_LINES):
        text = self.log_text()
        return "\n".join(text.splitlines()[-lines:]) if text else "(empty)"

    def stop(self):
        """SIGTERM, then SIGKILL if that is not enough; returns the exit code."""
        return stop_process(self._proc)

    def close(self, win, timeout=10.0):
        """Ends the program as a user does: its window is closed
        (Desktop.close_window), then the process must exit by itself, so
        that what it does on the way out runs.
        Returns the exit code. A process still running after timeout is
        ended with SIGTERM and ProgramDidNotExit says so."""
        self._desk.close_window(win)
        try:
            return self.wait_exit(timeout)
        except TimeoutError:
            code = self.stop()
            how = "SIGTERM" if code != -signal.SIGKILL else "SIGTERM, then SIGKILL"
            raise ProgramDidNotExit(
                f"{self.name} (pid {self.pid}) did not exit within {timeout:g} s of its window "
                f"being closed; ended it with {how} (exit code {code})") from None


# -- screen ---------------------------------------------------------------------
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


def assert_centred_over(window, owner):
    """The one test of "centred over": the window's frame stands in the
    middle of the owner's. Twice the centres are compared, so odd sizes need
    no rounding; they may differ by one, the half pixel an odd difference in
    size leaves."""
    (x, y, w, h), (ox, oy, ow, oh) = window.frame_geometry(), owner.frame_geometry()
    if abs((2 * x + w) - (2 * ox + ow)) > 1 or abs((2 * y + h) - (2 * oy + oh)) > 1:
        raise AssertionError(f"frame {(x, y, w, h)} is not centred over frame {(ox, oy, ow, oh)}")


class Desktop(PrivateDesktop):
    """The private desktop (Xvfb, openbox and, for AT-SPI, a session bus)
    with the programs started on it, torn down on exit."""

    def __init__(self, width=1024, height=768, window_manager=True, accessibility=True):
        # Programs start in a known locale; with the bus, Qt serves AT-SPI.
        extra_env = {"LC_ALL": "C.UTF-8"}
        if accessibility:
            extra_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        super().__init__(width, height, window_manager=window_manager, session_bus=accessibility,
                         extra_env=extra_env)
        self._programs = []
        self._a11y_bus = None
        # How long teardown gives a program to exit once its windows close.
        self.close_timeout = 15.0

    # -- lifetime ---------------------------------------------------------
    def __enter__(self):
        os.makedirs(OUT_DIR, exist_ok=True)
        return super().__enter__()

    def confirm_window_manager(self, probe):
        # openbox takes up the keyboard anew when the first key is pressed on
        # a new display, so a key binding pressed meanwhile is lost: close the
        # shown window with Alt+F4 until that works.
        try:
            shown = wait_until(lambda: self.find_windows(f"^{PROBE_TITLE}$"), "the window shown", 2.0)
            self.activate(shown[0])
        except TimeoutError:
            return False
        for _ in range(5):
            self.key("alt+F4")
            if wait_for_line(probe, "closing", 1.0):
                return True
        return False

    def __exit__(self, *exc):
        # The suite's programs are closed as a user closes them, so what they
        # do on the way out runs, the sanitizers' exit checks included; any
        # other program is stopped.
        not_exited = []
        for prog in self._programs:
            if prog.running() and prog.name in SUITE_PROGRAMS:
                if not end_as_user(self, prog, self.close_timeout):
                    not_exited.append(prog)
            prog.stop()
        self.stop()
        problems = [f"{p.name} (pid {p.pid}) did not exit when its windows were closed; "
                    f"it was ended with SIGTERM" for p in not_exited]
        problems += [report for p in self._programs for report in [sanitizer_report(p)] if report]
        if problems:
            message = "\n".join(problems)
            if exc[0] is None:
                raise SanitizerReportOrHang(message)
            # The test failed already: its own error stays the one reported.
            print(message, file=sys.stderr)
        return False

    # -- programs and windows -----------------------------------------------
    def program_path(self, name):
        path = os.path.join(BIN_DIR, name)
        if not os.access(path, os.X_OK):
            raise FileNotFoundError(f"{path} is not built")
        return path

    def start(self, program, args=(), extra_env=None, cwd=None):
        """Starts a program of the suite by name, or any program by path
        (anything with a slash), with the desktop's environment plus
        extra_env, in cwd (a private folder unless given)."""
        path = program if os.sep in program else self.program_path(program)
        if not os.access(path, os.X_OK):
            raise FileNotFoundError(f"{path} is not an executable program")
        env = dict(self.env)
        env.update(extra_env or {})
        prog = Program(self, path, list(args), env, cwd or self.runtime_dir)
        self._programs.append(prog)
        return prog

    def find_windows(self, title_regex):
        out = _run(["xdotool", "search", "--onlyvisible", "--name", title_regex],
                   check=False, env=self.env).stdout.split()
        return [Window(int(w), self) for w in out]

    def window_titles(self):
        """The titles of the visible windows, for reports."""
        return [w.title() for w in self.find_windows(".")]

    def wait_window(self, title_regex, timeout=15.0):
        """The visible window whose title matches, once it is mapped and settled."""
        wins = wait_until(lambda: self.find_windows(title_regex), f"a window titled {title_regex!r}",
                          timeout, detail=lambda: f"the visible windows are {self.window_titles()}")
        self.wait_settled(wins[0])
        return wins[0]

    def wait_settled(self, win, timeout=5.0):
        """Waits until the window's frame has kept its place and size for a
        few looks: window managers frame, place and re-place after mapping.
        Raises TimeoutError when it never keeps still."""
        looks = []

        def steady():
            try:
                looks.append(win.frame_geometry())
            except (subprocess.CalledProcessError, AttributeError):
                looks.append(None)
            last = looks[-4:]
            return len(last) == 4 and last[0] is not None and last.count(last[0]) == 4
        wait_until(steady, f"window {win.id} to settle", timeout,
                   detail=lambda: f"its frame went {looks[-6:]}", interval=0.1)

    def wait_no_window(self, title_regex, timeout=10.0):
        wait_until(lambda: not self.find_windows(title_regex), f"{title_regex!r} to close", timeout)

    def frame_extents(self, win):
        out = _run(["xprop", "-id", str(win.id), "_NET_FRAME_EXTENTS"], check=False, env=self.env).stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def transient_for(self, win):
        """The window id WM_TRANSIENT_FOR names (the window a dialog belongs
        to), or None where the window names none."""
        out = _run(["xprop", "-id", str(win.id), "WM_TRANSIENT_FOR"], check=False, env=self.env).stdout
        m = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
        return int(m.group(1), 16) if m else None

    def client_to_screen(self, win, x, y):
        gx, gy, _, _ = win.geometry()
        return gx + x, gy + y

    def active_window_id(self):
        out = _run(["xdotool", "getactivewindow"], check=False, env=self.env).stdout.strip()
        return int(out) if out.isdigit() else None

    def move_window(self, win, x, y):
        """Asks the window manager to move the window's frame to x, y; wait
        for the move the program should see before relying on it."""
        _run(["xdotool", "windowmove", "--sync", str(win.id), str(x), str(y)], check=False, env=self.env)

    # -- input --------------------------------------------------------------
    def activate(self, win, timeout=5.0):
        """Raises and focuses the window through the window manager, and
        returns once it is the active window."""
        if not self.window_manager:
            raise RuntimeError("activating a window needs the window manager")
        _run(["xdotool", "windowactivate", "--sync", str(win.id)], check=False, env=self.env)
        wait_until(lambda: self.active_window_id() == win.id, f"window {win.id} to become active",
                   timeout, detail=lambda: f"the active window is {self.active_window_id()}")

    def close_window(self, win, timeout=5.0):
        """Closes the window as a user does: Alt+F4, which makes the window
        manager send WM_DELETE_WINDOW; without a manager the message is
        sent directly."""
        if self.window_manager:
            self.activate(win, timeout)
            self.key("alt+F4")
        else:
            send_delete_window(self.display, win.id)

    def click(self, win, x, y, button=1):
        """Clicks at client coordinates of the window."""
        self.click_at(*self.client_to_screen(win, x, y), button=button)

    def click_at(self, x, y, button=1):
        """Clicks at screen coordinates."""
        self.mouse_move(x, y)
        _run(["xdotool", "click", str(button)], env=self.env)

    def pointer(self):
        """Where the mouse pointer is on the screen."""
        out = _run(["xdotool", "getmouselocation", "--shell"], env=self.env).stdout
        return tuple(int(re.search(rf"^{key}=(-?\d+)$", out, re.M).group(1)) for key in ("X", "Y"))

    def mouse_move(self, x, y):
        """Moves the pointer and returns once it is there."""
        # xdotool's --sync waits for the pointer to move, which it never does
        # when it is there already.
        if self.pointer() != (x, y):
            _run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env)

    def mouse_down(self, button=1):
        _run(["xdotool", "mousedown", str(button)], env=self.env)

    def mouse_up(self, button=1):
        _run(["xdotool", "mouseup", str(button)], env=self.env)

    def drag(self, start, end, hold=None, steps=8, step_time=0.05):
        """Presses the left button at start (screen coordinates), moves to end
        in steps at a hand's pace, calls hold() while the button is still
        down, and lets go."""
        self.mouse_move(*start)
        self.mouse_down()
        try:
            for i in range(1, steps + 1):
                self.mouse_move(start[0] + (end[0] - start[0]) * i // steps,
                                start[1] + (end[1] - start[1]) * i // steps)
                time.sleep(step_time)
            if hold is not None:
                hold()
        finally:
            self.mouse_up()

    def type_text(self, text):
        _run(["xdotool", "type", "--delay", "30", text], env=self.env)

    def key(self, *keys):
        _run(["xdotool", "key", "--delay", "30", *keys], env=self.env)

    # -- looking ------------------------------------------------------------
    def screenshot(self, name):
        """Saves <out>/<name>.png and returns it with pixel access."""
        png = os.path.join(OUT_DIR, name + ".png")
        ppm = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=self.env, timeout=30).stdout
        w, h, rgb = _read_ppm(ppm)
        subprocess.run(["/usr/bin/convert", "ppm:-", png], input=ppm, check=True, timeout=30)
        return Screenshot(png, w, h, rgb)

    def wait_pixel(self, win, x, y, colour, name, timeout=10.0):
        """Takes screenshots until the window's client point x, y shows the
        colour, and returns the screenshot that shows it."""
        seen = []

        def shows():
            shot = self.screenshot(name)
            seen[:] = [shot.pixel(*self.client_to_screen(win, x, y))]
            return shot if seen[0] == colour else None
        return wait_until(shows, f"{colour} at {x},{y} of window {win.id} ({name})", timeout,
                          detail=lambda: f"it shows {seen[0] if seen else None}")

    # -- clipboard --------------------------------------------------------------
    def clipboard_text(self):
        """The clipboard's text as another program would paste it ("" if none)."""
        return _run(["xclip", "-selection", "clipboard", "-o"], check=False, env=self.env).stdout

    def set_clipboard_text(self, text, timeout=5.0):
        """Puts text on the clipboard as another program would copy it; the
        offer stays until something else takes the clipboard or the desktop
        ends."""
        xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        self.add_process(xclip)
        xclip.stdin.write(text.encode())
        xclip.stdin.close()
        wait_until(lambda: self.clipboard_text() == text, f"{text!r} on offer on the clipboard", timeout)

    # -- accessibility --------------------------------------------------------
    def accessible_app(self, name, timeout=15.0):
        """The AT-SPI application object of a running program (pyatspi).
        pyatspi joins one bus per process: one accessible Desktop per script."""
        global _pyatspi_bus
        bus = self.env["DBUS_SESSION_BUS_ADDRESS"]
        if _pyatspi_bus not in (None, bus):
            raise RuntimeError("pyatspi is joined to an earlier desktop's bus: "
                               "use one accessible Desktop per script")
        _pyatspi_bus = bus
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus
        os.environ["DISPLAY"] = self.display
        import pyatspi  # after the bus address is set: it connects on import

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name:
                    return app
            return None
        return wait_until(find, f"accessible application {name!r}", timeout)

    def wait_accessible(self, root, name=None, role=None, description=None, timeout=10.0):
        """The first object under root with that accessible name, role name
        and description, once it is there."""
        wanted = ", ".join(f"{k} {v!r}" for k, v in
                           (("name", name), ("role", role), ("description", description)) if v is not None)
        return wait_until(lambda: find_accessible(root, name, role, description),
                          f"an accessible object with {wanted}", timeout)

    def click_accessible(self, node, button=1):
        """Clicks with the mouse in the middle of an accessible object, where
        the screen shows it."""
        import pyatspi
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if w <= 0 or h <= 0:
            raise RuntimeError(f"{node.name!r} ({node.getRoleName()}) takes no room on the screen")
        self.click_at(x + w // 2, y + h // 2, button=button)

    def press(self, node, action="Press"):
        """Does an accessible object's action by name, as a screen reader's
        user does (for a button: Press), and returns without waiting for
        what it brings about. A toolkit may answer only once the action is
        over, and a button that opens a modal dialog is over when the dialog
        closes: an answer not there within a second is left to come later."""
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        matching = [i for i, n in enumerate(names) if n.lower() == action.lower()]
        if not matching:
            raise LookupError(f"{node.name!r} ({node.getRoleName()}) offers no {action!r} action; "
                              f"it offers {names}")
        # Sent apart from pyatspi, whose calls block until answered.
        call = subprocess.Popen(["dbus-send", f"--bus={self._accessibility_bus()}", "--print-reply=literal",
                                 "--reply-timeout=600000", f"--dest={node.app.bus_name}", node.path,
                                 "org.a11y.atspi.Action.DoAction", f"int32:{matching[0]}"],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            out, err = call.communicate(timeout=1.0)
        except subprocess.TimeoutExpired:
            self.add_process(call)
            return
        if call.returncode != 0 or out.split() != ["boolean", "true"]:
            raise RuntimeError(f"{node.name!r} refused its {names[matching[0]]!r} action: {(err or out).strip()}")

    def _accessibility_bus(self):
        # AT-SPI talks on a bus of its own, whose address the session bus hands out.
        if self._a11y_bus is None:
            out = _run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env).stdout
            self._a11y_bus = out.strip()
        return self._a11y_bus


# -- teardown: ending programs as a user does, and sanitizer reports --------------
# The programs of the suite, which teardown closes by their windows.
SUITE_PROGRAMS = ("tsgxcalc", "tsgxadd", "tintgrid", "tsgxroutine", "tsgxlaunch")
# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print
# when they find something; a program built without them prints none of it.
SANITIZER_MARKERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "SUMMARY: AddressSanitizer",
                     "SUMMARY: UndefinedBehaviorSanitizer", ": runtime error: ")
SANITIZER_REPORT_LINES = 60


class SanitizerReportOrHang(AssertionError):
    """A program printed a sanitizer report, or outlived the closing of its windows."""


def sanitizer_report(prog):
    """The sanitizer report in a program's log, from its first marker on
    (at most SANITIZER_REPORT_LINES lines), or "" when there is none."""
    lines = prog.log_text().splitlines()
    for i, line in enumerate(lines):
        if any(marker in line for marker in SANITIZER_MARKERS):
            excerpt = "\n".join(lines[i:i + SANITIZER_REPORT_LINES])
            return f"{prog.name} (pid {prog.pid}) printed a sanitizer report in {prog.log_path}:\n{excerpt}"
    return ""


def program_windows(desk, prog):
    """The visible windows of a running program, the newest (a dialog over
    its main window, say) first."""
    out = _run(["xdotool", "search", "--onlyvisible", "--pid", str(prog.pid)],
               check=False, env=desk.env).stdout.split()
    return [Window(int(w), desk) for w in sorted(set(out), key=int, reverse=True)]


def end_as_user(desk, prog, timeout=15.0):
    """Closes a program's windows one by one, newest first, as a user does
    (a dialog before the window it blocks), until the program exits by
    itself. Returns False when it is still running at timeout."""
    deadline = time.monotonic() + timeout
    while prog.running() and time.monotonic() < deadline:
        windows = program_windows(desk, prog)
        if not windows:
            # Between a dialog's closing and the next window, or on its way out.
            time.sleep(0.05)
            if not program_windows(desk, prog):
                try:
                    prog.wait_exit(max(0.1, min(5.0, deadline - time.monotonic())))
                except TimeoutError:
                    return False
            continue
        win = windows[0]
        try:
            desk.close_window(win, timeout=2.0)
            wait_until(lambda: not prog.running() or win.id not in
                       [w.id for w in program_windows(desk, prog)], f"window {win.id} to close", 3.0)
        except (TimeoutError, subprocess.CalledProcessError):
            pass
    return not prog.running()


_pyatspi_bus = None


def accessible_nodes(root):
    """Every object of an AT-SPI tree, depth first in the order a screen
    reader reads them; children gone meanwhile are passed over."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount - 1, -1, -1))


def find_accessible(root, name=None, role=None, description=None):
    """Depth-first search of an AT-SPI tree by accessible name, role name and
    description; None when nothing matches."""
    return next((node for node in accessible_nodes(root)
                 if (name is None or node.name == name) and (role is None or node.getRoleName() == role)
                 and (description is None or node.description == description)), None)


def accessible_text(node):
    """The whole text an accessible object holds (an edit's contents, say)."""
    text = node.queryText()
    return text.getText(0, text.characterCount)


# -- faults: failing system calls, other users, memory -----------------------------
class SyscallFaults:
    """Makes system calls of a running program fail while it lives, as a
    disk or a device that gives out would: strace attached to the program's
    main thread (the one that reads and writes its files) with -e inject.

        with SyscallFaults(prog.pid, "fdatasync:error=EIO"):
            ...  # every fdatasync of the main thread fails with EIO
        with SyscallFaults(prog.pid, "ftruncate:signal=SIGKILL", paths=[target]):
            ...  # killed as it truncates that file

    Each injection is strace's "call[,call]:how"; with paths, only calls on
    those files are touched (strace -P, which follows descriptors). Leaving
    the block detaches strace; the program runs on unchanged."""

    def __init__(self, pid, *injections, paths=(), timeout=10.0):
        self.pid = pid
        calls = sorted({call for rule in injections for call in rule.split(":", 1)[0].split(",")})
        self._args = ["strace", "-qq", "-p", str(pid), "-e", "trace=" + ",".join(calls)]
        for rule in injections:
            self._args += ["-e", "inject=" + rule]
        for path in paths:
            self._args += ["-P", path]
        self._timeout = timeout
        self._proc = None
        self._log = None
        self._text = ""

    def __enter__(self):
        self._log = tempfile.TemporaryFile(mode="w+")
        self._proc = subprocess.Popen(self._args, stdout=subprocess.DEVNULL, stderr=self._log)
        wait_until(lambda: self._proc.poll() is not None or tracer_of(self.pid) == self._proc.pid,
                   f"strace to attach to {self.pid}", self._timeout)
        if self._proc.poll() is not None:
            raise RuntimeError(f"strace could not attach to {self.pid}: {self.log()}")
        return self

    def __exit__(self, *exc):
        if self._proc.poll() is None:
            self._proc.send_signal(signal.SIGINT)  # strace detaches and leaves the program running
        stop_process(self._proc, timeout=self._timeout)
        self._text = self.log()
        self._log.close()
        return False

    def log(self):
        """What strace printed: the calls it touched, as it saw them."""
        if self._log.closed:
            return self._text
        self._log.seek(0)
        return self._log.read()


def tracer_of(pid):
    """The pid of the process tracing pid (0 for none, None when it is gone)."""
    try:
        with open(f"/proc/{pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("TracerPid:"))
    except (OSError, StopIteration):
        return None


def as_user(uid, gid, groups=()):
    """The command prefix that runs a program as another user (setpriv execs
    it, so its pid is the program's): Desktop.start(prefix[0], args=prefix[1:] + [path])."""
    return ["/usr/bin/setpriv", f"--reuid={uid}", f"--regid={gid}",
            "--groups=" + ",".join(str(g) for g in groups) if groups else "--clear-groups", "--"]


def peak_memory_kb(pid):
    """The most memory the process has held at once so far (VmHWM), in kB."""
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


class LogTailResult(unittest.TextTestResult):
    """Adds the end of each started program's log to a failing test's report."""

    def startTest(self, test):
        _begin_test(f"{type(test).__name__}.{test._testMethodName}")
        super().startTest(test)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._with_logs(self.failures)

    def addError(self, test, err):
        super().addError(test, err)
        self._with_logs(self.errors)

    @staticmethod
    def _with_logs(entries):
        report = started_logs_report()
        if report:
            test, text = entries[-1]
            entries[-1] = (test, f"{text}\n{report}\n")


def main():
    """Runs the calling script's unittest cases; a missing display tool is a failure."""
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "xclip"):
        if shutil.which(tool) is None:
            print(f"missing tool: {tool}", file=sys.stderr)
            sys.exit(1)
    unittest.main(verbosity=2, testRunner=unittest.TextTestRunner(resultclass=LogTailResult, verbosity=2))
