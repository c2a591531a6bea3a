#!/usr/bin/env bash
# qltstats' web page in a real browser (headless Chromium): for a folder built byte by byte, the
# page the browser renders holds every user (names that look like markup shown as text, names of
# the old code page in UTF-8) and every chart with one bar a run (the latest 183 at most), runs no
# script, and draws its charts; screenshots at a desktop's and a phone's width.
# Arguments: path to QLT (qltstats lies beside it), source directory.
# Exit 0 pass, 1 fail, 77 when Chromium is not installed or cannot start here.
set -u
qlt=${1:?usage: qltstats_browser.sh path-to-QLT source-dir}
case $qlt in /*) ;; *) qlt=$PWD/$qlt ;; esac
qltstats=$(dirname "$qlt")/qltstats
[ -x "$qltstats" ] || { echo "FAIL: no qltstats beside $qlt"; exit 1; }

browser=
for name in chromium chromium-browser; do
  command -v "$name" >/dev/null 2>&1 && { browser=$name; break; }
done
if [ -z "$browser" ]; then
  echo "SKIP: chromium is not installed"
  exit 77
fi
for tool in convert identify; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# The folder: QLT.CFG (six 21-byte slots, 22 spare bytes) and progress files of 4-byte records.
data=$work/data
mkdir -p "$data" "$work/out"
slot() { printf '%-20s\0' "$1"; }
{
  slot $'<i>Al & "Jo"</i>'
  slot $'M\x81ller Zo\x82'
  slot 'Cy'
  slot '' && slot '' && slot ''
  head -c 22 /dev/zero
} > "$data/QLT.CFG"
record() {  # exercise score, both 16-bit little-endian
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) \
    $(($2 & 255)) $(($2 >> 8 & 255)))"
}
{
  for i in $(seq 0 39); do
    if [ $((i % 4)) -eq 3 ]; then record 11 $((100 + 20 * i)); else record 2 $((300 + 15 * i)); fi
  done
} > "$data/USER1.PRG"
{ for i in $(seq 0 199); do record 15 $((i * 5)); done; } > "$data/USER2.PRG"
[ "$(wc -c < "$data/QLT.CFG")" -eq 148 ] || fail "the name file is not 148 bytes"

page=$work/out/report.html
"$qltstats" "$data" --html "$page" > "$work/stats.txt" 2> "$work/stats.err" ||
  fail "qltstats --html ended with status $?: $(cat "$work/stats.err")"
[ -s "$page" ] || fail "qltstats wrote no page"

# A fresh profile each run; no network, no first-run or background work. The sandbox needs
# privileges root does not get in a container, and root is refused it anyway.
run_browser() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  local flags=(--headless --disable-gpu --no-first-run --disable-background-networking
               --disable-component-update --disable-sync --user-data-dir="$profile"
               --host-resolver-rules="MAP * ~NOTFOUND")
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
  timeout 90 "$browser" "${flags[@]}" "$@" 2>> "$work/browser.err"
}

run_browser --dump-dom "file://$page" > "$work/dom.html"
if [ ! -s "$work/dom.html" ]; then
  echo "SKIP: $browser cannot start here:"
  tail -5 "$work/browser.err" | sed 's/^/  /'
  exit 77
fi
dom=$work/dom.html

# Every user, by the heading the browser built: markup in a name is text, the old code page's
# letters are UTF-8.
grep -qF '<h2>User 1: &lt;i&gt;Al &amp; "Jo"&lt;/i&gt;</h2>' "$dom" || fail "user 1's heading is not in the page as text"
grep -qF '<h2>User 2: Müller Zoé</h2>' "$dom" || fail "user 2's name is not in UTF-8"
grep -qF '<h2>User 3: Cy</h2>' "$dom" || fail "user 3 is not in the page"
grep -qF '<i>Al' "$dom" && fail "a name became markup"
grep -q '<script' "$dom" && fail "the page holds a script"

# Every chart, with one bar a run: 30 and 10 runs, and the latest 183 of 200.
for chart in "user1-exercise02 30 Interval" "user1-exercise11 10 Chord Identity: 7ths" \
             "user2-exercise15 183 Scale Identity"; do
  read -r id bars what <<<"$chart"
  figure=$(awk -v id="$id" 'BEGIN { RS = "</figure>" } index($0, "id=\"" id "\"") { print; exit }' "$dom")
  [ -n "$figure" ] || fail "no chart $id in the rendered page"
  grep -qF "<span>$what</span>" <<<"$figure" || fail "chart $id is not captioned \"$what\""
  got=$(grep -o 'class="bars" d="[^"]*"' <<<"$figure" | grep -o 'h2v' | wc -l)
  [ "$got" -eq "$bars" ] || fail "chart $id has $got bars, not $bars"
done
[ "$(grep -o '<figure class="chart"' "$dom" | wc -l)" -eq 3 ] || fail "the page has other charts than the three"

# Drawn: at a desktop's and a phone's width the charts' bars and marks are on the screen in the
# program's colours.
for size in 1024,2200 390,2600; do
  shot=$work/shot-${size%,*}.png
  run_browser --window-size="$size" --hide-scrollbars --screenshot="$shot" "file://$page" > /dev/null
  [ -s "$shot" ] || fail "no screenshot at $size: $(tail -3 "$work/browser.err")"
  for colour in '#5555FF' '#55FFFF'; do
    share=$(convert "$shot" -fill black +opaque "$colour" -fill white -opaque "$colour" \
      -format '%[fx:mean]' info:)
    awk -v s="$share" 'BEGIN { exit !(s > 0.0003) }' || fail "the screenshot at $size shows no $colour (a share of $share)"
  done
done
# QLT_KEEP_SHOTS=DIR keeps the page and the screenshots there, to look at.
if [ -n "${QLT_KEEP_SHOTS:-}" ]; then cp "$work"/shot-*.png "$page" "$QLT_KEEP_SHOTS"/; fi
echo "PASS: every user and chart in the page $browser rendered"
exit 0
