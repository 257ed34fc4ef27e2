"""The launcher's glass pixel for pixel, at a scale factor of 1 and of 2
(QT_SCALE_FACTOR, as on a high-density screen), on a real X display with a
window manager: every device pixel of its client area is the screen behind
it, tinted, on the first picture, after a drag and after a resize; and the
window stays where the user put it when it pictures the screen anew.

Behind the launcher lies a window whose pixels all differ from their
neighbours, so a picture shifted by a pixel, or taken at half the resolution
and blown up, cannot pass."""

import os
import tempfile
import time
import unittest

from gravix_e2e import Desktop, main, wait_until

TITLE = "^Tazmer Sports Gravix$"
TINT = (33, 50, 66)
PATTERN_PLACE = (60, 60)
PATTERN_SIZE = (1700, 1200)
# Where the launcher puts its frame, and its outer size, at a scale of 1.
DESIGNED = (132, 186, 200, 215)
# The buttons over the glass (client rectangles at a scale of 1): the four
# tools, and Exit, placed from the lower-right corner.
TOOL_BUTTONS = [(8, 8 + 31 * i, 145, 25) for i in range(4)]
EXIT_FROM_CORNER = (57, 31, 49, 21)


def tinted_channel(c, t, strength=85):
    q, r = divmod(strength * c + (100 - strength) * t, 100)
    return q + 1 if r > 50 or (r == 50 and q % 2) else q


# Each channel's tinted value for each screen value.
TINTED = [[tinted_channel(c, t) for c in range(256)] for t in TINT]


def pattern_pixel(x, y):
    # Neighbours differ in every channel; no short period repeats it.
    return ((x * 73 + y * 151) & 255, (x * 199 ^ y * 37) & 255, ((x * x + y * 3) * 29) & 255)


def write_pattern(path):
    w, h = PATTERN_SIZE
    rows = bytearray()
    for y in range(h):
        for x in range(w):
            rows += bytes(pattern_pixel(x, y))
    with open(path, "wb") as ppm:
        ppm.write(f"P6\n{w} {h}\n255\n".encode() + bytes(rows))


class GlassAtEveryScale(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="launcher-scaled-")
        cls.pattern = os.path.join(cls.work, "pattern.ppm")
        write_pattern(cls.pattern)

    @classmethod
    def tearDownClass(cls):
        os.remove(cls.pattern)
        os.rmdir(cls.work)

    def setUp(self):
        self.desk = Desktop(width=2048, height=1536, accessibility=False).__enter__()
        self.addCleanup(self.desk.__exit__, None, None, None)
        x, y = PATTERN_PLACE
        self.desk.start("/usr/bin/display", args=["-title", "pattern", "-geometry", f"+{x}+{y}", self.pattern])
        self.desk.wait_window("^pattern$")
        # The screen as it is behind where the launcher will stand and go.
        self.behind = self.desk.screenshot("scaled-glass-behind")

    @staticmethod
    def under_buttons(w, h, scale):
        """The client pixels the buttons cover (a pixel more all round)."""
        ex, ey, ew, eh = EXIT_FROM_CORNER
        rects = TOOL_BUTTONS + [(w // scale - ex, h // scale - ey, ew, eh)]
        return {(x, y) for bx, by, bw, bh in rects
                for y in range(by * scale - 1, (by + bh) * scale + 1)
                for x in range(bx * scale - 1, (bx + bw) * scale + 1)}

    def mismatches(self, win, name, scale):
        """The client pixels outside the buttons that are not the tinted
        screen behind them, and how many pixels were looked at."""
        shot = self.desk.screenshot(name)
        x0, y0, w, h = win.geometry()
        covered = self.under_buttons(w, h, scale)
        wrong = []
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                if (x - x0, y - y0) in covered:
                    continue
                expected = tuple(table[c] for table, c in zip(TINTED, self.behind.pixel(x, y)))
                if shot.pixel(x, y) != expected:
                    wrong.append((x - x0, y - y0))
        return wrong, w * h - len(covered)

    def assert_glass_exact(self, win, name, scale):
        seen = []

        def exact():
            seen[:] = [self.mismatches(win, name, scale)]
            return not seen[0][0]
        try:
            wait_until(exact, f"the client area to be the tinted screen behind it ({name})", timeout=15)
        except TimeoutError:
            wrong, total = seen[0]
            self.fail(f"{name}: {len(wrong)} of {total} client pixels ({100 * len(wrong) / total:.1f} %) "
                      f"are not the tinted screen behind them, first at client {wrong[:5]}, "
                      f"last at {wrong[-3:]}; client area {win.geometry()}")

    def settled_frame(self, win):
        self.desk.wait_settled(win)
        return win.frame_geometry()

    def check_scale(self, scale):
        self.desk.start("tsgxlaunch", extra_env={"QT_SCALE_FACTOR": str(scale)})
        win = self.desk.wait_window(TITLE)
        x, y, w, h = self.settled_frame(win)
        # Placed where designed, the outer size scaled (give or take the
        # pixel a frame of odd thickness leaves at a scale of 2).
        self.assertEqual((x, y), (DESIGNED[0] * scale, DESIGNED[1] * scale))
        self.assertLessEqual(abs(w - DESIGNED[2] * scale), scale - 1, (w, h))
        self.assertLessEqual(abs(h - DESIGNED[3] * scale), scale - 1, (w, h))
        self.assert_glass_exact(win, f"scaled-glass-{scale}x-first", scale)

        # Dragged by the title bar (by an odd distance: half a pixel at 2x),
        # it stays where it was let go, and pictures the screen there.
        top = self.desk.frame_extents(win)[2]
        grip = (x + 60, y + top // 2)
        self.desk.drag(grip, (grip[0] + 601, grip[1] + 203))
        self.assert_glass_exact(win, f"scaled-glass-{scale}x-dragged", scale)
        self.assertEqual(self.settled_frame(win), (x + 601, y + 203, w, h))

        # Sized by the lower-right corner (again by odd amounts), it keeps its
        # place and the size it was given, and the picture fills it.
        x, y, w, h = win.frame_geometry()
        self.desk.drag((x + w - 2, y + h - 2), (x + w - 2 + 41, y + h - 2 + 31))
        self.assert_glass_exact(win, f"scaled-glass-{scale}x-sized", scale)
        nx, ny, nw, nh = self.settled_frame(win)
        self.assertEqual((nx, ny), (x, y))
        self.assertLessEqual(abs(nw - (w + 41)), scale - 1, (nw, nh))
        self.assertLessEqual(abs(nh - (h + 31)), scale - 1, (nw, nh))
        # A look once longer than the launcher's quiet time has passed:
        # nothing moved it back meanwhile.
        time.sleep(1.0)
        self.assert_glass_exact(win, f"scaled-glass-{scale}x-sized-later", scale)
        self.assertEqual(win.frame_geometry(), (nx, ny, nw, nh))

    def test_at_scale_1(self):
        self.check_scale(1)

    def test_at_scale_2(self):
        self.check_scale(2)


if __name__ == "__main__":
    main()
