#!/usr/bin/env bash
# midimon as a user starts it: a scripted run decoding MIDI input, the usage lines, a pipe or a
# terminal as the keyboard (the terminal's mode given back), and Ctrl-C ending it with 130.
# Arguments: the QLT executable (midimon lies next to it) and the source folder.
set -uo pipefail
midimon="$(dirname "$1")/midimon"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

export QLT_DISPLAY=headless

# A scripted run on the MPU-401: every line of the console text, and the exit status.
cat >"$work/input.script" <<'EOF'
midi 90 3c 40
midi 3c 00
midi b0 07 64 3e 50
midi fe
wait 10
key x
EOF
cat >"$work/expected" <<'EOF'
--------------- Quaverlinthorp MIDI Monitor ---------------

Delay count: 30000

MIDI card put into UART mode.

Playing a few notes on channel 5 ...   C, D, E, F, G.

Accepting input from your controller now...

(Strike any key on your computer's keyboard to quit.)

90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY  64
NOTE# 60, OFF
b0h (CONTROL CHG), CHANNEL  1, BYTE2   7, BYTE3 100
NOTE# 62, VELOCITY  80
EOF
QLT_CLOCK=virtual QLT_SCRIPT="$work/input.script" QLT_TRACE="$work/trace" \
  "$midimon" C5 F >"$work/out" 2>"$work/err" </dev/null
status=$?
[ "$status" -eq 0 ] || fail "scripted run: exit status $status"
diff -u "$work/expected" "$work/out" || fail "scripted run: console text"
grep -q ' mpu 94$' "$work/trace" || fail "scripted run: no test note on channel 5 in the trace"

# Standard output that takes nothing (closed, a full disk): one line on standard error and status
# 1, for the monitor's text and for the usage lines alike.
for words in "C5 F" "?"; do
  for target in closed full; do
    case $target in
      closed) QLT_CLOCK=virtual QLT_SCRIPT="$work/input.script" "$midimon" $words >&- 2>"$work/err" </dev/null ;;
      full) QLT_CLOCK=virtual QLT_SCRIPT="$work/input.script" "$midimon" $words >/dev/full 2>"$work/err" </dev/null ;;
    esac
    status=$?
    [ "$status" -eq 1 ] || fail "standard output $target, options '$words': exit status $status"
    grep -q '^midimon: cannot write to standard output' "$work/err" ||
      fail "standard output $target, options '$words': no message on standard error: $(cat "$work/err")"
  done
done

# Any other option: the usage lines only, status 0.
"$midimon" C5 '?' >"$work/usage" 2>/dev/null </dev/null
status=$?
[ "$status" -eq 0 ] || fail "usage: exit status $status"
head -1 "$work/usage" | grep -qx ' Usage: ' || fail "usage: first line"
grep -q 'Quaverlinthorp' "$work/usage" && fail "usage: the banner was printed"

# A pipe is the keyboard: its first byte ends the run after the test notes.
printf 'q' | QLT_CLOCK=virtual "$midimon" >"$work/pipe" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "pipe: exit status $status"
grep -q '^(Strike any key' "$work/pipe" || fail "pipe: the monitor did not get to its loop"

# A terminal: keys are taken without Enter and without echo, and the mode comes back after.
cat >"$work/on_terminal.sh" <<EOF
stty -g >"$work/mode.before"
QLT_CLOCK=virtual "$midimon" >"$work/tty.out" 2>/dev/null
echo \$? >"$work/tty.status"
stty -g >"$work/mode.after"
EOF
if ! command -v script >/dev/null; then
  echo "note: no 'script' command here, the terminal checks are skipped"
else
  ( sleep 1; printf 'k' ) | script -qec "bash $work/on_terminal.sh" /dev/null >"$work/tty.log" 2>&1
  if [ ! -s "$work/tty.status" ]; then
    fail "terminal: midimon did not end on a key"
  else
    [ "$(cat "$work/tty.status")" = 0 ] || fail "terminal: exit status $(cat "$work/tty.status")"
    cmp -s "$work/mode.before" "$work/mode.after" || fail "terminal: mode not restored"
    grep -q 'k' "$work/tty.log" && fail "terminal: the key was echoed"
  fi
fi

# Ctrl-C (SIGINT) during the run: status 130. Job control, so the background job keeps SIGINT.
set -m
# Standard input: a pipe that stays open and silent.
exec 3< <(exec sleep 30 >/dev/null 2>&1)
holder=$!
"$midimon" <&3 >"$work/int.out" 2>/dev/null &
pid=$!
exec 3<&-
for _ in $(seq 100); do
  grep -q 'Delay count' "$work/int.out" 2>/dev/null && break
  sleep 0.05
done
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" -eq 130 ] || fail "SIGINT: exit status $status"
kill "$holder" 2>/dev/null
set +m

[ "$failures" -eq 0 ] && echo "midimon: all checks passed"
exit $((failures > 0))
