#!/usr/bin/env bash
# Builds the five programs (nothing else: no test) into build/ and starts the
# suite: `cmake --preset dev && cmake --build --preset programs`. Without any
# display, starts each program on a virtual display instead and saves a
# screenshot of its main window in screenshots/ (or $GRAVIX_SCREENSHOT_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  bash tools/install-deps.sh build
else
  bash tools/install-deps.sh run
fi
# Configure quietly, but show everything when it fails.
if ! log=$(cmake --preset dev 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build --preset programs --parallel "$(nproc)"
bin=$root/build/bin

# The launcher starts the others.
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$bin/tsgxlaunch"
fi
# GRAVIX_SCREENSHOT_DIR=docs refreshes the README's pictures.
exec bash tools/headless-screenshots.sh "$bin" "${GRAVIX_SCREENSHOT_DIR:-$root/screenshots}"
