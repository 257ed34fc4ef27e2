"""The five programs natively on Wayland (QT_QPA_PLATFORM=wayland) under a
private weston: each main window comes up and keeps its one toplevel (the
WAYLAND_DEBUG=client trace shows no xdg_toplevel.destroy while the program
runs), the launcher's glass is the tint blended by the compositor over the
background beneath it and stays so after its window is dragged, the adding
machine's copy reaches wl-paste, and the routine designer saves a PDF
through its save dialog, driven by keys, each window it opens on the way
made the child of the one it opens over (xdg_toplevel.set_parent).

Exits with 77 (ctest skips the test) when weston or its tools are missing."""

import os
import sys
import tempfile
import time
import unittest

from gravix_e2e import BIN_DIR, OUT_DIR, LogTailResult, Program, wait_until
from wayland_desktop import WaylandDesktop, WaylandTrace, missing_tools

SKIP = 77
# Each main window's title.
MAIN_WINDOWS = {"tsgxlaunch": "Tazmer Sports Gravix", "tsgxcalc": "  Tazmer Sports",
                "tsgxadd": "Tazmer Sports Gravix", "tintgrid": "Tazmer Sports Gravix Color Table",
                "tsgxroutine": "TSGX Routine Designer"}
GLASS_TINT = (33, 50, 66)
GLASS_STRENGTH = 85
# Time for a window the program would wrongly hide and show again to do so.
STEADY_SECONDS = 1.5


def tinted(channel, tint):
    """The glass rule, (85 c + 15 t) / 100 with an exact half to even."""
    quotient, remainder = divmod(GLASS_STRENGTH * channel + (100 - GLASS_STRENGTH) * tint, 100)
    return quotient + (remainder > 50 or (remainder == 50 and quotient % 2 == 1))


class Session:
    """The programs started on one WaylandDesktop, each traced."""

    def __init__(self, desk):
        self.desk = desk
        self.programs = []

    def start(self, name, extra_env=None, cwd=None):
        env = dict(self.desk.env, WAYLAND_DEBUG="client", LC_ALL="C.UTF-8")
        env.update(extra_env or {})
        prog = Program(None, os.path.join(BIN_DIR, name), [], env, cwd or self.desk.runtime_dir)
        self.programs.append(prog)
        return prog

    def stop_all(self):
        for prog in self.programs:
            prog.stop()

    @staticmethod
    def trace(prog):
        return WaylandTrace(prog.log_text())

    def wait_shown(self, prog, title, timeout=20.0):
        """The toplevel titled so, once the compositor has configured it and
        the program answered."""
        def shown():
            if not prog.running():
                raise AssertionError(f"{prog.name} ended (exit code {prog.returncode})")
            return next((t for t in self.trace(prog).titled(title) if t["shown"]), None)
        return wait_until(shown, f"{prog.name}'s window {title!r} on the screen", timeout,
                          detail=lambda: f"its toplevels are {self.trace(prog).toplevels}")

    @staticmethod
    def keyboard_focus(prog):
        """How often weston gave the program the keyboard so far, and whether it has it now."""
        events = [line for line in prog.log_text().splitlines()
                  if "wl_keyboard@" in line and "->" not in line and (".enter(" in line or ".leave(" in line)]
        return len([e for e in events if ".enter(" in e]), bool(events) and ".enter(" in events[-1]

    def wait_keyboard(self, prog, after=0, timeout=10.0):
        """Waits until weston has given the program the keyboard more than
        `after` times and it still has it: keys typed before are lost."""
        wait_until(lambda: (lambda n, has: n > after and has)(*self.keyboard_focus(prog)),
                   f"{prog.name} to have the keyboard", timeout)

    @staticmethod
    def pointer_inside(prog):
        """Whether the pointer's last entry or leaving was into one of the program's windows."""
        events = [line for line in prog.log_text().splitlines()
                  if "wl_pointer@" in line and "->" not in line and (".enter(" in line or ".leave(" in line)]
        return bool(events) and ".enter(" in events[-1]

    def assert_kept(self, test, prog, title):
        """The window titled so is still its first toplevel: never destroyed,
        never made anew."""
        tops = self.trace(prog).titled(title)
        test.assertTrue(prog.running(), f"{prog.name} still runs")
        test.assertEqual(len(tops), 1, f"{prog.name} made one toplevel titled {title!r}: {tops}")
        test.assertFalse(tops[0]["destroyed"], f"{prog.name} destroyed its window {title!r}")


