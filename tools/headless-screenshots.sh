#!/usr/bin/env bash
# Starts every built program on a private Xvfb display with a window manager
# and saves a PNG of each main window, and each program's output in a log
# beside them. Usage: headless-screenshots.sh BIN_DIR OUT_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exec /usr/bin/python3 "$root/tools/headless_screenshots.py" "$@"
