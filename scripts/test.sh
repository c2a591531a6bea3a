#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds and runs the whole test suite.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build=$here/build-asan
  extra=(-DQLT_SANITIZE=ON -DQLT_BUILD_BENCH=OFF)
fi
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$build" "${extra[@]}"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
