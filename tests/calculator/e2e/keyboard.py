"""The real calculator driven by the keyboard alone: every control and every
command reached with Tab, the arrows, the accelerators, Enter and F1, each
result read as a screen reader reads it, through the accessibility tree."""

import unittest

import pyatspi

from calculator_reader import CalculatorReader
from gravix_e2e import Desktop, accessible_text, main, wait_until

APP = "Tazmer Sports Gravix Calculator"


class CalculatorKeyboardOnly(unittest.TestCase):
    def test_every_control_and_command_by_keyboard(self):
        with Desktop() as desk:
            desk.start("tsgxcalc")
            win = desk.wait_window("^  Tazmer Sports$")
            desk.activate(win)
            app = desk.accessible_app(APP)
            calc = CalculatorReader(desk, app, win)
            calc.wait_shown("45", "1-3", "1")

            # The slider has the focus: arrows, Home/End, Page keys, page sizes.
            desk.key("Right")
            calc.wait_shown("56.41", "1-4", "2")
            desk.key("End")
            calc.wait_shown("345.12", "10-12", "55")
            desk.key("Home", "Prior")
            calc.wait_shown("64.32", "2-4", "3")
            desk.key("ctrl+5", "Prior")
            calc.wait_shown("92.41", "2-6", "8")  # a page of 5 from entry 3

            # Each radio group is one stop; the arrows choose in it. Tab round
            # to the slider takes the choice up: 3 springs, Outer grip.
            desk.key("Tab")
            calc.wait_focused("2", "radio button")
            desk.key("Down")
            calc.wait_checked("3")
            desk.key("Tab")
            calc.wait_focused("Inner", "radio button")
            desk.key("Down")
            calc.wait_checked("Outer")
            desk.key("Tab")
            calc.wait_focused("Settings by tension", "slider")
            calc.wait_shown("92.7185", "1-3-7", "4")  # the first of 3 springs, outer, to reach 92.41

            # Back the other way: Inner and 2 springs again.
            desk.key("shift+Tab", "Up")
            calc.wait_checked("Inner")
            desk.key("shift+Tab", "Up", "shift+Tab")
            calc.wait_checked("2")
            calc.wait_focused("Settings by tension", "slider")
            calc.wait_shown("101.17", "1-7", "9")

            # Alt+E enters a value; the edit takes the editing keys and digits.
            desk.key("alt+e")
            wait_until(lambda: win.geometry()[2:] == (225, 259), "the entry size",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            calc.wait_edit("101")
            desk.key("End", "BackSpace")
            calc.wait_edit("10")
            desk.key("Home", "Delete")
            calc.wait_edit("0")
            desk.type_text("2x0-0")
            calc.wait_edit("200")
            desk.key("Tab")
            calc.wait_focused("Find Settings", "push button")
            desk.key("shift+Tab")
            calc.wait_focused("Wanted tension", "text")

            # Show List pressed by Enter where Tab puts the focus on it (the
            # list is still hidden: the edit, Find Settings, Show List).
            desk.key("Tab", "Tab")
            calc.wait_focused("Show List", "push button")
            desk.key("Return")
            wait_until(lambda: win.geometry()[2:] == (362, 361), "the size with the list",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            self.assertEqual(calc.list_items()[:2], ["45", "56.41"])
            self.assertEqual(len(calc.list_items()), 55)
            # Show List hid itself with the focus, which went on round the
            # keyboard order: past the hidden slider to the spring count.
            calc.wait_focused("2", "radio button")
            desk.key("Tab", "Tab", "Tab", "Tab")
            calc.wait_focused("Tension list", "list")
            calc.wait_edit("200")
            # The first item is current, not chosen; Home chooses it.
            desk.key("Home")
            calc.wait_edit("45")
            desk.key("End")
            calc.wait_edit("345")
            desk.key("Up")
            calc.wait_edit("323")
            desk.key("alt+f")
            calc.wait_shown("323.19", "9-12", "54")

            # List ranges on Alt+1 to 6.
            desk.key("alt+3")
            wait_until(lambda: calc.list_items()[:1] == ["157.35"], "range 3 in the list",
                       detail=lambda: f"it starts {calc.list_items()[:2]}")
            self.assertEqual(len(calc.list_items()), 21)
            desk.key("alt+1")
            wait_until(lambda: len(calc.list_items()) == 55, "range 1 in the list")
            desk.key("alt+h")
            wait_until(lambda: win.geometry()[2:] == (270, 305), "the browse size",
                       detail=lambda: f"the window is {win.geometry()[2:]}")

            # The picture buttons on Alt+P, C, D and N.
            desk.key("alt+p")
            desk.wait_window("^Percentages$")
            dialog = desk.wait_accessible(app, name="Percentages", role="dialog")
            memo = desk.wait_accessible(dialog, name="Percentages", role="text")
            lines = accessible_text(memo).split("\n")
            self.assertEqual(lines[0], "40 percent : 129.2")   # 323 x 0.4
            self.assertEqual(lines[-1], "160 percent : 516.8")
            desk.key("Return")
            desk.wait_no_window("^Percentages$")

            desk.key("alt+c")
            desk.wait_window("^Conversion$")
            dialog = desk.wait_accessible(app, name="Conversion", role="dialog")
            pounds = desk.wait_accessible(dialog, description="Pounds")
            self.assertEqual(pounds.name, "323.1900")
            desk.key("Return")
            desk.wait_no_window("^Conversion$")

            desk.key("alt+d")
            desk.wait_window("^Information$")
            desk.key("Return")
            desk.wait_no_window("^Information$")

            desk.move_window(win, 20, 30)
            wait_until(lambda: win.frame_geometry()[0] <= 100, "the window moved aside")
            desk.activate(win)
            desk.key("alt+n")

            def centred():
                fx, fy, fw, fh = win.frame_geometry()
                return (fx, fy) == ((1024 - fw) // 2, (768 - fh) // 2)
            wait_until(centred, "the window centred", detail=lambda: f"its frame is at {win.frame_geometry()}")

            # F1 on the slider: its help topic; the contents by the arrows; Esc.
            desk.key("F1")
            help_win = desk.wait_window("Calculator Help")
            wait_until(lambda: help_win.title().endswith("- Slider"), "the slider's topic")
            desk.key("Down")
            wait_until(lambda: not help_win.title().endswith("- Slider"), "another topic by the arrow key",
                       detail=lambda: help_win.title())
            page = desk.wait_accessible(app, name="Help topic")
            self.assertTrue(accessible_text(page).startswith(help_win.title().split(" - ")[-1]))
            desk.key("Escape")
            desk.wait_no_window("Calculator Help")

            # About, and Enter closes it.
            desk.activate(win)
            desk.key("alt+a")
            desk.wait_window("^About$")
            desk.key("Return")
            desk.wait_no_window("^About$")
            calc.wait_shown("323.19", "9-12", "54")

            # Every push button the keyboard reaches, pressed by Space where
            # Enter pressed it above and by Enter where Space did (About and
            # Hide List are no stops of the keyboard order: their letters).
            desk.key("alt+e")
            calc.wait_edit("323")
            desk.key("BackSpace", "BackSpace", "1")
            desk.key("Tab")
            calc.wait_focused("Find Settings", "push button")
            desk.key("space")
            calc.wait_shown("45", "1-3", "1")
            desk.key("alt+e")
            desk.key("Tab", "Tab")
            calc.wait_focused("Show List", "push button")
            desk.key("space")
            wait_until(lambda: win.geometry()[2:] == (362, 361), "the list shown by Space",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            desk.key("shift+Tab", "shift+Tab")
            calc.wait_focused("Find Settings", "push button")
            desk.key("KP_Enter")
            calc.wait_shown("45", "1-3", "1")
            desk.key("alt+h")
            wait_until(lambda: win.geometry()[2:] == (270, 305), "the browse size again",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            for opener, title, role in (("alt+p", "Percentages", "dialog"), ("alt+c", "Conversion", "dialog"),
                                        ("alt+d", "Information", "alert"), ("alt+a", "About", "dialog")):
                desk.key(opener)
                desk.wait_window(f"^{title}$")
                dialog = desk.wait_accessible(app, name=title, role=role)
                ok = desk.wait_accessible(dialog, name="OK", role="push button")
                wait_until(lambda: ok.getState().contains(pyatspi.STATE_FOCUSED), f"the focus on {title}'s OK")
                desk.key("space")
                desk.wait_no_window(f"^{title}$")
            desk.key("alt+p")
            desk.wait_window("^Percentages$")
            desk.key("KP_Enter")
            desk.wait_no_window("^Percentages$")


if __name__ == "__main__":
    main()
