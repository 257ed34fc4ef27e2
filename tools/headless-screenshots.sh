#!/usr/bin/env bash
# Starts every built program on a private Xvfb display with a window manager
# and saves a PNG of each main window. Usage: headless-screenshots.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1
out=$2
mkdir -p "$out"
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $runtime/display ]] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$runtime/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=disabled:
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
sleep 0.5

echo "No display found: starting the programs on the virtual display $DISPLAY."
for prog in tsgxlaunch tsgxcalc tsgxadd tintgrid tsgxroutine; do
  [[ -x $bin/$prog ]] || continue
  "$bin/$prog" >/dev/null 2>&1 &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | tail -1 || true)
  if [[ -z $win ]]; then
    echo "  $prog: no window appeared"
  else
    sleep 1.5  # splash windows and first paints settle
    win=$(xdotool search --onlyvisible --pid "$pid" | tail -1)
    import -window "$win" -frame "$out/$prog.png"
    echo "  $prog: $(xdotool getwindowname "$win") -> $out/$prog.png"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
echo "Screenshots of the main windows are in $out"
