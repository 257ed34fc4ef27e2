"""The Debian package on this machine: installed with dpkg, every program
started the way a desktop menu starts it (the Exec line of its desktop entry,
looked up on the system's search path, from a folder that has nothing to do
with the suite), its window seen; the installed calculator finds its help and
the installed launcher starts the installed tools. The package is removed
again at the end, also when a check fails.

With --remove-left-over it only takes off a package that an earlier run
installed and could not remove (it was stopped half-way).

Exits with 77 (skipped) when not run as root or when the package was on the
machine before: it is not this test's to replace or remove."""

import configparser
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

from gravix_e2e import Desktop, main, wait_until

PACKAGE = "gravix"
DEB_DIR = os.environ.get("GRAVIX_DEB_DIR", "")
# Exists while the package on the machine is one this test installed.
MARKER = os.environ.get("GRAVIX_DEB_MARKER", "")
SYSTEM_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
APPLICATIONS = "/usr/share/applications"
ID = "example.tazmersports.Gravix"
SKIP = 77

# Desktop entry, program, title of its main window: the launcher first.
PROGRAMS = [
    (f"{ID}.Launcher", "tsgxlaunch", "^Tazmer Sports Gravix$"),
    (f"{ID}.Calculator", "tsgxcalc", "^  Tazmer Sports$"),
    (f"{ID}.AddingMachine", "tsgxadd", "^Tazmer Sports Gravix$"),
    (f"{ID}.ColorTable", "tintgrid", "^Tazmer Sports Gravix Color Table$"),
    (f"{ID}.RoutineDesigner", "tsgxroutine", "^TSGX Routine Designer$"),
]
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
LAUNCHER_CALCULATOR_BUTTON = (80, 20)  # "Three-spring Calculator"


def dpkg(*args, check=True):
    return subprocess.run(["dpkg", *args], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          check=check, timeout=300)


def installed():
    query = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    # Anything dpkg still knows of (installed, unpacked, half-configured, config files).
    return query.returncode == 0 and not query.stdout.endswith(" not-installed")


def remove():
    """Purges the package if this test put it there; returns dpkg's words."""
    words = ""
    if os.path.exists(MARKER):
        if installed():
            words = dpkg("--purge", PACKAGE).stdout
        os.remove(MARKER)
    return words


def desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def command_of(entry):
    """The Exec line as the desktop runs it: the program looked up on the
    system's search path, field codes such as %U dropped."""
    argv = [arg for arg in shlex.split(entry["Exec"]) if not (len(arg) == 2 and arg.startswith("%"))]
    path = shutil.which(argv[0], path=SYSTEM_PATH)
    if path is None:
        raise AssertionError(f"{argv[0]} (Exec={entry['Exec']}) is not on the search path {SYSTEM_PATH}")
    return path, argv[1:]


def window_program(desk, win):
    """The executable of the process that owns a window."""
    pid = subprocess.run(["xdotool", "getwindowpid", str(win.id)], env=desk.env, stdout=subprocess.PIPE,
                         text=True, check=True).stdout.strip()
    return int(pid), os.readlink(f"/proc/{pid}/exe")


class InstalledPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        debs = glob.glob(os.path.join(DEB_DIR, "*.deb"))
        if len(debs) != 1:
            raise AssertionError(f"expected one package in {DEB_DIR}, found {debs}")
        open(MARKER, "w").close()
        try:
            print(dpkg("--install", debs[0]).stdout)
        except subprocess.CalledProcessError as failed:
            words = remove()
            raise AssertionError(f"dpkg could not install {debs[0]}:\n{failed.stdout}\n{words}") from None
        cls.files = set(dpkg("--listfiles", PACKAGE).stdout.split("\n"))

    @classmethod
    def tearDownClass(cls):
        print(remove())
        leftovers = [f for f in cls.files if f and os.path.lexists(f) and not os.path.isdir(f)]
        if leftovers:
            raise AssertionError(f"removing the package left {leftovers}")

    def test_installs_the_programs_their_data_and_desktop_files(self):
        wanted = {"/usr/share/gravix/TSGXCALC.HLP", f"/usr/share/metainfo/{ID}.metainfo.xml",
                  "/usr/share/doc/gravix/copyright", "/usr/share/doc/gravix/changelog.gz"}
        for desktop_id, program, _ in PROGRAMS:
            wanted |= {f"/usr/bin/{program}", f"{APPLICATIONS}/{desktop_id}.desktop",
                       f"/usr/share/man/man1/{program}.1.gz",
                       f"/usr/share/icons/hicolor/scalable/apps/{desktop_id}.svg"}
            wanted |= {f"/usr/share/icons/hicolor/{n}x{n}/apps/{desktop_id}.png" for n in ICON_SIZES}
        self.assertEqual(sorted(wanted - self.files), [])
        for program in (p for _, p, _ in PROGRAMS):
            self.assertTrue(os.access(f"/usr/bin/{program}", os.X_OK), program)

    def test_each_program_starts_from_its_desktop_entry(self):
        elsewhere = tempfile.mkdtemp(prefix="gravix-elsewhere-")
        try:
            with Desktop(accessibility=False) as desk:
                for desktop_id, program, title in PROGRAMS:
                    with self.subTest(program=program):
                        entry = desktop_entry(f"{APPLICATIONS}/{desktop_id}.desktop")
                        self.assertEqual(entry["Icon"], desktop_id)
                        path, args = command_of(entry)
                        self.assertEqual(path, f"/usr/bin/{program}")
                        prog = desk.start(path, args=args, cwd=elsewhere, extra_env={"PATH": SYSTEM_PATH})
                        win = desk.wait_window(title, timeout=30)
                        self.assertEqual(window_program(desk, win), (prog.pid, path))
                        if program == "tsgxcalc":
                            self.check_help_found(desk)
                        if program == "tsgxlaunch":
                            self.check_launcher_starts_installed_calculator(desk, win)
                        self.assertEqual(prog.close(win), 0)
                        desk.wait_no_window(title)
        finally:
            shutil.rmtree(elsewhere, ignore_errors=True)

    def check_help_found(self, desk):
        # The slider has the focus at start; F1 opens the installed help at its topic.
        desk.key("F1")
        help_win = desk.wait_window("Calculator Help")
        self.assertEqual(help_win.title(), "Tazmer Sports Gravix Calculator Help - Slider")
        desk.activate(help_win)
        desk.key("alt+F4")
        desk.wait_no_window("Calculator Help")

    def check_launcher_starts_installed_calculator(self, desk, launcher):
        desk.click(launcher, *LAUNCHER_CALCULATOR_BUTTON)
        calc = desk.wait_window("^  Tazmer Sports$", timeout=30)
        pid, exe = window_program(desk, calc)
        try:
            self.assertEqual(exe, "/usr/bin/tsgxcalc")
            desk.activate(calc)
            desk.key("alt+F4")
            wait_until(lambda: not os.path.exists(f"/proc/{pid}") or
                       open(f"/proc/{pid}/stat").read().split()[2] == "Z", "the started calculator to end")
        finally:
            if os.path.exists(f"/proc/{pid}"):
                os.kill(pid, 9)


def preconditions():
    if os.geteuid() != 0:
        print("skipped: installing a package needs root")
        sys.exit(SKIP)
    if not DEB_DIR or not MARKER:
        sys.exit("GRAVIX_DEB_DIR and GRAVIX_DEB_MARKER must be set")


if __name__ == "__main__":
    preconditions()
    if "--remove-left-over" in sys.argv:
        words = remove()
        print(words or "nothing left over")
        sys.exit(0)
    remove()  # what a run stopped half-way left behind
    if installed():
        print(f"skipped: {PACKAGE} was installed before this test; it is left alone")
        sys.exit(SKIP)
    main()
