"""Saving the routine's page as PDF where it cannot be written, through the
real save dialog: to a full disk (a small tmpfs in a private mount
namespace, filled up) and into a folder without write permission (the
program runs without the capabilities that let root ignore it). Each
failure shows the default error box naming the file; afterwards the
caption and the cursor are as before, an existing file is byte for byte
what it was, nothing is left behind, and the preview still saves. A
writable file in a folder without write permission is replaced in place."""

import os
import subprocess
import tempfile
import unittest

from gravix_e2e import Desktop, accessible_nodes, main, wait_until
from preview_page import SAVE_BUTTON, cancel_button, page_centre, page_shown
from x_cursor import cursor_image

APP_TITLE = "Tazmer Sports Gravix"
MAIN_TITLE = "^TSGX Routine Designer$"
WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "in_private_mount.sh")
OLD_BYTES = b"%PDF-1.4 an earlier routine, which a failed save must leave alone\n" * 50


class RoutineSaveFailures(unittest.TestCase):
    def test_full_disk_and_unwritable_folders(self):
        with Desktop() as desk, tempfile.TemporaryDirectory() as work:
            full = os.path.join(work, "full")          # the tmpfs, filled up
            locked = os.path.join(work, "locked")      # no write permission, a read-only file
            kept = os.path.join(work, "kept")          # no write permission, a writable file
            open_folder = os.path.join(work, "open")
            for folder in (full, locked, kept, open_folder):
                os.mkdir(folder)
            for folder, mode in ((locked, 0o444), (kept, 0o644)):
                path = os.path.join(folder, "routine.pdf")
                with open(path, "wb") as f:
                    f.write(OLD_BYTES)
                os.chmod(path, mode)
                os.chmod(folder, 0o555)
            setup = ('printf "%s" "$OLD" > "$1/routine.pdf" && '
                     '{ dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true; }')

            prog = desk.start(WRAPPER, args=[full, "512k", setup, desk.program_path("tsgxroutine")],
                              # Backups of in-place saves go to the user's cache folder: the test's own.
                              extra_env={"OLD": OLD_BYTES.decode(), "XDG_CACHE_HOME": os.path.join(work, "cache")})
            main_win = desk.wait_window(MAIN_TITLE)
            app = desk.accessible_app(APP_TITLE)
            desk.click_accessible(desk.wait_accessible(app, name="Training Cycle", role="push button"))
            preview = desk.wait_window(f"^{APP_TITLE}$")
            wait_until(lambda: page_shown(desk, preview, "routine-save-failures"), "the page in the preview")

            def inside(*command):
                """A command in the program's own mount namespace, where the tmpfs is, under the
                program's root: entering a mount namespace alone starts at its root, not a chroot's."""
                return subprocess.run(["nsenter", "--target", str(prog.pid), "--mount", "--root", "--", *command],
                                      check=True, stdout=subprocess.PIPE, timeout=30).stdout

            self.assertIn(b"100%", inside("df", full), "the disk is full")
            page_point = page_centre(preview)
            desk.mouse_move(*page_point)
            idle_cursor = cursor_image(desk.display)

            def save_as(path):
                desk.click(preview, *SAVE_BUTTON)
                dialog = desk.wait_window("^Save as PDF$")
                desk.activate(dialog)
                desk.key("ctrl+a")
                desk.type_text(path)
                desk.key("Return")
                desk.wait_no_window("^Save as PDF$")

            def error_boxes():
                return [w for w in desk.find_windows(f"^{APP_TITLE}$") if w.id != preview.id]

            failing = [
                ("full disk, existing file", os.path.join(full, "routine.pdf"), True),
                ("full disk, new file", os.path.join(full, "new.pdf"), True),
                ("folder without write permission, new file", os.path.join(locked, "new.pdf"), False),
                ("folder without write permission, read-only file", os.path.join(locked, "routine.pdf"), False),
            ]
            for name, path, on_tmpfs in failing:
                with self.subTest(name):
                    folder = os.path.dirname(path)
                    listing = lambda: inside("ls", "-A", folder) if on_tmpfs else sorted(os.listdir(folder))
                    content = lambda: inside("cat", path) if on_tmpfs else open(path, "rb").read()
                    existed = os.path.basename(path) == "routine.pdf"
                    before = listing()
                    save_as(path)
                    boxes = wait_until(error_boxes, f"the error box for {path}",
                                       detail=lambda: f"the windows are {desk.window_titles()}")
                    wait_until(lambda: self.label_with(app, path), f"a message naming {path}")
                    desk.activate(boxes[0])
                    desk.key("Return")
                    wait_until(lambda: not error_boxes(), "the error box to close")

                    self.assertEqual(preview.title(), APP_TITLE, "the caption is restored")
                    desk.mouse_move(*page_point)
                    wait_until(lambda: cursor_image(desk.display) == idle_cursor, "the cursor of before")
                    self.assertEqual(listing(), before, "nothing is left behind")
                    if existed:
                        self.assertEqual(content(), OLD_BYTES, "the existing file is untouched")

            with self.subTest("folder without write permission, writable file"):
                path = os.path.join(kept, "routine.pdf")
                save_as(path)
                try:
                    wait_until(lambda: open(path, "rb").read() != OLD_BYTES, "the file replaced in place",
                               detail=lambda: f"the windows are {desk.window_titles()}")
                    self.assertEqual(open(path, "rb").read(5), b"%PDF-")
                    self.assertFalse(error_boxes())
                    self.assertIn("Week : ", subprocess.run(["pdftotext", path, "-"], check=True,
                                                            stdout=subprocess.PIPE, text=True).stdout)
                    self.assertEqual(sorted(os.listdir(kept)), ["routine.pdf"])
                finally:
                    for box in error_boxes():
                        desk.activate(box)
                        desk.key("Return")
                    wait_until(lambda: not error_boxes(), "no error box")

            # The preview still saves where it can.
            path = os.path.join(open_folder, "saved.pdf")
            save_as(path)
            wait_until(lambda: os.path.exists(path) and open(path, "rb").read(5) == b"%PDF-", "the saved PDF")
            wait_until(lambda: preview.title() == APP_TITLE, "the caption after saving")
            self.assertFalse(error_boxes())

            desk.click(preview, *cancel_button(preview))
            desk.wait_no_window(f"^{APP_TITLE}$")
            self.assertEqual(prog.close(main_win), 0)
            self.assertNotIn(full, open("/proc/mounts").read(), "the tmpfs went with the program")

    @staticmethod
    def label_with(root, words):
        return next((node.name for node in accessible_nodes(root)
                     if node.getRoleName() == "label" and words in (node.name or "")), None)


if __name__ == "__main__":
    main()
