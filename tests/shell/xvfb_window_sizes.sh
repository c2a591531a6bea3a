#!/usr/bin/env bash
# QLT's picture at window sizes that are no whole multiple of the screen, on a bare X server (Xvfb,
# no window manager): at each size the window shows the screen enlarged by whole multiples and
# interpolated the rest of the way (no row or column doubled where its neighbour is not: the
# dotted desk's local average stays even, no stripes), and clicks arrive as the screen pixels
# under the pointer. Alt+Enter then covers the whole screen although no window manager grants full
# screen, and gives the window back where it was.
# Arguments: path to QLT, source directory. Exit 0 pass, 1 fail, 77 when Xvfb is not installed.
set -u
source "$(dirname "$0")/xvfb_test.bash"
xvfb_test_begin xvfb_window_sizes.sh "${1-}" "${2-}" xdotool import convert compare identify awk

cat > "$work/in_x.sh" <<'INNER'
set -u
source "$3/tests/shell/qlt_window.bash"
qlt_window_begin "$@"
screen_w=1600 screen_h=1200
mode_w=640 mode_h=350
sizes="921x690 1280x960 800x600 1366x768 1100x825"
# The dotted desk between the instrument row and the keyboard, in screen pixels.
desk="12 226 628 231"
# Where the pointer rests while a picture is taken: the title strip, which no object claims.
rest_x=300 rest_y=5
# Clicks: the title strip's corners and inside; no object claims them.
clicks="0 0|639 23|433 9|5 22"

qlt_start "$qlt" || fail "$qlt_reason"
geometry() { xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
last_click() { grep -o 'input click [0-9]* [0-9]*' trace.txt 2>/dev/null | tail -1; }
# Clicks each screen pixel of $clicks in a window of $1 x $2 and checks where the press arrived.
click_all() {
  local pixel px py got
  draw_rect "$1" "$2"
  IFS='|' read -ra pixels <<<"$clicks"
  for pixel in "${pixels[@]}"; do
    read -r px py <<<"$pixel"
    window_pixel "$px" "$py" "$mode_w" "$mode_h"
    xdotool mousemove --window "$win" "$win_x" "$win_y"
    sleep 0.05
    xdotool click 1
    got=
    for _ in $(seq 600); do
      # Neighbouring pixels of the list differ, so the last press names this click.
      [ "$(last_click)" = "input click $px $py" ] && { got=1; break; }
      sleep 0.05
    done
    [ -n "$got" ] || fail "in a $1x$2 window a click at ($win_x,$win_y) did not arrive as ($px,$py); last click seen: $(last_click)"
  done
}
# Rests the pointer on the title strip, waits for the picture and photographs the window.
photograph() {
  draw_rect "$1" "$2"
  window_pixel "$rest_x" "$rest_y" "$mode_w" "$mode_h"
  xdotool mousemove --window "$win" "$win_x" "$win_y"
  settle || fail "the $1x$2 window never showed a settled picture"
  timeout 20 import -window "$win" "$3" || fail "cannot photograph the $1x$2 window"
}

settle || fail "the window never showed a settled picture"
eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y: the window stays where it opened
for size in $sizes; do
  w=${size%x*} h=${size#*x}
  xdotool windowsize "$win" "$w" "$h"
  wait_for_geometry "X=$X Y=$Y WIDTH=$w HEIGHT=$h " || fail "the window did not take the size $size: $(geometry)"
  photograph "$w" "$h" "shot-$size.png"
  click_all "$w" "$h"
done

# Full screen with nobody to grant it: the window covers the screen, unframed, and clicks map.
windowed=$(geometry)
xdotool windowactivate "$win" 2>/dev/null
xdotool key --window "$win" alt+Return
wait_for_geometry "X=0 Y=0 WIDTH=$screen_w HEIGHT=$screen_h " || fail "Alt+Enter without a window manager gave $(geometry), not the whole ${screen_w}x$screen_h screen"
photograph "$screen_w" "$screen_h" "shot-full.png"
click_all "$screen_w" "$screen_h"
xdotool key --window "$win" alt+Return
wait_for_geometry "$windowed" || fail "Alt+Enter again gave $(geometry), not the window's $windowed"

qlt_stop || fail "$qlt_reason"

# Each photograph against the program's own screen, and the desk's evenness.
report=
for size in $sizes full; do
  if [ "$size" = full ]; then w=$screen_w h=$screen_h; else w=${size%x*} h=${size#*x}; fi
  draw_rect "$w" "$h"
  differ=$(picture_differs "shot-$size.png" snap.png "$rest_x" "$rest_y")
  case $differ in ''|*[!0-9]*) fail "compare failed at $size: $differ" ;; esac
  # The interpolation of a capture and of ImageMagick agree to a level or two; only the few pixels
  # at the arrow's masked edge may differ by more.
  [ "$differ" -le 16 ] || fail "the $size window shows $differ pixels that differ from the sharp enlargement of the program's screen"
  spread=$(stripes "shot-$size.png" $desk "$mode_w" "$mode_h")
  case $spread in ''|*[!0-9]*) fail "cannot measure the desk at $size: $spread" ;; esac
  # Scaled nearest, 921x690 wanders by 18 %, 1100x825 by 13 %; sharp, by 3 % at most.
  [ "$spread" -le 50 ] || fail "the desk's local average wanders by $spread/1000 of its mean at $size: stripes"
  report="$report $size:${spread}/1000"
done
echo "PASS: sharp at every size, clicks mapped, full screen without a window manager; desk evenness$report"
exit 0
INNER

xvfb_test_run 1600x1200x24
