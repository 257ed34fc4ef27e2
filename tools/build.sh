#!/usr/bin/env bash
# Configures and builds the whole suite, tests included, into build/: the
# dev preset of CMakePresets.json, as `cmake --preset dev && cmake --build
# --preset dev`. Extra arguments go to the configure step, e.g. -DGRAVIX_PCH=OFF.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Configure quietly, but show everything when it fails.
if ! log=$(cmake --preset dev "$@" 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build --preset dev --parallel "$(nproc)"
