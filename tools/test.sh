#!/usr/bin/env bash
# Builds the suite and runs every test: model, widget and end-to-end.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BUILD_DIR:-$root/build}
bash "$root/tools/install-deps.sh" test
GRAVIX_BUILD_DIR=$build bash "$root/tools/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
