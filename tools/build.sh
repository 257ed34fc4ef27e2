#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $GRAVIX_BUILD_DIR).
# Extra arguments go to the configure step, e.g. -DCMAKE_BUILD_TYPE=Release.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the tree, so copies of the tree share one cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Configure quietly, but show everything when it fails.
if ! log=$(cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build "$build" --parallel "$(nproc)"
