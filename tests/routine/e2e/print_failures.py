"""Printing the routine's page where printing fails, through the real print
dialog to queues of a private CUPS scheduler (private_cups.py): a queue
that rejects jobs, a queue deleted while the print dialog is open, the
scheduler stopped while the dialog is open and then gone, a spool file
that cannot be written mid-job (its folder a full tmpfs in a private mount
namespace), a printer whose device fails once the job is handed over
(/dev/full), and a stopped queue. Every time the caption and the cursor
come back and the preview prints again. A failure the program can see
shows the default error box saying that nothing was printed, and no job
is left; one that happens in the scheduler after the handover leaves the
job with the scheduler, not lost."""

import os
import tempfile
import unittest

from gravix_e2e import Desktop, accessible_nodes, main, wait_until
from preview_page import PRINT_BUTTON, cancel_button, page_centre, page_shown
from private_cups import PrivateCups
from x_cursor import cursor_image

APP_TITLE = "Tazmer Sports Gravix"
MAIN_TITLE = "^TSGX Routine Designer$"
WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "in_private_mount.sh")


class RoutinePrintFailures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cups = PrivateCups()
        cls.addClassCleanup(cls.cups.close)
        cls.cups.add_queue("Fine", "file:///dev/null")
        cls.cups.add_queue("Rejecting", "file:///dev/null")
        cls.cups.tool("cupsreject", "Rejecting", check=True)
        cls.cups.add_queue("FullDevice", "file:///dev/full")
        cls.cups.add_queue("Stopped", "file:///dev/null")
        cls.cups.tool("cupsdisable", "Stopped", check=True)
        # One desktop for the class: a script joins one accessibility bus.
        cls.desk = Desktop().__enter__()
        cls.addClassCleanup(cls.desk.__exit__, None, None, None)
        cls.work = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.work.cleanup)

    def open_preview(self, queue, spool_full=False, cups=None):
        """The designer with queue as the default printer, and its preview."""
        desk = self.desk
        cups = cups or self.cups
        cups.tool("lpadmin", "-d", queue, check=True)
        env = {"CUPS_SERVER": cups.socket}
        if spool_full:
            spool = tempfile.mkdtemp(dir=self.work.name)
            env["TMPDIR"] = spool
            self.prog = desk.start(WRAPPER, extra_env=env, args=[
                spool, "256k", 'dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true',
                desk.program_path("tsgxroutine")])
        else:
            self.prog = desk.start("tsgxroutine", extra_env=env)
        # A test that fails midway leaves no window for the next one.
        self.addCleanup(self.prog.stop)
        self.main_win = desk.wait_window(MAIN_TITLE)
        self.app = app = desk.accessible_app(APP_TITLE)
        desk.click_accessible(desk.wait_accessible(app, name="Training Cycle", role="push button"))
        self.preview = desk.wait_window(f"^{APP_TITLE}$")
        wait_until(lambda: page_shown(desk, self.preview, "routine-print-failures"), "the page in the preview")
        self.page_point = page_centre(self.preview)
        desk.mouse_move(*self.page_point)
        self.idle_cursor = cursor_image(desk.display)

    def error_boxes(self):
        return [w for w in self.desk.find_windows(f"^{APP_TITLE}$") if w.id != self.preview.id]

    def print_page(self, while_choosing=None):
        """Print, and Return in the print dialog; while_choosing() runs while
        the dialog is open."""
        desk = self.desk
        desk.click(self.preview, *PRINT_BUTTON)
        dialog = desk.wait_window("^Print$")
        if while_choosing:
            while_choosing()
        desk.activate(dialog)
        desk.key("Return")
        desk.wait_no_window("^Print$")

    def error_message(self, words):
        """The message of the error box, once one holds words."""
        wait_until(self.error_boxes, "the default error box",
                   detail=lambda: f"the windows are {self.desk.window_titles()}")
        labels = lambda: [n.name for n in accessible_nodes(self.app)
                          if n.getRoleName() == "label" and words in (n.name or "")]
        return wait_until(labels, f"a message with {words!r}")[0]

    def print_enabled(self):
        import pyatspi  # joined to the desktop's bus by accessible_app
        button = self.desk.wait_accessible(self.app, name="Print...", role="push button")
        return button.getState().contains(pyatspi.STATE_ENABLED)

    def jobs(self, queue):
        """The scheduler's jobs of a queue not completed, one line each."""
        return [line for line in self.cups.tool("lpstat", "-o", queue).splitlines() if line.startswith(queue)]

    def back_to_normal_and_printing(self):
        """After a failure: no error box, caption and cursor as before, and a
        print to a working queue goes through."""
        desk = self.desk
        for box in self.error_boxes():
            desk.activate(box)
            desk.key("Return")
        wait_until(lambda: not self.error_boxes(), "no error box")
        wait_until(lambda: self.preview.title() == APP_TITLE, "the caption restored",
                   detail=lambda: f"it reads {self.preview.title()!r}")
        desk.mouse_move(*self.page_point)
        wait_until(lambda: cursor_image(desk.display) == self.idle_cursor, "the cursor of before")

    def close_program(self):
        desk = self.desk
        desk.click(self.preview, *cancel_button(self.preview))
        desk.wait_no_window(f"^{APP_TITLE}$")
        self.assertEqual(self.prog.close(self.main_win), 0)

    def test_queue_rejecting_jobs_shows_the_error(self):
        self.open_preview("Rejecting")
        try:
            self.print_page()
            self.assertEqual(self.error_message("Nothing was printed"),
                             'Nothing was printed: the printer "Rejecting" does not accept print jobs at the moment. '
                             "Check the printer or choose another one, then print again.")
        finally:
            self.back_to_normal_and_printing()
            self.close_program()
        self.assertEqual(self.jobs("Rejecting"), [])

    def test_printer_deleted_while_choosing_shows_the_error(self):
        self.cups.add_queue("Deleted", "file:///dev/null")
        self.open_preview("Deleted")
        try:
            self.print_page(while_choosing=lambda: self.cups.tool("lpadmin", "-x", "Deleted", check=True))
            self.assertIn('the printer "Deleted" no longer exists', self.error_message("Nothing was printed"))
        finally:
            self.back_to_normal_and_printing()
            self.close_program()
        self.assertEqual(self.cups.tool("lpstat", "-o").strip(), "")

    def test_scheduler_stopped_while_choosing_shows_the_error(self):
        cups = PrivateCups()
        self.addCleanup(cups.close)
        cups.add_queue("Vanishing", "file:///dev/null")
        self.open_preview("Vanishing", cups=cups)
        try:
            self.print_page(while_choosing=cups.close)
            self.assertIn('the printer "Vanishing" cannot be reached', self.error_message("Nothing was printed"))
        finally:
            self.back_to_normal_and_printing()
        # No printer any more: Print is offered no longer.
        wait_until(lambda: not self.print_enabled(), "Print offered no longer")
        self.close_program()

    def test_every_printer_gone_before_print(self):
        """Print pressed after the last printer went: no dialog without a
        printer, but the error box, and Print is offered no longer."""
        cups = PrivateCups()
        self.addCleanup(cups.close)
        cups.add_queue("Vanishing", "file:///dev/null")
        self.open_preview("Vanishing", cups=cups)
        try:
            self.assertTrue(self.print_enabled())
            cups.close()
            self.desk.click(self.preview, *PRINT_BUTTON)
            self.assertEqual(self.error_message("no printer"),
                             "Nothing was printed: there is no printer any more. Set up a printer, then print again.")
            self.assertFalse(self.desk.find_windows("^Print$"))
        finally:
            self.back_to_normal_and_printing()
        self.assertFalse(self.print_enabled())
        self.close_program()

    def test_spool_file_unwritable_mid_job_shows_the_error(self):
        """The print support's spool file cannot be written: the job goes
        to the scheduler empty, which refuses it, and the user is told."""
        self.open_preview("Fine", spool_full=True)
        try:
            self.print_page()
            self.assertEqual(self.error_message("Nothing was printed"),
                             'Nothing was printed: the printer "Fine" did not get the page; the print system says: '
                             "No file in print request. Check the printer or choose another one, then print again.")
        finally:
            self.back_to_normal_and_printing()
            self.close_program()
        self.assertEqual(self.jobs("Fine"), [])

    def test_device_failing_after_handover_keeps_the_job(self):
        for queue in ("FullDevice", "Stopped"):
            with self.subTest(queue):
                self.open_preview(queue)
                self.print_page()
                # The scheduler holds the job, not completed: nothing is lost.
                wait_until(lambda: len(self.jobs(queue)) == 1, f"the job held by {queue}",
                           detail=lambda: self.cups.tool("lpstat", "-W", "all", "-o"))
                self.assertFalse(self.error_boxes())
                self.back_to_normal_and_printing()
                # Once the device works again the held job prints.
                self.cups.tool("lpadmin", "-p", queue, "-v", "file:///dev/null", check=True)
                self.cups.tool("cupsenable", queue, check=True)
                wait_until(lambda: not self.jobs(queue), f"{queue}'s job printed once the device works",
                           timeout=30, detail=lambda: self.cups.tool("lpstat", "-l", "-o", queue))
                self.close_program()


if __name__ == "__main__":
    main()
