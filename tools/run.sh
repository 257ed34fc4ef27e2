#!/usr/bin/env bash
# Builds the suite and starts it. Without any display, starts each program on
# a virtual display instead and saves a screenshot of its main window.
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
exec bash "$root/tools/headless-screenshots.sh" "$bin" "$root/screenshots"
