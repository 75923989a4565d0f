#!/usr/bin/env bash
# The Debian package as a user gets it: scripts/package builds it from this build folder, its
# file list and control fields are checked, it is unpacked with dpkg -x into a scratch root
# (left read-only, as an install is), and the unpacked programs run as an ordinary user with a
# fresh HOME: the command line imports a profile (after the profiles an older install kept
# beside the program, which are copied over and left as they were), the window (under Xvfb,
# closed by the window manager) reads them and saves both files in the user's data folder, and
# a second start reads the preferences back. Skipped, saying why, when dpkg-deb or dpkg-shlibdeps is missing; the
# window part is left out, saying so, without Xvfb, openbox or xdotool.
#
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1
build_dir=$2
version=$3

for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "SKIPPED: package test: ${tool%%:*} is missing (Debian's ${tool#*:}; the .deb needs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()  # the X server, the window manager and the window, when the window is run
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The unpacked programs run as an ordinary user: nobody when the test runs as root.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id nobody >/dev/null 2>&1 || fail "no 'nobody' account to run the unpacked programs as"
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
fi

echo "== scripts/package"
deb=$("$source_dir/scripts/package" --build-dir "$build_dir" --output "$work/out" | tail -n 1)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "davud-varnok_${version}_${arch}.deb" ] ||
  fail "package named $(basename "$deb"), not davud-varnok_${version}_${arch}.deb"

echo "== contents"
# Exactly these files, nothing from the build or the tests beside them.
expected_files="./usr/bin/davud-varnok
./usr/bin/davud-varnok-cli
./usr/share/applications/davud-varnok.desktop
./usr/share/bash-completion/completions/davud-varnok-cli
./usr/share/davud-varnok/guide/index.html
./usr/share/doc/davud-varnok/README.md
./usr/share/icons/hicolor/scalable/apps/davud-varnok.svg
./usr/share/man/man1/davud-varnok-cli.1.gz
./usr/share/man/man1/davud-varnok.1.gz
./usr/share/metainfo/davud-varnok.metainfo.xml"
contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$contents" | sort)
if [ "$files" != "$expected_files" ]; then
  diff <(echo "$expected_files") <(echo "$files") >&2 || true
  fail "the package's files differ from the expected list (- expected, + in the package)"
fi
# Everything root's, programs executable by all, data readable by all.
awk '$2 != "root/root" {print; bad=1} END {exit bad}' <<<"$contents" >&2 ||
  fail "files not owned by root"
for program in davud-varnok davud-varnok-cli; do
  grep -Eq "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$contents" ||
    fail "$program is not installed 0755"
done
if awk '$6 !~ /^\.\/usr\/bin\// && $1 ~ /^-/ && $1 !~ /^-rw-r--r--/ {bad=1} END {exit !bad}' \
  <<<"$contents"; then
  fail "a data file that is not 0644"
fi

echo "== control"
[ "$(dpkg-deb --field "$deb" Package)" = davud-varnok ] || fail "Package field"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version field"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "Architecture field"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# Read from the programs by dpkg-shlibdeps: the Qt 6 runtime the window links, the C library.
depends_names=$(sed 's/ *([^)]*)//g; s/ *| */\n/g; s/, */\n/g' <<<"$depends")
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libc6 libstdc++6; do
  grep -qxF "$lib" <<<"$depends_names" || fail "Depends lacks $lib"
done

echo "== unpacked"
root=$work/root
cli=$root/usr/bin/davud-varnok-cli
dpkg -x "$deb" "$root"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$root/usr/share/applications/davud-varnok.desktop" ||
    fail "desktop-file-validate"
else
  echo "NOTE: desktop-file-validate is missing; the menu entry was not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --explain "$root/usr/share/metainfo/davud-varnok.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "NOTE: appstreamcli is missing; the AppStream metadata was not validated"
fi
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/davud-varnok.svg" || fail "icon"
if command -v man >/dev/null 2>&1; then
  LC_ALL=C MANWIDTH=80 man -l "$root/usr/share/man/man1/davud-varnok-cli.1.gz" 2>&1 |
    grep -q "^DAVUD-VARNOK-CLI(1)" || fail "the manual page does not render"
