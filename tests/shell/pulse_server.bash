# Sourced by the sound-server test and benchmark: a private PulseAudio server with one null sink,
# in a runtime folder of its own, so a desktop's server is never touched and nothing autospawns.
#   pulse_start DIR   starts it under DIR; exports PULSE_SERVER and the client settings. Answers
#                     1 with the reason in $pulse_reason when the server cannot start.
#   pulse_stop        ends it.
# The null sink is "qlt_null"; its monitor, the recording source, is "qlt_null.monitor".
pulse_pid=""
pulse_reason=""

pulse_start() {
  local dir=$1/pulse
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  if ! command -v pulseaudio >/dev/null 2>&1; then
    pulse_reason="pulseaudio is not installed"
    return 1
  fi
  printf 'autospawn = no\n' >"$dir/client.conf"
  export PULSE_CLIENTCONFIG=$dir/client.conf
  export XDG_RUNTIME_DIR=$dir/runtime
  export PULSE_RUNTIME_PATH=$dir/runtime/pulse
  export PULSE_SERVER=unix:$dir/runtime/native
  # -n: none of the system's default modules; only the socket and the null sink.
  env HOME="$dir/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --system=no --realtime=no --high-priority=no --log-target=stderr --log-level=notice \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/runtime/native" \
    -L "module-null-sink sink_name=qlt_null rate=48000 channels=2" \
    >"$dir/server.log" 2>&1 &
  pulse_pid=$!
  local _
  for _ in $(seq 100); do
    if ! kill -0 "$pulse_pid" 2>/dev/null; then
      pulse_pid=""
      pulse_reason="the PulseAudio server ended at start: $(grep -v '^W:' "$dir/server.log" | tail -3 | tr '\n' ' ')"
      return 1
    fi
    if pactl info >/dev/null 2>&1 && pactl list short sinks 2>/dev/null | grep -q qlt_null; then
      return 0
    fi
    sleep 0.1
  done
  pulse_stop
  pulse_reason="the PulseAudio server did not answer within 10 seconds: $(tail -3 "$dir/server.log" | tr '\n' ' ')"
  return 1
}

pulse_stop() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null
    wait "$pulse_pid" 2>/dev/null
    pulse_pid=""
  fi
}
