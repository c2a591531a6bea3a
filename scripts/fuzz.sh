#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang into build-fuzz/ and runs each for a fixed time
# on its committed corpus. Usage: scripts/fuzz.sh [seconds-per-target (default 15)] [target ...]
# New inputs go to a scratch folder, never into the committed corpus. Exits non-zero when a target
# crashes or reports; the input is kept in build-fuzz/artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
shift || true
build=$here/build-fuzz
"$here/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
cmake --build "$build" -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$here"/fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    targets+=("${name#fuzz_}")
  done
fi
mkdir -p "$build/artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for name in "${targets[@]}"; do
  mkdir -p "$scratch/$name"
  echo "== fuzz_$name for $seconds s"
  if ! QLT_DISPLAY=headless SDL_AUDIODRIVER=dummy \
       "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/artifacts/${name}-" \
       "$scratch/$name" "$here/fuzz/corpus/$name" >"$scratch/$name.log" 2>&1; then
    tail -60 "$scratch/$name.log"
    echo "FAIL: fuzz_$name"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$scratch/$name.log" | tail -2 || true
  fi
done
exit $status
