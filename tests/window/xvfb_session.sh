# What every end-to-end window test shares, sourced by the xvfb_*_e2e.sh scripts: a real X
# server (Xvfb on a display it picks itself), the openbox window manager, the window program
# started on a data folder, and its close through the window manager, as a user closes it.
#
# The sourcing script sets `app` (the window program) before calling start_window. Exit status
# 77 (a skipped test for ctest) when no X server can be started here.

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

# Starts Xvfb and openbox; DISPLAY names the new server afterwards.
start_x_session() {
  # Xvfb picks a free display itself and writes its number once it accepts connections.
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  local display
  display=$(timeout 10 head -n 1 "$work/display") ||
    skip "Xvfb did not start ($(tail -n 1 "$work/xvfb.log"))"
  [ -n "$display" ] || skip "Xvfb did not start ($(tail -n 1 "$work/xvfb.log"))"
  export DISPLAY=":$display"

  # The window manager keeps its settings and caches in a home of its own.
  mkdir -p "$work/home" && chmod 700 "$work/home"
  export XDG_RUNTIME_DIR="$work/home"
  # openbox names the current desktop once it manages the screen. A loaded machine may take a
  # while, so each start waits up to 20 s; one that never gets there is started once more.
  local attempt
  for attempt in 1 2; do
    HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" openbox \
      >"$work/openbox.log" 2>&1 &
    local openbox_pid=$!
    pids+=("$openbox_pid")
    for _ in $(seq 400); do
      xdotool get_desktop >/dev/null 2>&1 && return 0
      sleep 0.05
    done
    kill "$openbox_pid" 2>/dev/null
    wait "$openbox_pid" 2>/dev/null
  done
  skip "openbox did not start ($(tail -n 1 "$work/openbox.log"))"
}

# Saves what the display shows as screenshots/NAME.png when the script was given the screenshot
# program and the folder (arguments 3 and 4), so a person can look at the real window.
screenshot() {
  [ -n "${shot_program:-}" ] || return 0
  mkdir -p "$shot_folder" &&
    QT_QPA_PLATFORM=xcb "$shot_program" "$shot_folder/$1.png" >/dev/null 2>&1 ||
    fail "the screenshot $1 could not be saved"
}

# Starts the window program on the data folder $work/data at 100 % and waits until its main
# window is shown and active; `window` is its X window and `app_pid` its process afterwards.
start_window() {
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$app" --data-dir "$work/data" >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Davud Varnok$' | head -n 1)
  [ -n "$window" ] || fail "the main window did not appear"
  xdotool windowactivate --sync "$window" || fail "the main window could not be activated"
}

# The window manager's close request (Alt+F4); the window saves both files as it closes.
close_window() {
  xdotool windowactivate --sync "$window"
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 400); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the window did not close on the window manager's request"
  wait "$app_pid" || fail "the window program ended with status $?"
}
