#!/usr/bin/env bash
# The window under a real X server, driven by real key and mouse events: Xvfb, the openbox
# window manager and xdotool. A new player name is typed into the player selector and saved with
# Enter, a grid block is clicked, the window is closed by the window manager (Alt+F4, a close
# request like a user's), and the profile file is read back with the command-line companion.
#
# Usage: xvfb_e2e.sh WINDOW_PROGRAM CLI_PROGRAM [SCREENSHOT_PROGRAM SCREENSHOT_FOLDER]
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
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.1; }
click 700 114 # cmbPlayer's text
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 'Villain'
xdotool key Return
sleep 0.2
click 348 92 # the block AKs (row 0, column 1)
sleep 0.2
screenshot xvfb_new_profile

close_window

names=$("$cli" profiles --data-dir "$work/data") || fail "davud-varnok-cli could not read the profiles"
[ "$names" = $'Generic\nVillain' ] || fail "profiles after the run: '$names', expected Generic and Villain"
villain=$("$cli" profiles show Villain --data-dir "$work/data")
grep -qx 'On: AA,AKs' <<<"$villain" || fail "Villain's range is not AA, AKs: $villain"
generic=$("$cli" profiles show Generic --data-dir "$work/data")
grep -qx 'On: AA' <<<"$generic" || fail "Generic changed while Villain was typed: $generic"
echo "PASSED: typed a new profile, clicked a block, closed by the window manager, read back"
