#!/usr/bin/env bash
# The run command: installs what building needs when it is missing (scripts/install-deps.sh run),
# builds QLT, midimon and qltstats into build/ (a new build folder gets no tests or benchmarks; one
# scripts/test.sh set up keeps them) and starts QLT as the desktop's menu entry does: the build is
# installed into build/run/ and its launcher qlt runs QLT in the users' data folder ($QLT_HOME,
# else $XDG_DATA_HOME/quaverlinthorp, by default ~/.local/share/quaverlinthorp), the folder an
# installed package uses too. Options are QLT's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
"$here/scripts/install-deps.sh" run
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-DQLT_BUILD_TESTS=OFF -DQLT_BUILD_BENCH=OFF)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
# What the installed tree holds: the programs and the compressed man pages and changelog.
cmake --build "$build" -j "$(nproc)" --target QLT midimon qltstats qlt_docs
cmake --install "$build" --prefix "$build/run" >/dev/null
exec "$build/run/bin/qlt" "$@"
