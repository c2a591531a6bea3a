#!/usr/bin/env bash
# Note latency and timing through a real sound server, beside the WAV figure: the machine-time
# latency of the synthesizer's piano (what a WAV file of a scripted run shows); the time from a
# note-on reaching the MPU-401 to the note in the recording of a private PulseAudio server's null
# sink, timed with the server's clock (QLT on the real clock, MIDI Thru, SDL's pulseaudio driver),
# in a running stream and for the first note after seconds of silence (the stream closed); and
# whether chords and melodies keep the program's timing (build/bench/note_timing).
# Usage: bench/sound_server_latency.sh path/to/build [runs]
set -uo pipefail
build=$(cd "${1:?path to the build folder}" && pwd)
runs=${2:-3}
src=$(cd "$(dirname "$0")/.." && pwd)

echo "WAV (machine time, virtual clock): note-on to the first sample above 16"
"$build/bench/audio_latency" 2>/dev/null | grep -m1 "synthesizer, piano" | sed 's/^ */  /'

work=$(mktemp -d)
# shellcheck source=../tests/shell/pulse_server.bash
source "$src/tests/shell/pulse_server.bash"
trap 'pulse_stop; rm -rf "$work"' EXIT
export TMPDIR=$work  # the recording is this run's own, whatever else runs on the machine
if ! pulse_start "$work"; then
  echo "Sound server: not measured: $pulse_reason"
  exit 0
fi
echo "Sound server (PulseAudio null sink, server timing): note-on to the note in the recording"
for run in $(seq "$runs"); do
  line=$(QLT_TEST_PULSE=1 SDL_AUDIODRIVER=pulseaudio "$build/tests/qlt_tests" \
    --gtest_filter='SoundServerTest.*' 2>/dev/null | grep "sound server:")
  echo "  run $run: ${line#*recording: }"
done
echo "Machine load (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=pulseaudio "$build/bench/note_timing" 2>/dev/null
