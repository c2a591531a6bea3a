#!/usr/bin/env bash
# What QLT idle at the main screen costs with a real sound server: a private PulseAudio server
# with a null sink (tests/shell/pulse_server.bash), QLT on the real clock playing through SDL's
# pulseaudio driver, headless. After start-up and the second of silence that closes the audio
# stream, the CPU time over wall time and the wake-ups (context switches of all threads) of QLT
# and of the server. Goals: QLT below 0.05 % of a core and no wake-ups, the server below 0.5 %.
# Usage: bench/sound_server_idle.sh path/to/QLT [seconds]
set -uo pipefail
qlt=$(realpath "${1:?path to QLT}")
seconds=${2:-20}
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
# shellcheck source=../tests/shell/pulse_server.bash
source "$src/tests/shell/pulse_server.bash"
qlt_pid=""
trap '[ -n "$qlt_pid" ] && kill "$qlt_pid" 2>/dev/null; pulse_stop; rm -rf "$work"' EXIT
if ! pulse_start "$work"; then
  echo "not measured: $pulse_reason"
  exit 0
fi

switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }

cd "$work" || exit 1
QLT_DISPLAY=headless QLT_AUDIO=device QLT_MIDI_SYSTEM=none SDL_AUDIODRIVER=pulseaudio \
  "$qlt" U >"$work/qlt.log" 2>&1 &
qlt_pid=$!
sleep 5  # start-up, the soundfont's load and the quiet second before the stream closes
hz=$(getconf CLK_TCK)
q0=$(ticks "$qlt_pid"); qw0=$(switches "$qlt_pid")
s0=$(ticks "$pulse_pid"); sw0=$(switches "$pulse_pid")
sleep "$seconds"
q1=$(ticks "$qlt_pid"); qw1=$(switches "$qlt_pid")
s1=$(ticks "$pulse_pid"); sw1=$(switches "$pulse_pid")
streams=$(pactl list short sink-inputs 2>/dev/null | wc -l)
report() {
  awk -v name="$1" -v t="$(($3 - $2))" -v w="$(($5 - $4))" -v hz="$hz" -v s="$seconds" \
      -v goal="$6" \
    'BEGIN { pct = 100 * t / hz / s
             printf "%s: %.3f %% of one core, %.1f wake-ups a second (goal below %s %%: %s)\n",
                    name, pct, w / s, goal, (pct < goal) ? "meets" : "MISSES" }'
}
echo "Idle at the main screen for $seconds s with a PulseAudio server (load $(cut -d' ' -f1 /proc/loadavg)):"
report "  QLT" "$q0" "$q1" "$qw0" "$qw1" 0.05
report "  sound server" "$s0" "$s1" "$sw0" "$sw1" 0.5
echo "  streams open on the server at the end: $streams"
