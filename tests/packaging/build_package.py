"""Builds the Debian package from the built tree into a folder of its own,
for the tests that check and install it. Usage: build_package.py CPACK BUILD_DIR OUT_DIR"""

import glob
import os
import shutil
import subprocess
import sys


def main():
    cpack, build, out = sys.argv[1:]
    shutil.rmtree(out, ignore_errors=True)
    run = subprocess.run([cpack, "-G", "DEB", "-B", out, "--config", os.path.join(build, "CPackConfig.cmake")],
                         cwd=build, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=500)
    print(run.stdout)
    if run.returncode != 0:
        sys.exit(f"cpack failed with exit code {run.returncode}")
    debs = glob.glob(os.path.join(out, "*.deb"))
    if len(debs) != 1:
        sys.exit(f"expected one package in {out}, found {debs}")
    # What was made, for the log.
    info = subprocess.run(["dpkg-deb", "--info", debs[0]], stdout=subprocess.PIPE, text=True, check=True)
    print(info.stdout)
    # Without these the suite falls back to X11 on Wayland desktops and the
    # About boxes' links open nothing.
    fields = subprocess.run(["dpkg-deb", "--field", debs[0], "Recommends"], stdout=subprocess.PIPE, text=True,
                            check=True).stdout
    recommended = {name.strip() for name in fields.split(",")}
    missing = {"qt6-wayland", "xdg-utils"} - recommended
    if missing:
        sys.exit(f"the package does not recommend {sorted(missing)}: Recommends: {fields.strip()}")


if __name__ == "__main__":
    main()
