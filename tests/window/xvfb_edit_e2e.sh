#!/usr/bin/env bash
# Range editing under a real X server, driven by real key and mouse events: Xvfb, the openbox
# window manager and xdotool. A range is typed into the range text line and entered, two rows
# of the grid are painted by dragging, Ctrl+Z takes the second back, the window is closed by
# the window manager, and the profile is read back with the command-line companion.
#
# Usage: xvfb_edit_e2e.sh WINDOW_PROGRAM CLI_PROGRAM
# Exit status 77 (a skipped test for ctest) when no X server can be started here.
set -uo pipefail

app=$1
cli=$2

skip() {
  echo "SKIPPED: $*: the end-to-end window test needs Xvfb, openbox and xdotool" >&2
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/app.log" ] && sed 's/^/  window: /' "$work/app.log" >&2
  exit 1
}

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display=$(timeout 10 head -n 1 "$work/display") || skip "Xvfb did not start ($(tail -n 1 "$work/xvfb.log"))"
[ -n "$display" ] || skip "Xvfb did not start ($(tail -n 1 "$work/xvfb.log"))"
export DISPLAY=":$display"

# The window manager keeps its settings and caches in a home of its own.
mkdir -p "$work/home" && chmod 700 "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" openbox \
  >"$work/openbox.log" 2>&1 &
pids+=($!)
# openbox names the current desktop once it manages the screen.
for _ in $(seq 100); do
  xdotool get_desktop >/dev/null 2>&1 && break
  sleep 0.05
done
xdotool get_desktop >/dev/null 2>&1 || skip "openbox did not start"

# A data folder with preferences, so the first-run welcome does not stand in the way, and no
# profile file: the window starts with "Generic".
mkdir -p "$work/data"
printf 'mnuHideEmptyCats|True\r\n\r\n' >"$work/data/MyPrefs.ini"

export XDG_RUNTIME_DIR="$work/home"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$app" --data-dir "$work/data" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Davud Varnok$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window" || fail "the main window could not be activated"

# Positions inside the window: the controls' laid-out places in twips / 15 (QT_SCALE_FACTOR=1).
# Block (row, column) has its centre at (312 + 24 * column + 12, 80 + 24 * row + 12).
block_x() { echo $((312 + 24 * $1 + 12)); }
block_y() { echo $((80 + 24 * $1 + 12)); }
drag_row() { # row, first column, last column
  local y
  y=$(block_y "$1")
  xdotool mousemove --window "$window" "$(block_x "$2")" "$y" mousedown 1
  sleep 0.1
  for column in $(seq "$2" "$3"); do
    xdotool mousemove --window "$window" "$(block_x "$column")" "$y"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.2
}

xdotool mousemove --window "$window" 450 410 click 1 # the range text line
sleep 0.1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 'qq+ AKs'
xdotool key Return
sleep 0.2
drag_row 3 3 7 # JJ to J7s
drag_row 4 4 6 # TT to T8s
xdotool key --clearmodifiers ctrl+z # the second drag goes again
sleep 0.2

xdotool key --clearmodifiers alt+F4
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the window did not close on the window manager's request"
wait "$app_pid" || fail "the window program ended with status $?"

generic=$("$cli" profiles show Generic --data-dir "$work/data") || fail "davud-varnok-cli could not read the profiles"
grep -qx 'On: JJ+,AKs,J7s+' <<<"$generic" || fail "the range after typing, painting and undo: $generic"
echo "PASSED: typed a range, painted two rows, undid the second, read back"
