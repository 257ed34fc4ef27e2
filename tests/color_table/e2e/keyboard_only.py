"""The real colour table with the keyboard alone, read as a screen reader
reads it: Tab reaches the bar strip, the glyph grid, the link and Exit; the
arrows move inside the strip, with a dotted frame in the bar that has the
focus and none before the keyboard gets there, and choose inside the glyph
grid, as in a group of radio buttons; Enter or Space marks a bar and fills
the panels, or chooses a glyph; Enter on the link opens the maker's address;
a bar pressed through its accessible action does what a click does. Every
push button (the 250 bars and Exit) is pressed once by Enter and once by
Space; Alt+X ends the program too."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "e2e"))

from desktop_extras import BrowserStandIn, has_state, wait_focused, wait_name  # noqa: E402
from gravix_e2e import Desktop, accessible_nodes, find_accessible, main, wait_until  # noqa: E402

TITLE = "^Tazmer Sports Gravix Color Table$"
APP = "Tazmer Sports Gravix"
MEANINGS = ["first spring position", "second spring position", "third spring position",
            "fourth spring position", "inner grip tension in pounds", "outer grip tension in pounds"]


def rgb(bgr):
    return (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)


def press_every_bar(desk, bars, key, glyph):
    """From bar 1, presses each bar with key and moves right; every bar then
    carries glyph."""
    desk.key(*[step for _ in range(len(bars) - 1) for step in (key, "Right")], key)
    wrong = []

    def all_marked():
        wrong[:] = [f"{k}: {node.name!r}" for k, node in bars.items() if node.name != f"Bar {k}, {glyph}"]
        return not wrong
    wait_until(all_marked, f"every bar marked with the {glyph} by {key}",
               detail=lambda: f"{len(wrong)} bars not: {wrong[:5]}")


def panel_values(panel):
    """The six values a setting panel shows, as a screen reader hears them."""
    return [find_accessible(panel, description=meaning).name for meaning in MEANINGS]


class ColorTableByKeyboard(unittest.TestCase):
    def test_every_control_by_keyboard(self):
        with Desktop() as desk:
            browser = BrowserStandIn(desk)
            prog = desk.start("tintgrid", extra_env=browser.env)
            win = desk.wait_window(TITLE)
            app = desk.accessible_app(APP)
            exit_ = desk.wait_accessible(app, name="Exit", role="push button")
            middle = desk.wait_accessible(app, name="Clicked setting")
            left = desk.wait_accessible(app, name="Previous setting")
            right = desk.wait_accessible(app, name="Next setting")
            selected = desk.wait_accessible(app, description="Selected glyph")
            bars = {k: desk.wait_accessible(app, name=f"Bar {k}", role="push button") for k in (1, 3, 53, 250)}
            all_bars = {int(node.name.split()[1]): node for node in accessible_nodes(app)
                        if node.getRoleName() == "push button" and node.name.startswith("Bar ")}
            self.assertEqual(sorted(all_bars), list(range(1, 251)))
            desk.activate(win)
            wait_focused(exit_, "Exit")
            self.assertEqual(selected.name, "smiling face")

            # Nothing of the strip shows a focus frame before the keyboard gets there.
            x, y, _, _ = win.geometry()
            shot = desk.screenshot("tintgrid-keyboard-start")
            self.assertEqual(shot.region_colors(x + 8, y + 10, 10, 20), {rgb(0xF8F854)}, "bar 1 as designed")

            desk.key("Tab")
            wait_focused(bars[1], "bar 1")
            framed = []

            def frame_shown():
                framed[:] = [desk.screenshot("tintgrid-keyboard-bar1").region_colors(x + 8, y + 10, 10, 20)]
                return rgb(0xF8F854 ^ 0xFFFFFF) in framed[0]
            wait_until(frame_shown, "a dotted frame in bar 1", detail=lambda: f"bar 1 shows {framed}")
            desk.key("Right", "Right")
            wait_focused(bars[3], "bar 3")
            desk.key("Return")
            wait_name(bars[3], "Bar 3, smiling face", "bar 3")
            wait_until(lambda: panel_values(middle)[4] != "", "the middle panel filled")
            self.assertEqual(panel_values(middle), ["2", "4", "", "", "64.32", "45.024"])
            self.assertEqual(panel_values(left), ["1", "4", "", "", "56.41", "39.487"])
            desk.key("Down")
            wait_focused(bars[53], "bar 53")
            desk.key("space")
            wait_name(bars[53], "Bar 53, smiling face", "bar 53")
            desk.key("ctrl+End")
            wait_focused(bars[250], "bar 250")
            desk.key("KP_Enter")
            wait_until(lambda: panel_values(middle) == ["2", "5", "8", "12", "380.5", "266.35"],
                       "the middle panel to show bar 250", detail=lambda: f"it shows {panel_values(middle)}")
            wait_until(lambda: not has_state(right, "STATE_SHOWING"), "the right panel to hide at the last bar")

            desk.key("Tab")
            smiling = desk.wait_accessible(app, name="smiling face", role="radio button")
            wait_focused(smiling, "the first glyph")
            self.assertTrue(has_state(smiling, "STATE_CHECKED"))
            desk.key("Down")
            wait_name(selected, "black four-pointed star", "the glyph Down chose")
            desk.key("Right")
            cross = desk.wait_accessible(app, name="white Latin cross", role="radio button")
            wait_focused(cross, "glyph 7")
            wait_name(selected, "white Latin cross", "the glyph Right chose")
            wait_until(lambda: has_state(cross, "STATE_CHECKED") and not has_state(smiling, "STATE_CHECKED"),
                       "glyph 7 checked instead of glyph 1")
            desk.key("space")
            self.assertEqual(selected.name, "white Latin cross", "Space keeps the chosen glyph")

            link = desk.wait_accessible(app, name="Tazmer Sports", role="link")
            desk.key("Tab")
            wait_focused(link, "the link")
            desk.key("Return")
            browser.wait_opened(["https://tazmersports.example/"])
            desk.key("Tab")
            wait_focused(exit_, "Exit")
            desk.key("Tab")
            wait_focused(bars[250], "bar 250, where the keyboard left the strip")
            desk.key("Return")
            wait_name(bars[250], "Bar 250, white Latin cross", "bar 250")

            # A screen reader's Press on a bar does what a click does.
            bar51 = desk.wait_accessible(app, name="Bar 51", role="push button")
            self.assertIn("Springs at 1-4-9", bar51.description)
            desk.press(bar51)
            wait_until(lambda: panel_values(middle)[4] == "182.475", "the middle panel to show bar 51",
                       detail=lambda: f"it shows {panel_values(middle)}")
            self.assertEqual(panel_values(left)[4:], ["181.93", "127.351"])
            wait_until(lambda: has_state(left, "STATE_SHOWING"), "the left panel back")

            # Every bar pressed by Enter, then, with another glyph chosen by
            # an arrow, by Space.
            desk.key("ctrl+Home")
            wait_focused(all_bars[1], "bar 1")
            press_every_bar(desk, all_bars, "Return", "white Latin cross")
            desk.key("Tab", "Down")
            wait_name(selected, "shadowed white Latin cross", "the glyph Down chose")
            desk.key("shift+Tab", "ctrl+Home")
            wait_focused(all_bars[1], "bar 1")
            press_every_bar(desk, all_bars, "space", "shadowed white Latin cross")

            # Exit, by Enter.
            desk.key("Tab", "Tab", "Tab")
            wait_focused(exit_, "Exit")
            self.assertTrue(prog.running())
            desk.key("Return")
            self.assertEqual(prog.wait_exit(timeout=10), 0)

            # Exit by Space, and Alt+X, each in a program of its own.
            for keys in (["space"], ["alt+x"]):
                prog = desk.start("tintgrid")
                win = desk.wait_window(TITLE)
                app = desk.accessible_app(APP)
                exit_ = desk.wait_accessible(app, name="Exit", role="push button")
                desk.activate(win)
                wait_focused(exit_, "Exit")
                desk.key(*keys)
                self.assertEqual(prog.wait_exit(timeout=10), 0, f"{keys} ends the program")


if __name__ == "__main__":
    main()
