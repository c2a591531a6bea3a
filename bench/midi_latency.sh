#!/usr/bin/env bash
# MIDI Thru latency through QLT, measured with jack_midi_latency_test on a private dummy JACK
# server, side by side with a plain client that copies its input to its output in the same cycle.
# QLT runs headless on the real clock with MIDI Thru (option T), its output on the host port,
# once with the default settling pause and once with none (option Z).
# Usage: bench/midi_latency.sh path/to/QLT [messages]   (build/bench/jack_copy_client is used)
# Goals: with Z, the average within 2 ms of the copying client and the worst within 5 ms; with
# the default pause (20 ms), the worst no more than the pause plus one JACK cycle (the copying
# client's worst) plus 1 ms: a message that comes just after a pause began waits for all of it.
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
messages=${2:-500}
here=$(cd "$(dirname "$0")" && pwd)
copy=$(dirname "$qlt")/bench/jack_copy_client
for tool in jackd jack_lsp jack_midi_latency_test; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
[ -x "$copy" ] || { echo "no copying client at $copy"; exit 1; }
work=$(mktemp -d)
# shellcheck source=bench/jack_server.sh
source "$here/jack_server.sh"
client_pid=""
cleanup() {
  if [ -n "$client_pid" ]; then kill "$client_pid" 2>/dev/null; wait "$client_pid" 2>/dev/null || true; fi
  stop_jack
  rm -rf "$work"
}
trap cleanup EXIT
# Every measurement gets a server of its own: on one that earlier clients used, the latency test
# was seen to settle into another rhythm in some runs (every echo two cycles later).
fresh_jack() {
  stop_jack
  start_jack "$work/jackd.log"
}

# One measurement: prints "average lowest highest" in ms.
measure() {
  jack_midi_latency_test -s "$messages" "$1" "$2" >"$work/latency.txt" 2>&1 || {
    cat "$work/latency.txt" >&2
    return 1
  }
  awk '/^Average latency:/ {a=$3} /^Lowest latency:/ {l=$3} /^Highest latency:/ {h=$3}
       END { if (a == "") exit 1; print a, l, h }' "$work/latency.txt"
}

fresh_jack
"$copy" copy &
client_pid=$!
wait_for_port copy:out
read -r copy_avg copy_low copy_high < <(measure copy:in copy:out)
kill "$client_pid"; wait "$client_pid" 2>/dev/null || true; client_pid=""
printf '%-26s average %6.2f ms, lowest %6.2f ms, highest %6.2f ms\n' "copying client" \
  "$copy_avg" "$copy_low" "$copy_high"

status=0
for options in "U T" "U T Z"; do
  fresh_jack
  (cd "$work" && QLT_DISPLAY=headless QLT_AUDIO=none QLT_MIDI_SYSTEM=jack QLT_MIDI_OUT=host \
     QLT_MIDI_IN=auto exec "$qlt" $options >"$work/qlt.out" 2>"$work/qlt.err") &
  client_pid=$!
  wait_for_port "Quaverlinthorp:midi out"
  sleep 1  # the start-up draws the main screen and probes the interfaces; MIDI is read after it
  read -r avg low high < <(measure "Quaverlinthorp:midi in" "Quaverlinthorp:midi out")
  kill "$client_pid"; wait "$client_pid" 2>/dev/null || true; client_pid=""
  printf '%-26s average %6.2f ms, lowest %6.2f ms, highest %6.2f ms\n' "QLT $options" \
    "$avg" "$low" "$high"
  sed 's/^/  QLT said: /' "$work/qlt.err"
  if [ "$options" = "U T Z" ]; then
    verdict=$(awk -v a="$avg" -v h="$high" -v ca="$copy_avg" -v ch="$copy_high" \
      'BEGIN { print (a <= ca + 2 && h <= 5) ? "meets" : "MISSES" }')
    echo "  goal (average within 2 ms of the copying client, worst within 5 ms): $verdict"
  else
    goal=$(awk -v ch="$copy_high" 'BEGIN { printf "%.2f", 20 + ch + 1 }')
    verdict=$(awk -v h="$high" -v g="$goal" 'BEGIN { print (h <= g) ? "meets" : "MISSES" }')
    echo "  goal (worst within the 20 ms settling pause plus one cycle plus 1 ms, $goal ms): $verdict"
  fi
  [ "$verdict" = meets ] || status=1
done
exit $status
