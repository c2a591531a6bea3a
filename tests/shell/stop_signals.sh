#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end QLT promptly wherever it waits (the main screen with an option
# changed, the user list at start, the countdown of a run), headless and in a window (Xvfb), with
# no audio and with the audio device open on a private PulseAudio server: status 128 + signal,
# the exit snapshot written, the users' files as they were and no scratch file left.
# Arguments: the QLT executable, the source folder. Exit 0 pass, 1 fail; a mode whose server
# (Xvfb, PulseAudio) cannot start is skipped with a message, and 77 when nothing could run.
set -uo pipefail
qlt=${1:?usage: stop_signals.sh path-to-QLT source-dir}
src=${2:?usage: stop_signals.sh path-to-QLT source-dir}
case $qlt in /*) ;; *) qlt=$PWD/$qlt ;; esac

# Inside the X server (the script runs itself there): stop_signals.sh QLT SRC --window WORK AUDIO.
inside_x=
if [ "${3:-}" = --window ]; then
  inside_x=1
  work=$4
else
  work=$(mktemp -d)
  # shellcheck source=pulse_server.bash
  source "$src/tests/shell/pulse_server.bash"
  trap 'pulse_stop; rm -rf "$work"' EXIT
  trap 'exit 1' INT TERM HUP
fi
# Every background job keeps SIGINT (a shell without job control starts them ignoring it).
set -m
export QLT_MIDI_SYSTEM=none

base=$work/base
# The cases run side by side in subshells: each notes its failures and its runs in files.
fail() {
  echo "FAIL: $*"
  echo "$*" >>"$work/failed"
}

# The users' files: a name list of one, the settings saved by a session and two progress records.
make_base() {
  mkdir -p "$base"
  {
    printf '%-20s\0' Ann
    for _ in 1 2 3 4 5; do printf '%20s\0' ''; done
    printf 'spare bytes kept....\0\0'
  } >"$base/QLT.CFG"
  printf '\001\000\364\001\000\000\310\000' >"$base/USER1.PRG"
  # U: user 1; the Exercises menu, Single Note; QUIT; YES to the save question.
  printf 'wait 300\nclick 50 34\nwait 50\nclick 60 57\nwait 50\nclick 580 34\nwait 100\nclick 596 72\nwait 100\n' \
    >"$work/save.script"
  (cd "$base" && QLT_DISPLAY=headless QLT_CLOCK=virtual QLT_AUDIO=none \
    QLT_SCRIPT="$work/save.script" "$qlt" U >/dev/null 2>&1)
  if [ "$(stat -c %s "$base/USER1.CFG" 2>/dev/null)" != 262 ]; then
    echo "FAIL: the setting-up session saved no settings file"
    exit 1
  fi
  [ "$(stat -c %s "$base/QLT.CFG")" = 148 ] || { echo "FAIL: the name file is not 148 bytes"; exit 1; }
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One run: stop_case MODE AUDIO SIGNAL WHERE. The script on the real clock brings QLT to WHERE,
# then waits ten minutes; the signal comes once QLT is there.
stop_case() {
  set -m  # a subshell starts without job control
  local mode=$1 audio=$2 sig=$3 where=$4
  local name="$mode/$audio/$sig/$where"
  local dir=$work/run/$mode-$audio-$sig-$where
  mkdir -p "$dir/art"
  cp -a "$base" "$dir/folder"
  # I: no sound hardware probing (its two seconds of pauses); U: no user selection.
  local words="U I" script ready
  case $where in
    main) # Melody chosen: the options changed, so a QUIT would ask about saving.
      script="wait 300\nclick 50 34\nwait 50\nclick 60 70\nwait 50\nsnap $dir/art/ready.png\n"
      ready="test -s $dir/art/ready.png" ;;
    list) # The user list at start.
      words=I
      script="wait 300\nsnap $dir/art/ready.png\n"
      ready="test -s $dir/art/ready.png" ;;
    countdown) # START: the countdown's three seconds poll no input.
      script="wait 300\nclick 36 181\n"
      ready="grep -q 'input click 36 181' $dir/art/trace" ;;
  esac
  printf "${script}wait 600000\n" >"$dir/art/script"
  local -a env=(QLT_SCRIPT="$dir/art/script" QLT_SNAP="$dir/art/snap.png"
                QLT_TRACE="$dir/art/trace" QLT_DISPLAY="$mode")
  if [ "$audio" = none ]; then
    env+=(QLT_AUDIO=none)
  else
    env+=(QLT_AUDIO=device SDL_AUDIODRIVER=pulseaudio)
  fi
  # A sanitizer build's leak report at exit would turn the status into 1. What the host's
  # libraries keep (libpulse; the display's libraries, some unloaded before the report so that
  # it cannot name them) is not ours: leaks are checked where only our code runs, headless and
  # silent. The settings mean nothing to a plain build.
  printf 'leak:libpulse.so\n' >"$dir/art/lsan.supp"
  env+=(LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$dir/art/lsan.supp")
  if [ "$mode" = window ]; then
    env+=(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
  fi
  (cd "$dir/folder" && exec env "${env[@]}" "$qlt" $words >"$dir/art/out" 2>"$dir/art/err") &
  local pid=$! _ got=
  for _ in $(seq 600); do  # up to 30 s: CI runs the suite in parallel
    if eval "$ready" 2>/dev/null; then got=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$got" ]; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    fail "$name: QLT did not get there: $(tr '\n' ' ' <"$dir/art/err")"
    return
  fi
  echo "$name" >>"$work/ran"
  [ "$where" = countdown ] && sleep 0.3
  local signo
  signo=$(kill -l "$sig")
  local sent
  sent=$(now_ms)
  kill -"$sig" "$pid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  local took=$(($(now_ms) - sent))
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    fail "$name: QLT ran on 10 s after SIG$sig"
    return
  fi
  wait "$pid"
  local status=$?
  [ "$status" -eq $((128 + signo)) ] || fail "$name: exit status $status, not $((128 + signo))"
  # The countdown had more than two seconds to go: the signal cut it short.
  if [ "$where" = countdown ] && [ "$took" -gt 2000 ]; then
    fail "$name: QLT took $took ms to end"
  fi
  [ -s "$dir/art/snap.png" ] || fail "$name: no exit snapshot: $(tr '\n' ' ' <"$dir/art/err")"
  if [ "$audio" != none ] && grep -q 'no audio device' "$dir/art/err"; then
    fail "$name: the audio device did not open: $(tr '\n' ' ' <"$dir/art/err")"
  fi
  for file in QLT.CFG USER1.CFG USER1.PRG; do
    cmp -s "$base/$file" "$dir/folder/$file" || fail "$name: $file changed"
  done
  local left
  left=$(cd "$dir/folder" && ls -A | grep -vx 'QLT.CFG\|USER1.CFG\|USER1.PRG' | tr '\n' ' ')
  [ -z "$left" ] || fail "$name: files left in the working folder: $left"
}

# Every signal in each mode, each where it waits; the rotation puts each signal at each place.
run_mode() {
  local mode=$1 audio=$2 pids=
  stop_case "$mode" "$audio" INT main &
  pids+=" $!"
  stop_case "$mode" "$audio" TERM countdown &
  pids+=" $!"
  stop_case "$mode" "$audio" HUP list &
  pids+=" $!"
  if [ "$audio" = none ]; then
    stop_case "$mode" "$audio" TERM main &
  else
    stop_case "$mode" "$audio" INT countdown &
  fi
  pids+=" $!"
  wait $pids  # only the cases: the sound server runs on
}

if [ -n "$inside_x" ]; then
  run_mode window "$5"
  exit 0
fi

make_base
audios=none
if pulse_start "$work"; then
  audios="none device"
else
  echo "SKIP (audio device cases): $pulse_reason"
fi

for audio in $audios; do run_mode headless "$audio"; done

if command -v xvfb-run >/dev/null 2>&1; then
  for audio in $audios; do
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$qlt" "$src" --window "$work" "$audio" ||
      fail "window/$audio: the X server or the cases in it failed"
  done
else
  echo "SKIP (window cases): xvfb-run is not installed"
fi

ran=$(cat "$work/ran" 2>/dev/null | wc -l)
[ "$ran" -gt 0 ] || { echo "SKIP: no case could run"; exit 77; }
[ -s "$work/failed" ] && exit 1
echo "PASS: $ran runs ended by SIGINT, SIGTERM or SIGHUP with their files intact"