def glass_pixels(shot, background):
    """How many pixels show the tint blended over the background (each
    channel within one step of the glass rule), and the box of the rows and
    columns that hold a good many of them (a stray pixel of that colour, say
    at the edge of the pointer, lies outside)."""
    want = tuple(tinted(c, t) for c, t in zip(background, GLASS_TINT))
    rows, columns, count = {}, {}, 0
    for y in range(shot.height):
        for x in range(shot.width):
            if all(abs(a - b) <= 1 for a, b in zip(shot.pixel(x, y), want)):
                count += 1
                rows[y] = rows.get(y, 0) + 1
                columns[x] = columns.get(x, 0) + 1
    xs = [x for x, n in columns.items() if n >= 20]
    ys = [y for y, n in rows.items() if n >= 20]
    box = (min(xs), min(ys), max(xs), max(ys)) if xs and ys else None
    return count, box, want


class SuiteOnWayland(unittest.TestCase):
    def test_every_main_window_appears_and_keeps_its_toplevel(self):
        with WaylandDesktop() as desk:
            session = Session(desk)
            try:
                started = {name: session.start(name) for name in MAIN_WINDOWS}
                for name, prog in started.items():
                    session.wait_shown(prog, MAIN_WINDOWS[name])
                time.sleep(STEADY_SECONDS)
                for name, prog in started.items():
                    session.assert_kept(self, prog, MAIN_WINDOWS[name])
            finally:
                session.stop_all()

    def test_launcher_glass_is_blended_by_the_compositor_and_follows_a_drag(self):
        with WaylandDesktop() as desk:
            session = Session(desk)
            try:
                prog = session.start("tsgxlaunch")
                session.wait_shown(prog, MAIN_WINDOWS["tsgxlaunch"])
                # The client area less the buttons: well over 15000 pixels of glass.
                seen = {}

                def glass_shown(name):
                    shot = desk.screenshot(name, OUT_DIR)
                    seen["count"], seen["box"], seen["want"] = glass_pixels(shot, desk.background)
                    return seen["count"] > 15000 and seen["box"] is not None
                wait_until(lambda: glass_shown("wayland-launcher"), "the launcher's glass on the screen",
                           detail=lambda: f"{seen.get('count')} pixels of {seen.get('want')} in {seen.get('box')}")
                left, top, right, bottom = seen["box"]
                self.assertGreaterEqual(right - left + 1, 170)
                self.assertGreaterEqual(bottom - top + 1, 150)

                # Dragged by the title bar its own decorations draw just above the glass.
                # weston places it anywhere: towards the middle, so it stays on the screen.
                dx = -120 if left > desk.width // 2 else 120
                dy = -90 if top > desk.height // 2 else 90
                grab = ((left + right) // 2 + 20, top - 12)
                # Pressed on its title bar, the window asks weston to move it
                # (xdg_toplevel.move). The pointer goes there only once the
                # window has heard of it (weston may drop the first motion on
                # its window), by a step from beside, as a hand moves.
                for attempt in range(5):
                    desk.mouse_move(grab[0] - 5 - attempt, grab[1] + 3)
                    desk.mouse_move(*grab)
                    try:
                        wait_until(lambda: session.pointer_inside(prog), "the pointer over the window", 2.0)
                        break
                    except TimeoutError:
                        pass
                desk.mouse_down()
                wait_until(lambda: ".move(wl_seat@" in prog.log_text(), "the window to ask for a move", 5.0,
                           detail=lambda: f"the pointer is at {desk.pointer_position()} of weston's "
                                          f"output, pressed at {grab}")
                for step in range(1, 11):
                    desk.mouse_move(grab[0] + dx * step // 10, grab[1] + dy * step // 10)
                    time.sleep(0.03)
                desk.mouse_up()
                moved = (left + dx, top + dy)
                wait_until(lambda: glass_shown("wayland-launcher-moved") and seen["box"][:2] == moved,
                           f"the glass moved to {moved}",
                           detail=lambda: f"{seen.get('count')} pixels of glass in {seen.get('box')}")
                time.sleep(STEADY_SECONDS)
                self.assertTrue(glass_shown("wayland-launcher-steady"))
                self.assertEqual(seen["box"][:2], moved, "the window stays where it was dragged")
                session.assert_kept(self, prog, MAIN_WINDOWS["tsgxlaunch"])
            finally:
                session.stop_all()

    def test_adding_machine_copy_reaches_wl_paste(self):
        with WaylandDesktop() as desk:
            session = Session(desk)
            try:
                prog = session.start("tsgxadd")
                session.wait_shown(prog, MAIN_WINDOWS["tsgxadd"])
                session.wait_keyboard(prog)
                # Position 1 ticked by Space in the focused list, then Tab past
                # the grip list to Copy to Clipboard.
                desk.key("space")
                desk.key("Tab", "Tab", "Return")
                wait_until(lambda: desk.clipboard_text() == "13.715", "the total on the Wayland clipboard",
                           detail=lambda: f"wl-paste gives {desk.clipboard_text()!r}")
                session.assert_kept(self, prog, MAIN_WINDOWS["tsgxadd"])
            finally:
                session.stop_all()

    def test_routine_designer_saves_a_pdf(self):
        with WaylandDesktop() as desk, tempfile.TemporaryDirectory() as out:
            session = Session(desk)
            try:
                # No printer: the preview's first focus is Cancel.
                prog = session.start("tsgxroutine", extra_env={"CUPS_SERVER": os.path.join(out, "no-cups")})
                session.wait_shown(prog, MAIN_WINDOWS["tsgxroutine"])
                session.wait_keyboard(prog)
                # The File menu's Print item opens the preview.
                entered, _ = session.keyboard_focus(prog)
                desk.key("alt", "Down", "Return")
                session.wait_shown(prog, "Tazmer Sports Gravix")
                session.wait_keyboard(prog, entered)
                entered, _ = session.keyboard_focus(prog)
                desk.key("Tab", "Tab", "space")
                session.wait_shown(prog, "Save as PDF")
                session.wait_keyboard(prog, entered)
                target = os.path.join(out, "wayland-routine")
                desk.key("ctrl+a")
                desk.type_text(target)
                desk.key("Return")
                pdf = target + ".pdf"
                wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, "the PDF file", 20)
                with open(pdf, "rb") as saved:
                    self.assertEqual(saved.read(5), b"%PDF-")
                session.assert_kept(self, prog, MAIN_WINDOWS["tsgxroutine"])
                # Each window opened over another belongs to it, so the
                # compositor keeps it above: the preview to the main window,
                # the save dialog to the preview.
                trace = session.trace(prog)
                main_window = trace.titled(MAIN_WINDOWS["tsgxroutine"])[0]
                preview = trace.titled("Tazmer Sports Gravix")[0]
                self.assertEqual(preview["parent"], f"xdg_toplevel@{main_window['id']}")
                self.assertEqual(trace.titled("Save as PDF")[0]["parent"], f"xdg_toplevel@{preview['id']}")
            finally:
                session.stop_all()


def main():
    missing = missing_tools()
    if missing:
        print(f"skipped: missing {', '.join(missing)}", file=sys.stderr)
        sys.exit(SKIP)
    unittest.main(verbosity=2, testRunner=unittest.TextTestRunner(resultclass=LogTailResult, verbosity=2))


if __name__ == "__main__":
    main()
