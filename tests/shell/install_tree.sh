#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every file lands where a Linux desktop looks for it, the
# desktop entry and the AppStream metainfo pass their validators, and the launcher `qlt` runs QLT
# in the user's data folder (made private on first use, help pages copied when missing, the users
# of ~/Quaverlinthorp copied over once), passes options on and gives back QLT's exit status;
# qltstats reads the same folder when none is named.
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
  bin/QLT bin/midimon bin/qlt bin/qltstats
  share/man/man1/QLT.1.gz share/man/man1/midimon.1.gz share/man/man1/qlt.1.gz
  share/man/man1/qltstats.1.gz
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
  share/doc/quaverlinthorp/copyright share/doc/quaverlinthorp/changelog.gz
)
for page in 1 2 3 4 5 6; do expected+=("share/quaverlinthorp/qlt$page.hlp"); done
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "cmake --install put no $file in place"
done
for program in QLT midimon qlt qltstats; do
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
# The metainfo's screenshot is installed under the name it has on the homepage, at the size it says.
shot_url=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1x\2 \3|p' \
  "$prefix/share/metainfo/$app_id.metainfo.xml")
shot=$prefix/share/quaverlinthorp/screenshots/${shot_url##*/}
[ -n "$shot_url" ] && [ -f "$shot" ] || fail "no installed screenshot for the metainfo's '$shot_url'"
[ "$(identify -format '%wx%h' "$shot")" = "${shot_url%% *}" ] || fail "$shot is not ${shot_url%% *}"
# The changelog's latest entry is the package's version.
zcat "$prefix/share/doc/quaverlinthorp/changelog.gz" | head -1 | grep -q "^quaverlinthorp (0\.1\.0) " ||
  fail "the changelog does not begin with this version"

# The launcher, started from somewhere else; QLT_SNAP is relative, so the snapshot lands in the
# folder QLT runs in.
mkdir -p "$work/elsewhere"
printf 'wait 10\n' >"$work/script"
launch() {  # launch ENV... -- ARGS...: runs qlt, leaves its status in $status
  local env_args=()
  while [ "$1" != -- ]; do env_args+=("$1"); shift; done
  shift
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME -u QLT_HOME QLT_DISPLAY=headless QLT_CLOCK=virtual \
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
(cd "$work/elsewhere" && env -u HOME -u XDG_DATA_HOME -u QLT_HOME "$prefix/bin/qlt" R >"$work/out" 2>"$work/err")
status=$?
[ "$status" = 1 ] || fail "qlt without HOME ended with $status"
grep -q "HOME" "$work/err" || fail "qlt without HOME did not say why"
# A relative HOME is as unusable as a relative XDG_DATA_HOME: the same, and nothing made where qlt
# was started; an absolute XDG_DATA_HOME does without HOME.
launch HOME=relative/home -- R
[ "$status" = 1 ] || fail "qlt with a relative HOME ended with $status"
grep -q "HOME" "$work/err" || fail "qlt with a relative HOME did not say why"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "qlt with a relative HOME made files where it was started"
launch HOME=relative/home XDG_DATA_HOME="$work/data four" -- U I
[ "$status" = 3 ] || fail "qlt with a relative HOME and XDG_DATA_HOME ended with $status"
check_folder "$work/data four/quaverlinthorp"

# QLT_HOME, when set, is the folder, whatever XDG_DATA_HOME and HOME say.
launch HOME="$work/home four" XDG_DATA_HOME="$work/data five" QLT_HOME="$work/qlt home" -- U I
[ "$status" = 3 ] || fail "qlt with QLT_HOME ended with $status"
check_folder "$work/qlt home"
[ ! -e "$work/data five" ] && [ ! -e "$work/home four/.local" ] || fail "qlt with QLT_HOME made the data folder"

# The take-over: users kept in ~/Quaverlinthorp (there by QLT_HOME: QLT asks the first user's name
# and writes the user list) come into the data folder at its first start: every entry it lacks,
# the user's own help page included; what it has stays; the old folder stays as it was.
home="$work/home five"
old=$home/Quaverlinthorp
new=$home/.local/share/quaverlinthorp
printf 'wait 500\ntype Ann\nkey Enter\nwait 500\n' >"$work/name.script"
launch HOME="$home" QLT_HOME="$old" QLT_SCRIPT="$work/name.script" --
[ -s "$old/QLT.CFG" ] || fail "QLT wrote no user list in $old"
echo "my own notes" >"$old/qlt2.hlp"
echo "old report" >"$old/QLT.PRN"
echo "hidden" >"$old/.notes"
mkdir -p "$old/charts" "$new"
echo "chart" >"$old/charts/user1.png"
echo "new report" >"$new/QLT.PRN"
listing() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort); }
rm -f "$old/shot.png"
listing "$old" >"$work/old.before"
launch HOME="$home" -- U I
[ "$status" = 3 ] || fail "qlt that took over ~/Quaverlinthorp ended with $status"
[ "$(grep -c "^qlt: the users of $old are now in $new (copied; $old is left as it was)\$" "$work/err")" = 1 ] ||
  fail "qlt did not say the take-over in one line"
