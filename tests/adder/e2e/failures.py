"""The adding machine beside another program that wants the clipboard
(clipboard_thief.py, a small X client of the test's own), which takes it
back after each Copy. Copy reports "Cannot open clipboard" only when its
text does not get onto the clipboard; a copy that got there and was then
replaced by the other program worked, and the adding machine shows nothing
and changes nothing. (A clipboard that refuses the text is the window
test's case: on X11 no other program can hold the clipboard shut.) Once
the other program has gone, Copy places the total as before."""

import os
import sys
import unittest

from gravix_e2e import Desktop, main, wait_until
from keeper_watch import KeeperWatch

TITLE = "^Tazmer Sports Gravix$"
APP = "Tazmer Sports Gravix Adding Machine"
THIEF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clipboard_thief.py")
THIEFS_TEXT = "the other program's text"
COPY_BUTTON = (231 + 65, 96 + 10)
LIST_LEFT, LIST_TOP, ITEM_HEIGHT = 39, 32, 13


def check_mark_centre(position):
    return LIST_LEFT + 7, LIST_TOP + 1 + (position - 1) * ITEM_HEIGHT + 6


class AdderClipboardFailures(unittest.TestCase):
    def assert_no_error_box(self, desk, win, result, total):
        """No error box is up: the window takes a tick and its untick (a
        modal box would hold both off, and nothing closes one here), and
        no window of that title shows."""
        desk.click(win, *check_mark_centre(9))
        wait_until(lambda: result.name not in (total, ""), "the window taking a tick",
                   detail=lambda: f"the visible windows are {desk.window_titles()}")
        desk.click(win, *check_mark_centre(9))
        wait_until(lambda: result.name == total, "the window taking the untick")
        self.assertFalse(desk.find_windows("^Error$"))

    def test_clipboard_taken_back_after_each_copy(self):
        # Copied totals outlive the program in a keeper: awaited, not left behind.
        with KeeperWatch(), Desktop() as desk:
            prog = desk.start("tsgxadd")
            win = desk.wait_window(TITLE)
            frame = win.frame_geometry()
            app = desk.accessible_app(APP)
            result = desk.wait_accessible(app, description="Tension in Pounds")
            for position in (3, 6):
                desk.click(win, *check_mark_centre(position))
            wait_until(lambda: result.name not in ("0", ""), "a total")
            total = result.name

            trigger = os.path.join(desk.runtime_dir, "take-back")
            thief = desk.start(sys.executable, args=[THIEF, THIEFS_TEXT, trigger])
            wait_until(lambda: "owner" in thief.log_text(), "the other program on the clipboard",
                       detail=lambda: thief.log_tail())
            wait_until(lambda: desk.clipboard_text() == THIEFS_TEXT, "its text on the clipboard")

            for attempt in range(1, 3):
                desk.click(win, *COPY_BUTTON)
                # The other program lost the clipboard: the copy took it.
                wait_until(lambda: f"lost {attempt}" in thief.log_text(),
                           f"the clipboard taken by copy {attempt}", detail=lambda: thief.log_tail())
                wait_until(lambda: desk.clipboard_text() == total, "the total on the clipboard",
                           detail=lambda: f"it holds {desk.clipboard_text()!r}")
                self.assert_no_error_box(desk, win, result, total)

                # Taken back: the adding machine lets it go and says nothing.
                open(trigger, "w").close()
                wait_until(lambda: f"taken back {attempt}" in thief.log_text(),
                           f"the clipboard taken back after copy {attempt}", detail=lambda: thief.log_tail())
                wait_until(lambda: desk.clipboard_text() == THIEFS_TEXT, "the other program's text back")
                self.assert_no_error_box(desk, win, result, total)
                self.assertEqual(win.frame_geometry(), frame)
                self.assertTrue(prog.running())

            # The other program gone, Copy places the total as it stands.
            thief.stop()
            desk.click(win, *COPY_BUTTON)
            wait_until(lambda: desk.clipboard_text() == total, "the total on the clipboard",
                       detail=lambda: f"it holds {desk.clipboard_text()!r}")
            self.assert_no_error_box(desk, win, result, total)
            self.assertEqual(prog.close(win), 0)


if __name__ == "__main__":
    main()
