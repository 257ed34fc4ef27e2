"""The real adding machine with the keyboard alone, read as a screen reader
reads it: Space ticks the focused position, the arrows choose the grip, Tab
reaches every control, Enter and Space press each focused button (About
opens its box over the middle of the window, whose links Tab reaches and
Enter opens while Esc leaves it open), and Alt+X ends the program."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "e2e"))

from desktop_extras import BrowserStandIn, has_state, wait_focused, wait_name  # noqa: E402
from gravix_e2e import Desktop, assert_centred_over, main, wait_until  # noqa: E402
from keeper_watch import KeeperWatch  # noqa: E402

TITLE = "^Tazmer Sports Gravix$"
APP = "Tazmer Sports Gravix Adding Machine"


class AdderByKeyboard(unittest.TestCase):
    def test_every_control_by_keyboard(self):
        # Copied totals outlive the program in a keeper: awaited, not left behind.
        with KeeperWatch(), Desktop() as desk:
            browser = BrowserStandIn(desk)
            prog = desk.start("tsgxadd", extra_env=browser.env)
            win = desk.wait_window(TITLE)
            app = desk.accessible_app(APP)
            checks = desk.wait_accessible(app, name="Spring Position", role="list")
            grips = desk.wait_accessible(app, name="Grip Position", role="list")
            result = desk.wait_accessible(app, description="Tension in Pounds")
            copy = desk.wait_accessible(app, name="Copy to Clipboard", role="push button")
            about = desk.wait_accessible(app, name="About", role="push button")
            exit_ = desk.wait_accessible(app, name="Exit", role="push button")
            desk.activate(win)
            wait_focused(checks, "the check list")

            desk.key("space")
            wait_name(result, "13.715", "the total")
            desk.key("Down", "space")
            wait_name(result, "35.34", "the total")
            ticked = [checks.getChildAtIndex(i) for i in range(2)]
            self.assertTrue(all(has_state(item, "STATE_CHECKED") for item in ticked),
                            "a screen reader hears positions 1 and 2 as ticked")

            desk.key("Tab")
            wait_focused(grips, "the grip list")
            self.assertEqual(result.name, "35.34", "focus arriving chooses no grip")
            desk.key("Down")
            wait_name(result, "24.738", "the outer total")
            desk.wait_accessible(app, name="9.6005  15.1375  ", role="label")

            desk.key("Tab")
            clear = desk.wait_accessible(app, name="Clear", role="push button")
            wait_focused(clear, "Clear")
            desk.key("Tab")
            wait_focused(copy, "Copy to Clipboard")
            desk.key("Return")
            wait_until(lambda: desk.clipboard_text() == "24.738", "the total on the clipboard",
                       detail=lambda: f"the clipboard holds {desk.clipboard_text()!r}")
            # Space presses it as well: back to the inner grip first, so the copy is a new total.
            desk.key("shift+Tab", "shift+Tab")
            wait_focused(grips, "the grip list, back")
            desk.key("Up")
            wait_name(result, "35.34", "the inner total")
            desk.key("Tab", "Tab")
            wait_focused(copy, "Copy to Clipboard, again")
            desk.key("space")
            wait_until(lambda: desk.clipboard_text() == "35.34", "the inner total on the clipboard",
                       detail=lambda: f"the clipboard holds {desk.clipboard_text()!r}")

            desk.key("shift+Tab")
            wait_focused(clear, "Clear")
            desk.key("space")
            wait_name(result, "0", "the total after Clear")
            wait_until(lambda: not has_state(clear, "STATE_SHOWING"), "Clear to hide")
            # The focus goes on from the button that hid itself.
            wait_focused(copy, "Copy to Clipboard after Clear hid")

            # The About box: over the middle of the window, links by keyboard, Esc does nothing.
            desk.key("Tab")
            wait_focused(about, "About")
            desk.key("Return")
            box = desk.wait_window("^About$")
            assert_centred_over(box, win)
            ok = desk.wait_accessible(app, name="OK", role="push button")
            palmhall = desk.wait_accessible(app, name="Palmhall", role="link")
            maker = desk.wait_accessible(app, name="Tazmer Sports", role="link")
            wait_focused(ok, "OK")
            desk.key("Tab")
            wait_focused(palmhall, "the Palmhall link")
            desk.key("Return")
            browser.wait_opened(["https://palmhall.example/"])
            desk.key("Tab")
            wait_focused(maker, "the maker's link")
            desk.key("space")
            browser.wait_opened(["https://palmhall.example/", "https://tazmersports.example/"])
            desk.key("Escape")
            desk.key("Tab")
            wait_focused(ok, "OK after Esc")
            self.assertTrue(desk.find_windows("^About$"), "Esc leaves the About box open")
            desk.key("Return")
            desk.wait_no_window("^About$")
            desk.activate(win)
            wait_focused(about, "About after its box closed")
            desk.key("space")
            desk.wait_window("^About$")
            wait_focused(desk.wait_accessible(app, name="OK", role="push button"), "OK, again")
            desk.key("Return")
            desk.wait_no_window("^About$")

            desk.activate(win)
            desk.key("Tab")
            wait_focused(exit_, "Exit")
            desk.key("Tab")
            wait_focused(checks, "the check list, round again")
            # Clear by Enter: two ticks bring it back.
            desk.key("space", "Down", "space")
            wait_until(lambda: has_state(clear, "STATE_SHOWING"), "Clear after two ticks")
            desk.key("Tab")
            wait_focused(grips, "the grip list, round again")
            desk.key("Tab")
            clear = desk.wait_accessible(app, name="Clear", role="push button")
            wait_focused(clear, "Clear, back")
            desk.key("Return")
            wait_name(result, "0", "the total after Clear by Enter")
            wait_focused(copy, "Copy to Clipboard after Clear hid again")
            desk.key("Tab", "Tab")
            wait_focused(exit_, "Exit, pressed by Space")
            self.assertTrue(prog.running())
            desk.key("space")
            self.assertEqual(prog.wait_exit(timeout=10), 0)

            # Exit by Enter, and Alt+X from anywhere, each in a run of its own.
            for keys in (("Tab", "Tab", "Tab", "Tab", "Return"), ("alt+x",)):
                prog = desk.start("tsgxadd", extra_env=browser.env)
                win = desk.wait_window(TITLE)
                desk.activate(win)
                app = desk.accessible_app(APP)
                wait_focused(desk.wait_accessible(app, name="Spring Position", role="list"), "the check list")
                if keys[-1] == "Return":
                    desk.key(*keys[:-1])
                    wait_focused(desk.wait_accessible(app, name="Exit", role="push button"), "Exit")
                    keys = keys[-1:]
                desk.key(*keys)
                self.assertEqual(prog.wait_exit(timeout=10), 0, f"{keys} ends the program")


if __name__ == "__main__":
    main()
