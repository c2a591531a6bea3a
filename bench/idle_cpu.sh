#!/usr/bin/env bash
# Measures QLT's CPU use while it sits idle at the main screen: runs it for 10 s on the real
# clock and reports CPU time over wall time. Usage: bench/idle_cpu.sh path/to/QLT [window]
# With "window" it runs in a real window under Xvfb (needs xvfb-run), else headless.
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
mode=${2:-headless}
self=$(realpath "$0")
seconds=${IDLE_SECONDS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {
  "$qlt" U &
  local pid=$!
  sleep 1  # start-up is not idle time
  local ticks_hz; ticks_hz=$(getconf CLK_TCK)
  read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
  sleep "$seconds"
  read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v u="$((u1 - u0))" -v s="$((s1 - s0))" -v hz="$ticks_hz" -v t="$seconds" -v m="$mode" \
    'BEGIN { cpu = (u + s) / hz; printf "QLT idle (%s): %.3f s CPU in %d s wall = %.2f %% of one core\n", m, cpu, t, 100 * cpu / t }'
}

if [ "$mode" = window ]; then
  # dash (under xvfb-run) drops exported functions: run this script again inside the server.
  xvfb-run -a -s "-screen 0 1600x1200x24" bash "$self" "$qlt" window-inside
elif [ "$mode" = window-inside ]; then
  mode=window
  run
else
  QLT_DISPLAY=headless run
fi
