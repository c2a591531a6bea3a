#!/usr/bin/env bash
# The Debian package: cpack builds it, dpkg installs it into this machine with its Depends met,
# the installed desktop entry and metainfo pass their validators, the menu entry's command starts
# QLT from the PATH on the test machine and its exit status comes back, and removing the package
# leaves none of its files behind.
# Arguments: the QLT executable, the source folder. Exit 0 pass, 1 fail, 77 skipped: not root (the
# package goes into the machine itself, as on CI), no dpkg, or the package already installed.
set -uo pipefail
qlt_binary=$1
build=$(cd "$(dirname "$qlt_binary")" && pwd)
package=quaverlinthorp
app_id=org.quaverlinthorp.Quaverlinthorp

for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: installing the package into this machine needs root (CI runs as root)"
  exit 77
fi

work=$(mktemp -d)
installed=""
cleanup() {
  [ -n "$installed" ] && dpkg --purge "$package" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*"
  [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"
  exit 1
}

# Runs of this test in other build folders take turns with the machine's package database.
exec 9>/tmp/quaverlinthorp-package-test.lock
flock -w 900 9 || fail "another package test held the lock for 15 minutes"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
  echo "SKIP: $package is already installed on this machine; it is left alone"
  exit 77
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/${package}_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no package"; }

# Depends names the shared libraries the programs use, found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libfluidsynth libpng libc6 libstdc++; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The files it ships, and no file of the machine it would take over.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' >"$work/files"
[ -s "$work/files" ] || fail "the package holds no files"
while read -r file; do
  [ -e "$file" ] && { echo "SKIP: $file is already on this machine; not overwriting it"; exit 77; }
done <"$work/files"

installed=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
dpkg-query -W -f='${Status}' "$package" | grep -q "install ok installed" ||
  fail "the package is not fully installed: $(dpkg-query -W -f='${Status}' "$package")"

desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --strict "$metainfo" >"$work/as" 2>&1 ||
  { cat "$work/as"; fail "appstreamcli rejects $metainfo"; }

# The menu entry's command (without field codes), found on the PATH, on the test machine.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -1)
command_name=${exec_line%% *}
[ "$(command -v "$command_name")" = "/usr/bin/$command_name" ] ||
  fail "$command_name from the desktop entry is not the installed /usr/bin/$command_name"
printf 'wait 10\nsnap shot.png\n' >"$work/script"
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && env -u XDG_DATA_HOME -u QLT_HOME HOME="$work/home" QLT_DISPLAY=headless \
  QLT_CLOCK=virtual QLT_AUDIO=none QLT_MIDI_SYSTEM=none QLT_SCRIPT="$work/script" \
  "$command_name" U I >"$work/out" 2>"$work/err")
status=$?
[ "$status" = 3 ] || fail "$command_name ended with $status, not 3 at the script's end"
grep -q "input script ended" "$work/err" || fail "QLT did not run to the script's end"
[ -s "$work/home/.local/share/quaverlinthorp/shot.png" ] ||
  fail "QLT did not run in ~/.local/share/quaverlinthorp"
[ -s "$work/home/.local/share/quaverlinthorp/qlt1.hlp" ] || fail "the help pages were not copied"
# midimon from the PATH too: a key ends it with status 0.
printf 'wait 10\nkey x\n' >"$work/midimon.script"
(cd "$work/elsewhere" && QLT_DISPLAY=headless QLT_CLOCK=virtual QLT_AUDIO=none \
  QLT_MIDI_SYSTEM=none QLT_SCRIPT="$work/midimon.script" midimon >"$work/out" 2>"$work/err" </dev/null)
status=$?
[ "$status" = 0 ] || fail "midimon ended with $status"
grep -q "Accepting input" "$work/out" || fail "midimon did not reach its monitor loop"
if command -v man >/dev/null; then
  for page in QLT midimon qlt qltstats; do
    man -w "$page" >/dev/null 2>&1 || fail "man finds no page for $page"
  done
fi

dpkg --purge "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
installed=""
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
  fail "the package is still known to dpkg after removal"
fi
left=()
while read -r file; do
  [ -e "$file" ] && left+=("$file")
done <"$work/files"
[ -e /usr/share/quaverlinthorp ] && left+=(/usr/share/quaverlinthorp)
[ ${#left[@]} -eq 0 ] || fail "removal left behind: ${left[*]}"
echo "PASS: $(basename "$deb") builds, installs, starts from its menu entry and removes cleanly"
