#!/usr/bin/env bash
# The window under a real X server, driven by real key and mouse events: Xvfb, the openbox
# window manager and xdotool. A new player name is typed into the player selector and saved with
# Enter, a grid block is clicked, the window is closed by the window manager (Alt+F4, a close
# request like a user's), and the profile file is read back with the command-line companion.
#
# Usage: xvfb_e2e.sh WINDOW_PROGRAM CLI_PROGRAM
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
# openbox names the current desktop once it manages the screen (a loaded machine may take a
# while, so this waits up to 20 s).
for _ in $(seq 400); do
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
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.1; }
click 700 114 # cmbPlayer's text
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 'Villain'
xdotool key Return
sleep 0.2
click 348 92 # the block AKs (row 0, column 1)
sleep 0.2

# The window manager's close request; the window saves both files as it closes.
xdotool key --clearmodifiers alt+F4
for _ in $(seq 400); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the window did not close on the window manager's request"
wait "$app_pid" || fail "the window program ended with status $?"

names=$("$cli" profiles --data-dir "$work/data") || fail "davud-varnok-cli could not read the profiles"
[ "$names" = $'Generic\nVillain' ] || fail "profiles after the run: '$names', expected Generic and Villain"
villain=$("$cli" profiles show Villain --data-dir "$work/data")
grep -qx 'On: AA,AKs' <<<"$villain" || fail "Villain's range is not AA, AKs: $villain"
generic=$("$cli" profiles show Generic --data-dir "$work/data")
grep -qx 'On: AA' <<<"$generic" || fail "Generic changed while Villain was typed: $generic"
echo "PASSED: typed a new profile, clicked a block, closed by the window manager, read back"
