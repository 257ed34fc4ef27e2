#!/usr/bin/env bash
# Builds the suite and runs every test, in three stages, each a preset of
# CMakePresets.json (`cmake --preset P && cmake --build --preset P &&
# ctest --preset P`, or `cmake --workflow --preset P`):
#   ci        build/       the end-to-end, Wayland and package tests on the programs as
#                          they are shipped (optimised, hardened);
#   sanitize  build-asan/  the model, widget and end-to-end tests with
#                          AddressSanitizer and UndefinedBehaviorSanitizer (a
#                          test fails on any report, leaks at exit included);
#   fuzz      build-fuzz/  each fuzz target for a bounded time (clang).
# The test programs are built once, sanitized: every check of the model and
# widget tests runs there, with the sanitizers' on top.
# A failing stage is reported at the end; the later stages still run.
#
# Arguments go to every ctest run, e.g. `tools/test.sh -R calculator` or
# `tools/test.sh -L unit`. A stage none of whose tests they pick is neither
# built nor run: `-L unit` builds only build-asan/, `-L package` only build/,
# `-L e2e` both, `-L fuzz` only build-fuzz/.
# GRAVIX_SANITIZE=0 or GRAVIX_FUZZ=0 leaves that stage out;
# GRAVIX_FUZZ_SECONDS is each fuzz target's time (10 s).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh test

failed=()
# stage NAME PRESET CONFIGURE_ARGS... -- CTEST_ARGS...
stage() {
  local name=$1 preset=$2 start=$SECONDS
  shift 2
  local configure=()
  while [[ $1 != -- ]]; do configure+=("$1"); shift; done
  shift
  # Configure quietly, but show everything when it fails.
  if ! log=$(cmake --preset "$preset" "${configure[@]}" 2>&1); then
    echo "$log" >&2
    exit 1
  fi
  if ! ctest --preset "$preset" --show-only "$@" | grep -q '^Total Tests: [1-9]'; then
    echo "== $name: no test of this stage matches; not built"
    return 0
  fi
  echo "== $name build (preset $preset)"
  cmake --build --preset "$preset" --parallel "$(nproc)"
  echo "== $name build took $((SECONDS - start)) s"
  start=$SECONDS
  echo "== $name tests"
  ctest --preset "$preset" "$@" || failed+=("$name")
  echo "== $name tests took $((SECONDS - start)) s"
}

# The labels are given here as well as in the presets, so that a label of
# the caller narrows them instead of replacing them.
stage plain ci -- --parallel "$(nproc)" -L 'e2e|wayland|package' "$@"
if [[ ${GRAVIX_SANITIZE:-1} != 0 ]]; then
  # The package tests would package and install the sanitized programs: they
  # run on the plain build only.
  stage sanitized sanitize -- --parallel "$(nproc)" -L 'unit|widget|e2e' "$@"
fi
if [[ ${GRAVIX_FUZZ:-1} != 0 ]]; then
  # The targets run one after another (the preset): each is a single process at full speed.
  stage fuzz fuzz -DGRAVIX_FUZZ_SECONDS="${GRAVIX_FUZZ_SECONDS:-10}" -- "$@"
fi

if [[ ${#failed[@]} -ne 0 ]]; then
  echo "Failing stages: ${failed[*]}" >&2
  exit 1
fi
