#!/usr/bin/env bash
# Measures QLT's CPU use and wake-ups while it sits idle at the main screen: runs it on the real
# clock, lets start-up pass, then reports CPU time over wall time and the context switches of all
# its threads per second (each is a wake-up: a sleep that ended). Goal: below 0.05 % of a core.
# Usage: bench/idle_cpu.sh path/to/QLT [window|headless]   (window: under Xvfb, needs xvfb-run)
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
mode=${2:-headless}
self=$(realpath "$0")
seconds=${IDLE_SECONDS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The sum of the voluntary and involuntary context switches of every thread of a process.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

run() {
  QLT_AUDIO=none QLT_MIDI_SYSTEM=none "$qlt" U &
  local pid=$!
  sleep 3  # start-up is not idle time
  local ticks_hz; ticks_hz=$(getconf CLK_TCK)
  read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
  local w0; w0=$(switches "$pid")
  sleep "$seconds"
  read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
  local w1; w1=$(switches "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v u="$((u1 - u0))" -v s="$((s1 - s0))" -v hz="$ticks_hz" -v t="$seconds" -v m="$mode" \
      -v w="$((w1 - w0))" \
    'BEGIN { cpu = (u + s) / hz; pct = 100 * cpu / t
             printf "QLT idle (%s): %.2f s CPU in %d s wall = %.3f %% of one core, %.1f wake-ups a second; goal below 0.05 %%: %s\n",
                    m, cpu, t, pct, w / t, (pct < 0.05) ? "meets" : "MISSES" }'
}

if [ "$mode" = window ]; then
  # dash (under xvfb-run) drops exported functions: run this script again inside the server.
  IDLE_SECONDS=$seconds xvfb-run -a -s "-screen 0 1600x1200x24" bash "$self" "$qlt" window-inside
elif [ "$mode" = window-inside ]; then
  mode=window
  run
else
  QLT_DISPLAY=headless run
fi
