"""The routine designer for a decimal-comma user (de_DE.UTF-8), driven and
read through AT-SPI as a screen reader's user does: the labels read with
their values, the Training Cycle, Save as PDF, Cancel and Exit buttons
pressed by their accessible action, and the saved page's tensions written
with the comma."""

import os
import re
import subprocess
import tempfile
import unittest

from german_locale import GermanLocale
from gravix_e2e import Desktop, main, wait_until

TITLE = "Tazmer Sports Gravix"


class RoutineDecimalComma(unittest.TestCase):
    def test_labels_buttons_and_page_for_a_comma_locale(self):
        with GermanLocale() as german, Desktop() as desk, tempfile.TemporaryDirectory() as out:
            program = desk.start("tsgxroutine", extra_env=german.env)
            desk.wait_window("^TSGX Routine Designer$")
            app = desk.accessible_app(TITLE)

            # The value labels read as their values, described by what they are.
            for description, value in (("Spring count", "2"), ("Grip position", "Inner"),
                                       ("Intensity", "Heavy")):
                label = desk.wait_accessible(app, role="label", description=description)
                self.assertEqual(label.name, value)
            edit = desk.wait_accessible(app, name="Estimated Maximum", role="text")
            self.assertEqual(edit.queryText().getText(0, -1), "196")

            # Training Cycle pressed through AT-SPI opens the preview with the page.
            desk.press(desk.wait_accessible(app, name="Training Cycle", role="push button"))
            preview = desk.wait_window(f"^{TITLE}$")
            save = desk.wait_accessible(app, name="Save as PDF...", role="push button")
            desk.press(save)
            dialog = desk.wait_window("^Save as PDF$")
            desk.activate(dialog)
            target = os.path.join(out, "komma")
            desk.key("ctrl+a")
            desk.type_text(target)
            desk.key("Return")
            pdf = target + ".pdf"
            wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, "the PDF file")
            wait_until(lambda: preview.title() == TITLE, "the caption after saving")

            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                                  stdout=subprocess.PIPE, text=True).stdout
            self.assertIn("2 * 8 (127,5) x 8", text)
            self.assertIn("1 * 11 (185,4) x 3", text)
            tensions = re.findall(r"\((\d+[.,]\d)\)", text)
            self.assertEqual(len(tensions), 34, text)
            self.assertTrue(all("," in t for t in tensions), tensions)
            self.assertEqual(text.count("Week : "), 8)

            # Cancel and Exit, pressed through AT-SPI.
            desk.press(desk.wait_accessible(app, name="Cancel", role="push button"))
            desk.wait_no_window(f"^{TITLE}$")
            desk.press(desk.wait_accessible(app, name="-- Exit --", role="push button"))
            self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    main()
