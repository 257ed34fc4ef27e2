"""The launcher on a real X display with a window manager: its background is
the tinted picture of what lies behind it, a drag shows the flat colour and
ends with a new picture of the new place, the frame keeps its size limits,
the buttons start programs found by name, and Alt+X ends it."""

import os
import shutil
import tempfile
import time
import unittest

from gravix_e2e import Desktop, main, wait_until
from stand_in_tools import StandInTools

TITLE = "^Tazmer Sports Gravix$"
TINT = (33, 50, 66)
FLAT = (16, 25, 33)
COLOUR_A = (0x3C, 0x78, 0xB4)
COLOUR_B = (0xC8, 0x50, 0x14)


def tinted(rgb, strength=85):
    out = []
    for c, t in zip(rgb, TINT):
        q, r = divmod(strength * c + (100 - strength) * t, 100)
        out.append(q + 1 if r > 50 or (r == 50 and q % 2) else q)
    return tuple(out)


class LauncherOnX11(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(accessibility=False).__enter__()
        self.addCleanup(self.desk.__exit__, None, None, None)
        # Two plain colour windows: the launcher opens over A and is dragged over B.
        self.probe_a = self.show_colour("probeA", "+40+100", COLOUR_A)
        self.probe_b = self.show_colour("probeB", "+520+100", COLOUR_B)

    def show_colour(self, title, place, rgb):
        prog = self.desk.start("/usr/bin/display", args=["-title", title, "-geometry", place,
                                                         "-size", "440x450", "xc:#%02X%02X%02X" % rgb])
        self.desk.wait_window(f"^{title}$")
        return prog

    # Client points clear of every button, spread over the client area.
    @staticmethod
    def open_points(w, h):
        return [(170, 10), (w - 5, 5), (5, h - 5), (100, 150), (w - 70, h - 5)]

    def client_colours(self, win, name):
        shot = self.desk.screenshot(name)
        x, y, w, h = win.geometry()
        return [shot.pixel(x + px, y + py) for px, py in self.open_points(w, h)]

    def wait_client_colour(self, win, rgb, name):
        last = []

        def check():
            last[:] = self.client_colours(win, name)
            return all(c == rgb for c in last)
        try:
            wait_until(check, f"client area in {rgb}")
        except TimeoutError:
            self.fail(f"client area shows {last}, expected {rgb} everywhere")

    def test_picture_drag_and_limits(self):
        self.desk.start("tsgxlaunch")
        win = self.desk.wait_window(TITLE)
        self.assertEqual(win.frame_geometry(), (132, 186, 200, 215))
        self.wait_client_colour(win, tinted(COLOUR_A), "launcher-start")

        # Drag by the title bar over B: flat while the button is held, even
        # after the window has rested a while, then the picture of the new place.
        fx, fy, fw, _ = win.frame_geometry()
        top = self.desk.frame_extents(win)[2]

        def while_held():
            self.wait_client_colour(win, FLAT, "launcher-dragging")
            # Nothing may change while the button is held: rest longer than
            # any quiet spell the launcher waits for before taking a picture.
            time.sleep(0.8)
            self.assertEqual(set(self.client_colours(win, "launcher-dragging")), {FLAT})
        self.desk.drag((fx + 60, fy + top // 2), (fx + 60 + 450, fy + top // 2 + 40), while_held)
        self.wait_client_colour(win, tinted(COLOUR_B), "launcher-after-drag")
        self.assertEqual(win.frame_geometry()[:2], (132 + 450, 186 + 40))

        # Sizing by the lower-right corner far beyond the limit stops at 300 x 300,
        # and the new picture fills the larger client area.
        fx, fy, fw, fh = win.frame_geometry()
        self.desk.drag((fx + fw - 2, fy + fh - 2), (fx + fw + 200, fy + fh + 200))
        wait_until(lambda: win.frame_geometry()[2:] == (300, 300), "outer size 300 x 300")
        self.wait_client_colour(win, tinted(COLOUR_B), "launcher-sized")

        fx, fy, fw, fh = win.frame_geometry()
        self.desk.drag((fx + fw - 2, fy + fh - 2), (fx + 20, fy + 20))
        wait_until(lambda: win.frame_geometry()[2:] == (190, 190), "outer size 190 x 190")
        self.wait_client_colour(win, tinted(COLOUR_B), "launcher-small")

    def test_buttons_start_programs_and_alt_x_ends(self):
        work = tempfile.mkdtemp(prefix="launcher-e2e-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        own, on_path, current = (os.path.join(work, d) for d in ("own", "path", "current"))
        for d in (own, on_path, current):
            os.mkdir(d)
        # A copy of the launcher in a folder of its own, so that its siblings are the fakes.
        launcher = os.path.join(own, "tsgxlaunch")
        shutil.copy2(self.desk.program_path("tsgxlaunch"), launcher)
        tools = StandInTools()
        self.addCleanup(tools.close)
        calc = tools.add(own, "tsgxcalc")
        adder = tools.add(on_path, "tsgxadd")
        routine = tools.add(on_path, "tsgxroutine")
        tools.add(current, "tintgrid")  # only in the current directory: never started

        proc = self.desk.start(launcher, cwd=current,
                               extra_env={"PATH": os.pathsep.join([on_path, ".", "/usr/bin", "/bin"])})
        win = self.desk.wait_window(TITLE)
        self.wait_client_colour(win, tinted(COLOUR_A), "launcher-own-folder")

        centre = {1: (80, 20), 2: (80, 51), 3: (80, 82), 4: (80, 113)}
        self.desk.click(win, *centre[3])  # tintgrid: absent from its folder and PATH
        self.desk.click(win, *centre[1])
        self.desk.click(win, *centre[2])
        self.desk.click(win, *centre[2])
        self.desk.click(win, *centre[4])
        # In the order clicked, each once; tintgrid (clicked first) not at all.
        expected = [calc, adder, adder, routine]
        wait_until(lambda: len(tools.started()) >= 4, "four starts",
                   detail=lambda: f"started: {tools.started()}")
        self.assertEqual(tools.started(), expected)
        # The missing tool changed nothing: the launcher stands as it was.
        self.assertEqual(win.frame_geometry(), (132, 186, 200, 215))
        self.assertEqual(len(self.desk.find_windows(TITLE)), 1)

        # Esc leaves it standing: a press after it still starts a program.
        self.desk.activate(win)
        self.desk.key("Escape")
        self.desk.click(win, *centre[4])
        # Right after the four: a late or repeated start would stand between.
        wait_until(lambda: len(tools.started()) >= 5, "a fifth start after Esc",
                   detail=lambda: f"started: {tools.started()}")
        self.assertEqual(tools.started(), expected + [routine])
        self.assertTrue(proc.running(), "Esc must not close the launcher")
        self.desk.activate(win)
        self.desk.key("alt+x")
        self.assertEqual(proc.wait_exit(timeout=10), 0)
        self.assertEqual(tools.started(), expected + [routine])


if __name__ == "__main__":
    main()
