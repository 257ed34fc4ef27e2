"""The reading of WAYLAND_DEBUG=client traces the Wayland tests rely on:
a toplevel counts as shown only once configured and answered, its title,
parent and destruction are its own and not another's whose id came later."""

import unittest

from wayland_desktop import WaylandTrace

TRACE = """\
[1.000]  -> xdg_wm_base@17.get_xdg_surface(new id xdg_surface@18, wl_surface@16)
[1.001]  -> xdg_surface@18.get_toplevel(new id xdg_toplevel@19)
[1.002]  -> xdg_toplevel@19.set_title("Main")
[1.003] xdg_toplevel@19.configure(0, 0, array[0])
[1.004] xdg_surface@18.configure(7)
[1.005]  -> xdg_surface@18.ack_configure(7)
[2.000]  -> xdg_wm_base@17.get_xdg_surface(new id xdg_surface@30, wl_surface@29)
[2.001]  -> xdg_surface@30.get_toplevel(new id xdg_toplevel@31)
[2.002]  -> xdg_toplevel@31.set_parent(xdg_toplevel@19)
[2.003]  -> xdg_toplevel@31.set_title("Dialog")
[2.004]  -> xdg_toplevel@31.destroy()
[2.005]  -> xdg_surface@30.destroy()
[3.000]  -> xdg_wm_base@17.get_xdg_surface(new id xdg_surface@30, wl_surface@29)
[3.001]  -> xdg_surface@30.get_toplevel(new id xdg_toplevel@31)
[3.002]  -> xdg_toplevel@31.set_title("Main")
"""


class WaylandTraceReading(unittest.TestCase):
    def test_toplevels_with_their_own_state(self):
        trace = WaylandTrace(TRACE)
        self.assertEqual([t["title"] for t in trace.toplevels], ["Main", "Dialog", "Main"])
        first, dialog, again = trace.toplevels
        self.assertTrue(first["shown"])
        self.assertFalse(first["destroyed"])
        self.assertEqual(dialog["parent"], "xdg_toplevel@19")
        self.assertTrue(dialog["destroyed"])
        self.assertFalse(dialog["shown"], "never configured, never shown")
        # The id used again belongs to the new toplevel, untouched by the old one's end.
        self.assertFalse(again["destroyed"])
        self.assertFalse(again["shown"])
        self.assertEqual(len(trace.titled("Main")), 2)

    def test_an_unanswered_configure_is_not_shown(self):
        lines = [line for line in TRACE.splitlines() if "ack_configure" not in line]
        self.assertFalse(WaylandTrace("\n".join(lines)).toplevels[0]["shown"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
