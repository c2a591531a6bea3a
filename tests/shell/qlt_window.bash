# Sourced by the X window tests: QLT started in a window, its picture waited for, where that
# picture lies in the window and what it must look like.
#   qlt_window_begin QLT WORK      the inner script's start: sets qlt, enters the work folder
#   fail MESSAGE...                prints FAIL: MESSAGE and QLT's error output, runs the test's
#                                  on_fail when it defines one, ends QLT and exits 1
#   qlt_start QLT                  starts QLT (U I: no user selection, no sound probing) in the
#                                  current folder with its trace in trace.txt and its exit snapshot
#                                  in snap.png; sets pid and win (its window). Answers 1 with the
#                                  reason in $qlt_reason when no window appears.
#   settle                         waits until two captures of the window in a row are equal and
#                                  not all black; 1 when that never happens
#   wait_for_geometry WANT         waits up to 10 s until the test's geometry function prints
#                                  WANT; 1 when it never does
#   qlt_stop                       ends QLT as closing its window does (SIGTERM ends it that
#                                  way); 1 with $qlt_reason when it does not end or
#                                  writes no snapshot
#   draw_rect W H                  sets draw_x draw_y draw_w draw_h: the largest centred 4:3
#                                  rectangle in a W x H window
#   window_pixel SX SY MW MH       sets win_x win_y: the window pixel holding the centre of screen
#                                  pixel (SX, SY) of an MW x MH mode (after draw_rect)
#   window_corner SX SY MW MH      sets win_x win_y: where that pixel's top-left corner lies
#   sharp_picture SNAP OUT         OUT is the snapshot as the window must show it in the draw
#                                  rectangle: enlarged by the largest whole multiple per axis
#                                  (every pixel a block), then interpolated (bilinear) to the rest
#   picture_differs SHOT SNAP ARROW_X ARROW_Y
#                                  prints how many pixels of the draw rectangle of SHOT (a capture
#                                  of the whole window) differ from sharp_picture of SNAP, the
#                                  pointer arrow at screen pixel (ARROW_X, ARROW_Y) left out
#   stripes SHOT X0 Y0 X1 Y1 MW MH prints, in tenths of a percent of its mean, how far the local
#                                  average of the patterned screen area (X0, Y0)-(X1, Y1) wanders
#                                  across the window: a pattern scaled unevenly turns to stripes

pid= win= qlt_reason=

qlt_window_begin() {
  qlt=$1
  cd "$2" || exit 1
}

