"""The calculator's help file missing or damaged, on the real program: F1
shows the error box that says what is wrong with the file, the main window
stays as it was and usable, and once the file is whole again F1 opens it.
The program is a copy in a folder of its own with the help file beside it
at start, so that it takes that file, which it reads anew on every F1."""

import os
import shutil
import tempfile
import unittest

from gravix_e2e import Desktop, accessible_nodes, main, wait_until

APP = "Tazmer Sports Gravix Calculator"
TITLE = "^  Tazmer Sports$"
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
            desk.start(program)
            win = desk.wait_window(TITLE)
            app = desk.accessible_app(APP)
            desk.wait_accessible(app, name="45", role="label")
            frame = win.frame_geometry()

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
            ]
            for name, content, message in cases:
                with self.subTest(name):
                    if os.path.isdir(help_file):
                        os.rmdir(help_file)
                    elif os.path.exists(help_file):
                        os.remove(help_file)
                    if content == "dir":
                        os.mkdir(help_file)
                    elif content is not None:
                        with open(help_file, "wb") as f:
                            f.write(content)
                    desk.activate(win)
                    desk.key("F1")
                    box = desk.wait_window("^Error$")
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


if __name__ == "__main__":
    main()
