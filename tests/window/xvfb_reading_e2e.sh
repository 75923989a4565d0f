#!/usr/bin/env bash
# The hand reading under a real X server, driven by real key and mouse events (Xvfb, openbox,
# xdotool): Cook is clicked, a heading of the tree is ticked with the keyboard and "Keep Ticked
# in Range" chosen from the tree's right-click menu; then F7 opens the Next Card table and a
# click on a card puts it on the board. The window is closed by the window manager, and the
# saved profile and preferences are read back (the profile with the command-line companion).
#
# Usage: xvfb_reading_e2e.sh WINDOW_PROGRAM CLI_PROGRAM [SCREENSHOT_PROGRAM SCREENSHOT_FOLDER]
# Exit status 77 (a skipped test for ctest) when no X server can be started here.
set -uo pipefail

app=$1
cli=$2
shot_program=${3:-}
shot_folder=${4:-}

source "$(dirname "$0")/xvfb_session.sh"
start_x_session

# One profile with a range of draws and made hands, the hand and the flop in the preferences.
mkdir -p "$work/data"
"$cli" profiles import Villain --range "AhKh,KhQh,9h9s,T9s,65s" --data-dir "$work/data" \
  >/dev/null || fail "the profile could not be prepared"
printf 'mnuHideEmptyCats|True\r\n\r\ntxtMyHand|AsAd\r\n\r\ntxtBoard|8h7h2c\r\n\r\n' \
  >"$work/data/MyPrefs.ini"

start_window

click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}" && sleep 0.2; }
click 268 52 # Cook (cmdCheckPossibleHands)
sleep 0.3
# The tree's first row, then down to the fifth: "8 out or better draw" (High cards, a
# separator, One pair, a separator), ticked with the space bar.
click 60 82
xdotool key --clearmodifiers Home Down Down Down Down space
sleep 0.2
screenshot xvfb_tree_ticked
# The tree's menu: Add to Range, Copy Results to Clipboard, then Keep Ticked in Range.
click 60 82 3
sleep 0.3
xdotool key --clearmodifiers Down Down Down Return
sleep 0.3

# F7: the Next Card table; a click on the three of hearts.
xdotool key --clearmodifiers F7
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Next Card$' | head -n 1)
[ -n "$dialog" ] || fail "the Next Card table did not open"
sleep 0.3
screenshot xvfb_next_card
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# Cells are 46 x 34 with 2 between them, the layout margin 11; 3h: the third row of four
# (counted from the bottom: the spades row, then hearts), column 11.
cell_x=$((11 + 11 * 48 + 23))
cell_y=$((HEIGHT - 11 - 34 - 2 - 17))
xdotool mousemove --window "$dialog" "$cell_x" "$cell_y" click 1
sleep 0.3
xdotool search --onlyvisible --name '^Next Card$' >/dev/null 2>&1 && fail "the table stayed open"

close_window

villain=$("$cli" profiles show Villain --data-dir "$work/data")
grep -qx 'On: T9s,65s,AhKh,KhQh' <<<"$villain" ||
  fail "Villain's range is not the ticked draws: $villain"
grep -q $'txtBoard|8h7h2c3h\r' "$work/data/MyPrefs.ini" ||
  fail "the board is not the flop and the clicked card: $(grep txtBoard "$work/data/MyPrefs.ini")"
echo "PASSED: cooked, ticked a heading, kept it in the range, put a next card on the board"
