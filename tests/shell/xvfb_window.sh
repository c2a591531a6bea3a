#!/usr/bin/env bash
# QLT in a real X window (Xvfb): a click in the window reaches the program as the screen pixel
# under the pointer, and the window shows the picture the program drew (its exit snapshot).
# Arguments: path to QLT, source directory. Exit 0 pass, 1 fail, 77 when Xvfb is not installed.
set -u
source "$(dirname "$0")/xvfb_test.bash"
xvfb_test_begin xvfb_window.sh "${1-}" "${2-}" xdotool import convert compare identify

# Runs inside the X server.
cat > "$work/in_x.sh" <<'INNER'
set -u
source "$3/tests/shell/qlt_window.bash"
qlt_window_begin "$@"

mode_w=640 mode_h=350      # the mode QLT opens on the default (VGA) machine
click_x=433 click_y=9      # a pixel of the title line that no object claims

on_fail() { [ -s trace.txt ] && tail -5 trace.txt | sed 's/^/  trace: /'; }

qlt_start "$qlt" || fail "$qlt_reason"

# Wait until the program has drawn its screen.
settle || fail "the window never showed a settled picture"

eval "$(xdotool getwindowgeometry --shell "$win")"   # WINDOW X Y WIDTH HEIGHT SCREEN
# The picture: the largest centred 4:3 rectangle in the window.
draw_rect "$WIDTH" "$HEIGHT"
[ "$draw_w" -ge "$mode_w" ] || fail "window ${WIDTH}x$HEIGHT is smaller than the mode"

# Click the centre of the chosen screen pixel.
window_pixel "$click_x" "$click_y" "$mode_w" "$mode_h"
xdotool mousemove --window "$win" "$win_x" "$win_y"
sleep 0.2
xdotool click 1

got=
for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
  if grep -Eq "input click $click_x $click_y( |\$)" trace.txt 2>/dev/null; then got=1; break; fi
  sleep 0.05
done
if [ -z "$got" ]; then
  fail "the click at window ($win_x,$win_y) did not arrive as screen pixel ($click_x,$click_y); clicks seen: $(grep -o 'input click.*' trace.txt 2>/dev/null | tr '\n' ';')"
fi

# Let the frame that follows the click reach the window, then photograph the screen.
sleep 0.5
timeout 20 import -window "$win" shot.png || fail "cannot take a screenshot"

if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  status=$?
  pid=
  fail "QLT ended by itself after the click (exit status $status)"
fi

# Close the window. Xvfb has no window manager to deliver a close request; SDL turns SIGTERM into
# the same quit event, and QLT ends as when its window is closed, writing the snapshot.
qlt_stop || fail "$qlt_reason"
snap_size=$(identify -format '%wx%h' snap.png)
[ "$snap_size" = "${mode_w}x$mode_h" ] || fail "QLT opened a ${snap_size} screen, not ${mode_w}x$mode_h"

# The window shows the screen enlarged sharp (the arrow where the click left it masked); the
# interpolation of the capture and of ImageMagick agree to a level or two.
differ=$(picture_differs shot.png snap.png "$click_x" "$click_y")
case $differ in
  ''|*[!0-9]*) fail "compare failed: $differ" ;;
esac
if [ "$differ" -gt 16 ]; then
  fail "the window shows $differ pixels that differ from the program's snapshot"
fi
echo "PASS: click arrived as ($click_x,$click_y); window matches the snapshot ($differ pixels differ)"
exit 0
INNER

xvfb_test_run 1600x1200x24
