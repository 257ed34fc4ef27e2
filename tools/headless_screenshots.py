"""Starts every built program on a private desktop (Xvfb with a window
manager) and saves a PNG of each main window, frame included, and each
program's output in a log beside them.

Usage: headless_screenshots.py BIN_DIR OUT_DIR"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))

from private_desktop import PrivateDesktop, stop_process  # noqa: E402

PROGRAMS = ["tsgxlaunch", "tsgxcalc", "tsgxadd", "tintgrid", "tsgxroutine"]
# A splash gives way to the main window, which the window manager places:
# the windows must keep still for a second, within ten.
STEADY_LOOKS, LOOK_INTERVAL, MOST_LOOKS = 4, 0.25, 40


def x_tool(desk, *args):
    return subprocess.run(list(args), env=desk.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, timeout=30).stdout


def visible_windows(desk, pid):
    return x_tool(desk, "xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()


def windows_and_places(desk, pid):
    """The program's visible windows and where they are, to see them keep still."""
    places = []
    for win in visible_windows(desk, pid):
        info = x_tool(desk, "xwininfo", "-id", win)
        places.append((win, [line.strip() for line in info.splitlines()
                             if line.strip().startswith(("Absolute", "Width", "Height"))]))
    return places


def wait_steady(desk, pid):
    last, steady = windows_and_places(desk, pid), 0
    for _ in range(MOST_LOOKS):
        time.sleep(LOOK_INTERVAL)
        now = windows_and_places(desk, pid)
        steady = steady + 1 if now == last else 0
        last = now
        if steady >= STEADY_LOOKS:
            return


def shoot(desk, bin_dir, out_dir, name):
    log_path = os.path.join(out_dir, "logs", f"{name}.log")
    with open(log_path, "wb") as log:
        prog = subprocess.Popen([os.path.join(bin_dir, name)], env=desk.env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=subprocess.STDOUT)
    try:
        shown = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(prog.pid)], env=desk.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL).returncode == 0
        if not shown:
            print(f"  {name}: no window appeared; the end of its log:")
            with open(log_path, errors="replace") as log:
                for line in log.read().splitlines()[-20:]:
                    print(f"  | {line}")
            return
        wait_steady(desk, prog.pid)
        win = visible_windows(desk, prog.pid)[-1]
        png = os.path.join(out_dir, f"{name}.png")
        subprocess.run(["import", "-window", win, "-frame", png], env=desk.env, check=True, timeout=60)
        title = x_tool(desk, "xdotool", "getwindowname", win).strip()
        print(f"  {name}: {title} -> {png}")
    finally:
        stop_process(prog)


def main(argv):
    if len(argv) != 3:
        print("usage: headless_screenshots.py BIN_DIR OUT_DIR", file=sys.stderr)
        return 2
    bin_dir, out_dir = argv[1], argv[2]
    os.makedirs(os.path.join(out_dir, "logs"), exist_ok=True)
    try:
        with PrivateDesktop() as desk:
            print(f"No display found: starting the programs on the virtual display {desk.display}.")
            for name in PROGRAMS:
                if os.access(os.path.join(bin_dir, name), os.X_OK):
                    shoot(desk, bin_dir, out_dir, name)
    except RuntimeError as error:
        print(f"headless-screenshots: {error}", file=sys.stderr)
        return 1
    print(f"Screenshots of the main windows are in {out_dir}, the programs' output in {out_dir}/logs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