fail() {
  echo "FAIL: $*"
  [ -s qlt.err ] && sed 's/^/  QLT stderr: /' qlt.err
  declare -F on_fail >/dev/null && on_fail
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

qlt_start() {
  QLT_TRACE="$PWD/trace.txt" QLT_SNAP="$PWD/snap.png" "$1" U I > qlt.out 2> qlt.err &
  pid=$!
  win=
  for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
    win=$(xdotool search --name '^Quaverlinthorp$' 2>/dev/null | head -1)
    [ -n "$win" ] && return 0
    kill -0 "$pid" 2>/dev/null || { qlt_reason="QLT ended before it opened a window"; return 1; }
    sleep 0.05
  done
  qlt_reason="no QLT window appeared"
  return 1
}

settle() {
  local last= sum mean
  for _ in $(seq 100); do
    sleep 0.2
    sum=$(timeout 10 import -window "$win" -format '%#' info: 2>/dev/null) || continue
    mean=$(timeout 10 import -window "$win" -format '%[fx:mean]' info: 2>/dev/null) || continue
    if [ "$sum" = "$last" ] && [ "$mean" != 0 ]; then return 0; fi
    last=$sum
  done
  return 1
}

wait_for_geometry() {
  for _ in $(seq 100); do
    [ "$(geometry)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

qlt_stop() {
  kill -TERM "$pid"
  for _ in $(seq 600); do  # up to 30 s
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    qlt_reason="QLT did not end after its window was closed"
    return 1
  fi
  wait "$pid"
  pid=
  [ -s snap.png ] || { qlt_reason="QLT wrote no snapshot"; return 1; }
}

draw_rect() {
  draw_w=$1
  draw_h=$(($1 * 3 / 4))
  if [ "$draw_h" -gt "$2" ]; then
    draw_h=$2
    draw_w=$(($2 * 4 / 3))
  fi
  draw_x=$((($1 - draw_w) / 2))
  draw_y=$((($2 - draw_h) / 2))
}

window_pixel() {
  win_x=$((draw_x + (2 * $1 + 1) * draw_w / (2 * $3)))
  win_y=$((draw_y + (2 * $2 + 1) * draw_h / (2 * $4)))
}

window_corner() {
  win_x=$((draw_x + $1 * draw_w / $3))
  win_y=$((draw_y + $2 * draw_h / $4))
}

sharp_picture() {
  local size mw mh fx fy
  size=$(identify -format '%w %h' "$1") || return 1
  read -r mw mh <<<"$size"
  fx=$((draw_w / mw)) fy=$((draw_h / mh))
  [ "$fx" -ge 1 ] || fx=1
  [ "$fy" -ge 1 ] || fy=1
  convert "$1" -filter point -resize "$((mw * fx))x$((mh * fy))!" \
    -filter triangle -resize "${draw_w}x${draw_h}!" "$2"
}

picture_differs() {
  local shot=$1 snap=$2 size mw mh x0 y0 x1 y1 out
  out=$(mktemp -d) || return 1
  size=$(identify -format '%w %h' "$snap") || return 1
  read -r mw mh <<<"$size"
  sharp_picture "$snap" "$out/want.png" || return 1
  convert "$shot" -crop "${draw_w}x${draw_h}+$draw_x+$draw_y" +repage "$out/got.png" || return 1
  # The arrow: 11 x 16 square pixels from its hot spot, a pixel more for the interpolation.
  window_corner "$3" "$4" "$mw" "$mh"
  x0=$((win_x - draw_x - 2)) y0=$((win_y - draw_y - 2))
  x1=$((x0 + (12 * draw_w + mw - 1) / mw + 3)) y1=$((y0 + (17 * draw_w + mw - 1) / mw + 3))
  for f in want got; do
    convert "$out/$f.png" -fill black -draw "rectangle $x0,$y0 $x1,$y1" "$out/$f.png" || return 1
  done
  compare -metric AE -fuzz 10% "$out/want.png" "$out/got.png" "$out/diff.png" 2>&1 >/dev/null
  rm -rf "$out"
}

stripes() {
  local shot=$1 mw=$6 mh=$7 x0 y0 x1 y1 box
  window_corner "$2" "$3" "$mw" "$mh"
  x0=$win_x y0=$((win_y + 2))
  window_corner $(($4 + 1)) $(($5 + 1)) "$mw" "$mh"
  x1=$win_x y1=$((win_y - 2))
  # Six periods of a pattern of two screen pixels, averaged twice (a triangle).
  box=$(((12 * draw_w + mw / 2) / mw))
  convert "$shot" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -colorspace gray \
    -scale "$((x1 - x0))x1!" -depth 16 txt:- |
    awk -v box="$box" -F'[(),]+' '
      NR > 1 { v[n++] = $3 }
      END {
        for (pass = 0; pass < 2; ++pass) {
          m = 0
          for (i = 0; i + box <= n; ++i) {
            s = 0
            for (j = 0; j < box; ++j) s += v[i + j]
            w[m++] = s / box
          }
          n = m
          for (i = 0; i < n; ++i) v[i] = w[i]
        }
        lo = v[0]; hi = v[0]; sum = 0
        for (i = 0; i < n; ++i) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i]; sum += v[i] }
        if (n == 0 || sum == 0) { print "none"; exit }
        printf "%d\n", 1000 * (hi - lo) / (sum / n)
      }'
}
