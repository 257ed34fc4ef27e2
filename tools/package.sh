#!/usr/bin/env bash
# Builds the suite and its Debian package into build/package/ (or
# $GRAVIX_BUILD_DIR/package) and prints the package's path.
# Install it with: apt-get install ./build/package/gravix_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GRAVIX_BUILD_DIR:-$root/build}
bash "$root/tools/install-deps.sh" package
GRAVIX_BUILD_DIR=$build bash "$root/tools/build.sh"
rm -rf "$build/package"
# Quiet when it works, everything when it does not.
if ! log=$(cd "$build" && cpack -G DEB -B "$build/package" 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$build"/package/*.deb
