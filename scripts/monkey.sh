#!/usr/bin/env bash
# Random sessions against QLT built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/): scripts/monkey.sh [SESSIONS (1000)] [FIRST SEED (from the clock)].
# MONKEY_JOBS sets how many run at once (default: the number of cores). A failure prints its seed
# and the session, which `build-asan/tests/qlt_monkey --qlt build-asan/QLT --replay FILE` replays;
# its folder stays in build-asan/monkey/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sessions=${1:-1000}
seed=${2:-$(date +%s)}
build=$here/build-asan
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$build" -DQLT_SANITIZE=ON -DQLT_BUILD_BENCH=OFF
echo "monkey: $sessions sessions from seed $seed"
exec "$build/tests/qlt_monkey" --qlt "$build/QLT" --jobs "${MONKEY_JOBS:-$(nproc)}" \
  --seeds "$seed" "$sessions" --work "$build/monkey"
