#!/usr/bin/env bash
# The run command: installs what building needs when it is missing (scripts/install-deps.sh run),
# builds QLT, midimon and qltstats alone into build-run/ and starts QLT as the desktop's menu entry
# does: the build is installed into build-run/installed/ and its launcher qlt runs QLT in the
# users' data folder ($QLT_HOME, else $XDG_DATA_HOME/quaverlinthorp, by default
# ~/.local/share/quaverlinthorp), the folder an installed package uses too. Options are QLT's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-run
"$here/scripts/install-deps.sh" run
# Optimised as the tested build is (-O2), without its debug information, which takes a third of
# the compile time and which someone who wants to train has no use for; no tests or benchmarks.
# The test command's build/ is another folder and is left as it is.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQLT_BUILD_TESTS=OFF -DQLT_BUILD_BENCH=OFF >/dev/null
# What the installed tree holds: the programs, and the compressed man pages and changelog.
cmake --build "$build" -j "$(nproc)" --target QLT midimon qltstats qlt_docs
cmake --install "$build" --prefix "$build/installed" >/dev/null
exec "$build/installed/bin/qlt" "$@"
