"""The copied total outlives the adding machine: ticks by the mouse, Copy
to Clipboard, Exit, and another program pastes the total afterwards. On a
bare window manager (openbox, no clipboard manager) a keeper process holds
it and ends once another program takes the clipboard; where a clipboard
manager runs (a small one of the test's own, clipboard_manager.py) the
manager takes it over and no keeper starts; where another program copied
after the total, nothing of the adding machine stays."""

import os
import subprocess
import sys
import unittest

from gravix_e2e import Desktop, main, wait_until
from keeper_watch import KeeperWatch

TITLE = "^Tazmer Sports Gravix$"
MANAGER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clipboard_manager.py")
COPY_BUTTON = (231 + 65, 96 + 10)
EXIT_BUTTON = (300 + 30, 194 + 10)
OUTER_GRIP = (125 + 30, 102 + 1 + 16 + 8)
LIST_LEFT, LIST_TOP, ITEM_HEIGHT = 39, 32, 13
TOTAL = "159.6945"  # positions 3, 6 and 9 on the outer grip


def check_mark_centre(position):
    return LIST_LEFT + 7, LIST_TOP + 1 + (position - 1) * ITEM_HEIGHT + 6


class AdderClipboardAfterExit(unittest.TestCase):
    def copy_total(self, desk):
        """Starts the adding machine, ticks 3, 6 and 9 on the outer grip and
        copies the total by a click; returns the program and its window."""
        prog = desk.start("tsgxadd")
        win = desk.wait_window(TITLE)
        for position in (3, 6, 9):
            desk.click(win, *check_mark_centre(position))
        desk.click(win, *OUTER_GRIP)
        # The clicks are taken in order: Copy places the total they made.
        desk.click(win, *COPY_BUTTON)
        wait_until(lambda: desk.clipboard_text() == TOTAL, "the outer total of 3, 6 and 9 on the clipboard",
                   detail=lambda: f"it holds {desk.clipboard_text()!r}")
        return prog, win

    def exit_by_button(self, desk, prog, win):
        desk.click(win, *EXIT_BUTTON)
        self.assertEqual(prog.wait_exit(timeout=15), 0)

    def test_keeper_holds_the_total_until_another_program_copies(self):
        with KeeperWatch() as keepers, Desktop(accessibility=False) as desk:
            prog, win = self.copy_total(desk)
            self.exit_by_button(desk, prog, win)

            # The program exits once the keeper holds the text: no moment
            # without it, so no waiting here.
            self.assertEqual(desk.clipboard_text(), TOTAL)
            self.assertEqual(desk.clipboard_text(), TOTAL, "a second paste")
            running = keepers.running()
            self.assertEqual(len(running), 1, f"one keeper; the program's processes are {keepers.leftovers()}")
            keeper = running[0]
            self.assertNotIn(TOTAL, " ".join(keepers.arguments(keeper)), "the text is not on the command line")

            # Another program copies (echo x | xclip -selection clipboard,
            # kept in the foreground so the desktop ends it): the keeper ends.
            xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=desk.env,
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            desk.add_process(xclip)
            xclip.stdin.write(b"x")
            xclip.stdin.close()
            self.assertEqual(keepers.wait_ended(keeper), 0)
            self.assertEqual(keepers.leftovers(), [], "nothing of the adding machine is left")
            self.assertEqual(desk.clipboard_text(), "x")

    def test_clipboard_manager_takes_the_total(self):
        with KeeperWatch() as keepers, Desktop(accessibility=False) as desk:
            manager = desk.start(sys.executable, args=[MANAGER])
            wait_until(lambda: "manager" in manager.log_text(), "the clipboard manager running",
                       detail=lambda: manager.log_tail())
            prog, win = self.copy_total(desk)
            self.exit_by_button(desk, prog, win)

            # The program handed the text over as it exited.
            self.assertIn(f"saved {TOTAL}", manager.log_text().splitlines())
            self.assertEqual(desk.clipboard_text(), TOTAL)
            self.assertEqual(keepers.leftovers(), [], "no keeper where a manager runs")
            self.assertNotIn("Unable to receive an event from the clipboard manager", prog.log_text())

    def test_nothing_kept_when_another_program_copied_since(self):
        with KeeperWatch() as keepers, Desktop(accessibility=False) as desk:
            prog, win = self.copy_total(desk)
            desk.set_clipboard_text("copied elsewhere")
            self.exit_by_button(desk, prog, win)

            self.assertEqual(keepers.leftovers(), [], "no keeper for a clipboard that is not ours")
            self.assertEqual(desk.clipboard_text(), "copied elsewhere")


if __name__ == "__main__":
    main()
