"""The programs with none of the fonts they ask for, nor any substitute the
substitution table names: fontconfig knows a single face the table never
mentions (C059), and the outline Tahoma that the programs load by file is
hidden under an empty tmpfs in a private mount namespace. Every text is
still there for a screen reader and drawn on the screen, in that fallback
face."""

import os
import shutil
import subprocess
import tempfile
import unittest

from gravix_e2e import Desktop, accessible_nodes, main

WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "routine", "e2e",
                       "in_private_mount.sh")
ONLY_FACE = "/usr/share/fonts/opentype/urw-base35/C059-Roman.otf"
WINE_FONTS = "/usr/share/wine/fonts"
# Faces the windows ask for, and what the substitution table offers for them.
NAMED_FACES = ["Tahoma", "MS Sans Serif", "Verdana", "Trebuchet MS", "Lucida Sans", "Georgia", "Book Antiqua",
               "Comic Sans MS", "Lucida Console", "Courier New", "Courier", "Arial", "DejaVu Sans",
               "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans", "Liberation Mono", "P052",
               "TeX Gyre Pagella", "Comic Neue", "Nimbus Mono PS", "DejaVu Sans Condensed"]

# Each program: its main window's title, its accessible name, and texts it must show.
PROGRAMS = [
    ("tsgxadd", "^Tazmer Sports Gravix$", "Tazmer Sports Gravix Adding Machine",
     ["Tension in Pounds", "Grip Position", "Copy to Clipboard"]),
    ("tsgxcalc", "^  Tazmer Sports$", "Tazmer Sports Gravix Calculator", ["45", "Resulting Tension", "Spring Positions"]),
    ("tsgxroutine", "^TSGX Routine Designer$", "Tazmer Sports Gravix", ["Training Cycle"]),
]


def shown_texts(root):
    """(name, role, extents) of every named label and button under root."""
    import pyatspi
    return [(node.name, node.getRoleName(), node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
            for node in accessible_nodes(root) if node.getRoleName() in ("label", "push button") and node.name]


class FontsMissing(unittest.TestCase):
    def test_every_text_shown_in_a_fallback_face(self):
        with Desktop() as desk, tempfile.TemporaryDirectory() as work:
            fonts = os.path.join(work, "fonts")
            os.mkdir(fonts)
            shutil.copy(ONLY_FACE, fonts)
            config = os.path.join(work, "fonts.conf")
            with open(config, "w") as f:
                f.write(f'<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                        f'  <dir>{fonts}</dir>\n  <cachedir>{work}/cache</cachedir>\n</fontconfig>\n')
            env = {"FONTCONFIG_FILE": config, "HOME": work}
            # Every face named anywhere resolves to the one face there is.
            for face in NAMED_FACES:
                matched = subprocess.run(["fc-match", "-f", "%{family}", face], env=dict(os.environ, **env),
                                         check=True, stdout=subprocess.PIPE, text=True).stdout
                self.assertEqual(matched, "C059", face)

            for name, title, app_name, texts in PROGRAMS:
                with self.subTest(name):
                    prog = desk.start(WRAPPER, extra_env=env,
                                      args=[WINE_FONTS, "64k", "true", desk.program_path(name)])
                    win = desk.wait_window(title)
                    app = desk.accessible_app(app_name)
                    for text in texts:
                        desk.wait_accessible(app, name=text)
                    shot = desk.screenshot(f"fonts-missing-{name}")
                    wx, wy, ww, wh = win.geometry()
                    drawn = []
                    for text, role, (x, y, w, h) in shown_texts(app):
                        if w <= 2 or h <= 2 or x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
                            continue  # hidden or off the window
                        colours = shot.region_colors(x + 1, y + 1, w - 2, h - 2)
                        # Text is ink on a ground: more than the ground's one colour.
                        self.assertGreater(len(colours), 1, f"{role} {text!r} shows no pixels of text")
                        drawn.append(text)
                    for text in texts:
                        self.assertIn(text, drawn)
                    # The face really is the fallback: the program's own fonts are gone.
                    maps = open(f"/proc/{prog.pid}/maps").read()
                    self.assertIn("C059-Roman.otf", maps)
                    self.assertNotIn("tahoma", maps.lower())
                    self.assertNotIn("DejaVu", maps)
                    self.assertEqual(prog.close(win), 0)


if __name__ == "__main__":
    main()
