#!/usr/bin/env bash
# Runs the piano latency benchmark on a private JACK server with the dummy driver (64 frames at
# 48 kHz), once as QLT starts and once with option Z. Argument: the build folder (default build/).
set -uo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
if ! command -v jackd >/dev/null 2>&1; then
  echo "jackd is not installed: skipped"
  exit 77
fi
export JACK_DEFAULT_SERVER="qlt-bench-$$"
export JACK_NO_START_SERVER=1
log=$(mktemp)
jackd -S -r -d dummy -r 48000 -p 64 >"$log" 2>&1 &
jackd_pid=$!
trap 'kill "$jackd_pid" 2>/dev/null; wait "$jackd_pid" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 1 100); do
  jack_lsp >/dev/null 2>&1 && break
  sleep 0.1
done
echo "QLT as it starts (every input event is followed by the 20 ms input settling pause):"
"$build/bench/piano_latency"
echo
echo "QLT with option Z (no input settling):"
PIANO_LATENCY_WORDS=Z "$build/bench/piano_latency"
