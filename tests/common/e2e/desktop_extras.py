"""What the end-to-end tests of the adding machine, the colour table, the
launcher and the About box need beyond the harness: a stand-in browser that
notes the addresses a program opens, and the keyboard focus as a screen
reader sees it."""

import os
import tempfile

from gravix_e2e import wait_until


class BrowserStandIn:
    """A browser that notes each address it is asked to open. Qt hands
    addresses to xdg-open or else to $BROWSER; both lead here."""

    def __init__(self, desk):
        self.folder = tempfile.mkdtemp(prefix="browser-", dir=desk.runtime_dir)
        self.record = os.path.join(self.folder, "opened")
        script = os.path.join(self.folder, "xdg-open")
        with open(script, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{self.record}'\n")
        os.chmod(script, 0o755)
        self.env = {"BROWSER": script,
                    "PATH": os.pathsep.join([self.folder, desk.env.get("PATH", os.defpath)])}

    def opened(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record) as f:
            return f.read().split()

    def wait_opened(self, addresses):
        wait_until(lambda: self.opened() == addresses, f"the addresses {addresses} opened",
                   detail=lambda: f"opened so far: {self.opened()}")


def has_state(node, state):
    import pyatspi
    return node.getState().contains(getattr(pyatspi, state))


def wait_focused(node, what=None):
    """Waits until a screen reader sees the keyboard focus on node."""
    wait_until(lambda: has_state(node, "STATE_FOCUSED"), f"the focus on {what or repr(node.name)}",
               timeout=10)


def wait_name(node, name, what=None):
    """Waits until an object's accessible name reads name."""
    wait_until(lambda: node.name == name, f"{what or 'the object'} to read {name!r}", timeout=10,
               detail=lambda: f"it reads {node.name!r}")
