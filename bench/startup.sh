#!/usr/bin/env bash
# Measures QLT's start-up to its first input poll (the first frame is on screen by then), with
# the soundfont loaded: a one-line script takes a snapshot at the first poll and the run ends.
# Usage: bench/startup.sh path/to/QLT
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'snap %s/first.png\n' "$work" > script.txt
for run in 1 2 3 4 5; do
  start=$(date +%s.%N)
  QLT_DISPLAY=headless QLT_AUDIO="wav:$work/out.wav" QLT_SCRIPT="$work/script.txt" "$qlt" I U \
    2>/dev/null || true
  end=$(date +%s.%N)
  [ -s first.png ] || { echo "no first frame"; exit 1; }
  awk -v s="$start" -v e="$end" -v r="$run" 'BEGIN { printf "run %d: %.0f ms to the first input poll and exit\n", r, 1000 * (e - s) }'
done
