"""The launcher on X11 where the screen cannot be copied: under Xwayland (an
X display in a Wayland session) and under a compositing manager. There the
glass is left to the compositor: the window is never hidden to picture the
screen, so after a drag it stays where the user put it and is never
unmapped (watched with xev)."""

import os
import subprocess
import sys
import time
import unittest

from gravix_e2e import Desktop, main, wait_until

TITLE = "^Tazmer Sports Gravix$"
STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support",
                        "compositing_manager_stand_in.py")
# Longer than the snapshot's quiet time and its wait for the windows beneath.
STEADY_SECONDS = 1.5


class LauncherWithoutScreenCopy(unittest.TestCase):
    def drag_and_watch(self, desk, extra_env):
        desk.start("tsgxlaunch", extra_env=extra_env)
        win = desk.wait_window(TITLE)
        x, y, _, _ = win.frame_geometry()
        watch = subprocess.Popen(["xev", "-id", str(win.id), "-event", "structure"], env=desk.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        desk.add_process(watch)
        time.sleep(0.3)  # xev selects its events before the drag starts
        top = desk.frame_extents(win)[2]
        grip = (x + 60, y + top // 2)
        desk.drag(grip, (grip[0] + 201, grip[1] + 103))
        desk.wait_settled(win)
        time.sleep(STEADY_SECONDS)
        self.assertEqual(win.frame_geometry()[:2], (x + 201, y + 103), "where the drag left it")
        watch.terminate()
        events = watch.communicate(timeout=10)[0]
        self.assertIn("ConfigureNotify", events, "xev saw the window move")
        self.assertNotIn("UnmapNotify", events, "the window was hidden")

    def test_under_xwayland(self):
        with Desktop(accessibility=False) as desk:
            self.drag_and_watch(desk, {"WAYLAND_DISPLAY": "wayland-gravix-none", "XDG_SESSION_TYPE": "wayland"})

    def test_under_a_compositing_manager(self):
        with Desktop(accessibility=False) as desk:
            manager = desk.start(sys.executable, args=[STAND_IN])
            wait_until(lambda: "owned" in manager.log_text(), "the stand-in to own _NET_WM_CM_S0",
                       detail=manager.log_tail)
            self.drag_and_watch(desk, {})


if __name__ == "__main__":
    main()
