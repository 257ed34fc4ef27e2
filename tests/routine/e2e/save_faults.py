"""Saving the routine's page as PDF over an existing file while the system
fails under the real program, through the real save dialog: the disk does
not confirm the data (fdatasync or close fail with EIO, injected with
strace), a rewrite in place fails, the program is killed in the middle of
rewriting a file in place, and a named pipe stands in the file's place.
And what a replace keeps: another user saving over a group's shared file,
a read-only file saved over by one who may, a hard-linked file. The old
file never changes without the user being told, and a replace keeps owner,
group, mode and every link."""

import glob
import os
import shutil
import stat
import subprocess
import tempfile
import time
import unittest

from gravix_e2e import Desktop, SyscallFaults, accessible_nodes, as_user, main, wait_until
from preview_page import SAVE_BUTTON, cancel_button, page_shown

APP_TITLE = "Tazmer Sports Gravix"
MAIN_TITLE = "^TSGX Routine Designer$"
# Longer than the routine's page (some 15 kB), as a user's earlier PDF may be.
OLD_BYTES = b"%PDF-1.4 an earlier routine, which no failed save may lose\n" * 700
# A user and a group of the system, and an owner that is neither of them.
NOBODY, NOGROUP, USERS, OWNER = 65534, 65534, 100, 1000


def labels_with(app, words):
    return [node.name for node in accessible_nodes(app)
            if node.getRoleName() == "label" and words in (node.name or "")]


def pdf_text(path):
    return subprocess.run(["pdftotext", path, "-"], check=True, stdout=subprocess.PIPE, text=True).stdout


class Session:
    """The designer started with its preview open, ready to save."""

    def __init__(self, test, desk, env, prefix=(), accessible=True):
        self.test, self.desk = test, desk
        program = desk.program_path("tsgxroutine")
        if prefix:
            self.prog = desk.start(prefix[0], args=[*prefix[1:], program], extra_env=env)
        else:
            self.prog = desk.start(program, extra_env=env)
        # A test that fails midway leaves no window for the next one.
        test.addCleanup(self.prog.stop)
        self.main = desk.wait_window(MAIN_TITLE)
        self.app = desk.accessible_app(APP_TITLE) if accessible else None
        # Training Cycle: the next control after the maximum box, which has the focus.
        desk.activate(self.main)
        desk.key("Tab", "space")
        self.preview = desk.wait_window(f"^{APP_TITLE}$")
        wait_until(lambda: page_shown(desk, self.preview, "routine-save-faults"), "the page in the preview")

    def save_as(self, path):
        desk = self.desk
        desk.activate(self.preview)
        desk.click(self.preview, *SAVE_BUTTON)
        dialog = desk.wait_window("^Save as PDF$")
        desk.activate(dialog)
        desk.key("ctrl+a")
        desk.type_text(path)
        desk.key("Return")
        desk.wait_no_window("^Save as PDF$")

    def close(self):
        """Cancel on the preview, then the designer's window closed: the
        program must end by itself."""
        self.desk.activate(self.preview)
        self.desk.click(self.preview, *cancel_button(self.preview))
        self.desk.wait_no_window(f"^{APP_TITLE}$")
        self.test.assertEqual(self.prog.close(self.main), 0)

    def boxes(self, title=APP_TITLE):
        return [w for w in self.desk.find_windows(f"^{title}$") if w.id != self.preview.id]

    def message(self, words, title=APP_TITLE):
        """Waits for the box titled so whose message holds words; returns
        the message and closes the box."""
        boxes = wait_until(lambda: self.boxes(title), f"a box titled {title!r}",
                           detail=lambda: f"the windows are {self.desk.window_titles()}")
        try:
            return wait_until(lambda: labels_with(self.app, words), f"a message with {words!r}",
                              detail=lambda: f"the labels say {labels_with(self.app, 'save')}")[0]
        finally:
            self.desk.activate(boxes[0])
            self.desk.key("Return")
            wait_until(lambda: not self.boxes(title), f"the {title} box to close")

    def saved_without_a_word(self, path, old=OLD_BYTES):
        """Waits until the file holds the new page, and finds no box about it."""
        wait_until(lambda: open(path, "rb").read() != old and b"%%EOF" in open(path, "rb").read()[-32:],
                   f"the page saved to {path}", detail=lambda: f"the windows are {self.desk.window_titles()}")
        wait_until(lambda: self.preview.title() == APP_TITLE, "the caption after saving")
        self.test.assertFalse(self.boxes(), "no box after a save that went well")
        self.test.assertFalse(self.boxes("Information"))
        self.test.assertIn("Week : 8", pdf_text(path))


class RoutineSaveFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One desktop for the class: a script joins one accessibility bus.
        cls.desk = Desktop().__enter__()
        cls.addClassCleanup(cls.desk.__exit__, None, None, None)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="gravix-save-faults-")
        self.addCleanup(shutil.rmtree, self.work, True)
        # Backups of in-place saves go to the user's cache folder: the test's own.
        self.cache = os.path.join(self.work, "cache")
        os.mkdir(self.cache)
        self.folder = os.path.join(self.work, "routines")
        os.mkdir(self.folder)

    def old_file(self, name="routine.pdf", link=False):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(OLD_BYTES)
        if link:
            os.link(path, os.path.join(self.folder, "same-routine.pdf"))
        return os.path.realpath(path)

    def backups(self, name="routine.pdf"):
        return glob.glob(os.path.join(self.cache, "tsgxroutine", "backups", "*", name))

    def test_disk_not_confirming_keeps_the_old_file(self):
        """The new file's data not confirmed by the disk, or its close
        failing: the old file stays as it was, nothing is left beside it,
        and the message says so; without the fault the same save works."""
        target = self.old_file()
        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        for fault in ("fdatasync:error=EIO", "close:error=EIO"):
            with self.subTest(fault):
                with SyscallFaults(session.prog.pid, fault) as faults:
                    session.save_as(target)
                    message = session.message(target)
                self.assertIn("(INJECTED)", faults.log())
                self.assertEqual(message, f'Could not save "{target}": the disk reported a write error. '
                                          "The existing file was not changed. Try again, or save somewhere else.")
                self.assertEqual(open(target, "rb").read(), OLD_BYTES)
                self.assertEqual(os.listdir(self.folder), ["routine.pdf"])
                self.assertEqual(session.preview.title(), APP_TITLE)
        session.save_as(target)
        session.saved_without_a_word(target)
        session.close()

    def test_rewrite_in_place_failing(self):
        """A hard-linked file is rewritten in place after a backup. The disk
        not confirming the rewrite: the file is put back as it was, and the
        backup goes. No write reaching the file at all, not even to put it
        back: the message says where the backup is, which holds the old
        file."""
        target = self.old_file(link=True)
        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        with SyscallFaults(session.prog.pid, "fdatasync:error=EIO:when=1", paths=[target]):
            session.save_as(target)
            message = session.message(target)
        self.assertIn("the disk reported a write error. The file was put back as it was.", message)
        self.assertEqual(open(target, "rb").read(), OLD_BYTES)
        self.assertEqual(os.stat(target).st_nlink, 2)
        self.assertEqual(self.backups(), [])

        with SyscallFaults(session.prog.pid, "pwrite64:error=EIO", paths=[target]):
            session.save_as(target)
            message = session.message(target)
        backups = self.backups()
        self.assertEqual(len(backups), 1)
        self.assertIn("Putting back its earlier contents failed as well, so the file may be damaged. "
                      f'A copy of the file as it was is kept in "{backups[0]}". '
                      "Copy it back from there once the problem is solved.", message)
        self.assertEqual(open(backups[0], "rb").read(), OLD_BYTES)
        self.assertEqual(sorted(os.listdir(self.folder)), ["routine.pdf", "same-routine.pdf"])
        session.close()

    def test_killed_while_rewriting_in_place(self):
        """Killed between writing the new bytes and cutting the file to
        their length: the file is half new, half old, and the backup holds
        the old file byte for byte. The next save of that file says where
        that backup is."""
        target = self.old_file(link=True)
        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        with SyscallFaults(session.prog.pid, "ftruncate:signal=SIGKILL", paths=[target]):
            session.save_as(target)
            self.assertEqual(session.prog.wait_exit(15), -9)
        damaged = open(target, "rb").read()
        self.assertTrue(damaged.startswith(b"%PDF-") and damaged != OLD_BYTES and len(damaged) == len(OLD_BYTES))
        backups = self.backups()
        self.assertEqual(len(backups), 1)
        self.assertEqual(open(backups[0], "rb").read(), OLD_BYTES)

        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        session.save_as(target)
        message = session.message(target, title="Information")
        self.assertEqual(message, f'An earlier save of "{target}" did not finish. The file as it was before '
                                  f'that save is kept in "{backups[0]}".')
        self.assertFalse(session.boxes())
        self.assertIn("Week : 8", pdf_text(target))
        self.assertEqual(os.stat(target).st_nlink, 2)
        self.assertEqual(open(backups[0], "rb").read(), OLD_BYTES, "the user's old routine is still kept")
        session.close()

    def test_named_pipe_in_the_files_place(self):
        """Nothing is written into a named pipe, and the answer comes at once."""
        target = os.path.join(self.folder, "routine.pdf")
        os.mkfifo(target)
        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        session.save_as(target)
        started = time.monotonic()
        message = session.message(target)
        self.assertLess(time.monotonic() - started, 5.0)
        self.assertEqual(message, f'Could not save "{target}": it is a named pipe, not a file. '
                                  "Nothing was written to it. Choose another name.")
        self.assertTrue(stat.S_ISFIFO(os.stat(target).st_mode))
        session.close()

    def test_replace_keeps_owner_group_mode_and_links(self):
        """A replace keeps whose file it is: a group's shared file saved
        over by another member of the group, a read-only file by one who may
        write past that, a file with two names."""
        os.chmod(self.work, 0o755)
        # The group's folder and the file a member made in it.
        shared = os.path.join(self.work, "shared")
        os.mkdir(shared)
        os.chown(shared, OWNER, USERS)
        os.chmod(shared, 0o2775)
        group_file = os.path.join(shared, "routine.pdf")
        with open(group_file, "wb") as f:
            f.write(OLD_BYTES)
        os.chown(group_file, OWNER, USERS)
        os.chmod(group_file, 0o664)
        # The other member's own home, cache and runtime folders.
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        for folder, mode in ((home, 0o755), (runtime, 0o700)):
            os.mkdir(folder, mode)
            os.chown(folder, NOBODY, NOGROUP)
        read_only = self.old_file("read-only.pdf")
        os.chmod(read_only, 0o444)
        linked = self.old_file(link=True)

        member_env = {"HOME": home, "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_RUNTIME_DIR": runtime,
                      # The desktop's buses are root's; this user reaches none.
                      "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        member = Session(self, self.desk, member_env, prefix=as_user(NOBODY, NOGROUP, [USERS]), accessible=False)
        before = os.stat(group_file)
        member.save_as(group_file)
        member.saved_without_a_word(group_file)
        after = os.stat(group_file)
        self.assertEqual((after.st_uid, after.st_gid, stat.S_IMODE(after.st_mode)), (OWNER, USERS, 0o664))
        self.assertEqual(after.st_ino, before.st_ino)
        self.assertEqual(os.listdir(shared), ["routine.pdf"])
        self.assertEqual(os.listdir(os.path.join(home, ".cache", "tsgxroutine", "backups")), [])
        member.close()

        session = Session(self, self.desk, {"XDG_CACHE_HOME": self.cache})
        session.save_as(read_only)
        session.saved_without_a_word(read_only)
        self.assertEqual(stat.S_IMODE(os.stat(read_only).st_mode), 0o444)
        session.save_as(linked)
        session.saved_without_a_word(linked)
        other = os.path.join(self.folder, "same-routine.pdf")
        self.assertEqual(os.stat(other).st_ino, os.stat(linked).st_ino)
        self.assertEqual(os.stat(linked).st_nlink, 2)
        self.assertEqual(open(other, "rb").read(), open(linked, "rb").read())
        self.assertEqual(sorted(os.listdir(self.folder)), ["read-only.pdf", "routine.pdf", "same-routine.pdf"])
        self.assertEqual(self.backups(), [])
        session.close()


if __name__ == "__main__":
    main()
