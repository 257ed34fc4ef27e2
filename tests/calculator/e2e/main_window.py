"""The real calculator on a real display: its window as laid out, a search
for a typed tension done with the mouse and the keyboard, and the shown
tension pressed as a screen reader presses it."""

import unittest

from gravix_e2e import Desktop, accessible_text, find_accessible, main, wait_until

FORM_RGB = (0xC4, 0xF2, 0xFB)   # $00FBF2C4
EDIT_RGB = (0xD7, 0xE2, 0xF4)   # $00F4E2D7
PANEL_RGB = (0x0E, 0xA9, 0xC5)  # $00C5A90E


class CalculatorEndToEnd(unittest.TestCase):
    def test_find_settings_for_typed_tension(self):
        with Desktop() as desk:
            desk.start("tsgxcalc")
            win = desk.wait_window("^  Tazmer Sports$")
            self.assertEqual(win.title(), "  Tazmer Sports")
            x, y, w, h = win.geometry()
            self.assertEqual((w, h), (270, 305))
            # Centred on the 1024 x 768 screen, frame included.
            fx, fy, fw, fh = win.frame_geometry()
            self.assertLessEqual(abs(fx - (1024 - fw) // 2), 1, (fx, fy, fw, fh))
            self.assertLessEqual(abs(fy - (768 - fh) // 2), 1)

            shot = desk.screenshot("calculator-browse")
            self.assertEqual(shot.pixel(x + 3, y + 3), FORM_RGB)
            self.assertEqual(shot.pixel(x + 230, y + 100), PANEL_RGB)

            app = desk.accessible_app("Tazmer Sports Gravix Calculator")
            desk.wait_accessible(app, name="45", role="label")

            # Browse -> entry: the edit appears where the tension was.
            desk.click(win, 167, 145)
            wait_until(lambda: win.geometry()[2:] == (225, 259), "the entry mode's size",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            desk.wait_pixel(win, 150, 155, EDIT_RGB, "calculator-entry")

            desk.key("ctrl+a", "BackSpace", "BackSpace", "BackSpace")
            desk.type_text("161")
            edit = desk.wait_accessible(app, name="Wanted tension", role="text")
            wait_until(lambda: accessible_text(edit) == "161", "161 in the edit",
                       detail=lambda: f"it holds {accessible_text(edit)!r}")
            desk.key("alt+f")
            wait_until(lambda: win.geometry()[2:] == (270, 305), "the browse mode's size again",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            desk.wait_accessible(app, name="161.71", role="label")
            self.assertIsNone(find_accessible(app, name="45", role="label"))
            desk.screenshot("calculator-found")

            # A screen reader presses the shown tension as the mouse clicks it.
            shown = desk.wait_accessible(app, name="161.71", role="label")
            desk.press(shown)
            wait_until(lambda: win.geometry()[2:] == (225, 259), "entry by the Press action",
                       detail=lambda: f"the window is {win.geometry()[2:]}")
            wait_until(lambda: accessible_text(edit) == "161", "161 in the edit again",
                       detail=lambda: f"it holds {accessible_text(edit)!r}")

if __name__ == "__main__":
    main()
