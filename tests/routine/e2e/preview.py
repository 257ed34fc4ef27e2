"""The routine designer end to end on a real X display: the Training Cycle
button opens the print preview with the page, the page is saved as PDF
through the real save dialog by typing a path, and the preview shrinks no
smaller than its least size."""

import os
import subprocess
import tempfile
import unittest

from gravix_e2e import Desktop, main, wait_until
from preview_page import SAVE_BUTTON, SET_RED, TOOL_BAR_HEIGHT, cancel_button, near, page_shown

TITLE = "Tazmer Sports Gravix"


class RoutinePreviewEndToEnd(unittest.TestCase):
    def test_training_cycle_preview_and_pdf(self):
        with Desktop() as desk, tempfile.TemporaryDirectory() as out:
            desk.start("tsgxroutine")
            main_win = desk.wait_window("^TSGX Routine Designer$")

            # Click Training Cycle where the accessibility tree says it is.
            app = desk.accessible_app(TITLE)  # the application name is its title
            desk.click_accessible(desk.wait_accessible(app, name="Training Cycle", role="push button"))

            # The preview's caption becomes the application title once the page is made.
            preview = desk.wait_window(f"^{TITLE}$")
            x, y, w, h = preview.geometry()
            self.assertEqual((w, h), (766, 551))
            shot = wait_until(lambda: page_shown(desk, preview, "routine-preview"), "the page in the preview")
            # The paper is white and carries red set lines.
            colours = shot.region_colors(x, y + TOOL_BAR_HEIGHT, w, h - TOOL_BAR_HEIGHT)
            self.assertIn((255, 255, 255), colours)
            self.assertTrue(any(near(c, SET_RED) for c in colours))

            # Save as PDF: the real dialog, a typed path without suffix.
            desk.click(preview, *SAVE_BUTTON)
            dialog = desk.wait_window("^Save as PDF$")
            desk.activate(dialog)
            target = os.path.join(out, "e2e-routine")
            desk.key("ctrl+a")
            desk.type_text(target)
            desk.key("Return")
            pdf = target + ".pdf"
            wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, "the PDF file")
            desk.wait_no_window("^Save as PDF$")
            wait_until(lambda: preview.title() == TITLE, "the caption after saving")
            desk.screenshot("routine-preview-saved")

            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                                  stdout=subprocess.PIPE, text=True).stdout
            self.assertIn("2 * 8 (127.5) x 8", text)
            self.assertEqual(text.count("Week : "), 8)
            self.assertEqual(text.count("_ _ _ _ _ _ _ _ _ _ _ _ _ _"), 34)
            info = subprocess.run(["pdfinfo", pdf], check=True, stdout=subprocess.PIPE, text=True).stdout
            self.assertIn("612 x 792 pts", info)

            # Dragged by its frame's lower right corner far up and left, the
            # preview stops at its least outer size, the page still in view.
            fx, fy, fw, fh = preview.frame_geometry()
            desk.drag((fx + fw - 2, fy + fh - 2), (fx + 100, fy + 100))
            wait_until(lambda: preview.frame_geometry()[2:] == (680, 440), "the least outer size",
                       detail=lambda: f"the frame is {preview.frame_geometry()[2:]}")
            self.assertTrue(wait_until(lambda: page_shown(desk, preview, "routine-preview-shrunk"),
                                       "the page in the shrunk preview"))

            # Cancel closes the preview; the main window is back.
            desk.click(preview, *cancel_button(preview))
            desk.wait_no_window(f"^{TITLE}$")
            self.assertTrue(desk.find_windows("^TSGX Routine Designer$"))
            self.assertEqual(main_win.title(), "TSGX Routine Designer")


if __name__ == "__main__":
    main()
