#!/usr/bin/env bash
# Whether a large soundfont delays QLT's main screen: QLT as a user starts it (the real clock, the
# host's audio: SDL's dummy driver here, headless), a one-line script that takes a snapshot at the
# first input poll, with each soundfont given; the time from start to the snapshot, and to the
# end of the run (which waits for a load still going on). Then build/bench/soundfont_load gives
# each soundfont's own load time and memory.
# Usage: bench/soundfont_startup.sh path/to/build [soundfont ...]
set -euo pipefail
build=$(cd "${1:?path to the build folder}" && pwd)
shift
fonts=("$@")
if [ ${#fonts[@]} -eq 0 ]; then
  for f in /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2; do
    [ -f "$f" ] && fonts+=("$f")
  done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'snap %s/first.png\n' "$work" >script.txt
echo "Start to the first input poll (the main screen), and to the end (load $(cut -d' ' -f1 /proc/loadavg)):"
for font in "${fonts[@]}"; do
  for run in 1 2 3; do
    rm -f first.png
    start=$(date +%s.%N)
    QLT_DISPLAY=headless QLT_AUDIO=device SDL_AUDIODRIVER=dummy QLT_SOUNDFONT="$font" \
      QLT_SCRIPT="$work/script.txt" "$build/QLT" U 2>/dev/null || true
    end=$(date +%s.%N)
    [ -s first.png ] || { echo "no first frame"; exit 1; }
    shot=$(stat -c %.Y first.png)
    awk -v s="$start" -v p="$shot" -v e="$end" -v f="$(basename "$font")" -v r="$run" \
      'BEGIN { printf "  %-16s run %d: main screen %4.0f ms, end %4.0f ms\n", f, r,
               1000 * (p - s), 1000 * (e - s) }'
  done
done
"$build/bench/soundfont_load" "${fonts[@]}"
