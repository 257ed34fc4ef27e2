"""A private X desktop: Xvfb on a display number of its own, a session bus
when asked for, and openbox, ready once the window manager really shows
windows; torn down with everything it started. The end-to-end harness, the
bench and the screenshot tool all run the programs on one of these.

    with PrivateDesktop() as desk:
        subprocess.run([program], env=desk.env)

Needs Xvfb, openbox, xprop and libX11 (for the probe window); dbus-daemon
for the session bus."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

# A bare X window of our own, for checking the window manager.
PROBE_WINDOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "probe_window.py")
PROBE_TITLE = "gravix-window-manager-check"
# Variables of the caller's session that would lead a program elsewhere.
FOREIGN_VARIABLES = ("QT_", "WAYLAND", "DBUS_SESSION", "XDG_SESSION", "SESSION_MANAGER")


def stop_process(proc, timeout=5.0):
    """Ends a process still running with SIGTERM, then SIGKILL when it
    outlives timeout; returns its exit code."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return proc.returncode


def wait_for_line(proc, wanted, timeout):
    """True once the process writes the line wanted to its stdout (a pipe),
    False when it ends or timeout passes first."""
    deadline = time.monotonic() + timeout
    seen = b""
    os.set_blocking(proc.stdout.fileno(), False)
    while time.monotonic() < deadline:
        chunk = proc.stdout.read()
        if chunk:
            seen += chunk
            if wanted.encode() in seen.splitlines():
                return True
        elif chunk == b"" or proc.poll() is not None:
            return False
        time.sleep(0.02)
    return False


class PrivateDesktop:
    """Xvfb, openbox (unless window_manager is False) and a session bus
    (when session_bus is True; otherwise none at all, so nothing
    autolaunches one that outlives the desktop).

    env is a clean environment for programs on it: the caller's less its
    session's display, bus and toolkit settings, with a private
    XDG_RUNTIME_DIR and XDG_CONFIG_HOME, so nothing a program writes on its
    own lands in the user's settings, and extra_env on top."""

    def __init__(self, width=1024, height=768, window_manager=True, session_bus=False, extra_env=None):
        self.width = width
        self.height = height
        self.window_manager = window_manager
        self.session_bus = session_bus
        self._extra_env = dict(extra_env or {})
        self.env = None
        self.display = None
        self.runtime_dir = None
        self._procs = []

    def add_process(self, proc):
        """A process the desktop stops when it ends."""
        self._procs.append(proc)

    # -- lifetime -------------------------------------------------------------
    def __enter__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="gravix-desktop-")
        os.chmod(self.runtime_dir, 0o700)
        try:
            self._start_display()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def stop(self):
        """Stops every process of the desktop, newest first, and removes its
        private folder."""
        while self._procs:
            stop_process(self._procs.pop())
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def _start_display(self):
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(
            # -noreset: without a window manager the server would otherwise
            # reset each time its last client leaves, and a program starting
            # in that moment cannot connect.
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", f"{self.width}x{self.height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(wfd)
        self.add_process(xvfb)
        # Xvfb writes its display number, a line, once it takes clients.
        number = b""
        with os.fdopen(rfd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read1(16)
                if not chunk:
                    raise RuntimeError(f"Xvfb did not start (exit code {xvfb.wait()})")
                number += chunk
        self.display = ":" + number.decode().strip()

        config = os.path.join(self.runtime_dir, "config")
        os.makedirs(config)
        env = {k: v for k, v in os.environ.items() if not k.startswith(FOREIGN_VARIABLES)}
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb",
                    "XDG_RUNTIME_DIR": self.runtime_dir, "XDG_CONFIG_HOME": config})
        env.update(self._extra_env)
        if self.session_bus:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
            self.add_process(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        else:
            env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        self.env = env

    def _start_window_manager(self):
        log = os.path.join(self.runtime_dir, "openbox.log")
        for attempt in range(3):
            with open(log, "w") as err:
                wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                      stdout=subprocess.DEVNULL, stderr=err)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and wm.poll() is None:
                announced = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
                if "window id" in announced.stdout:
                    self.add_process(wm)
                    self._wait_window_manager_running()
                    return
                time.sleep(0.05)
            if wm.poll() is None:
                wm.kill()
            wm.wait()
            with open(log) as err:
                print(f"openbox attempt {attempt + 1} failed (exit {wm.returncode}): {err.read()}",
                      file=sys.stderr)
        raise RuntimeError("openbox did not start")

    def _wait_window_manager_running(self):
        # openbox announces itself before its event loop runs, and a window
        # mapped in between is never shown: show throwaway windows until one
        # is drawn on the screen.
        for _ in range(5):
            probe = subprocess.Popen([sys.executable, PROBE_WINDOW, PROBE_TITLE, "8", "8", "#000000",
                                      "--say-shown"], env=self.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
            try:
                if wait_for_line(probe, "shown", 2.0) and self.confirm_window_manager(probe):
                    return
            finally:
                stop_process(probe)
                probe.stdout.close()
        raise RuntimeError("openbox does not show a window")

    def confirm_window_manager(self, probe):
        """Called with the probe window shown (its process, writing to a
        pipe); returns whether the window manager is ready for what the
        caller needs. A subclass that needs more checks it here."""
        return True
