"""The calculator's help file missing, damaged or no help file at all, on
the real program: F1 shows the error box that says what is wrong with the
file, within a second and without taking much memory (a named pipe nobody
writes to, 100 MB, 140,000 topics), the main window stays as it was and
usable, and once the file is whole again F1 opens it; a topic naming
/dev/zero as its picture shows at once. The program is a copy in a folder
of its own with the help file beside it at start, so that it takes that
file, which it reads anew on every F1."""

import os
import shutil
import tempfile
import time
import unittest

from gravix_e2e import Desktop, accessible_nodes, main, peak_memory_kb, wait_until

APP = "Tazmer Sports Gravix Calculator"
TITLE = "^  Tazmer Sports$"
# What F1 may take beyond what the calculator held before, at most.
MEMORY_GROWTH_KB = 150 * 1024
SOURCE_HELP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                           "calculator", "help", "TSGXCALC.HLP")


def labels_containing(root, words):
    """The names of the labels under root whose name holds words."""
    return [node.name for node in accessible_nodes(root)
            if node.getRoleName() == "label" and words in (node.name or "")]


class CalculatorHelpFailures(unittest.TestCase):
    def test_help_file_missing_or_damaged(self):
        with Desktop() as desk, tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "tsgxcalc")
            shutil.copy2(desk.program_path("tsgxcalc"), program)
            help_file = os.path.join(folder, "TSGXCALC.HLP")
            shutil.copy(SOURCE_HELP, help_file)
            prog = desk.start(program)
            win = desk.wait_window(TITLE)
            app = desk.accessible_app(APP)
            desk.wait_accessible(app, name="45", role="label")
            frame = win.frame_geometry()
            memory_at_start = peak_memory_kb(prog.pid)

            # F1 on the slider (it has the focus at start): context 3.
            cases = [
                ("missing", None, f'The help file "{help_file}" cannot be opened: '),
                ("a directory", "dir", f'The help file "{help_file}" cannot be opened: '),
                ("damaged header", b"@topic three Slider\n<p>x</p>\n",
                 f'The help file "{help_file}" is damaged (line 1: a topic needs a positive context number).'),
                ("context twice", b"@topic 3 Slider\nx\n@topic 3 Again\n",
                 f'The help file "{help_file}" is damaged (line 3: context 3 given twice).'),
                ("no topics", b"only a comment\n", f'The help file "{help_file}" holds no topics.'),
                ("binary", bytes(range(256)) * 4, f'The help file "{help_file}" holds no topics.'),
                ("topic missing", b"@topic 1 Grip\n<p>x</p>\n",
                 f'The help file "{help_file}" has no topic for context 3.'),
                ("named pipe", "fifo", f'The help file "{help_file}" cannot be opened: it is a named pipe, not a file.'),
                ("100 MB", "large", f'The help file "{help_file}" is too large: a help file holds at most 1 MB.'),
                ("140,000 topics", b"".join(b"@topic %d T\n" % n for n in range(1, 140001)),
                 f'The help file "{help_file}" is too large: a help file holds at most 1 MB.'),
            ]
            for name, content, message in cases:
                with self.subTest(name):
                    if os.path.isdir(help_file):
                        os.rmdir(help_file)
                    elif os.path.exists(help_file):
                        os.remove(help_file)
                    if content == "dir":
                        os.mkdir(help_file)
                    elif content == "fifo":
                        os.mkfifo(help_file)
                    elif content == "large":
                        with open(help_file, "wb") as f:
                            f.write(b"@topic 3 Slider\n<p>")
                            f.truncate(100 * 1024 * 1024)
                    elif content is not None:
                        with open(help_file, "wb") as f:
                            f.write(content)
                    desk.activate(win)
                    desk.key("F1")
                    pressed = time.monotonic()
                    wait_until(lambda: desk.find_windows("^Error$"), "the error box")
                    self.assertLess(time.monotonic() - pressed, 1.0, "the message within a second")
                    box = desk.wait_window("^Error$")
                    self.assertLess(peak_memory_kb(prog.pid) - memory_at_start, MEMORY_GROWTH_KB)
                    try:
                        wait_until(lambda: labels_containing(app, message), f"the message {message!r}",
                                   detail=lambda: f"the labels say {labels_containing(app, 'help file')}")
                    finally:
                        desk.activate(box)
                        desk.key("Return")
                        desk.wait_no_window("^Error$")
                    self.assertFalse(desk.find_windows("Calculator Help"), "no help window opens")
                    self.assertEqual(win.frame_geometry(), frame)
                    self.assertEqual(win.title(), "  Tazmer Sports")
                    self.assertIsNotNone(desk.wait_accessible(app, name="45", role="label"))

            # Whole again: the same key opens the help at the slider's topic.
            os.remove(help_file)
            shutil.copy(SOURCE_HELP, help_file)
            desk.activate(win)
            desk.key("F1")
            help_win = desk.wait_window("Calculator Help")
            self.assertEqual(help_win.title(), "Tazmer Sports Gravix Calculator Help - Slider")
            self.assertFalse(desk.find_windows("^Error$"))
            desk.close_window(help_win)
            desk.wait_no_window("Calculator Help")

            # A topic whose picture is /dev/zero: the page shows at once, without it.
            with open(help_file, "wb") as f:
                f.write(b'@topic 3 Slider\n<p>Endless:</p><img src="/dev/zero">\n')
            desk.activate(win)
            desk.key("F1")
            pressed = time.monotonic()
            wait_until(lambda: desk.find_windows("Calculator Help - Slider"), "the help window")
            self.assertLess(time.monotonic() - pressed, 1.0, "the page within a second")
            self.assertIsNotNone(desk.wait_accessible(app, name="Help topic"))
            self.assertLess(peak_memory_kb(prog.pid) - memory_at_start, MEMORY_GROWTH_KB)
            self.assertFalse(desk.find_windows("^Error$"))


if __name__ == "__main__":
    main()
