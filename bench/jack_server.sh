# A private dummy-driver JACK server for the benchmarks, sourced by them: start_jack starts it
# (64 frames at 48 kHz, synchronous, so a late client delays MIDI rather than dropping it) and
# waits until it answers; it is stopped when the sourcing script exits. Needs jackd and jack_lsp.
export JACK_DEFAULT_SERVER="qlt-bench-$$"
export JACK_NO_START_SERVER=1
jack_pid=""

stop_jack() {
  if [ -n "$jack_pid" ]; then
    kill "$jack_pid" 2>/dev/null
    wait "$jack_pid" 2>/dev/null || true
    jack_pid=""
  fi
}

start_jack() {
  local log=$1
  env -u JACK_NO_START_SERVER jackd -S -r -d dummy -r 48000 -p 64 >"$log" 2>&1 &
  jack_pid=$!
  for _ in $(seq 100); do
    kill -0 "$jack_pid" 2>/dev/null || { echo "jackd ended at start:"; cat "$log"; return 1; }
    jack_lsp >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "jackd did not come up"
  return 1
}

# Waits until the named port exists (up to 10 s).
wait_for_port() {
  for _ in $(seq 100); do
    jack_lsp 2>/dev/null | grep -qxF "$1" && return 0
    sleep 0.1
  done
  echo "no JACK port $1"
  return 1
}
