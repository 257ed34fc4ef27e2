#!/usr/bin/env bash
# Builds the programs and the benchmarks in Release with the package's
# hardening flags (the bench preset of CMakePresets.json: build-bench/) and
# runs them on a private Xvfb with openbox.
# Usage: bash bench/run.sh [--runs N] [--only start,startinstr,color,routine,model]
# Not part of the tests: it reports figures, it passes or fails nothing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=()
for pkg in xvfb openbox x11-utils dbus valgrind libxcb-damage0-dev python3; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "The bench needs: ${missing[*]}" >&2
  echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

# `cmake --workflow --preset bench`, quiet when it works.
if ! log=$(cmake --workflow --preset bench 2>&1); then
  echo "$log" >&2
  exit 1
fi
exec /usr/bin/python3 bench/bench.py --build "$PWD/build-bench" "$@"
