"""The real adding machine on a virtual display: ticks spring positions and
picks the grip with the mouse, reads the total from the screen and the
accessibility tree, copies it and finds it on the clipboard, and leaves by
Esc; the total stays on the clipboard after that."""

import unittest

from gravix_e2e import Desktop, find_accessible, main, wait_until
from keeper_watch import KeeperWatch

TITLE = "^Tazmer Sports Gravix$"
APP = "Tazmer Sports Gravix Adding Machine"

# Client coordinates of the window's pieces: the check list at 39,32 with a
# one-pixel frame and items 13 pixels high, each mark 11 pixels square one
# pixel in from the item's left.
LIST_LEFT, LIST_TOP, FRAME, ITEM_HEIGHT = 39, 32, 1, 13
GRIP_LIST = (125, 102)
GRIP_ITEM_HEIGHT = 16
RESULT = (100, 186, 131, 24)
MAROON = (0x80, 0x00, 0x00)
FORM_COLOUR = (0xEF, 0xEF, 0xEF)
CREAM = (0xFF, 0xFB, 0xF0)
GRIP_LIST_COLOUR = (0xFC, 0xFF, 0xFF)


def check_mark_centre(position):
    top = LIST_TOP + FRAME + (position - 1) * ITEM_HEIGHT
    return LIST_LEFT + FRAME + 1 + 5, top + 1 + 5


def grip_item_centre(row):
    return GRIP_LIST[0] + 30, GRIP_LIST[1] + FRAME + row * GRIP_ITEM_HEIGHT + GRIP_ITEM_HEIGHT // 2


def ticked_on_screen(desk, win, shot):
    """Positions whose mark shows dark ink in its middle."""
    ticked = set()
    for position in range(1, 13):
        px, py = desk.client_to_screen(win, *check_mark_centre(position))
        if any(max(c) < 0x80 for c in shot.region_colors(px - 2, py - 2, 5, 5)):
            ticked.add(position)
    return ticked


class AdderEndToEnd(unittest.TestCase):
    def test_tick_total_copy_and_exit(self):
        # Copied totals outlive the program in a keeper: awaited, not left behind.
        with KeeperWatch(), Desktop() as desk:
            prog = desk.start("tsgxadd")
            win = desk.wait_window(TITLE)
            x, y, w, h = win.geometry()
            self.assertEqual((w, h), (368, 247))
            # Centred on the 1024 x 768 screen, frame and all, within the frame's size.
            fx, fy, fw, fh = win.frame_geometry()
            self.assertLessEqual(abs(fx + fw / 2 - desk.width / 2), 2)
            self.assertLessEqual(abs(fy + fh / 2 - desk.height / 2), 12)

            app = desk.accessible_app(APP)
            # The total is readable by a screen reader.
            result = desk.wait_accessible(app, description="Tension in Pounds")
            self.assertEqual(result.name, "0")

            start = desk.screenshot("adder-start")
            self.assertEqual(ticked_on_screen(desk, win, start), set())
            self.assertEqual(start.pixel(*desk.client_to_screen(win, 20, 150)), FORM_COLOUR)
            self.assertEqual(start.pixel(*desk.client_to_screen(win, 75, 40)), CREAM)
            self.assertEqual(start.pixel(*desk.client_to_screen(win, 200, 137)), GRIP_LIST_COLOUR)

            for position in (3, 6, 9):
                desk.click(win, *check_mark_centre(position))
            desk.click(win, *grip_item_centre(1))  # Outer Grip

            wait_until(lambda: result.name == "159.6945", "the outer total of 3, 6 and 9")
            status = find_accessible(app, name="21.8995  49.5495  88.2455  ", role="label")
            self.assertIsNotNone(status, "the status bar lists the three outer values")
            clear = find_accessible(app, name="Clear", role="push button")
            self.assertIsNotNone(clear, "Clear shows from two ticks on")

            seen = []

            def ticks_shown():
                shot = desk.screenshot("adder-3-6-9-outer")
                seen[:] = [ticked_on_screen(desk, win, shot)]
                return shot if seen[0] == {3, 6, 9} else None
            shot = wait_until(ticks_shown, "marks at 3, 6 and 9 on the screen",
                              detail=lambda: f"marks shown at {seen}")
            rx, ry = desk.client_to_screen(win, RESULT[0], RESULT[1])
            colours = shot.region_colors(rx, ry, RESULT[2], RESULT[3])
            self.assertIn(MAROON, colours, "the total is drawn in maroon")

            desk.click(win, 231 + 65, 96 + 10)  # Copy to Clipboard
            wait_until(lambda: desk.clipboard_text() == "159.6945", "the total on the clipboard")

            # The text stays on offer while the program runs.
            desk.click(win, *check_mark_centre(6))
            wait_until(lambda: result.name == "110.145", "the total without position 6")
            self.assertEqual(desk.clipboard_text(), "159.6945")

            desk.activate(win)
            desk.key("Escape")
            self.assertEqual(prog.wait_exit(timeout=10), 0)
            # The copied total outlives the program.
            self.assertEqual(desk.clipboard_text(), "159.6945")


if __name__ == "__main__":
    main()
