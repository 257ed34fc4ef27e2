"""The launcher's question for its frame before it first shows itself
(_NET_REQUEST_FRAME_EXTENTS): a window manager that offers the answer is
asked and gives the frame it then puts round the window; where no window
manager runs, nobody would answer, and the question is not asked, so the
start does not wait for an answer that never comes (it waited 300 ms)."""

import os
import subprocess
import unittest

from gravix_e2e import Desktop, main

PROBE = os.environ.get("GRAVIX_FRAME_ESTIMATE_PROBE", "")
# Far below the 300 ms the unanswered question cost, far above the few round
# trips to the X server reading _NET_SUPPORTED takes even on a busy machine.
MOST_MS_UNASKED = 150


def ask(desk):
    out = subprocess.run([PROBE], env=desk.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True, timeout=60, check=True).stdout
    answer = dict(line.split(" ", 1) for line in out.splitlines() if " " in line)
    frame = None if answer["frame"] == "none" else tuple(int(v) for v in answer["frame"].split())
    return frame, int(answer["ms"])


class FrameEstimate(unittest.TestCase):
    def test_without_a_window_manager_nothing_waits(self):
        with Desktop(window_manager=False, accessibility=False) as desk:
            # Several times: each is a process of its own, reading anew.
            for _ in range(3):
                frame, ms = ask(desk)
                self.assertIsNone(frame)
                print(f"no window manager: no frame, after {ms} ms")
                self.assertLess(ms, MOST_MS_UNASKED)

    def test_a_window_manager_that_offers_it_is_asked(self):
        with Desktop(accessibility=False) as desk:
            frame, ms = ask(desk)
            print(f"openbox: frame {frame} after {ms} ms")
            # openbox's frame round a tool window: left, top, right, bottom.
            self.assertEqual(frame, (1, 20, 1, 5), f"answered after {ms} ms")


if __name__ == "__main__":
    main()
