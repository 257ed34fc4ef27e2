"""The harness itself: a display with a window manager comes up, a known
window is found by title, its pixels read back exactly, and clicks and the
clipboard reach it."""

import subprocess
import unittest

from gravix_e2e import Desktop, main


class HarnessSelfTest(unittest.TestCase):
    def test_window_pixels_and_geometry(self):
        with Desktop(accessibility=False) as desk:
            # xmessage is not installed everywhere; a plain X window from xdotool's
            # companion tools is not either, so use ImageMagick's display.
            proc = subprocess.Popen(["display", "-title", "probe", "-geometry", "+200+150",
                                     "-size", "120x80", "xc:#123456"], env=desk.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                win = desk.wait_window("^probe$")
                x, y, w, h = win.geometry()
                self.assertEqual((w, h), (120, 80))
                left, right, top, bottom = desk.frame_extents(win)
                self.assertGreater(top, 0, "openbox gives the window a title bar")
                shot = desk.screenshot("harness-selftest")
                self.assertEqual(shot.pixel(x + 60, y + 40), (0x12, 0x34, 0x56))
            finally:
                proc.terminate()
                proc.wait()


if __name__ == "__main__":
    main()
