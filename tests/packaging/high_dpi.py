"""Every program's main window at a scale factor of 2 (QT_SCALE_FACTOR=2, as
on a high-density screen) against the same window at 1: the window is
exactly twice the size, and halved again it shows what the 1x window shows,
region by region, so every control kept its place and its text stayed
inside it; the calculator's picture buttons are drawn with the finer pixels
instead of being blown up; and each window carries the suite's icon for its
program, rendered from the icon's SVG."""

import os
import subprocess
import unittest

from gravix_e2e import OUT_DIR, Desktop, main

ICON_DIR = os.environ.get("GRAVIX_ICON_DIR", "")
ID = "example.tazmersports.Gravix"

# Program, title of its main window, desktop id of its icon.
PROGRAMS = [
    ("tsgxlaunch", "^Tazmer Sports Gravix$", f"{ID}.Launcher"),
    ("tsgxcalc", "^  Tazmer Sports$", f"{ID}.Calculator"),
    ("tsgxadd", "^Tazmer Sports Gravix$", f"{ID}.AddingMachine"),
    ("tintgrid", "^Tazmer Sports Gravix Color Table$", f"{ID}.ColorTable"),
    ("tsgxroutine", "^TSGX Routine Designer$", f"{ID}.RoutineDesigner"),
]
WINDOW_ICON_SIZES = [16, 32, 48, 64]

# The halved 2x window against the 1x window, both seen through 2 x 2 blocks
# of 1x pixels (the launcher shows the screen behind it, whose fine pattern
# only blocks compare): in no 8 x 8 tile of blocks may the colours differ by
# more than this on average (0 to 255). Text drawn twice as large is hinted
# differently and may move by a pixel; a control out of place, a cut word or
# a picture missing costs far more.
TILE = 8
MOST_TILE_DIFFERENCE = 36

# The calculator's four picture buttons at these client points (1x), 22 x 22
# with the 16 x 16 picture in the middle. Drawn at 2x, together they must
# differ clearly from the 1x pictures with every pixel doubled in this many
# pixels, and each keep this share of their edges' crispness.
PICTURE_BUTTONS = [(8, 229), (36, 229), (64, 229), (92, 229)]
PICTURE_INSET = 3
PICTURE_SIDE = 16
FINER_PIXELS = 40
SHARP_SHARE = 0.6


