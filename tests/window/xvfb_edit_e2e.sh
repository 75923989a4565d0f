#!/usr/bin/env bash
# Range editing under a real X server, driven by real key and mouse events: Xvfb, the openbox
# window manager and xdotool. A range is typed into the range text line and entered, two rows
# of the grid are painted by dragging, Ctrl+Z takes the second back, the window is closed by
# the window manager, and the profile is read back with the command-line companion.
#
# Usage: xvfb_edit_e2e.sh WINDOW_PROGRAM CLI_PROGRAM [SCREENSHOT_PROGRAM SCREENSHOT_FOLDER]
# Exit status 77 (a skipped test for ctest) when no X server can be started here.
set -uo pipefail

app=$1
cli=$2
shot_program=${3:-}
shot_folder=${4:-}

source "$(dirname "$0")/xvfb_session.sh"
start_x_session

# A data folder with preferences, so the first-run welcome does not stand in the way, and no
# profile file: the window starts with "Generic".
mkdir -p "$work/data"
printf 'mnuHideEmptyCats|True\r\n\r\n' >"$work/data/MyPrefs.ini"

start_window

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
screenshot xvfb_range_edit

close_window

generic=$("$cli" profiles show Generic --data-dir "$work/data") || fail "davud-varnok-cli could not read the profiles"
grep -qx 'On: JJ+,AKs,J7s+' <<<"$generic" || fail "the range after typing, painting and undo: $generic"
echo "PASSED: typed a range, painted two rows, undid the second, read back"
