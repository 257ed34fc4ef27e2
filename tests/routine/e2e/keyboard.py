"""The routine designer with the keyboard alone, on a real X display: every
control by Tab and arrows, the menus by Alt and by an item's first
character, the buttons' accelerators, every push button of the window and
the preview pressed once by Enter and once by Space, the preview's zoom
box, Grayscale and page, and the PDF saved through the real save dialog;
what the program shows is read through AT-SPI, as a screen reader reads it.
A private CUPS scheduler with one queue lets Print... be offered."""

import os
import subprocess
import tempfile
import unittest

from gravix_e2e import Desktop, accessible_nodes, accessible_text, find_accessible, main, wait_until
from private_cups import PrivateCups

TITLE = "Tazmer Sports Gravix"
MAIN = "^TSGX Routine Designer$"


def label_showing(app, description):
    """The value label a screen reader describes so; its name is what it shows."""
    return find_accessible(app, role="label", description=description)


def focused(app):
    """The accessible objects that have the keyboard focus (an editable combo
    box and its edit both say so)."""
    import pyatspi  # joined to the desktop's bus by accessible_app
    return [node for node in accessible_nodes(app)
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getState().contains(pyatspi.STATE_SHOWING)]


class RoutineKeyboardOnly(unittest.TestCase):
    def test_every_command_by_keyboard(self):
        cups = PrivateCups()
        self.addCleanup(cups.close)
        cups.add_queue("Keyboard", "file:///dev/null")
        cups.tool("lpadmin", "-d", "Keyboard", check=True)
        printers = {"CUPS_SERVER": cups.socket}
        with Desktop() as desk, tempfile.TemporaryDirectory() as out:
            program = desk.start("tsgxroutine", extra_env=printers)
            win = desk.wait_window(MAIN)
            desk.activate(win)
            app = desk.accessible_app(TITLE)
            import pyatspi  # joined to the desktop's bus by accessible_app

            def shows(description, value):
                wait_until(lambda: (label_showing(app, description) or app).name == value,
                           f"the {description} label showing {value!r}",
                           detail=lambda: f"it shows {(label_showing(app, description) or app).name!r}")

            def focus_is(name, role):
                wait_until(lambda: any(f.name == name and f.getRoleName() == role for f in focused(app)),
                           f"the focus on {name!r} ({role})",
                           detail=lambda: "it is on " + ", ".join(f"{f.name!r} ({f.getRoleName()})"
                                                                   for f in focused(app)))

            # The window opens with the focus in the maximum box.
            focus_is("Estimated Maximum", "text")
            edit = find_accessible(app, name="Estimated Maximum", role="text")
            self.assertEqual(accessible_text(edit), "196")
            shows("Spring count", "2")
            shows("Grip position", "Inner")
            shows("Intensity", "Heavy")

            # The maximum: End, Backspace thrice, digits; a letter is refused.
            desk.key("End", "BackSpace", "BackSpace", "BackSpace")
            desk.type_text("9a99")
            wait_until(lambda: accessible_text(edit) == "999", "999 in the maximum box",
                       detail=lambda: accessible_text(edit))
            # Home and Delete edit as in any box, then put back.
            desk.key("Home", "Delete")
            wait_until(lambda: accessible_text(edit) == "99", "Delete at the start")
            desk.type_text("9")
            wait_until(lambda: accessible_text(edit) == "999", "999 again")

            # The menus by Alt and arrows: three springs, outer grip.
            desk.key("alt", "Right", "Down", "Down", "Down", "Return")
            shows("Spring count", "3")
            desk.key("alt", "Right", "Right", "Down", "Down", "Return")
            shows("Grip position", "Outer")
            focus_is("Estimated Maximum", "text")
            # In an open menu an item's first character chooses it.
            desk.key("alt", "Right", "Down", "1")
            shows("Spring count", "1")
            desk.key("alt", "Right", "Right", "Down", "i")
            shows("Grip position", "Inner")
            desk.key("alt", "Right", "Down", "3")
            shows("Spring count", "3")
            desk.key("alt", "Right", "Right", "Down", "o")
            shows("Grip position", "Outer")
            focus_is("Estimated Maximum", "text")

            # Tab through the keyboard order; the slider by arrows and Home/End.
            desk.key("Tab")
            focus_is("Training Cycle", "push button")
            desk.key("Tab")
            focus_is("Intensity", "slider")
            desk.key("Home")
            shows("Intensity", "Light")
            desk.key("Right")
            shows("Intensity", "Medium")
            desk.key("End")
            shows("Intensity", "Heavy")
            desk.key("Tab")
            focus_is("About", "push button")
            # The focused About button by Enter, then by Space; Return closes the box.
            for press in ("Return", "space"):
                desk.key(press)
                about = desk.wait_window("^About$")
                desk.activate(about)
                desk.key("Return")
                desk.wait_no_window("^About$")
                desk.activate(win)
                focus_is("About", "push button")
            desk.key("Tab")
            focus_is("-- Exit --", "push button")
            desk.key("Tab")
            focus_is("Estimated Maximum", "text")

            # About: by its accelerator, and from the Help menu; Return closes it.
            desk.key("alt+a")
            about = desk.wait_window("^About$")
            desk.activate(about)
            desk.key("Return")
            desk.wait_no_window("^About$")
            desk.activate(win)
            desk.key("alt", "Left", "Down", "Return")
            desk.wait_window("^About$")
            desk.key("Return")
            desk.wait_no_window("^About$")
            desk.activate(win)

            # Training Cycle from the File menu's Print item.
            desk.key("alt", "Down", "Return")
            preview = desk.wait_window(f"^{TITLE}$")
            desk.activate(preview)

            # In the preview: Tab to the zoom box, a zoom typed, an unknown
            # one refused (the box keeps showing the zoom in force).
            zoom = wait_until(lambda: find_accessible(app, name="Zoom", role="text"), "the zoom box's edit")
            self.assertEqual(accessible_text(zoom), "50")
            # The first stop: Print..., offered with the private queue. Enter
            # and Space each open the print dialog; Esc leaves it.
            focus_is("Print...", "push button")
            for press in ("Return", "space"):
                desk.key(press)
                print_dialog = desk.wait_window("^Print$")
                desk.activate(print_dialog)
                desk.key("Escape")
                desk.wait_no_window("^Print$")
                desk.activate(preview)
                focus_is("Print...", "push button")
            desk.key("Tab")
            focus_is("Cancel", "push button")
            desk.key("Tab")
            focus_is("Zoom", "text")
            desk.key("ctrl+a")
            desk.type_text("150")
            desk.key("Return")
            wait_until(lambda: accessible_text(zoom) == "150", "150 in the zoom box")
            desk.key("ctrl+a")
            desk.type_text("75")
            desk.key("Return")
            wait_until(lambda: accessible_text(zoom) == "150", "the zoom in force shown again",
                       detail=lambda: accessible_text(zoom))
            # The list by keyboard: Alt+Down, Down, Return.
            desk.key("alt+Down", "Down", "Return")
            wait_until(lambda: accessible_text(zoom) == "200", "200 chosen from the list",
                       detail=lambda: accessible_text(zoom))

            # Grayscale by Space; the page zoomed with its own keys.
            desk.key("Tab")
            focus_is("Save as PDF...", "push button")
            desk.key("Tab")
            focus_is("Grayscale", "check box")
            desk.key("space")
            grey = find_accessible(app, name="Grayscale", role="check box")
            wait_until(lambda: grey.getState().contains(pyatspi.STATE_CHECKED), "Grayscale checked")
            desk.key("Tab")
            focus_is("Page preview", find_accessible(app, name="Page preview").getRoleName())
            desk.key("minus")
            wait_until(lambda: accessible_text(zoom) == "", "no item for 190 per cent",
                       detail=lambda: accessible_text(zoom))
            desk.key("Next", "End", "Home")

            # Save as PDF by keyboard through the real save dialog: Enter
            # opens it and Esc leaves it; Space opens it and a file is saved.
            desk.key("shift+Tab", "shift+Tab")
            focus_is("Save as PDF...", "push button")
            desk.key("KP_Enter")
            desk.activate(desk.wait_window("^Save as PDF$"))
            desk.key("Escape")
            desk.wait_no_window("^Save as PDF$")
            desk.activate(preview)
            focus_is("Save as PDF...", "push button")
            desk.key("space")
            dialog = desk.wait_window("^Save as PDF$")
            desk.activate(dialog)
            target = os.path.join(out, "keyboard-routine")
            desk.key("ctrl+a")
            desk.type_text(target)
            desk.key("Return")
            pdf = target + ".pdf"
            wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, "the PDF file")
            desk.wait_no_window("^Save as PDF$")
            wait_until(lambda: preview.title() == TITLE, "the caption after saving")

            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                                  stdout=subprocess.PIPE, text=True).stdout
            # 999 pounds, three springs, outer grip, heavy: every set is the heaviest setting.
            lines = [line.strip() for line in text.splitlines() if "x " in line and "(" in line]
            self.assertEqual(len(lines), 34, text)
            for line in lines:
                self.assertRegex(line, r"^8 \* 10 \* 12 \(315\.7\) x [358]\b")
            self.assertEqual(text.count("Week : "), 8)

            # Esc closes the preview.
            desk.activate(preview)
            desk.key("Escape")
            desk.wait_no_window(f"^{TITLE}$")
            desk.activate(win)
            focus_is("Estimated Maximum", "text")

            # The Training Cycle button by Tab and Space; the preview's Cancel by Shift+Tab and Space.
            desk.key("Tab")
            focus_is("Training Cycle", "push button")
            desk.key("space")
            preview = desk.wait_window(f"^{TITLE}$")
            desk.activate(preview)
            focus_is("Print...", "push button")
            desk.key("Tab")
            focus_is("Cancel", "push button")
            desk.key("space")
            desk.wait_no_window(f"^{TITLE}$")

            # The Training Cycle button by Enter; the preview's Cancel by keypad Enter.
            desk.activate(win)
            focus_is("Training Cycle", "push button")
            desk.key("Return")
            preview = desk.wait_window(f"^{TITLE}$")
            desk.activate(preview)
            focus_is("Print...", "push button")
            desk.key("Tab")
            focus_is("Cancel", "push button")
            desk.key("KP_Enter")
            desk.wait_no_window(f"^{TITLE}$")

            # File > Exit by Alt and arrows ends the program (the separator is passed over).
            desk.activate(win)
            desk.key("alt", "Down", "Down", "Return")
            self.assertEqual(program.wait_exit(), 0)

            # Started again: Alt+X, the Exit button's accelerator, ends it too;
            # and the focused Exit button, by Enter and by Space.
            again = desk.start("tsgxroutine", extra_env=printers)
            desk.activate(desk.wait_window(MAIN))
            desk.key("alt+x")
            self.assertEqual(again.wait_exit(), 0)
            for press in ("Return", "space"):
                again = desk.start("tsgxroutine", extra_env=printers)
                desk.activate(desk.wait_window(MAIN))
                again_app = desk.accessible_app(TITLE)
                desk.key("shift+Tab")
                wait_until(lambda: any(f.name == "-- Exit --" for f in focused(again_app)),
                           "the focus on the Exit button")
                desk.key(press)
                self.assertEqual(again.wait_exit(), 0)

if __name__ == "__main__":
    main()
