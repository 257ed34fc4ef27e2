#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing.
# Usage: install-deps.sh build|run|test|package
set -euo pipefail

build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libfontconfig-dev
            libjpeg62-turbo-dev libjpeg-turbo-progs
            fonts-wine fonts-liberation2 fonts-dejavu-core fonts-symbola fonts-comic-neue
            fonts-urw-base35 fonts-texgyre)
# Icons are rendered from their SVG at build time; Trebuchet MS is drawn in DejaVu Sans Condensed.
build_pkgs+=(librsvg2-bin fonts-dejavu-extra)
# The routine designer reads CUPS's answer to a print job, which Qt drops.
build_pkgs+=(libcups2-dev)
# Debian's hardening flags (dpkg-buildflags) for the dev, ci and release
# presets, and a faster linker.
build_pkgs+=(dpkg-dev lld)
# A virtual display, for running without a desktop and for the end-to-end tests
# (python3 starts it: tests/support/private_desktop.py).
display_pkgs=(xvfb xauth openbox x11-utils xdotool imagemagick python3)
test_pkgs=(python3 locales poppler-utils xclip dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
           cups printer-driver-cups-pdf)
# The Wayland stage: a private weston (run inside a private Xvfb, which gives
# it a seat), Qt's Wayland platform, and wl-paste to read the clipboard.
test_pkgs+=(weston qt6-wayland wl-clipboard)
# Faults injected into the real programs (failing system calls), and other users (setpriv).
test_pkgs+=(strace util-linux)
# The fuzz targets: clang with libFuzzer and its sanitizers, and a second
# JPEG interface to compare the splash decoder with.
test_pkgs+=(clang libclang-rt-14-dev libturbojpeg0-dev)
# Making the Debian package, and checking it, its desktop entries and its AppStream file.
package_pkgs=(dpkg-dev file)
test_pkgs+=("${package_pkgs[@]}" lintian desktop-file-utils appstream)

case "${1:-}" in
  build) wanted=("${build_pkgs[@]}") ;;
  run)   wanted=("${build_pkgs[@]}" "${display_pkgs[@]}") ;;
  test)  wanted=("${build_pkgs[@]}" "${display_pkgs[@]}" "${test_pkgs[@]}") ;;
  package) wanted=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
  *) echo "usage: $0 build|run|test|package" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "These packages are missing. As root, run:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
