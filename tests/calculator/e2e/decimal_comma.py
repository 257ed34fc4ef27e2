"""The real calculator in a decimal-comma locale (de_DE.UTF-8, made for the
test with localedef in a folder of its own): every number it shows has the
comma, and every number it reads takes it. Buttons are pressed through the
accessibility tree, as a screen reader's user presses them, and the results
are read there too."""

import os
import re
import subprocess
import unittest

from calculator_reader import CalculatorReader
from german_locale import GermanLocale
from gravix_e2e import Desktop, accessible_nodes, accessible_text, main, wait_until

APP = "Tazmer Sports Gravix Calculator"
FIXED_4 = re.compile(r"^\d+,\d{4}$")


class CalculatorDecimalComma(unittest.TestCase):
    def setUp(self):
        self.german = GermanLocale().__enter__()
        self.addCleanup(self.german.__exit__, None, None, None)

    def press_and_read_dialog(self, desk, app, button, title, read):
        """Presses a picture button through AT-SPI, reads its dialog, closes it with Enter."""
        desk.press(desk.wait_accessible(app, name=button, role="push button"))
        desk.wait_window(f"^{title}$")
        dialog = desk.wait_accessible(app, name=title, role="dialog")
        result = read(dialog)
        desk.key("Return")
        desk.wait_no_window(f"^{title}$")
        return result

    def test_numbers_shown_and_read_with_the_comma(self):
        with Desktop() as desk:
            desk.start("tsgxcalc", extra_env=self.german.env)
            win = desk.wait_window("^  Tazmer Sports$")
            desk.activate(win)
            app = desk.accessible_app(APP)
            calc = CalculatorReader(desk, app, win)
            calc.wait_shown("45", "1-3", "1")
            desk.key("End")
            calc.wait_shown("345,12", "10-12", "55")

            # The tool dialogs: 345,12 rounds to a base of 345.
            lines = self.press_and_read_dialog(
                desk, app, "Percentages", "Percentages",
                lambda d: accessible_text(desk.wait_accessible(d, name="Percentages", role="text")).split("\n"))
            self.assertEqual(lines[0], "40 percent : 138")
            self.assertEqual(lines[7], "110 percent : 379,5")
            values = self.press_and_read_dialog(
                desk, app, "Conversion", "Conversion",
                lambda d: [desk.wait_accessible(d, description=u).name
                           for u in ("Pounds", "Slugs", "Kilograms", "Newtons")])
            self.assertEqual(values[0], "345,1200")
            for value in values:
                self.assertRegex(value, FIXED_4)

            # The list shows the comma too.
            desk.key("alt+e")
            calc.wait_edit("345")
            desk.key("alt+s")
            items = calc.list_items()
            self.assertEqual(items[:3], ["45", "56,41", "64,32"])
            self.assertFalse([i for i in items if "." in i], items)
            # A range button pressed by its Toggle action, as a screen reader does.
            desk.press(desk.wait_accessible(app, name="List range 3"), "toggle")
            wait_until(lambda: calc.list_items()[:1] == ["157,35"], "range 3 in the list",
                       detail=lambda: f"it starts {calc.list_items()[:2]}")
            self.assertEqual(calc.list_items()[-1], "228,41")
            desk.press(desk.wait_accessible(app, name="List range 1"), "toggle")
            wait_until(lambda: len(calc.list_items()) == 55, "range 1 in the list again")

            # A tension pasted with the comma is read: the conversion of 4,5,
            # and Find Settings (pressed through AT-SPI) finds 45 for it,
            # where an unreadable text would have counted as 190,1.
            desk.set_clipboard_text("4,5")
            desk.key("End", "BackSpace", "BackSpace", "BackSpace", "shift+Insert")
            calc.wait_edit("4,5")
            pounds = self.press_and_read_dialog(desk, app, "Conversion", "Conversion",
                                                lambda d: desk.wait_accessible(d, description="Pounds").name)
            self.assertEqual(pounds, "4,5000")
            desk.press(desk.wait_accessible(app, name="Find Settings", role="push button"))
            calc.wait_shown("45", "1-3", "1")

            # A shown tension with the comma is carried over when the slider
            # is taken up: 45,024 (2 springs, outer) reaches 55,865 with one
            # spring, inner; read as no number it would have given 197,125.
            desk.activate(win)
            desk.key("Tab", "Tab", "Down", "Tab")   # grip Outer, then round to the list
            calc.wait_focused("Tension list", "list")
            desk.key("shift+Tab")
            calc.wait_focused("Outer", "radio button")
            desk.key("shift+Tab")
            calc.wait_focused("2", "radio button")
            desk.key("shift+Tab")
            calc.wait_focused("Settings by tension", "slider")
            calc.wait_shown("45,024", "2-4", "3")
            desk.key("Tab", "Up", "Tab", "Up")  # 1 spring, inner grip
            calc.wait_checked("1")
            calc.wait_checked("Inner")
            desk.key("Tab", "Tab")  # through the list, round to the slider
            calc.wait_focused("Settings by tension", "slider")
            calc.wait_shown("55,865", "5", "5")

            # Dates in the user's own format too.
            self.check_date_in_the_users_own_format(desk, app)


    def check_date_in_the_users_own_format(self, desk, app):
        """The date reads as `date +%x` prints it in the same locale: the
        year in full, where the toolkit's short German format has two
        digits; the time as hours, minutes and seconds."""
        def date_now():
            env = dict(os.environ, **self.german.env)
            return subprocess.run(["date", "+%x"], env=env, check=True, capture_output=True,
                                  text=True).stdout.strip()

        before = date_now()
        desk.press(desk.wait_accessible(app, name="Date and Time", role="push button"))
        desk.wait_window("^Information$")
        box = desk.wait_accessible(app, name="Information", role="alert")
        text = wait_until(lambda: next((n.name for n in accessible_nodes(box)
                                        if n.getRoleName() == "label" and "\n" in n.name), None),
                          "the date and time in the box")
        after = date_now()
        date, time = text.split("\n")
        self.assertIn(date, (before, after))
        self.assertRegex(date, r"^\d{2}\.\d{2}\.\d{4}$")
        self.assertRegex(time, r"^\d{2}:\d{2}:\d{2}$")
        desk.key("Return")
        desk.wait_no_window("^Information$")


if __name__ == "__main__":
    main()
