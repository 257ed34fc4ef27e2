"""A private Wayland desktop: weston on a Wayland socket of its own, in a
private XDG_RUNTIME_DIR (mode 0700), torn down with everything it started.

weston's headless backend offers no seat, so neither input nor a clipboard:
weston runs here with its X11 backend inside a private Xvfb instead, which
is just as headless to the machine and gives weston a seat, a keyboard and a
pointer that xdotool drives through the Xvfb. Programs see Wayland only:
their environment names the Wayland socket and no X display.

    with WaylandDesktop() as desk:
        subprocess.run([program], env=desk.env)
        shot = desk.screenshot("name")   # the compositor's own picture

Screenshots come from weston itself (weston-screenshooter, which needs
weston's --debug). Needs weston, Xvfb, xdotool, wl-clipboard and
ImageMagick's convert."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from private_desktop import PrivateDesktop

# What the stage needs on top of the X tools.
WAYLAND_TOOLS = ("weston", "weston-screenshooter", "weston-info", "wl-paste", "Xvfb", "xdotool", "xwininfo",
                 "convert")
SOCKET_NAME = "gravix-wayland"


def missing_tools():
    return [tool for tool in WAYLAND_TOOLS if shutil.which(tool) is None]


def _wait(predicate, what, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimeoutError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


class WaylandDesktop:
    """weston (X11 backend, pixman renderer, desktop shell without a panel,
    on a plain background) inside a private Xvfb.

    env is a clean environment for programs on it: the caller's less its
    session's display, bus and toolkit settings, with WAYLAND_DISPLAY,
    QT_QPA_PLATFORM=wayland, XDG_SESSION_TYPE=wayland, a private
    XDG_RUNTIME_DIR and XDG_CONFIG_HOME, no DISPLAY, and extra_env on top."""

    def __init__(self, width=800, height=600, background=(0x5A, 0x7D, 0x9A), extra_env=None):
        self.width = width
        self.height = height
        self.background = background
        self._extra_env = dict(extra_env or {})
        # Room beside weston's window, for the pointer to leave it.
        self._x = PrivateDesktop(width + 64, height + 64, window_manager=False, session_bus=False)
        self._weston = None
        self._weston_window = None
        self.env = None
        self.runtime_dir = None

    # -- lifetime -------------------------------------------------------------
    def __enter__(self):
        self._x.__enter__()
        try:
            self.runtime_dir = self._x.runtime_dir
            self._start_weston()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def add_process(self, proc):
        """A process the desktop stops when it ends (before weston)."""
        self._x.add_process(proc)

    def stop(self):
        self._x.stop()

    def _start_weston(self):
        config = os.path.join(self.runtime_dir, "weston.ini")
        r, g, b = self.background
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n\n"
                      f"[shell]\nbackground-color=0xff{r:02x}{g:02x}{b:02x}\npanel-position=none\nlocking=false\n")
        log = os.path.join(self.runtime_dir, "weston.log")
        wenv = dict(self._x.env)
        wenv.pop("WAYLAND_DISPLAY", None)
        with open(log, "w") as out:
            self._weston = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET_NAME}",
                 f"--width={self.width}", f"--height={self.height}", "--debug", f"--config={config}",
                 f"--log={log}"],
                env=wenv, stdout=out, stderr=subprocess.STDOUT)
        self.add_process(self._weston)

        env = {k: v for k, v in self._x.env.items() if k != "DISPLAY"}
        env.update({"WAYLAND_DISPLAY": SOCKET_NAME, "QT_QPA_PLATFORM": "wayland",
                    "XDG_SESSION_TYPE": "wayland"})
        env.update(self._extra_env)
        self.env = env

        def answers():
            if self._weston.poll() is not None:
                raise RuntimeError(f"weston ended (exit code {self._weston.returncode}): {self.weston_log()}")
            return subprocess.run(["weston-info"], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=10).returncode == 0
        _wait(answers, "weston to take clients", 20)
        # The shell draws the background a moment after weston takes clients.
        _wait(lambda: self.screenshot("weston-ready").pixel(self.width // 2, self.height // 2) == self.background,
              "weston's shell to draw its background", 20, interval=0.2)
        # Keys typed on the X display reach weston's window, and through it
        # the Wayland window weston gives the keyboard to.
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self._x.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True).stdout
        found = re.search(r"^\s*(0x[0-9a-f]+) \"Weston Compositor", tree, re.MULTILINE)
        if not found:
            raise RuntimeError(f"weston's window is not on the X display: {tree}")
        self._weston_window = str(int(found.group(1), 16))
        self._xdotool("windowfocus", "--sync", self._weston_window)
        # Xvfb starts with its pointer in the middle, inside weston's window,
        # and weston may have missed that entry: until the pointer leaves and
        # comes back, weston would take no motion. Out beside it, and back in.
        self._xdotool("mousemove", "--sync", str(self.width + 32), str(self.height + 32))
        self._xdotool("mousemove", "--sync", "1", "1")

    def weston_log(self):
        try:
            with open(os.path.join(self.runtime_dir, "weston.log"), errors="replace") as log:
                return log.read()[-3000:]
        except OSError:
            return "(no log)"

    # -- input ------------------------------------------------------------------
    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self._x.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=30)

    def key(self, *keys):
        """Keys pressed on weston's keyboard: they go to the window weston has activated."""
        self._xdotool("key", "--delay", "40", *keys)

    def type_text(self, text):
        self._xdotool("type", "--delay", "40", text)

    def mouse_move(self, x, y):
        """The pointer to x, y of weston's output."""
        self._xdotool("mousemove", "--window", self._weston_window, str(x), str(y))

    def pointer_position(self):
        """Where the X pointer is (x, y), for reports."""
        out = subprocess.run(["xdotool", "getmouselocation"], env=self._x.env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
        found = re.match(r"x:(-?\d+) y:(-?\d+)", out)
        return (int(found.group(1)), int(found.group(2))) if found else None

    def mouse_down(self, button=1):
        self._xdotool("mousedown", str(button))

    def mouse_up(self, button=1):
        self._xdotool("mouseup", str(button))

    # -- looking ----------------------------------------------------------------
    def screenshot(self, name, out_dir=None):
        """weston's picture of its output, saved as <out_dir>/<name>.png when
        out_dir is given, with pixel access."""
        from gravix_e2e import Screenshot, _read_ppm
        shots = tempfile.mkdtemp(prefix="shot-", dir=self.runtime_dir)
        try:
            subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env, check=True, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            png = os.path.join(shots, os.listdir(shots)[0])
            ppm = subprocess.run(["/usr/bin/convert", png, "-depth", "8", "ppm:-"], check=True,
                                 stdout=subprocess.PIPE, timeout=30).stdout
            kept = png
            if out_dir:
                os.makedirs(out_dir, exist_ok=True)
                kept = os.path.join(out_dir, name + ".png")
                shutil.copyfile(png, kept)
        finally:
            shutil.rmtree(shots, ignore_errors=True)
        w, h, rgb = _read_ppm(ppm)
        return Screenshot(kept, w, h, rgb)

    # -- clipboard --------------------------------------------------------------
    def clipboard_text(self):
        """The clipboard's text as another Wayland program pastes it ("" if none)."""
        try:
            done = subprocess.run(["wl-paste", "--no-newline"], env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, timeout=5)
        except subprocess.TimeoutExpired:
            return ""
        return done.stdout if done.returncode == 0 else ""


class WaylandTrace:
    """What a program's WAYLAND_DEBUG=client trace says of its toplevel
    windows: each xdg_toplevel with its title, whether the compositor has
    configured it and the program answered (it is on the screen), its
    parent, and whether the program destroyed it."""

    def __init__(self, text):
        self.toplevels = []
        by_id = {}
        surfaces = {}  # xdg_surface id -> its toplevel
        for line in text.splitlines():
            if "xdg_" not in line:
                continue
            body = line.split("] ", 1)[-1].strip()
            sent = body.startswith("->")
            body = body[2:].strip() if sent else body
            target, _, call = body.partition(".")
            if sent and ".get_toplevel(new id xdg_toplevel@" in body:
                new_id = body.rsplit("@", 1)[1].rstrip(")")
                top = {"id": new_id, "title": None, "shown": False, "destroyed": False, "parent": None,
                       "configured": False}
                self.toplevels.append(top)
                by_id[new_id] = top
                surfaces[target] = top
                continue
            if target.startswith("xdg_toplevel@"):
                top = by_id.get(target.split("@")[1])
                if top is None:
                    continue
                if sent and call.startswith("set_title("):
                    top["title"] = call[len('set_title("'):-2]
                elif sent and call.startswith("set_parent("):
                    top["parent"] = call[len("set_parent("):-1]
                elif sent and call.startswith("destroy("):
                    top["destroyed"] = True
                    del by_id[top["id"]]
            elif target.startswith("xdg_surface@"):
                top = surfaces.get(target)
                if top is None:
                    continue
                if not sent and call.startswith("configure("):
                    top["configured"] = True
                elif sent and call.startswith("ack_configure(") and top["configured"]:
                    top["shown"] = True
                elif sent and call.startswith("destroy("):
                    del surfaces[target]

    def titled(self, title):
        """The toplevels with this title, oldest first."""
        return [t for t in self.toplevels if t["title"] == title]
