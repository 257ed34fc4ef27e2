"""The harness itself, on a bare X window of its own (probe_window.py) and one
of the suite's programs: a display with a window manager comes up, a window
is found by title and its pixels read back exactly, clicks land at the
client point asked for, text goes round the clipboard, a window that never
keeps still is reported, closing a window ends its program or says that it
did not, a failing test shows its programs' logs, and accessible objects are
found, pressed and clicked."""

import io
import os
import tempfile
import unittest

from gravix_e2e import (PROBE_WINDOW, Desktop, LogTailResult, ProgramDidNotExit, SanitizerReportOrHang, main,
                        wait_until)

PYTHON = "/usr/bin/python3"


def start_probe(desk, title, colour="#123456", size=(120, 80), ignore_close=False):
    args = [PROBE_WINDOW, title, str(size[0]), str(size[1]), colour] + (["--ignore-close"] if ignore_close else [])
    prog = desk.start(PYTHON, args=args)
    return prog, desk.wait_window(f"^{title}$")


class HarnessSelfTest(unittest.TestCase):
    def test_window_pixels_and_geometry(self):
        with Desktop(accessibility=False) as desk:
            _, win = start_probe(desk, "probe")
            x, y, w, h = win.geometry()
            self.assertEqual((w, h), (120, 80))
            left, right, top, bottom = desk.frame_extents(win)
            self.assertGreater(top, 0, "openbox gives the window a title bar")
            self.assertEqual(win.frame_geometry(), (x - left, y - top, w + left + right, h + top + bottom))
            shot = desk.wait_pixel(win, 60, 40, (0x12, 0x34, 0x56), "harness-selftest")
            self.assertEqual(shot.region_colors(x, y, w, h), {(0x12, 0x34, 0x56)})

    def test_clicks_land_at_the_client_point(self):
        with Desktop(accessibility=False) as desk:
            probe, win = start_probe(desk, "probe")
            desk.click(win, 30, 40)
            desk.click(win, 100, 5, button=3)
            wait_until(lambda: probe.log_text().splitlines() == ["press 1 30 40", "press 3 100 5"],
                       "the probe to see both clicks", detail=lambda: f"it saw {probe.log_text()!r}")

    def test_clipboard_round_trip(self):
        with Desktop(accessibility=False) as desk:
            self.assertEqual(desk.clipboard_text(), "", "a new display's clipboard is empty")
            for text in ("159.6945", "Gravix \u2713 twelve\npositions"):
                desk.set_clipboard_text(text)
                self.assertEqual(desk.clipboard_text(), text)

    def test_a_window_that_never_keeps_still_is_reported(self):
        class Restless:
            """A window the window manager keeps moving."""
            id = 1
            moves = 0

            def frame_geometry(self):
                self.moves += 1
                return (100 + self.moves % 2, 100, 120, 80)

        desk = Desktop()
        with self.assertRaisesRegex(TimeoutError, r"after 1 s waiting for window 1 to settle; its frame went \[\(10[01], "):
            desk.wait_settled(Restless(), timeout=1.0)
        Restless.frame_geometry = lambda self: (100, 100, 120, 80)
        desk.wait_settled(Restless(), timeout=1.0)

    def test_closing_the_window_ends_the_program(self):
        with Desktop(accessibility=False) as desk:
            probe, win = start_probe(desk, "probe")
            self.assertEqual(probe.close(win), 0)
            self.assertEqual(probe.log_text(), "closing\n")
            self.assertFalse(desk.find_windows("^probe$"))

            stubborn, win = start_probe(desk, "stubborn", ignore_close=True)
            with self.assertRaisesRegex(ProgramDidNotExit, "did not exit within 1 s .*SIGTERM"):
                stubborn.close(win, timeout=1.0)
            self.assertFalse(stubborn.running())
            self.assertIn("close ignored", stubborn.log_text())

    def test_a_failing_test_shows_the_logs_of_its_programs(self):
        class Failing(unittest.TestCase):
            def runTest(inner):
                with Desktop(window_manager=False, accessibility=False) as desk:
                    chatty = desk.start("/bin/sh", args=["-c", "echo first; echo last words >&2; exec sleep 60"])
                    wait_until(lambda: "last words" in chatty.log_text(), "the program's words")
                    inner.fail("on purpose")

        stream = io.StringIO()
        result = LogTailResult(unittest.runner._WritelnDecorator(stream), True, 1)
        Failing().run(result)
        self.assertEqual(len(result.failures), 1)
        report = result.failures[0][1]
        self.assertIn("on purpose", report)
        self.assertRegex(report, r"last lines of .*01-sh\.log \(sh, pid \d+, exit code -15\) ---\n"
                                 r"first\nlast words")

    def test_accessible_objects_found_pressed_and_clicked(self):
        # A program of the suite, since only a real toolkit offers an accessibility tree.
        with Desktop() as desk:
            calc = desk.start("tsgxcalc")
            win = desk.wait_window("^  Tazmer Sports$")
            app = desk.accessible_app("Tazmer Sports Gravix Calculator")
            tension = desk.wait_accessible(app, name="45", role="label")
            self.assertEqual(tension.description, "Click here to enter a value.")
            self.assertEqual(desk.wait_accessible(app, description="Click here to enter a value.").name, "45")
            with self.assertRaisesRegex(TimeoutError, "name 'no such thing', role 'label'"):
                desk.wait_accessible(app, name="no such thing", role="label", timeout=0.5)

            import pyatspi  # joined to this desktop's bus by accessible_app
            outer = desk.wait_accessible(app, name="Outer", role="radio button")
            self.assertFalse(outer.getState().contains(pyatspi.STATE_CHECKED))
            desk.press(outer, "toggle")
            wait_until(lambda: outer.getState().contains(pyatspi.STATE_CHECKED), "Outer grip checked")

            # A press that opens a modal dialog is answered only once the dialog closes.
            desk.press(desk.wait_accessible(app, name="Percentages", role="push button"))
            desk.wait_window("^Percentages$")
            desk.key("Return")
            desk.wait_no_window("^Percentages$")

            desk.click_accessible(desk.wait_accessible(app, name="Conversion", role="push button"))
            desk.wait_window("^Conversion$")
            desk.key("Return")
            desk.wait_no_window("^Conversion$")

            with self.assertRaisesRegex(LookupError, "offers no 'Press' action"):
                desk.press(desk.wait_accessible(app, name="Settings by tension", role="slider"))
            self.assertEqual(calc.close(win), 0)


    def test_teardown_closes_by_window_and_reports_sanitizers(self):
        # Stand-ins named like programs of the suite: a bare window that says
        # what a sanitizer says, one that exits cleanly, one that never exits.
        with tempfile.TemporaryDirectory() as folder:
            def stand_in(name, words, ignore_close=False):
                path = os.path.join(folder, name)
                with open(path, "w") as f:
                    f.write(f"#!/bin/sh\necho '{words}' >&2\nexec {PYTHON} {PROBE_WINDOW} {name} 90 60 '#203040'"
                            + (" --ignore-close" if ignore_close else "") + "\n")
                os.chmod(path, 0o755)
                return path

            with self.assertRaises(SanitizerReportOrHang) as caught:
                with Desktop(accessibility=False) as desk:
                    leaky = desk.start(stand_in("tsgxadd", "==1==ERROR: LeakSanitizer: detected memory leaks"))
                    clean = desk.start(stand_in("tsgxcalc", "all is well"))
                    desk.wait_window("^tsgxadd$")
                    desk.wait_window("^tsgxcalc$")
            report = str(caught.exception)
            self.assertRegex(report, r"tsgxadd \(pid \d+\) printed a sanitizer report in .*tsgxadd\.log:\n"
                                     r"==1==ERROR: LeakSanitizer: detected memory leaks")
            self.assertNotIn("tsgxcalc", report)
            # Both ended by the closing of their windows, not by a signal.
            self.assertEqual((leaky.returncode, clean.returncode), (0, 0))
            self.assertEqual(clean.log_text(), "all is well\nclosing\n")

            with self.assertRaisesRegex(SanitizerReportOrHang, r"tsgxroutine \(pid \d+\) did not exit when its "
                                                               r"windows were closed; it was ended with SIGTERM"):
                with Desktop(accessibility=False) as desk:
                    desk.close_timeout = 2.0
                    desk.start(stand_in("tsgxroutine", "stubborn", ignore_close=True))
                    desk.wait_window("^tsgxroutine$")


if __name__ == "__main__":
    main()
