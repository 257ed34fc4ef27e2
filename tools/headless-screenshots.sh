#!/usr/bin/env bash
# Starts every built program on a private Xvfb display with a window manager
# and saves a PNG of each main window, and each program's output in a log
# beside them. Usage: headless-screenshots.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1
out=$2
mkdir -p "$out/logs"
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

fail() {
  echo "headless-screenshots: $1" >&2
  [[ -s ${2:-} ]] && sed 's/^/  | /' "$2" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# The display: Xvfb writes its number, a line, once it takes clients.
# -noreset: otherwise the server resets whenever its last client leaves (a
# probe before the window manager is up), refusing anyone connecting then.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
xvfb_ready() {
  kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb ended before its display came up" "$runtime/xvfb.log"
  grep -qx '[0-9][0-9]*' "$runtime/display"
}
wait_for 20 xvfb_ready || fail "the virtual display did not come up within 20 s" "$runtime/xvfb.log"
export DISPLAY=:$(<"$runtime/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY
xprop -root >/dev/null 2>&1 || fail "the virtual display $DISPLAY takes no clients" "$runtime/xvfb.log"

# The window manager announces itself before its event loop runs, and a
# window mapped in between is never shown: wait until a throwaway one is.
openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
pids+=($!)
wm_announced() {
  kill -0 "${pids[1]}" 2>/dev/null || fail "openbox ended at its start" "$runtime/openbox.log"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_for 20 wm_announced || fail "openbox did not start within 20 s" "$runtime/openbox.log"
wm_shows_windows() {
  local check shown
  xmessage -title gravix-window-manager-check x >/dev/null 2>&1 &
  check=$!
  shown=$(timeout 2 xdotool search --sync --onlyvisible --name '^gravix-window-manager-check$' 2>/dev/null || true)
  kill "$check" 2>/dev/null || true
  wait "$check" 2>/dev/null || true
  [[ -n $shown ]]
}
wait_for 20 wm_shows_windows || fail "openbox runs but shows no window" "$runtime/openbox.log"

# The program's visible windows and where they are, to see them keep still.
windows_of() {
  local win
  for win in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$win" 2>/dev/null | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' '
    echo "$win"
  done
}

echo "No display found: starting the programs on the virtual display $DISPLAY."
for prog in tsgxlaunch tsgxcalc tsgxadd tintgrid tsgxroutine; do
  [[ -x $bin/$prog ]] || continue
  log=$out/logs/$prog.log
  "$bin/$prog" >"$log" 2>&1 &
  pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
    echo "  $prog: no window appeared; the end of its log:"
    tail -n 20 "$log" | sed 's/^/  | /'
  else
    # A splash gives way to the main window, which the window manager places:
    # wait until the program's windows keep still for a second (10 s at most).
    last=$(windows_of "$pid") steady=0
    for _ in $(seq 40); do
      sleep 0.25
      now=$(windows_of "$pid")
      if [[ $now == "$last" ]]; then steady=$((steady + 1)); else steady=0; fi
      last=$now
      ((steady < 4)) || break
    done
    win=$(xdotool search --onlyvisible --pid "$pid" | tail -1)
    import -window "$win" -frame "$out/$prog.png"
    echo "  $prog: $(xdotool getwindowname "$win") -> $out/$prog.png"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
echo "Screenshots of the main windows are in $out, the programs' output in $out/logs"
