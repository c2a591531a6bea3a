# Sourced by the X window tests around the script they run inside an X server (Xvfb).
#   xvfb_test_begin NAME QLT SOURCE TOOL...
#                                  sets qlt and source_dir (both needed, made absolute; NAME
#                                  names the script in the usage message); exits 77 (skipped)
#                                  when xvfb-run is not installed, 1 when a TOOL is not; sets
#                                  work, a new folder removed when the test ends
#   xvfb_test_run SCREEN           runs $work/in_x.sh (the test's inner script) in a new X
#                                  server with a SCREEN (WxHxDEPTH) screen, with the arguments
#                                  QLT, work folder and source folder; answers its status

xvfb_test_begin() {
  local name=$1 tool
  qlt=${2:?usage: $name path-to-QLT source-dir}
  source_dir=${3:?usage: $name path-to-QLT source-dir}
  shift 3
  case $qlt in /*) ;; *) qlt=$PWD/$qlt ;; esac
  case $source_dir in /*) ;; *) source_dir=$PWD/$source_dir ;; esac
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
  fi
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed"
      exit 1
    fi
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

xvfb_test_run() {
  xvfb-run -a -s "-screen 0 $1" bash "$work/in_x.sh" "$qlt" "$work" "$source_dir"
}
