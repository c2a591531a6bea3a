#!/usr/bin/env bash
# Start-up as a user meets it: from the exec to the first click the program acts on, for QLT on
# its defaults (a window, the audio device and the soundfont opened; U skips the user list, so
# the first screen is the main screen) beside two peer ear trainers from Debian, GNU Solfege and
# Minuet, measured the same way on one private X server (Xvfb, no window manager) with a private
# PulseAudio server (a null sink) that every program opens as its audio device.
#
# Each run (bench/first_click.py) starts the program with the pointer held on a control (QLT's
# Exercises entry, Solfege's File menu, Minuet's Chords page), waits until the region where the
# control answers shows its picture at rest (taken in a warm-up run first), clicks once and times
# the moment the region changes. A click sent while a program is still busy waits in the X
# queue, as a user's would, so the figure is when the program answered it. The programs take
# turns, their order rotating from round to round; the figure is the median of the rounds.
# Goal: QLT within 300 ms, and below both peers in the same run.
# Usage: bench/startup.sh path/to/QLT [rounds]   (default 7; installs the peers when missing)
set -euo pipefail
qlt=$(realpath "${1:?path to QLT}")
rounds=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, with python3-xlib

# The peers, what Minuet needs to show its pages (Debian 12 leaves its QML modules and SVG image
# plugin to recommendations), and the X client library the timing script uses.
packages=(solfege minuet qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-window2
  qml-module-qtquick-layouts qml-module-qtquick-templates2 libqt5svg5 python3-xlib xvfb pulseaudio)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  pulse_stop
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
# shellcheck source=tests/shell/pulse_server.bash
source "$here/../tests/shell/pulse_server.bash"
trap cleanup EXIT

exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
exec 3>&-
pulse_start "$work" || { echo "no sound server: $pulse_reason"; exit 1; }

# The peers keep their settings in a home of their own; QLT runs in a working folder of its own.
export HOME=$work/home
mkdir -p "$HOME" "$work/qlt"

# name | window title | control x y | region x y w h (window pixels) | command
programs=(
  "QLT|Quaverlinthorp|145 80|20 100 400 250|$qlt U"
  "Solfege|GNU Solfege|18 12|0 26 200 150|solfege"
  "Minuet|Minuet|60 172|5 150 260 250|minuet"
)

run() {  # mode index: prints first_click.py's line
  local name title at region command
  IFS='|' read -r name title at region command <<<"${programs[$2]}"
  # shellcheck disable=SC2086
  (cd "$work/qlt" && "$python" "$here/first_click.py" "$1" "$title" $at $region \
     "$work/$name.reference" -- $command)
}

declare -A acted
for i in "${!programs[@]}"; do
  name=${programs[$i]%%|*}
  printf '%-8s warm-up: %s\n' "$name" "$(run reference "$i")"
done
count=${#programs[@]}
for round in $(seq 1 "$rounds"); do
  for k in $(seq 0 $((count - 1))); do
    i=$(((k + round - 1) % count))
    name=${programs[$i]%%|*}
    line=$(run measure "$i")
    printf 'round %d %-8s %s\n' "$round" "$name" "$line"
    acted[$name]="${acted[$name]:-} $(awk '{print $6}' <<<"$line")"
  done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
q=$(median "${acted[QLT]}")
s=$(median "${acted[Solfege]}")
m=$(median "${acted[Minuet]}")
echo "median of $rounds, exec to the first click acted on: QLT $q ms, Solfege $s ms, Minuet $m ms"
load=$(cut -d' ' -f1-3 /proc/loadavg)
verdict=$(awk -v q="$q" -v s="$s" -v m="$m" 'BEGIN { print (q <= 300 && q < s && q < m) ? "meets" : "MISSES" }')
echo "goal (QLT within 300 ms and below both peers): $verdict   (load average $load, $(nproc) cores)"
[ "$verdict" = meets ]
