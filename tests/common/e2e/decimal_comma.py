"""The adding machine and the colour table under de_DE.UTF-8, read as a
screen reader reads them: every number shows the decimal comma, the total on
the clipboard too. Buttons and bars are pressed through their accessible
actions."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_extras import wait_focused, wait_name  # noqa: E402
from german_locale import GermanLocale  # noqa: E402
from gravix_e2e import Desktop, find_accessible, main, wait_until  # noqa: E402

MEANINGS = ["first spring position", "second spring position", "third spring position",
            "fourth spring position", "inner grip tension in pounds", "outer grip tension in pounds"]


def panel_values(panel):
    return [find_accessible(panel, description=meaning).name for meaning in MEANINGS]


class DecimalComma(unittest.TestCase):
    def test_adding_machine_and_colour_table(self):
        with GermanLocale() as german, Desktop() as desk:
            adder = desk.start("tsgxadd", extra_env=german.env)
            win = desk.wait_window("^Tazmer Sports Gravix$")
            app = desk.accessible_app("Tazmer Sports Gravix Adding Machine")
            checks = desk.wait_accessible(app, name="Spring Position", role="list")
            result = desk.wait_accessible(app, description="Tension in Pounds")
            desk.activate(win)
            wait_focused(checks, "the check list")
            desk.key("space", "Down", "space", "Tab", "Down")
            wait_name(result, "24,738", "the outer total of positions 1 and 2")
            desk.wait_accessible(app, name="9,6005  15,1375  ", role="label")
            desk.press(desk.wait_accessible(app, name="Copy to Clipboard", role="push button"))
            wait_until(lambda: desk.clipboard_text() == "24,738", "the total with its comma on the clipboard",
                       detail=lambda: f"the clipboard holds {desk.clipboard_text()!r}")
            adder.close(win)

            desk.start("tintgrid", extra_env=german.env)
            grid = desk.wait_window("^Tazmer Sports Gravix Color Table$")
            table = desk.accessible_app("Tazmer Sports Gravix")
            middle = desk.wait_accessible(table, name="Clicked setting")
            right = desk.wait_accessible(table, name="Next setting")
            bar1 = desk.wait_accessible(table, name="Bar 1", role="push button")
            self.assertEqual(bar1.description, "Spring at 5; inner grip 55,865, outer grip 39,1055 pounds")
            desk.press(bar1)
            wait_until(lambda: panel_values(middle) == ["5", "", "", "", "55,865", "39,1055"],
                       "bar 1 in the middle panel", detail=lambda: f"it shows {panel_values(middle)}")
            self.assertEqual(panel_values(right), ["1", "4", "", "", "56,41", "39,487"])
            desk.activate(grid)
            desk.key("alt+x")
            desk.wait_no_window("^Tazmer Sports Gravix Color Table$")


if __name__ == "__main__":
    main()
