#!/usr/bin/env bash
# QLT in a real X window (Xvfb): a click in the window reaches the program as the screen pixel
# under the pointer, and the window shows the picture the program drew (its exit snapshot).
# Arguments: path to QLT, source directory. Exit 0 pass, 1 fail, 77 when Xvfb is not installed.
set -u
qlt=${1:?usage: xvfb_window.sh path-to-QLT source-dir}
case $qlt in /*) ;; *) qlt=$PWD/$qlt ;; esac

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed"
  exit 77
fi
for tool in xdotool import convert compare identify; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs inside the X server.
cat > "$work/in_x.sh" <<'INNER'
set -u
qlt=$1
work=$2
cd "$work" || exit 1

mode_w=640 mode_h=350      # the mode QLT opens on the default (VGA) machine
click_x=433 click_y=9      # a pixel of the title line that no object claims

pid=
fail() {
  echo "FAIL: $*"
  [ -s qlt.err ] && sed 's/^/  QLT stderr: /' qlt.err
  [ -s trace.txt ] && tail -5 trace.txt | sed 's/^/  trace: /'
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# U: no user selection; I: no sound hardware probing.
QLT_TRACE="$work/trace.txt" QLT_SNAP="$work/snap.png" "$qlt" U I > qlt.out 2> qlt.err &
pid=$!

win=
for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
  win=$(xdotool search --name '^Quaverlinthorp$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || fail "QLT ended before it opened a window"
  sleep 0.05
done
[ -n "$win" ] || fail "no QLT window appeared"

# Wait until the program has drawn its screen: two equal, not all-black captures in a row.
last=
settled=
for _ in $(seq 100); do
  sleep 0.2
  sum=$(timeout 10 import -window "$win" -format '%#' info: 2>/dev/null) || continue
  mean=$(timeout 10 import -window "$win" -format '%[fx:mean]' info: 2>/dev/null) || continue
  if [ "$sum" = "$last" ] && [ "$mean" != 0 ]; then settled=1; break; fi
  last=$sum
done
[ -n "$settled" ] || fail "the window never showed a settled picture"

eval "$(xdotool getwindowgeometry --shell "$win")"   # WINDOW X Y WIDTH HEIGHT SCREEN
# The picture: the largest centred 4:3 rectangle in the window.
draw_w=$WIDTH
draw_h=$((WIDTH * 3 / 4))
if [ "$draw_h" -gt "$HEIGHT" ]; then
  draw_h=$HEIGHT
  draw_w=$((HEIGHT * 4 / 3))
fi
draw_x=$(((WIDTH - draw_w) / 2))
draw_y=$(((HEIGHT - draw_h) / 2))
[ "$draw_w" -ge "$mode_w" ] || fail "window ${WIDTH}x$HEIGHT is smaller than the mode"

# Click the centre of the chosen screen pixel.
win_x=$((draw_x + (2 * click_x + 1) * draw_w / (2 * mode_w)))
win_y=$((draw_y + (2 * click_y + 1) * draw_h / (2 * mode_h)))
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
timeout 20 import -window root shot.png || fail "cannot take a screenshot"

if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  status=$?
  pid=
  fail "QLT ended by itself after the click (exit status $status)"
fi

# End the program. Xvfb has no window manager to deliver a close request; SIGTERM ends QLT as
# closing its window does, writing the snapshot.
kill -TERM "$pid"
for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then fail "QLT did not end after its window was closed"; fi
wait "$pid"
pid=
[ -s snap.png ] || fail "QLT wrote no snapshot"
snap_size=$(identify -format '%wx%h' snap.png)
[ "$snap_size" = "${mode_w}x$mode_h" ] || fail "QLT opened a ${snap_size} screen, not ${mode_w}x$mode_h"

# The picture, sampled back down to the mode's pixels.
convert shot.png -crop "${draw_w}x${draw_h}+$((X + draw_x))+$((Y + draw_y))" +repage \
  -sample "${mode_w}x${mode_h}!" picture.png || fail "cannot crop the screenshot"

# The pointer arrow (11 x 16 square pixels, hot spot top-left) is drawn over the picture only.
arrow_w=12
arrow_h=$(((16 * draw_w * mode_h + mode_w * draw_h - 1) / (mode_w * draw_h) + 1))
mask="rectangle $click_x,$click_y $((click_x + arrow_w)),$((click_y + arrow_h))"
convert picture.png -fill black -draw "$mask" picture_masked.png
convert snap.png -fill black -draw "$mask" snap_masked.png
differ=$(compare -metric AE -fuzz 10% snap_masked.png picture_masked.png diff.png 2>&1 >/dev/null)
case $differ in
  ''|*[!0-9]*) fail "compare failed: $differ" ;;
esac
# Nearest-neighbour scaling may put a block edge one window pixel off; nothing more.
if [ "$differ" -gt 16 ]; then
  fail "the window shows $differ pixels that differ from the program's snapshot"
fi
echo "PASS: click arrived as ($click_x,$click_y); window matches the snapshot ($differ pixels differ)"
exit 0
INNER

xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/in_x.sh" "$qlt" "$work"
