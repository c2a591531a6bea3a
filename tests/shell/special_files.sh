#!/usr/bin/env bash
# Named pipes and devices where QLT's files belong: QLT starts and runs its script to the end,
# and qltstats reports them and ends, each well within its time limit (either used to wait on
# the pipe for ever, or read /dev/zero without end).
# Arguments: the QLT executable (qltstats lies next to it), the source folder. Exit 0 pass, 1 fail.
set -uo pipefail
qlt=$1
qltstats="$(dirname "$qlt")/qltstats"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"
  failures=$((failures + 1))
}

mkdir "$work/folder"
cd "$work/folder" || exit 1
mkfifo QLT.CFG USER2.PRG qlt1.hlp
ln -s /dev/zero USER1.PRG
ln -s /dev/zero USER1.CFG
printf 'wait 100\n' >"$work/run.script"

# QLT: no user list to read, so it asks for a name; the script's end ends it with status 3.
QLT_DISPLAY=headless QLT_CLOCK=virtual QLT_AUDIO=none QLT_MIDI_SYSTEM=none \
  QLT_SCRIPT="$work/run.script" timeout 20 "$qlt" >/dev/null 2>"$work/err"
status=$?
[ $status -eq 124 ] && fail "QLT still waited after 20 s"
[ $status -ne 124 ] && [ $status -ne 3 ] && fail "QLT ended with status $status, not 3"

# qltstats: one line for each file left out, and the exit status 0.
timeout 20 "$qltstats" . >"$work/out" 2>"$work/err"
status=$?
if [ $status -eq 124 ]; then
  fail "qltstats still ran after 20 s"
elif [ $status -ne 0 ]; then
  fail "qltstats ended with status $status, not 0"
else
  special="is a named pipe, a device or a socket, not a file"
  expected="qltstats: QLT.CFG: $special; users shown by number
qltstats: USER1.PRG: $special; left out
qltstats: USER2.PRG: $special; left out"
  [ "$(cat "$work/err")" = "$expected" ] || fail "qltstats said otherwise than expected"
fi

[ $failures -eq 0 ] && echo "PASS: pipes and devices in the files' places hold nothing up"
[ $failures -eq 0 ]
