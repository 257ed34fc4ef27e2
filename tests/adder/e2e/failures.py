"""The adding machine's clipboard owned by another program that takes it
back right after the adding machine writes (clipboard_thief.py, a small X
client of the test's own). Each Copy either shows the clipboard error box
(when the adding machine sees the text gone) or ends quietly with the
other program's text back on the clipboard; either way the window stays
as it was, and once the other program has gone Copy places the total."""

import os
import sys
import time
import unittest

from gravix_e2e import Desktop, accessible_nodes, main, wait_until

TITLE = "^Tazmer Sports Gravix$"
APP = "Tazmer Sports Gravix Adding Machine"
THIEF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clipboard_thief.py")
THIEFS_TEXT = "the other program's text"
COPY_BUTTON = (231 + 65, 96 + 10)
LIST_LEFT, LIST_TOP, ITEM_HEIGHT = 39, 32, 13


def check_mark_centre(position):
    return LIST_LEFT + 7, LIST_TOP + 1 + (position - 1) * ITEM_HEIGHT + 6


def labels(root):
    return [node.name for node in accessible_nodes(root) if node.getRoleName() == "label"]


class AdderClipboardFailures(unittest.TestCase):
    def test_clipboard_taken_back_after_each_copy(self):
        with Desktop() as desk:
            prog = desk.start("tsgxadd")
            win = desk.wait_window(TITLE)
            frame = win.frame_geometry()
            app = desk.accessible_app(APP)
            result = desk.wait_accessible(app, description="Tension in Pounds")
            for position in (3, 6):
                desk.click(win, *check_mark_centre(position))
            wait_until(lambda: result.name not in ("0", ""), "a total")
            total = result.name

            thief = desk.start(sys.executable, args=[THIEF, THIEFS_TEXT])
            wait_until(lambda: "owner" in thief.log_text(), "the other program on the clipboard",
                       detail=lambda: thief.log_tail())
            wait_until(lambda: desk.clipboard_text() == THIEFS_TEXT, "its text on the clipboard")

            outcomes = []
            for attempt in range(1, 4):
                desk.click(win, *COPY_BUTTON)
                wait_until(lambda: f"taken back {attempt}" in thief.log_text(),
                           f"the clipboard taken back after copy {attempt}", detail=lambda: thief.log_tail())
                try:
                    box = desk.wait_window("^Error$", timeout=2.0)
                except TimeoutError:
                    outcomes.append("quiet")
                else:
                    outcomes.append("error box")
                    wait_until(lambda: "Cannot open clipboard" in labels(app), "the clipboard error's text",
                               detail=lambda: f"the labels say {labels(app)}")
                    desk.activate(box)
                    desk.key("Return")
                    desk.wait_no_window("^Error$")
                # Nothing of the window changed, and the other program holds the clipboard.
                self.assertEqual(result.name, total)
                self.assertEqual(win.frame_geometry(), frame)
                self.assertEqual(desk.clipboard_text(), THIEFS_TEXT)
                self.assertTrue(prog.running())
            print(f"copies while the clipboard was taken back: {outcomes}", file=sys.stderr)

            # The other program gone, Copy places the total as it stands.
            thief.stop()
            desk.click(win, *COPY_BUTTON)
            wait_until(lambda: desk.clipboard_text() == total, "the total on the clipboard",
                       detail=lambda: f"it holds {desk.clipboard_text()!r}")
            time.sleep(0.5)  # room for a wrong error box to show up
            self.assertFalse(desk.find_windows("^Error$"))
            self.assertEqual(prog.close(win), 0)


if __name__ == "__main__":
    main()
