"""Every dialog and message box the programs open, on a display with a window
manager, names the window it belongs to in WM_TRANSIENT_FOR, so the window
manager keeps it above its owner and never lets the owner be raised over a
modal box that waits for the user."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gravix_e2e import Desktop, main  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "routine", "e2e"))
from preview_page import SAVE_BUTTON, cancel_button  # noqa: E402

CALCULATOR = "^  Tazmer Sports$"
ADDING_MACHINE = "^Tazmer Sports Gravix$"
ROUTINE_DESIGNER = "^TSGX Routine Designer$"
PREVIEW_TITLE = "Tazmer Sports Gravix"
# The calculator's picture buttons at 8, 36, 64 and 92 on row 229, each 22 x 22.
DATE_TIME_BUTTON = (47, 240)
PERCENT_BUTTON = (75, 240)
CONVERT_BUTTON = (103, 240)


class DialogOwners(unittest.TestCase):
    def assert_owned(self, desk, dialog, owner, what):
        self.assertEqual(desk.transient_for(dialog), owner.id,
                         f"{what} (window {dialog.id:#x}) is not transient for its owner {owner.id:#x}")

    def open_and_check(self, desk, owner, open_it, title, what, close_keys=("Return",)):
        desk.activate(owner)
        open_it()
        dialog = desk.wait_window(title)
        self.assert_owned(desk, dialog, owner, what)
        for key in close_keys:
            desk.key(key)
        desk.wait_no_window(title)

    def test_each_programs_dialogs(self):
        with Desktop() as desk:
            with self.subTest(program="tsgxcalc"):
                prog = desk.start("tsgxcalc")
                win = desk.wait_window(CALCULATOR)
                self.open_and_check(desk, win, lambda: desk.key("alt+a"), "^About$", "the About box")
                self.open_and_check(desk, win, lambda: desk.click(win, *PERCENT_BUTTON), "^Percentages$",
                                    "the Percentages dialog")
                self.open_and_check(desk, win, lambda: desk.click(win, *CONVERT_BUTTON), "^Conversion$",
                                    "the Conversion dialog")
                self.open_and_check(desk, win, lambda: desk.click(win, *DATE_TIME_BUTTON), "^Information$",
                                    "the Information box")
                prog.close(win)

            with self.subTest(program="tsgxadd"):
                prog = desk.start("tsgxadd")
                win = desk.wait_window(ADDING_MACHINE)
                self.open_and_check(desk, win, lambda: desk.key("alt+a"), "^About$", "the About box")
                prog.close(win)

            with self.subTest(program="tsgxroutine"):
                prog = desk.start("tsgxroutine")
                win = desk.wait_window(ROUTINE_DESIGNER)
                self.open_and_check(desk, win, lambda: desk.key("alt+a"), "^About$", "the About box")
                # Training Cycle opens the preview over the main window, the
                # preview's Save as PDF its file dialog over the preview.
                app = desk.accessible_app(PREVIEW_TITLE)  # the application name is its title
                desk.click_accessible(desk.wait_accessible(app, name="Training Cycle", role="push button"))
                preview = desk.wait_window(f"^{PREVIEW_TITLE}$")
                self.assert_owned(desk, preview, win, "the preview")
                desk.click(preview, *SAVE_BUTTON)
                save = desk.wait_window("^Save as PDF$")
                self.assert_owned(desk, save, preview, "the Save as PDF dialog")
                desk.activate(save)
                desk.key("Escape")
                desk.wait_no_window("^Save as PDF$")
                desk.click(preview, *cancel_button(preview))
                desk.wait_no_window(f"^{PREVIEW_TITLE}$")
                prog.close(win)


if __name__ == "__main__":
    main()
