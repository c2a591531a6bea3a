#!/usr/bin/env bash
# Makes the metainfo's screenshot, packaging/screenshots/triad-identity.png: QLT on the test machine (no users, no
# sound) in the triad identity exercise, the chord played and its answer menu open, scaled as a
# 1280 x 960 window shows the 640 x 350 screen (4:3, each pixel a block, as the window draws it).
# Usage: packaging/make_screenshot.sh build/QLT
set -euo pipefail
qlt=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Exercises menu, Chord Identity, Triads, START; the chord and the menu after it come in 4 s.
cat >"$work/script" <<'SCRIPT'
wait 500
click 55 34
wait 300
click 80 134
wait 300
click 118 145
wait 500
click 36 182
wait 4000
snap screen.png
SCRIPT
(cd "$work" && QLT_DISPLAY=headless QLT_CLOCK=virtual QLT_AUDIO=none QLT_MIDI_SYSTEM=none \
  QLT_SCRIPT=script "$qlt" U 2>/dev/null) || [ $? = 3 ]
convert "$work/screen.png" -filter point -resize '1280x960!' -strip \
  -define png:exclude-chunks=date,time "$here/screenshots/triad-identity.png"
identify "$here/screenshots/triad-identity.png"
