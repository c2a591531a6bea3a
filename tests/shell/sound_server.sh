#!/usr/bin/env bash
# Sound through a real sound server: a private PulseAudio server with a null sink; QLT on the real
# clock plays through SDL's pulseaudio driver, with MIDI Thru passing on notes its input script
# feeds in, while parec records the sink's monitor. The in-process test (SoundServerTest) finds
# each note in the recording at its pitch and times it with the server's own clock.
# Arguments: the QLT executable, the source folder. Exit 0 pass, 1 fail, 77 skipped (no
# PulseAudio or parec installed, or the server cannot start: the reason is printed).
set -uo pipefail
qlt=$1
src=$2
tests_bin=$(dirname "$qlt")/tests/qlt_tests
[ -x "$tests_bin" ] || { echo "FAIL: no test binary at $tests_bin"; exit 1; }
if ! command -v parec >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
  echo "SKIP: parec and pactl (pulseaudio-utils) are not installed"
  exit 77
fi

work=$(mktemp -d)
# shellcheck source=pulse_server.bash
source "$src/tests/shell/pulse_server.bash"
trap 'pulse_stop; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
# The test's files (the recording, the input script) go into this run's own folder: runs of this
# test from other build folders on the same machine would otherwise write into one recording.
export TMPDIR=$work

if ! pulse_start "$work"; then
  echo "SKIP: $pulse_reason"
  exit 77
fi

# SDL loads libpulse for its driver and unloads it when audio closes; LeakSanitizer then cannot
# see what libpulse still held (a sanitizer build reports it as a leak). It is not ours to free.
printf 'leak:libpulse.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

QLT_TEST_PULSE=1 SDL_AUDIODRIVER=pulseaudio "$tests_bin" --gtest_filter='SoundServerTest.*' \
  >"$work/gtest.log" 2>&1
status=$?
cat "$work/gtest.log"
fail() {
  echo "FAIL: $*"
  echo "--- server log:"
  grep -v '^W: \[pulseaudio\] \(main\|authkey\|server-lookup\)' "$work/pulse/server.log" | tail -20
  exit 1
}
[ "$status" = 0 ] || fail "the sound-server test failed"
grep -q "SKIPPED" "$work/gtest.log" && fail "the sound-server test skipped although the server runs"
grep -q "\[  PASSED  \] 1 test" "$work/gtest.log" || fail "the sound-server test did not run"
echo "PASS: notes through a PulseAudio server found at their pitch"
