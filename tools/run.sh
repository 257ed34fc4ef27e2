#!/usr/bin/env bash
# Builds the suite and starts it. Without any display, starts each program on
# a virtual display instead and saves a screenshot of its main window in
# screenshots/ (or $GRAVIX_SCREENSHOT_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BUILD_DIR:-$root/build}
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  bash "$root/tools/install-deps.sh" build
else
  bash "$root/tools/install-deps.sh" run
fi
GRAVIX_BUILD_DIR=$build bash "$root/tools/build.sh"
bin=$build/bin

# The launcher starts the others.
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$bin/tsgxlaunch"
fi
# GRAVIX_SCREENSHOT_DIR=docs refreshes the README's pictures.
exec bash "$root/tools/headless-screenshots.sh" "$bin" "${GRAVIX_SCREENSHOT_DIR:-$root/screenshots}"
