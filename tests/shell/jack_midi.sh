#!/usr/bin/env bash
# Host MIDI through a real JACK server: starts a private dummy-driver jackd, runs the in-process
# JACK tests (a peer client plays into the emulated MPU-401 and listens to what it sends), and
# checks that QLT starts quietly with a server and says one line without one.
# Arguments: the QLT executable, the source folder. Exits 77 (skipped) when jackd is not installed.
set -uo pipefail
qlt=$1
tests_bin=$(dirname "$qlt")/tests/qlt_tests

if ! command -v jackd >/dev/null 2>&1; then
  echo "jackd is not installed: skipped"
  exit 77
fi
if [ ! -x "$tests_bin" ]; then
  echo "FAIL: no test binary at $tests_bin"
  exit 1
fi

# A server of our own, so parallel runs and a desktop's server are never touched; clients must
# never start one by themselves.
export JACK_DEFAULT_SERVER="qlt-test-$$"
export JACK_NO_START_SERVER=1
# QLT runs headless on the virtual clock, its notes going nowhere but the host ports.
export QLT_DISPLAY=headless QLT_CLOCK=virtual QLT_MIDI_SYSTEM=jack QLT_MIDI_OUT=none
work=$(mktemp -d)
jackd_pid=""
cleanup() {
  if [ -n "$jackd_pid" ]; then
    kill "$jackd_pid" 2>/dev/null
    wait "$jackd_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*"
  echo "--- jackd log:"
  cat "$work/jackd.log"
  exit 1
}

# QLT run on a server: its stderr goes to $work/err.
qlt_revision() {
  (cd "$work" && "$qlt" R >"$work/out" 2>"$work/err")
}

# Synchronous (-S): the server waits for every client each cycle, so a busy machine delays MIDI
# instead of dropping the events of a client that was late.
env -u JACK_NO_START_SERVER jackd -S -r -d dummy -r 48000 -p 64 >"$work/jackd.log" 2>&1 &
jackd_pid=$!
up=0
for _ in $(seq 1 100); do
  kill -0 "$jackd_pid" 2>/dev/null || fail "jackd ended at start"
  if command -v jack_lsp >/dev/null 2>&1; then
    jack_lsp >/dev/null 2>&1 && up=1
  else
    qlt_revision && ! grep -q "host MIDI is off" "$work/err" && up=1
  fi
  [ "$up" = 1 ] && break
  sleep 0.1
done
[ "$up" = 1 ] || fail "jackd did not come up within 10 seconds"

# Notes both ways, ports unplugged and plugged in, silence at reset and exit.
QLT_TEST_JACK=1 "$tests_bin" --gtest_filter='HostMidiJack*' >"$work/gtest.log" 2>&1
status=$?
cat "$work/gtest.log"
[ "$status" = 0 ] || fail "the JACK tests failed"
grep -q "SKIPPED" "$work/gtest.log" && fail "a JACK test was skipped although a server runs"
grep -q "\[  PASSED  \]" "$work/gtest.log" || fail "no JACK test ran"

# The program itself, with the server: no complaint about host MIDI.
qlt_revision || fail "QLT R ended with $? on a JACK server"
grep -q "Current revision" "$work/out" || fail "QLT R printed no revision"
if grep -q "host MIDI" "$work/err"; then
  cat "$work/err"
  fail "QLT complained about host MIDI although a JACK server runs"
fi

# Without a server: one clear line, and the program goes on.
JACK_DEFAULT_SERVER="qlt-test-none-$$" qlt_revision || fail "QLT R ended with $? without JACK"
grep -q "Current revision" "$work/out" || fail "QLT R printed no revision without JACK"
expected="QLT: host MIDI is off: no JACK server is running"
if [ "$(grep -ci "midi\|jack" "$work/err")" != 1 ] || ! grep -qxF "$expected" "$work/err"; then
  echo "--- stderr:"
  cat "$work/err"
  fail "without a JACK server QLT must say exactly: $expected"
fi
echo "PASS: host MIDI on JACK"
