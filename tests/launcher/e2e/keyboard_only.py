"""The real launcher with the keyboard alone, read as a screen reader reads
it: its five buttons named by their captions, Tab walking them, Enter and
Space each starting every focused tool once, Esc doing nothing, a tool
started by a screen reader's Press, and Enter or Space on Exit ending the
launcher."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "e2e"))

from desktop_extras import wait_focused  # noqa: E402
from gravix_e2e import Desktop, main, wait_until  # noqa: E402
from stand_in_tools import StandInTools  # noqa: E402

TITLE = "^Tazmer Sports Gravix$"
TOOLS = ["tsgxcalc", "tsgxadd", "tintgrid", "tsgxroutine"]
CAPTIONS = ["Three-spring Calculator", "Adding Machine", "Four-spring Color Table", "Routine Designer", "Exit"]


class LauncherByKeyboard(unittest.TestCase):
    def test_buttons_by_keyboard_and_screen_reader(self):
        work = tempfile.mkdtemp(prefix="launcher-keys-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        # The launcher's own folder holds the stand-ins.
        launcher = os.path.join(work, "tsgxlaunch")
        tools = StandInTools()
        self.addCleanup(tools.close)
        for tool in TOOLS:
            tools.add(work, tool)
        started = tools.started_names

        with Desktop() as desk:
            shutil.copy2(desk.program_path("tsgxlaunch"), launcher)
            prog = desk.start(launcher)
            win = desk.wait_window(TITLE)
            app = desk.accessible_app("Tazmer Sports Gravix")
            buttons = [desk.wait_accessible(app, name=caption, role="push button") for caption in CAPTIONS]
            desk.activate(win)
            wait_focused(buttons[0], "the first tool's button")

            expected = []

            def expect(tool):
                expected.append(tool)
                wait_until(lambda: started() == expected, f"{expected} started",
                           detail=lambda: f"started: {started()}")

            desk.key("Return")
            expect("tsgxcalc")
            desk.key("Tab")
            wait_focused(buttons[1], "Adding Machine")
            desk.key("space")
            expect("tsgxadd")
            desk.key("Tab", "Tab")
            wait_focused(buttons[3], "Routine Designer")
            desk.key("KP_Enter")
            expect("tsgxroutine")
            desk.key("shift+Tab")
            wait_focused(buttons[2], "Four-spring Color Table")
            desk.key("Return")
            expect("tintgrid")

            # Each tool's button by the other key as well.
            desk.key("space")
            expect("tintgrid")
            desk.key("shift+Tab")
            wait_focused(buttons[1], "Adding Machine, again")
            desk.key("Return")
            expect("tsgxadd")
            desk.key("shift+Tab")
            wait_focused(buttons[0], "the first tool's button, again")
            desk.key("space")
            expect("tsgxcalc")
            desk.key("Tab", "Tab", "Tab")
            wait_focused(buttons[3], "Routine Designer, again")
            desk.key("space")
            expect("tsgxroutine")
            desk.key("shift+Tab")
            wait_focused(buttons[2], "Four-spring Color Table, again")

            # Esc starts nothing: the next start follows the last one directly.
            desk.key("Escape")
            desk.press(buttons[1])
            expect("tsgxadd")
            self.assertTrue(prog.running(), "Esc leaves the launcher open")

            desk.activate(win)
            desk.key("Tab", "Tab")
            wait_focused(buttons[4], "Exit")
            desk.key("Return")
            self.assertEqual(prog.wait_exit(timeout=10), 0)
            # Every start the launcher made is on record by now: none came late.
            self.assertEqual(started(), expected)

            # Space on Exit ends it too, in a run of its own.
            prog = desk.start(launcher)
            win = desk.wait_window(TITLE)
            desk.activate(win)
            app = desk.accessible_app("Tazmer Sports Gravix")
            exit_button = desk.wait_accessible(app, name="Exit", role="push button")
            desk.key("shift+Tab")
            wait_focused(exit_button, "Exit, from the first button backwards")
            desk.key("space")
            self.assertEqual(prog.wait_exit(timeout=10), 0)
            self.assertEqual(started(), expected, "Space on Exit starts no tool")


if __name__ == "__main__":
    main()
