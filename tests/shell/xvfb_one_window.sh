#!/usr/bin/env bash
# QLT maps one window and keeps it: under Xvfb, the root window's structure events show a single
# window mapped from start-up until the program is stopped (no first window that flashes and goes).
# Arguments: path to QLT, source directory. Exit 0 pass, 1 fail, 77 when Xvfb is not installed.
set -u
source "$(dirname "$0")/xvfb_test.bash"
xvfb_test_begin xvfb_one_window.sh "${1-}" "${2-}" xev xdotool

cat > "$work/in_x.sh" <<'INNER'
set -u
qlt=$1
work=$2
cd "$work" || exit 1
xev -root -event substructure > xev.log 2>&1 &
xev_pid=$!
for _ in $(seq 100); do [ -s xev.log ] && break; sleep 0.05; done
sleep 0.2
"$qlt" U I > qlt.out 2> qlt.err &
pid=$!
win=
for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
  win=$(xdotool search --name '^Quaverlinthorp$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.05
done
sleep 1  # long after start-up: any second window would have come by now
maps=$(grep -c '^MapNotify' xev.log)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
kill "$xev_pid" 2>/dev/null
[ -n "$win" ] || { echo "FAIL: no QLT window appeared"; sed 's/^/  QLT stderr: /' qlt.err; exit 1; }
if [ "$maps" != 1 ]; then
  echo "FAIL: $maps windows were mapped during start-up, not one:"
  grep -E '^(Create|Map|Unmap|Destroy)Notify' xev.log | sed 's/^/  /'
  exit 1
fi
echo "PASS: one window, mapped once"
INNER

xvfb_test_run 1600x1200x24
