"""The adding machine leaves a keeper process behind when it exits with a
copied total on the clipboard and no clipboard manager runs; it ends when
another program takes the clipboard or the display goes away. KeeperWatch
makes this test process the keepers' parent once the adding machine has
gone (a child subreaper), so a test can find them, await them and see
their exit codes; on leaving it awaits every one still there (the desktop,
left first, has ended their display) and fails on any that does not end
or ends with a failure (a sanitizer report, say).

    with KeeperWatch() as keepers, Desktop() as desk:
        ...
        [keeper] = keepers.running()
        desk.set_clipboard_text("x")
        self.assertEqual(keepers.wait_ended(keeper), 0)
"""

import ctypes
import os
import signal
import time

KEEPER_ARGUMENT = "--keep-clipboard"
PROGRAM = "tsgxadd"
PR_SET_CHILD_SUBREAPER = 36


def _children():
    """(pid, name, state, arguments) of this process's children."""
    me = os.getpid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                head, _, rest = stat.read().rpartition(")")
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                arguments = [a.decode(errors="replace") for a in cmdline.read().split(b"\0") if a]
        except OSError:
            continue
        state, ppid = rest.split()[:2]
        if int(ppid) == me:
            yield int(entry), head.partition("(")[2], state, arguments


class KeeperDidNotEnd(AssertionError):
    """A keeper outlived what should have ended it."""


class KeeperWatch:
    def __enter__(self):
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "cannot become a child subreaper")
        self._libc = libc
        return self

    def running(self):
        """The pids of the keepers running now."""
        return [pid for pid, name, state, arguments in _children()
                if name == PROGRAM and state != "Z" and arguments[1:] == [KEEPER_ARGUMENT]]

    def arguments(self, pid):
        return next((a for p, _, _, a in _children() if p == pid), None)

    def wait_ended(self, pid, timeout=10.0):
        """Awaits a keeper's end and returns its exit code (negative: the
        signal that ended it)."""
        deadline = time.monotonic() + timeout
        while True:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done == pid:
                return os.waitstatus_to_exitcode(status)
            if time.monotonic() >= deadline:
                raise KeeperDidNotEnd(f"keeper {pid} still running after {timeout:g} s")
            time.sleep(0.02)

    def leftovers(self):
        """Every process of the program still ours: keepers running or
        ended and not yet awaited."""
        return [(pid, state) for pid, name, state, _ in _children() if name == PROGRAM]

    def __exit__(self, *exc):
        problems = []
        for pid, _ in self.leftovers():
            try:
                code = self.wait_ended(pid, timeout=10.0)
            except KeeperDidNotEnd as error:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
                problems.append(f"{error}; killed it")
                continue
            if code != 0:
                problems.append(f"keeper {pid} ended with exit code {code} (see the program's log)")
        self._libc.prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0)
        if problems and exc[0] is None:
            raise KeeperDidNotEnd("\n".join(problems))
        return False
