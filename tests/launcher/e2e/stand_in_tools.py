"""Stand-ins for the tools the launcher starts, and the record of their
starts as the kernel sees them. Each stand-in is a copy of true(1); running
it opens the file, and inotify reports that open before the start returns
to the launcher. So the record holds every start in the order the launcher
made them, with no lag: once a later start is in it, every start made
before is in it too, and a wrong one would stand there."""

import ctypes
import os
import shutil
import struct

IN_ACCESS, IN_OPEN = 0x1, 0x20
IN_NONBLOCK, IN_CLOEXEC = 0o4000, 0o2000000
_EVENT = struct.Struct("iIII")  # watch, mask, cookie, length of the name after it


class StandInTools:
    def __init__(self):
        self._libc = ctypes.CDLL(None, use_errno=True)
        self._fd = self._libc.inotify_init1(IN_NONBLOCK | IN_CLOEXEC)
        if self._fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        self._paths = {}
        self._started = []

    def add(self, folder, name, mode=0o755):
        """A stand-in named name in folder; returns its path."""
        path = os.path.join(folder, name)
        shutil.copyfile("/bin/true", path)
        os.chmod(path, mode)
        watch = self._libc.inotify_add_watch(self._fd, os.fsencode(path), IN_OPEN | IN_ACCESS)
        if watch < 0:
            raise OSError(ctypes.get_errno(), f"inotify_add_watch {path}")
        self._paths[watch] = path
        return path

    def started(self):
        """The paths of the stand-ins started so far, in order."""
        while True:
            try:
                data = os.read(self._fd, 65536)
            except BlockingIOError:
                return list(self._started)
            offset = 0
            while offset < len(data):
                watch, mask, _, length = _EVENT.unpack_from(data, offset)
                offset += _EVENT.size + length
                if mask & IN_OPEN and watch in self._paths:
                    self._started.append(self._paths[watch])

    def started_names(self):
        return [os.path.basename(path) for path in self.started()]

    def forget(self):
        """Starts the record afresh."""
        self.started()
        self._started.clear()

    def close(self):
        os.close(self._fd)
