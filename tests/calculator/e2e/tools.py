"""The calculator's tool buttons in the real program on a real display: the
percentages and conversion dialogs read back from the accessibility tree
and the screen, the centre button, and F1 opening the help file that lies
next to the program."""

import unittest

from gravix_e2e import Desktop, accessible_text, assert_centred_over, main, wait_until

APP = "Tazmer Sports Gravix Calculator"
PERCENT_RGB = (0xDC, 0xDC, 0xDC)  # $00DCDCDC
CONVERT_RGB = (0xE4, 0xE4, 0xE4)  # $00E4E4E4
NAVY_RGB = (0x00, 0x00, 0x80)

# Picture buttons at 8, 36, 64 and 92 on row 229, each 22 x 22.
CENTER_BUTTON = (19, 240)
PERCENT_BUTTON = (75, 240)
CONVERT_BUTTON = (103, 240)



class CalculatorToolsEndToEnd(unittest.TestCase):
    def test_tool_dialogs_centre_and_help(self):
        with Desktop() as desk:
            desk.start("tsgxcalc")
            win = desk.wait_window("^  Tazmer Sports$")
            app = desk.accessible_app(APP)
            desk.wait_accessible(app, name="45", role="label")

            # Percentages of the shown 45, read from the tree and the screen
            # (the values themselves are the model tests' to check).
            desk.click(win, *PERCENT_BUTTON)
            dlg = desk.wait_window("^Percentages$")
            self.assertEqual(dlg.geometry()[2:], (134, 224))
            assert_centred_over(dlg, win)
            dialog = desk.wait_accessible(app, name="Percentages", role="dialog")
            memo = desk.wait_accessible(dialog, name="Percentages", role="text")
            lines = accessible_text(memo).split("\n")
            self.assertEqual(len(lines), 13)
            self.assertIn("100 percent : 45", lines)
            shot = desk.screenshot("calculator-percentages")
            x, y, _, _ = dlg.geometry()
            self.assertEqual(shot.pixel(x + 2, y + 2), PERCENT_RGB)
            self.assertIn(NAVY_RGB, shot.region_colors(x + 6, y + 8, 122, 185))
            desk.key("Return")
            desk.wait_no_window("^Percentages$")

            # Conversion of the same 45.
            desk.click(win, *CONVERT_BUTTON)
            dlg = desk.wait_window("^Conversion$")
            self.assertEqual(dlg.geometry()[2:], (168, 215))
            assert_centred_over(dlg, win)
            dialog = desk.wait_accessible(app, name="Conversion", role="dialog")
            values = {unit: desk.wait_accessible(dialog, description=unit, role="label").name
                      for unit in ("Pounds", "Slugs", "Kilograms", "Newtons")}
            self.assertEqual(values["Pounds"], "45.0000")
            self.assertTrue(all(values.values()), values)
            shot = desk.screenshot("calculator-conversion")
            x, y, _, _ = dlg.geometry()
            self.assertEqual(shot.pixel(x + 2, y + 2), CONVERT_RGB)
            desk.key("Return")
            desk.wait_no_window("^Conversion$")

            # Moved aside, the centre button brings the framed window back.
            desk.move_window(win, 20, 30)
            wait_until(lambda: win.frame_geometry()[0] <= 100, "the window moved aside",
                       detail=lambda: f"its frame is at {win.frame_geometry()}")
            desk.click(win, *CENTER_BUTTON)

            def centred():
                fx, fy, fw, fh = win.frame_geometry()
                return (fx, fy) == ((1024 - fw) // 2, (768 - fh) // 2)
            wait_until(centred, "the frame centred on the screen",
                       detail=lambda: f"its frame is at {win.frame_geometry()}")

            # F1 on the slider (it has the focus) opens our help at its topic.
            desk.activate(win)
            desk.key("F1")
            help_win = desk.wait_window("Calculator Help")
            self.assertEqual(help_win.title(), "Tazmer Sports Gravix Calculator Help - Slider")
            page = desk.wait_accessible(app, name="Help topic")
            self.assertTrue(accessible_text(page).startswith("Slider"))
            desk.screenshot("calculator-help")

    def test_open_help_comes_to_the_front(self):
        """F1 again, with the help open behind the calculator, brings the same
        help window to the front with the focus."""
        with Desktop() as desk:
            desk.start("tsgxcalc")
            win = desk.wait_window("^  Tazmer Sports$")
            desk.activate(win)
            desk.key("F1")
            help_win = desk.wait_window("Calculator Help")
            wait_until(lambda: desk.active_window_id() == help_win.id, "the help window active",
                       detail=lambda: f"the active window is {desk.active_window_id()}")
            desk.activate(win)
            desk.key("F1")
            wait_until(lambda: desk.active_window_id() == help_win.id, "the help window active again",
                       detail=lambda: f"the active window is {desk.active_window_id()}")
            self.assertEqual([w.id for w in desk.find_windows("Calculator Help")], [help_win.id])


if __name__ == "__main__":
    main()
