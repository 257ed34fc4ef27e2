"""Reads the running calculator's main window as a screen reader does: each
value label by the description that says what it is, its value as its name;
the edit's text; the list's items; which control has the focus."""

import pyatspi

from gravix_e2e import accessible_nodes, accessible_text, find_accessible, wait_until

TENSION = "Click here to enter a value."
SPRINGS = ["Position of the first spring", "Position of the second spring", "Position of the third spring"]
POSITION = "Slider position: the setting's number in order of tension"


class CalculatorReader:
    def __init__(self, desk, app, win):
        self.desk = desk
        self.app = app
        self.win = win
        self._nodes = {}

    def node(self, description=None, name=None, role=None):
        key = (description, name, role)
        if key not in self._nodes:
            self._nodes[key] = self.desk.wait_accessible(self.app, name=name, role=role,
                                                         description=description)
        return self._nodes[key]

    def shown(self):
        """The shown tension, the spring positions joined by '-', the slider position."""
        springs = [self.node(description=d, role="label").name for d in SPRINGS]
        return (self.node(description=TENSION, role="label").name,
                "-".join(s for s in springs if s),
                self.node(description=POSITION, role="label").name)

    def wait_shown(self, tension, positions, position):
        wanted = (tension, positions, position)
        wait_until(lambda: self.shown() == wanted, f"the window to show {wanted}",
                   detail=lambda: f"it shows {self.shown()}")

    def edit_text(self):
        return accessible_text(self.node(name="Wanted tension", role="text"))

    def wait_edit(self, text):
        wait_until(lambda: self.edit_text() == text, f"{text!r} in the edit",
                   detail=lambda: f"it holds {self.edit_text()!r}")

    def list_items(self):
        """The list's items; read again while the list is being refilled."""
        box = self.node(name="Tension list", role="list")

        def read():
            items = [box.getChildAtIndex(i) for i in range(box.childCount)]
            if any(item is None for item in items):
                return None
            return ("read", [item.name for item in items])  # true even when empty
        return wait_until(read, "the list to keep still")[1]

    def focused(self):
        return next((node for node in accessible_nodes(self.app)
                     if node.getState().contains(pyatspi.STATE_FOCUSED)), None)

    def wait_focused(self, name, role):
        def there():
            node = self.focused()
            return node is not None and node.name == name and node.getRoleName() == role
        wait_until(there, f"the focus on {name!r} ({role})",
                   detail=lambda: f"it is on {self._describe(self.focused())}")

    def wait_checked(self, name):
        item = find_accessible(self.app, name=name, role="radio button")
        wait_until(lambda: item.getState().contains(pyatspi.STATE_CHECKED), f"{name!r} checked")

    @staticmethod
    def _describe(node):
        return "nothing" if node is None else f"{node.name!r} ({node.getRoleName()})"
