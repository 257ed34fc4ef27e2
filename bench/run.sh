#!/usr/bin/env bash
# Builds the suite and the benchmarks in Release (build-bench/, or
# $GRAVIX_BENCH_BUILD_DIR) and runs them on a private Xvfb with openbox.
# Usage: bash bench/run.sh [--runs N] [--only start,startinstr,color,routine,model]
# Not part of the tests: it reports figures, it passes or fails nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BENCH_BUILD_DIR:-$root/build-bench}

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

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The suite's compiler and warning flags at -O3; warnings stay warnings, since
# GCC 12 at -O3 reports a false -Wrestrict in std::string's operator+.
if ! log=$(cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRAVIX_WERROR=OFF \
             -DGRAVIX_BENCH=ON "${launcher[@]}" 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build "$build" --parallel "$(nproc)" --target \
  tsgxcalc tsgxadd tintgrid tsgxroutine tsgxlaunch \
  bench_first_frame bench_floor_window bench_color_table_phases bench_routine_page bench_pdf_floor \
  bench_model_instructions >/dev/null

exec /usr/bin/python3 "$root/bench/bench.py" --build "$build" "$@"
