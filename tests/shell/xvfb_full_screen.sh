#!/usr/bin/env bash
# QLT full screen on a real X server (Xvfb with a window manager, openbox): Alt+Enter makes the
# window the screen's size, the picture fills the screen's height at 4:3 between black bars,
# clicks arrive as the screen pixels under the pointer, and Alt+Enter again gives the window back
# at its size.
# Arguments: path to QLT, source directory. Exit 0 pass, 1 fail, 77 when Xvfb is not installed.
set -u
source "$(dirname "$0")/xvfb_test.bash"
xvfb_test_begin xvfb_full_screen.sh "${1-}" "${2-}" openbox xprop xdotool import convert compare identify

cat > "$work/in_x.sh" <<'INNER'
set -u
source "$3/tests/shell/qlt_window.bash"
qlt_window_begin "$@"
screen_w=1600 screen_h=900  # 16:9, so the 4:3 picture has bars left and right
mode_w=640 mode_h=350

wm=
on_fail() { [ -n "$wm" ] && kill "$wm" 2>/dev/null; }

# Full screen granted by a window manager (xvfb_window_sizes covers a bare X server).
openbox --sm-disable > wm.log 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "openbox did not start"

qlt_start "$qlt" || fail "$qlt_reason"
geometry() { xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' '; }
settle || fail "the window never showed a settled picture"
windowed=$(geometry)

xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key alt+Return
wait_for_geometry "WIDTH=$screen_w HEIGHT=$screen_h " || fail "Alt+Enter did not make the window full screen: $(geometry)"
settle || fail "the full screen never showed a settled picture"

# The picture: the screen's height at 4:3, centred.
draw_rect "$screen_w" "$screen_h"
for pixel in "433 9" "320 7"; do
  read -r px py <<<"$pixel"
  window_pixel "$px" "$py" "$mode_w" "$mode_h"
  x=$win_x y=$win_y
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool click 1
  got=
  for _ in $(seq 600); do
    grep -Eq "input click $px $py( |\$)" trace.txt 2>/dev/null && { got=1; break; }
    sleep 0.05
  done
  [ -n "$got" ] || fail "a click at ($x,$y) in full screen did not arrive as ($px,$py); clicks seen: $(grep -o 'input click.*' trace.txt | tr '\n' ';')"
done
last_x=$px last_y=$py

sleep 0.5
import -window root shot.png || fail "cannot take a screenshot"
# The bars are black.
for bar in "${draw_x}x$screen_h+0+0" "${draw_x}x$screen_h+$((draw_x + draw_w))+0"; do
  mean=$(convert shot.png -crop "$bar" +repage -format '%[fx:mean]' info:)
  [ "$mean" = 0 ] || fail "the bar $bar is not black (mean $mean)"
done

# Back to the window, at the size it had.
xdotool key alt+Return
wait_for_geometry "$windowed" || fail "Alt+Enter again gave $(geometry), not the window's $windowed"

qlt_stop || fail "$qlt_reason"
kill "$wm" 2>/dev/null
wm=

# The full-screen picture is the program's screen enlarged sharp (the pointer arrow masked where
# the last click left it).
differ=$(picture_differs shot.png snap.png "$last_x" "$last_y")
case $differ in ''|*[!0-9]*) fail "compare failed: $differ" ;; esac
[ "$differ" -le 16 ] || fail "full screen shows $differ pixels that differ from the program's snapshot"
echo "PASS: full screen letterboxed, clicks mapped, window restored ($differ pixels differ)"
exit 0
INNER

xvfb_test_run 1600x900x24