cmp -s "$old/QLT.CFG" "$new/QLT.CFG" || fail "the user list was not copied"
[ "$(cat "$new/qlt2.hlp")" = "my own notes" ] || fail "the user's own help page was not taken over"
[ "$(cat "$new/QLT.PRN")" = "new report" ] || fail "the take-over overwrote a file of the data folder"
[ "$(cat "$new/.notes")" = hidden ] && [ "$(cat "$new/charts/user1.png")" = chart ] ||
  fail "a hidden file or a folder was not taken over"
cmp -s "$new/qlt5.hlp" "$prefix/share/quaverlinthorp/qlt5.hlp" || fail "the missing help pages were not copied"
ls -A "$new" | grep -q "^\.qlt-take-over" && fail "the take-over left its scratch copy"
listing "$old" | cmp -s - "$work/old.before" || fail "the take-over changed $old"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files landed in the folder qlt was started from"
# Once: the data folder has a user list now.
launch HOME="$home" -- U I
[ "$status" = 3 ] || fail "qlt after the take-over ended with $status"
grep -q "are now in" "$work/err" && fail "qlt took ~/Quaverlinthorp over a second time"
if [ "$(id -u)" != 0 ]; then
  # A take-over that cannot be finished starts no QLT (which would begin a new user list).
  home="$work/home six"
  mkdir -p "$home/Quaverlinthorp" "$home/.local/share/quaverlinthorp"
  cp "$old/QLT.CFG" "$home/Quaverlinthorp/"
  chmod 500 "$home/.local/share/quaverlinthorp"
  launch HOME="$home" -- U I
  chmod 700 "$home/.local/share/quaverlinthorp"
  [ "$status" = 1 ] || fail "qlt whose take-over failed ended with $status"
  grep -q "cannot copy the users' files of $home/Quaverlinthorp" "$work/err" ||
    fail "qlt did not say the take-over failed"
  [ ! -e "$home/.local/share/quaverlinthorp/shot.png" ] || fail "QLT started after a failed take-over"
fi

# qltstats reads the data folder when none is named, not the folder it runs in; QLT_HOME too.
stats() {  # stats DIR ENV... -- ARGS...: qltstats in DIR, its status in $status
  local dir=$1 env_args=()
  shift
  while [ "$1" != -- ]; do env_args+=("$1"); shift; done
  shift
  (cd "$dir" && env -u XDG_DATA_HOME -u QLT_HOME "${env_args[@]}" "$prefix/bin/qltstats" "$@" \
    >"$work/out" 2>"$work/err")
  status=$?
}
stats "$work/elsewhere" HOME="$work/home five" --
[ "$status" = 0 ] && grep -qx "User 1: Ann" "$work/out" || fail "qltstats did not read the data folder ($status)"
stats "$work/elsewhere" HOME="$work/home one" QLT_HOME="$new" --
[ "$status" = 0 ] && grep -qx "User 1: Ann" "$work/out" || fail "qltstats did not read \$QLT_HOME ($status)"
# In a folder that holds users, with a data folder that has none: that folder is not read, and
# the user is told; a relative HOME is no folder at all.
stats "$new" HOME="$work/home one" --
[ "$status" = 1 ] || fail "qltstats on a data folder without users ended with $status"
grep -qx "qltstats: no user list (QLT.CFG) in $work/home one/.local/share/quaverlinthorp" "$work/err" ||
  fail "qltstats did not name the folder without a user list"
[ ! -s "$work/out" ] || fail "qltstats read the folder it was started in"
stats "$new" HOME=relative --
[ "$status" = 1 ] && grep -q "HOME" "$work/err" || fail "qltstats with a relative HOME ended with $status"
echo "PASS: installed tree, validators and launcher"
