#!/usr/bin/env bash
# QLT's memory under a MIDI flood: QLT (headless, real clock, MIDI Thru on the host output) takes
# 24 000 messages a second from a JACK client for a minute; its resident memory is reported
# before, every 10 s during, and after. Goal: no growth beyond a few MB.
# Usage: bench/midi_flood_memory.sh path/to/QLT [seconds] [messages-per-second]
# (build/bench/jack_flood_client is used; a private dummy JACK server is started)
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
seconds=${2:-60}
rate=${3:-24000}
here=$(cd "$(dirname "$0")" && pwd)
flood=$(dirname "$qlt")/bench/jack_flood_client
[ -x "$flood" ] || { echo "no flood client at $flood"; exit 1; }
work=$(mktemp -d)
# shellcheck source=bench/jack_server.sh
source "$here/jack_server.sh"
qlt_pid=""
flood_pid=""
cleanup() {
  if [ -n "$flood_pid" ]; then kill "$flood_pid" 2>/dev/null; wait "$flood_pid" 2>/dev/null || true; fi
  if [ -n "$qlt_pid" ]; then kill "$qlt_pid" 2>/dev/null; wait "$qlt_pid" 2>/dev/null || true; fi
  stop_jack
  rm -rf "$work"
}
trap cleanup EXIT
start_jack "$work/jackd.log"

rss_kb() { awk '/^VmRSS:/ { print $2 }' /proc/"$1"/status; }

(cd "$work" && QLT_DISPLAY=headless QLT_AUDIO=none QLT_MIDI_SYSTEM=jack QLT_MIDI_OUT=host \
   exec "$qlt" U T >"$work/qlt.out" 2>"$work/qlt.err") &
qlt_pid=$!
wait_for_port "Quaverlinthorp:midi in"
sleep 4  # start-up
before=$(rss_kb "$qlt_pid")
echo "before the flood: $((before / 1024)) MB resident ($before kB)"
"$flood" "$rate" "$seconds" >"$work/sent" &
flood_pid=$!
wait_for_port flood:out
for ((t = 10; t <= seconds; t += 10)); do
  sleep 10
  kill -0 "$qlt_pid" 2>/dev/null || { echo "QLT ended during the flood"; cat "$work/qlt.err"; exit 1; }
  echo "after ${t} s: $(( $(rss_kb "$qlt_pid") / 1024 )) MB resident"
done
wait "$flood_pid"
flood_pid=""
sleep 2
after=$(rss_kb "$qlt_pid")
sent=$(cat "$work/sent")
growth=$(( (after - before) / 1024 ))
echo "after the flood ($sent messages): $((after / 1024)) MB resident ($after kB), growth $growth MB"
[ "$growth" -le 4 ] && echo "goal (within a few MB): meets" || { echo "goal (within a few MB): MISSES"; exit 1; }
