# Sourced by the X window tests: where QLT's picture lies in its window and what it must look like.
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
