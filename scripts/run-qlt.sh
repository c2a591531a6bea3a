#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds QLT and starts it on its defaults in its
# working folder ($QLT_HOME, default ~/Quaverlinthorp), which holds the users' files and the help.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
home=${QLT_HOME:-$HOME/Quaverlinthorp}
mkdir -p "$home"
cp -u "$here"/help/qlt*.hlp "$home"/ 2>/dev/null || true
cd "$home"
exec "$here/build/QLT" "$@"
