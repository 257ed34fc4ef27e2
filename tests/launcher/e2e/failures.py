"""The launcher with a tool missing, or present but not executable: the
button starts nothing and says nothing (no window opens), the launcher
stands as it was, and the other buttons still start their tools. The
launcher is a copy in a folder of its own, whose siblings are the test's
stand-ins, with a search path that holds no tool."""

import os
import shutil
import tempfile
import unittest

from gravix_e2e import Desktop, main, wait_until
from stand_in_tools import StandInTools

TITLE = "^Tazmer Sports Gravix$"
# Button centres in the client area: calculator, adding machine, colour table, routine.
BUTTONS = {"tsgxcalc": (80, 20), "tsgxadd": (80, 51), "tintgrid": (80, 82), "tsgxroutine": (80, 113)}


class LauncherToolFailures(unittest.TestCase):
    def test_missing_and_unexecutable_tools(self):
        with Desktop(accessibility=False) as desk, tempfile.TemporaryDirectory() as work:
            own, empty = os.path.join(work, "own"), os.path.join(work, "empty")
            os.mkdir(own)
            os.mkdir(empty)
            launcher = os.path.join(own, "tsgxlaunch")
            shutil.copy2(desk.program_path("tsgxlaunch"), launcher)
            tools = StandInTools()
            self.addCleanup(tools.close)
            tools.add(own, "tsgxcalc", 0o644)     # present, not executable by anyone
            tools.add(own, "tsgxadd")
            tools.add(own, "tsgxroutine")
            # tintgrid: missing altogether.
            started = tools.started_names

            prog = desk.start(launcher, cwd=empty, extra_env={"PATH": empty})
            win = desk.wait_window(TITLE)
            frame = win.frame_geometry()
            windows_before = sorted(w.id for w in desk.find_windows("."))

            for name in ("tsgxcalc", "tintgrid"):
                with self.subTest(name):
                    desk.click(win, *BUTTONS[name])
                    # The next button's start comes right after whatever the
                    # first click did: a start of it, or a message box that
                    # would hold the next click off, would show first.
                    desk.click(win, *BUTTONS["tsgxadd"])
                    wait_until(lambda: "tsgxadd" in started(), "the next button's start",
                               detail=lambda: f"started: {started()}")
                    self.assertEqual(started(), ["tsgxadd"])
                    self.assertTrue(prog.running())
                    self.assertEqual(win.frame_geometry(), frame)
                    self.assertEqual(sorted(w.id for w in desk.find_windows(".")), windows_before,
                                     f"no window opens: the visible windows are {desk.window_titles()}")
                    tools.forget()

            # The tools that are there still start, in the order pressed.
            for name in ("tsgxroutine", "tsgxadd"):
                desk.click(win, *BUTTONS[name])
            wait_until(lambda: started() == ["tsgxroutine", "tsgxadd"], "both starts",
                       detail=lambda: f"the record holds {started()}")
            self.assertEqual(prog.close(win), 0)


if __name__ == "__main__":
    main()
