#!/usr/bin/env bash
# Builds the suite and runs every test: model, widget, end-to-end and
# package. Then the model, widget and end-to-end tests on a second build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/; a test
# fails on any report, leaks at exit included), and each fuzz target for a
# bounded time on a clang build of its own (build-fuzz/).
#
# Arguments go to every ctest run, e.g. `tools/test.sh -R calculator`.
# GRAVIX_SANITIZE=0 or GRAVIX_FUZZ=0 leaves that stage out;
# GRAVIX_FUZZ_SECONDS is each fuzz target's time (10 s).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BUILD_DIR:-$root/build}
asan_build=${GRAVIX_ASAN_BUILD_DIR:-$root/build-asan}
fuzz_build=${GRAVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}
bash "$root/tools/install-deps.sh" test

failed=()
# Runs ctest in a build folder; a failure is remembered and the next stage runs.
run_ctest() {
  local name=$1 dir=$2 start=$SECONDS
  shift 2
  echo "== $name tests in $dir"
  (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" "$@") || failed+=("$name")
  echo "== $name tests took $((SECONDS - start)) s"
}
timed_build() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name build"
  "$@"
  echo "== $name build took $((SECONDS - start)) s"
}

timed_build plain env GRAVIX_BUILD_DIR="$build" bash "$root/tools/build.sh"
run_ctest plain "$build" "$@"

if [[ ${GRAVIX_SANITIZE:-1} != 0 ]]; then
  # gcc's sanitizers at -O1: fast enough for the end-to-end tests, with
  # frame pointers for whole stacks; undefined behaviour stops the program.
  flags="-O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
  timed_build sanitized env GRAVIX_BUILD_DIR="$asan_build" bash "$root/tools/build.sh" \
    -DCMAKE_BUILD_TYPE=Debug -DGRAVIX_WERROR=OFF "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
  # The package tests would package and install the sanitized programs: they
  # run on the plain build only.
  run_ctest sanitized "$asan_build" -L 'unit|widget|e2e' "$@"
fi

if [[ ${GRAVIX_FUZZ:-1} != 0 ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fuzz_build_cmd() {
    CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true} \
    cmake -S "$root/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
      -DGRAVIX_FUZZ_SECONDS="${GRAVIX_FUZZ_SECONDS:-10}" >/dev/null
    CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true} \
      cmake --build "$fuzz_build" --parallel "$(nproc)"
  }
  timed_build fuzz fuzz_build_cmd
  # The targets run one after another: each is a single process at full speed.
  run_ctest fuzz "$fuzz_build" --parallel 1 "$@"
fi

if [[ ${#failed[@]} -ne 0 ]]; then
  echo "Failing stages: ${failed[*]}" >&2
  exit 1
fi
