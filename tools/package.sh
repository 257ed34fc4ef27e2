#!/usr/bin/env bash
# Builds the suite in Release with Debian's hardening flags and its Debian
# package into build-release/package/, and prints the package's path: the
# release workflow of CMakePresets.json, `cmake --workflow --preset release`.
# Install it with: apt-get install ./build-release/package/gravix_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh package
rm -rf build-release/package
# Quiet when it works, everything when it does not.
if ! log=$(cmake --workflow --preset release 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$PWD"/build-release/package/*.deb
