#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every file lands where a Linux desktop looks for it, the
# desktop entry and the AppStream metainfo pass their validators, and the launcher `qlt` runs QLT
# in the user's data folder (made private on first use, help pages copied when missing), passes
# options on and gives back QLT's exit status.
# Arguments: the QLT executable, the source folder. Exit 0 pass, 1 fail.
set -uo pipefail
qlt_binary=$1
build=$(cd "$(dirname "$qlt_binary")" && pwd)
app_id=org.quaverlinthorp.Quaverlinthorp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"
  exit 1
}

prefix=$work/root/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }

expected=(
  bin/QLT bin/midimon bin/qlt
  share/man/man1/QLT.1.gz share/man/man1/midimon.1.gz share/man/man1/qlt.1.gz
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
)
for page in 1 2 3 4 5 6; do expected+=("share/quaverlinthorp/qlt$page.hlp"); done
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "cmake --install put no $file in place"
done
for program in QLT midimon qlt; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
# Each icon is the size its folder says.
for size in 16 22 24 32 48 64 128 256 512; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png")
  [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done
# The man pages are readable man pages with the usual sections.
for page in QLT midimon; do
  text=$(zcat "$prefix/share/man/man1/$page.1.gz")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -q "^\.SH \"*$section\"*\$" <<<"$text" || fail "$page.1 has no $section section"
  done
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as" 2>&1 ||
  { cat "$work/as"; fail "appstreamcli rejects the metainfo"; }
grep -qx "Exec=qlt" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not start qlt"

# The launcher, started from somewhere else; QLT_SNAP is relative, so the snapshot lands in the
# folder QLT runs in.
mkdir -p "$work/elsewhere"
printf 'wait 10\n' >"$work/script"
launch() {  # launch ENV... -- ARGS...: runs qlt, leaves its status in $status
  local env_args=()
  while [ "$1" != -- ]; do env_args+=("$1"); shift; done
  shift
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME QLT_DISPLAY=headless QLT_CLOCK=virtual \
    QLT_AUDIO=none QLT_MIDI_SYSTEM=none QLT_SCRIPT="$work/script" QLT_SNAP=shot.png \
    "${env_args[@]}" "$prefix/bin/qlt" "$@" >"$work/out" 2>"$work/err")
  status=$?
}
check_folder() {  # check_folder DIR: QLT ran there, it is private, the help pages are in it
  local dir=$1
  [ -d "$dir" ] || fail "qlt made no folder $dir"
  [ "$(stat -c %a "$dir")" = 700 ] || fail "$dir is not private to the user ($(stat -c %a "$dir"))"
  [ -s "$dir/shot.png" ] || fail "QLT did not run in $dir"
  for page in 1 2 3 4 5 6; do
    cmp -s "$dir/qlt$page.hlp" "$prefix/share/quaverlinthorp/qlt$page.hlp" ||
      fail "help page qlt$page.hlp was not copied to $dir"
  done
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "files landed in the folder qlt was started from"
}

# Default: ~/.local/share/quaverlinthorp, made on first use; the script's end is QLT's status 3.
launch HOME="$work/home one" -- U I
[ "$status" = 3 ] || fail "qlt ended with $status, not QLT's 3 at the script's end"
grep -q "input script ended" "$work/err" || fail "QLT did not run to the script's end"
check_folder "$work/home one/.local/share/quaverlinthorp"

# XDG_DATA_HOME when absolute; a relative one is ignored, as the base directory rules say.
launch HOME="$work/home two" XDG_DATA_HOME="$work/data home" -- U I
[ "$status" = 3 ] || fail "qlt with XDG_DATA_HOME ended with $status"
check_folder "$work/data home/quaverlinthorp"
[ ! -e "$work/home two/.local" ] || fail "qlt used HOME although XDG_DATA_HOME was set"
launch HOME="$work/home three" XDG_DATA_HOME=relative/data -- U I
[ "$status" = 3 ] || fail "qlt with a relative XDG_DATA_HOME ended with $status"
check_folder "$work/home three/.local/share/quaverlinthorp"

# A help page the user has changed stays; a missing one comes back.
folder="$work/home one/.local/share/quaverlinthorp"
echo "my own notes" >"$folder/qlt2.hlp"
rm "$folder/qlt5.hlp" "$folder/shot.png"
launch HOME="$work/home one" -- U I
[ "$(cat "$folder/qlt2.hlp")" = "my own notes" ] || fail "qlt overwrote a help page that was there"
cmp -s "$folder/qlt5.hlp" "$prefix/share/quaverlinthorp/qlt5.hlp" || fail "a missing help page was not copied"

# Options reach QLT and its status comes back: R prints the revision and ends with 0, an unknown
# option ends with 1.
launch HOME="$work/home one" -- R
[ "$status" = 0 ] || fail "qlt R ended with $status"
grep -q "Current revision" "$work/out" || fail "qlt R printed no revision"
launch HOME="$work/home one" -- Q
[ "$status" = 1 ] || fail "qlt with an unknown option ended with $status"

# No HOME and no XDG_DATA_HOME: nowhere for the users' files; a clear message and status 1.
(cd "$work/elsewhere" && env -u HOME -u XDG_DATA_HOME "$prefix/bin/qlt" R >"$work/out" 2>"$work/err")
status=$?
[ "$status" = 1 ] || fail "qlt without HOME ended with $status"
grep -q "HOME" "$work/err" || fail "qlt without HOME did not say why"
echo "PASS: installed tree, validators and launcher"