fi
bash -c "source '$root/usr/share/bash-completion/completions/davud-varnok-cli'
  COMP_WORDS=(davud-varnok-cli cook --sh); COMP_CWORD=2; _davud_varnok_cli
  [ \"\${COMPREPLY[*]}\" = '--show-empty --showdown' ]" || fail "bash completion of 'cook --sh'"

echo "== completion and manual page against each command's --help"
# What the completion offers after "davud-varnok-cli WORDS... --".
completes() {
  bash -c 'source "$1"; shift; COMP_WORDS=(davud-varnok-cli "$@" --); COMP_CWORD=$(($# + 1))
    _davud_varnok_cli; printf "%s\n" "${COMPREPLY[@]}"' _ \
    "$root/usr/share/bash-completion/completions/davud-varnok-cli" "$@"
}
manual=$(gzip -dc "$root/usr/share/man/man1/davud-varnok-cli.1.gz")
# Every command the program's own help lists, so a new one cannot go without either.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF {print $1}')
[ -n "$commands" ] || fail "'davud-varnok-cli --help' lists no commands"
top_level=$(bash -c 'source "$1"; COMP_WORDS=(davud-varnok-cli ""); COMP_CWORD=1
  _davud_varnok_cli; printf "%s\n" "${COMPREPLY[@]}"' _ \
  "$root/usr/share/bash-completion/completions/davud-varnok-cli")
for command in $commands; do
  grep -qxF -- "$command" <<<"$top_level" || fail "bash completion lacks the command $command"
  grep -qxF -- ".B davud-varnok-cli ${command//-/\\-}" <<<"$manual" ||
    grep -qF -- ".B davud-varnok-cli $command" <<<"$manual" ||
    fail "the manual page's synopsis lacks the command $command"
done
# The window program's options (its help needs a platform, not a display).
window_manual=$(gzip -dc "$root/usr/share/man/man1/davud-varnok.1.gz")
window_options=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/davud-varnok" --help 2>/dev/null |
  grep -oE -- '--[a-z-]+' | sort -u)
[ -n "$window_options" ] || fail "'davud-varnok --help' lists no options"
for option in $window_options; do
  grep -qF -- "${option//-/\\-}" <<<"$window_manual" || fail "davud-varnok.1 lacks $option"
done
for command in $commands; do
  offered=$(completes "$command")
  [ "$command" = profiles ] && offered+=$'\n'$(completes profiles import; completes profiles export)
  options=$("$cli" "$command" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')
  [ -n "$options" ] || fail "'$command --help' lists no options"
  for option in $options; do
    grep -qxF -- "$option" <<<"$offered" || fail "bash completion of '$command' lacks $option"
    grep -qF -- "${option//-/\\-}" <<<"$manual" || fail "the manual page lacks $command $option"
  done
done

# What an older install kept beside the program: a profile file in bin/, written while the
# folder was still the installer's to write.
"$cli" profiles import Old --range KK --data-dir "$root/usr/bin" >/dev/null
cp "$root/usr/bin/Player_Profiles.ini" "$work/old-profiles"

# As an install is: nobody but root may write the program's folder.
chmod 0755 "$work"
[ "$(id -u)" -eq 0 ] || chmod -R a-w "$root"
home=$work/home
mkdir "$home"
[ "$(id -u)" -eq 0 ] && chown nobody "$home"
run() {
  "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}

echo "== --version"
out=$(run "$cli" --version)
[ "$out" = "davud-varnok-cli $version" ] || fail "davud-varnok-cli --version said: $out"
# No display and no platform chosen: the version is answered before any window is made.
for option in --version -v; do
  out=$(run "$root/usr/bin/davud-varnok" "$option")
  [ "$out" = "davud-varnok $version" ] || fail "davud-varnok $option said: $out"
done

echo "== a profile saved by an ordinary user, beside the older install's"
out=$(run "$cli" profiles import Villain --range "QQ+, AKs")
[ "$out" = "Created profile Villain: On QQ+,AKs (~1.7)" ] || fail "import said: $out"
data=$home/.local/share/davud-varnok
[ -f "$data/Player_Profiles.ini" ] || fail "no profile file in $data"
cmp -s "$work/old-profiles" "$root/usr/bin/Player_Profiles.ini" ||
  fail "the older install's profile file beside the program changed"
out=$(run "$cli" profiles show Villain)
expected="Name: Villain
On: QQ+,AKs
Seen: 
Range text: ~1.7"
[ "$out" = "$expected" ] || fail "show said: $out"
out=$(run "$cli" profiles)
[ "$out" = $'Old\nVillain' ] || fail "the list said: $out (expected the older install's Old too)"

echo "== the unpacked window, run by the same user under Xvfb with a window manager"
window_test() {
  for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "NOTE: $tool is missing; the window was not run"
      return 0
    fi
  done
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  local display
  display=$(timeout 30 head -n 1 "$work/display") || true
  [ -n "$display" ] || { echo "NOTE: Xvfb did not start; the window was not run"; return 0; }
  export DISPLAY=":$display"
  mkdir -p "$work/wm"
  HOME="$work/wm" XDG_CONFIG_HOME="$work/wm" XDG_CACHE_HOME="$work/wm" openbox \
    >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # The waits are long because a busy machine may be slow; only a failure waits them out.
  for _ in $(seq 600); do
    xdotool get_desktop >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdotool get_desktop >/dev/null 2>&1 || fail "openbox did not start ($(cat "$work/openbox.log"))"

  # The visible window of this exact title, waited for. A search can trip over a window that
  # closes while it looks (the welcome box going), so it is simply asked again.
  find_window() {
    local id
    for _ in $(seq 600); do
      id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
      [ -n "$id" ] && { echo "$id"; return 0; }
      sleep 0.1
    done
    return 1
  }
  # Brings the window to the front and sends it keys, as a user pressing them there.
  press() {
    local window=$1
    shift
    for _ in $(seq 20); do
      xdotool windowactivate --sync "$window" 2>/dev/null && break
      sleep 0.1
    done
    xdotool key --clearmodifiers "$@"
  }

  # One session: the first-run welcome (answered No), then a close by the window manager,
  # which saves both files. $1: whether the welcome is expected.
  session() {
    "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
      XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
      "$root/usr/bin/davud-varnok" >"$work/window.log" 2>&1 &
    local app=$! box main
    pids+=($app)
    if [ "$1" = welcome ]; then
      box=$(find_window '^Welcome to Davud Varnok!$') ||
        fail "no first-run welcome from the installed window ($(cat "$work/window.log"))"
      press "$box" Escape
    fi
    main=$(find_window '^Davud Varnok$') ||
      fail "the installed window did not appear ($(cat "$work/window.log"))"
    [ "$1" = welcome ] ||
      ! xdotool search --onlyvisible --name '^Welcome to Davud Varnok!$' >/dev/null ||
      fail "welcomed again: the preferences were not read back"
    press "$main" alt+F4
    for _ in $(seq 600); do
      kill -0 "$app" 2>/dev/null || break
      sleep 0.05
    done
    kill -0 "$app" 2>/dev/null && fail "the installed window did not close"
    wait "$app" || fail "the installed window ended with status $? ($(cat "$work/window.log"))"
  }
  mkdir -m 700 "$home/run"
  [ "$(id -u)" -eq 0 ] && chown nobody "$home/run"
  session welcome
  [ -f "$data/MyPrefs.ini" ] || fail "the window saved no preferences in $data"
  [ ! -e "$root/usr/bin/MyPrefs.ini" ] || fail "preferences beside the program"
  out=$(run "$cli" profiles)
  [ "$out" = $'Old\nVillain' ] || fail "after the window the profiles are: $out"
  cmp -s "$work/old-profiles" "$root/usr/bin/Player_Profiles.ini" ||
    fail "the window changed the older install's profile file"
  session again
  echo "the window read and saved both files in $data"
}
window_test

echo "== package test passed"