class Image:
    """RGB pixels of a PNG, read through ImageMagick."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def read(cls, source, *operations):
        out = subprocess.run(["/usr/bin/convert", source, *operations, "-depth", "8", "ppm:-"],
                             check=True, stdout=subprocess.PIPE, timeout=60).stdout
        header, pos = [], 0
        while len(header) < 4:  # P6, width, height, 255
            while out[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not out[end:end + 1].isspace():
                end += 1
            header.append(out[pos:end])
            pos = end
        return cls(int(header[1]), int(header[2]), out[pos + 1:])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i:i + 3]


def crop(png, rect, name, *operations):
    """A rectangle of a screenshot as a PNG of its own, and its pixels."""
    x, y, w, h = rect
    path = os.path.join(OUT_DIR, name + ".png")
    subprocess.run(["/usr/bin/convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", *operations, path],
                   check=True, timeout=60)
    return path


def tile_differences(a, b, tile):
    """Mean colour difference of each tile x tile square of two images of one size."""
    result = []
    for ty in range(0, a.height - tile + 1, tile):
        for tx in range(0, a.width - tile + 1, tile):
            total = 0
            for y in range(ty, ty + tile):
                i = (y * a.width + tx) * 3
                total += sum(abs(p - q) for p, q in zip(a.rgb[i:i + tile * 3], b.rgb[i:i + tile * 3]))
            result.append((total / (tile * tile * 3), tx, ty))
    return result


def edge_energy(img):
    """The sum of squared colour steps between neighbouring pixels: a blurred
    edge spreads its step over several pixels and counts for less."""
    total = 0
    for y in range(img.height):
        for x in range(img.width):
            here = img.pixel(x, y)
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if nx < img.width and ny < img.height:
                    total += sum((p - q) ** 2 for p, q in zip(here, img.pixel(nx, ny)))
    return total


def differing_pixels(a, b, threshold=64):
    """How many pixels of two images of one size differ clearly in colour."""
    return sum(1 for i in range(0, len(a.rgb), 3)
               if max(abs(p - q) for p, q in zip(a.rgb[i:i + 3], b.rgb[i:i + 3])) > threshold)


def window_icon_sizes(desk, win):
    """The sizes of _NET_WM_ICON, and the pixels of each as 32-bit ARGB values."""
    # The numbers as numbers: xprop otherwise draws the icons as text art.
    out = subprocess.run(["xprop", "-id", str(win.id), "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+\n",
                          "_NET_WM_ICON"], env=desk.env,
                         stdout=subprocess.PIPE, text=True, check=True, timeout=30).stdout
    if "=" not in out:
        return {}
    values = [int(v) for v in out.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
    icons, pos = {}, 0
    while pos + 2 <= len(values):
        w, h = values[pos], values[pos + 1]
        icons[(w, h)] = values[pos + 2:pos + 2 + w * h]
        pos += 2 + w * h
    return icons


def argb_of_png(path):
    out = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgba:-"], check=True,
                         stdout=subprocess.PIPE, timeout=30).stdout
    return [(out[i + 3] << 24) | (out[i] << 16) | (out[i + 1] << 8) | out[i + 2] for i in range(0, len(out), 4)]


def premultiplied(argb):
    alpha = argb >> 24
    return (alpha, *(((argb >> shift) & 255) * alpha // 255 for shift in (16, 8, 0)))


class HighDensityScreens(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shots = {}
        # No window manager: its frames would stay at 1x around windows drawn at 2x.
        with Desktop(width=2048, height=1536, window_manager=False, accessibility=False) as desk:
            for program, title, icon_id in PROGRAMS:
                for scale in (1, 2):
                    prog = desk.start(program, extra_env={"QT_SCALE_FACTOR": str(scale)})
                    win = desk.wait_window(title, timeout=30)
                    shot = desk.screenshot(f"high-dpi-{program}-{scale}x-screen")
                    client = crop(shot.path, win.geometry(), f"high-dpi-{program}-{scale}x")
                    cls.shots[program, scale] = (win.geometry(), client, window_icon_sizes(desk, win))
                    code = prog.close(win)
                    if code != 0:
                        raise AssertionError(f"{program} at {scale}x exited with {code} when its window closed")
                    desk.wait_no_window(title)

    def test_each_window_doubles_and_keeps_its_layout(self):
        for program, _, _ in PROGRAMS:
            with self.subTest(program=program):
                (_, _, w1, h1), one, _ = self.shots[program, 1]
                (_, _, w2, h2), two, _ = self.shots[program, 2]
                self.assertEqual((w2, h2), (2 * w1, 2 * h1))
                blocks1 = Image.read(one, "-filter", "box", "-resize", "50%")
                blocks2 = Image.read(two, "-filter", "box", "-resize", "25%")
                self.assertEqual((blocks1.width, blocks1.height), (blocks2.width, blocks2.height))
                worst = max(tile_differences(blocks1, blocks2, TILE))
                print(f"{program}: the most differing tile differs by {worst[0]:.1f}")
                self.assertLessEqual(worst[0], MOST_TILE_DIFFERENCE,
                                     f"the tile at {2 * worst[1]},{2 * worst[2]} (1x client pixels, "
                                     f"{2 * TILE} square) differs by {worst[0]:.1f}; see {one} and {two}")

    def test_picture_buttons_are_drawn_with_the_finer_pixels(self):
        one = self.shots["tsgxcalc", 1][1]
        two = self.shots["tsgxcalc", 2][1]
        finer = 0
        for i, (x, y) in enumerate(PICTURE_BUTTONS):
            with self.subTest(button=i):
                # The picture alone, without the button's bevel.
                x, y = x + PICTURE_INSET, y + PICTURE_INSET
                sharp = Image.read(crop(two, (2 * x, 2 * y, 2 * PICTURE_SIDE, 2 * PICTURE_SIDE),
                                        f"high-dpi-picture{i}-2x"))
                doubled = Image.read(crop(one, (x, y, PICTURE_SIDE, PICTURE_SIDE),
                                          f"high-dpi-picture{i}-1x-doubled", "-sample", "200%"))
                self.assertGreater(len(set(doubled.rgb[i:i + 3] for i in range(0, len(doubled.rgb), 3))), 1,
                                   "the 1x picture is empty")
                # As crisp as the 1x picture with every pixel doubled...
                self.assertGreaterEqual(edge_energy(sharp), SHARP_SHARE * edge_energy(doubled),
                                        "the 2x picture is blurred")
                finer += differing_pixels(sharp, doubled)
                print(f"picture {i}: edge energy {edge_energy(sharp)} at 2x, {edge_energy(doubled)} doubled; "
                      f"{differing_pixels(sharp, doubled)} pixels differ")
        # ...but not that: round and thin parts are drawn with the finer pixels.
        self.assertGreaterEqual(finer, FINER_PIXELS, "the 2x pictures are the 1x ones with every pixel doubled")

    def test_windows_carry_the_program_icon(self):
        for program, _, icon_id in PROGRAMS:
            for scale in (1, 2):
                with self.subTest(program=program, scale=scale):
                    icons = self.shots[program, scale][2]
                    # Qt hands the window manager the sizes that suit the scale.
                    self.assertIn((32, 32), icons)
                    self.assertGreaterEqual(len(icons), 2, sorted(icons))
                    for n, _ in icons:
                        self.assertIn(n, WINDOW_ICON_SIZES)
                        png = os.path.join(ICON_DIR, f"{n}x{n}", "apps", f"{icon_id}.png")
                        expected = argb_of_png(png)
                        shown = icons[n, n]
                        self.assertEqual(len(shown), len(expected))
                        differing = sum(1 for a, b in zip(expected, shown)
                                        if any(abs(p - q) > 2 for p, q in zip(premultiplied(a), premultiplied(b))))
                        self.assertEqual(differing, 0, f"the {n}x{n} icon of {program} is not {png}")


if __name__ == "__main__":
    main()
