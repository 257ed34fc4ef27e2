"""The About box of the calculator, the adding machine and the routine
designer on a display with a window manager: opened with Alt+A, its frame
stands over the middle of the main window's frame; a screen reader hears its
texts and its two links; Tab reaches the links, Enter or Space opens their
addresses, Esc leaves the box open, and Enter on OK closes it."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_extras import BrowserStandIn, wait_focused  # noqa: E402
from gravix_e2e import Desktop, assert_centred_over, main  # noqa: E402

PROGRAMS = [  # program, main window title, accessible application, product line
    ("tsgxcalc", "^  Tazmer Sports$", "Tazmer Sports Gravix Calculator", "Tazmer Sports Gravix Calculator"),
    ("tsgxadd", "^Tazmer Sports Gravix$", "Tazmer Sports Gravix Adding Machine",
     "Tazmer Sports Gravix Adding Machine"),
    ("tsgxroutine", "^TSGX Routine Designer$", "Tazmer Sports Gravix", "Tazmer Sports Gravix Routine Designer"),
]
PALMHALL = "https://palmhall.example/"
MAKER = "https://tazmersports.example/"


class AboutBoxes(unittest.TestCase):
    def test_three_layouts(self):
        with Desktop() as desk:
            for program, title, app_name, product in PROGRAMS:
                with self.subTest(program=program):
                    browser = BrowserStandIn(desk)
                    prog = desk.start(program, extra_env=browser.env)
                    win = desk.wait_window(title)
                    app = desk.accessible_app(app_name)
                    desk.activate(win)
                    desk.key("alt+a")
                    box = desk.wait_window("^About$")
                    assert_centred_over(box, win)

                    desk.wait_accessible(app, name=product, role="label")
                    desk.wait_accessible(app, name="Version 2.2", role="label")
                    ok = desk.wait_accessible(app, name="OK", role="push button")
                    palmhall = desk.wait_accessible(app, name="Palmhall", role="link")
                    maker = desk.wait_accessible(app, name="Tazmer Sports", role="link")
                    self.assertEqual(palmhall.description, f"Opens {PALMHALL}")
                    wait_focused(ok, "OK")
                    desk.key("Tab")
                    wait_focused(palmhall, "the Palmhall link")
                    desk.key("Return")
                    browser.wait_opened([PALMHALL])
                    desk.key("Tab")
                    wait_focused(maker, "the maker's link")
                    desk.key("space")
                    browser.wait_opened([PALMHALL, MAKER])
                    desk.key("Escape")
                    desk.key("Tab")
                    wait_focused(ok, "OK, after Esc left the box open")
                    desk.key("Return")
                    desk.wait_no_window("^About$")
                    prog.close(win)


if __name__ == "__main__":
    main()
