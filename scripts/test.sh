#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds and runs the whole test suite.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
# with --tsan, ThreadSanitizer (build-tsan/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build=$here/build-asan
  extra=(-DQLT_SANITIZE=ON -DQLT_BUILD_BENCH=OFF)
elif [ "${1:-}" = "--tsan" ]; then
  build=$here/build-tsan
  extra=(-DQLT_SANITIZE_THREAD=ON -DQLT_BUILD_BENCH=OFF)
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/tools/tsan.supp ${TSAN_OPTIONS:-}"
fi
"$here/scripts/install-deps.sh" test
# Everything, the tests and benchmarks included (also in a folder configured without them).
"$here/scripts/build.sh" "$build" -DQLT_BUILD_TESTS=ON -DQLT_BUILD_BENCH=ON "${extra[@]}"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
