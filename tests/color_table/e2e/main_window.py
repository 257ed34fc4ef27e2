"""The real tintgrid on Xvfb: the bars in their colours at their places, and
a click on a bar marks it, fills the magnifier and the setting panels."""

import unittest

from gravix_e2e import Desktop, find_accessible, main

TITLE = "^Tazmer Sports Gravix Color Table$"
WINDOW = (0xDF, 0xDF, 0xDF)


def rgb(bgr):
    """$00BBGGRR as the screen's (red, green, blue)."""
    return (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)


def bar_centre(k):
    row, column = (k - 1) // 50, (k - 1) % 50
    return 8 + 12 * column + 5, 10 + 25 * row + 10


# Entries of the bar table with their colours, as the user must see them.
LISTED_BARS = {1: 0xF8F854, 2: 0x02FA18, 11: 0xCD1911, 50: 0x1DFA84, 51: 0xCD192F,
               54: 0x007EFF, 250: 0x4BC9FF}


class TintGridEndToEnd(unittest.TestCase):
    def test_bars_and_a_click(self):
        with Desktop() as desk:
            desk.start("tintgrid")
            win = desk.wait_window(TITLE)
            x, y, w, h = win.geometry()
            self.assertEqual((w, h), (614, 356))

            # The first paint may trail the mapping of the window under load.
            shot = desk.wait_pixel(win, *bar_centre(1), rgb(LISTED_BARS[1]), "tintgrid-start")
            px = lambda sx, cx, cy: sx.pixel(x + cx, y + cy)
            for k, colour in LISTED_BARS.items():
                self.assertEqual(px(shot, *bar_centre(k)), rgb(colour), f"bar {k}")
            # Between two bars the window shows through.
            self.assertEqual(px(shot, 18, 20), WINDOW)
            self.assertEqual(px(shot, 145 + 50, 208 + 70), (0xDB, 0xDB, 0xDB), "left panel shown at start")
            self.assertEqual(px(shot, 57 + 17, 277 + 4), WINDOW, "magnifier empty at start")

            app = desk.accessible_app("Tazmer Sports Gravix")
            self.assertIsNone(find_accessible(app, name="55.865"))

            desk.click(win, *bar_centre(1))
            shot = desk.wait_pixel(win, 57 + 17, 277 + 4, rgb(0xF8F854), "tintgrid-bar1")
            self.assertEqual(px(shot, 16 + 17, 277 + 4), WINDOW, "no left neighbour")
            self.assertEqual(px(shot, 98 + 17, 277 + 4), rgb(0x02FA18), "right neighbour is bar 2")
            self.assertEqual(px(shot, 145 + 50, 208 + 70), WINDOW, "left panel hidden for bar 1")
            bar1 = shot.region_colors(x + 8, y + 10, 10, 20)
            self.assertGreater(len(bar1 - {rgb(0xF8F854)}), 0, "bar 1 carries a mark")
            self.assertEqual(px(shot, 18, 20), WINDOW, "the mark stays inside its bar")

            for text in ("55.865", "39.1055", "56.41", "39.487"):
                desk.wait_accessible(app, name=text, role="label")

            # Bar 51 starts the second row; its left neighbour is bar 50.
            desk.click(win, *bar_centre(51))
            shot = desk.wait_pixel(win, 16 + 17, 277 + 4, rgb(0x1DFA84), "tintgrid-bar51")
            self.assertEqual(px(shot, 145 + 50, 208 + 70), (0xDB, 0xDB, 0xDB), "left panel back")
            desk.wait_accessible(app, name="182.475", role="label")
            desk.wait_accessible(app, name="181.93", role="label")

            # A glyph cell turns white under the mouse and back when it leaves.
            cell_x, cell_y = 492 + 22 * 3, 147 + 22 * 1   # glyph 17, column 4, row 2
            desk.mouse_move(*desk.client_to_screen(win, cell_x + 9, cell_y + 9))
            desk.wait_pixel(win, cell_x + 1, cell_y + 1, (0xFF, 0xFF, 0xFF), "tintgrid-hover")
            desk.mouse_move(*desk.client_to_screen(win, 300, 180))
            desk.wait_pixel(win, cell_x + 1, cell_y + 1, WINDOW, "tintgrid-hover-left")


if __name__ == "__main__":
    main()
