#!/usr/bin/env bash
# The Debian package passes lintian: no error and no warning, and its programs carry the hardening
# flags (lintian reports missing ones as information only, so those tags fail here too). A
# sanitizer build leaves out the checked string functions by design: only that tag is let pass.
# Arguments: the QLT executable, the source folder. Exit 0 pass, 1 fail, 77 skipped: not root (as
# shell.debian_package, it runs where CI runs, as root), or cpack or lintian missing.
set -uo pipefail
qlt_binary=$1
build=$(cd "$(dirname "$qlt_binary")" && pwd)

for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: the package tests run as root (CI runs as root)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/quaverlinthorp_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no package"; }

# -I shows the information tags too; --fail-on makes errors and warnings the exit status.
lintian -I --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian" 2>"$work/lintian.err"
status=$?
cat "$work/lintian"
[ "$status" = 0 ] || { cat "$work/lintian.err"; fail "lintian reports errors or warnings (status $status)"; }
grep -E '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings"
allowed='^$'
grep -Eq '^QLT_SANITIZE(_THREAD)?:BOOL=ON$' "$build/CMakeCache.txt" && allowed=' hardening-no-fortify-functions '
grep ' hardening-' "$work/lintian" | grep -Ev "$allowed" && fail "the programs lack hardening flags"
echo "PASS: lintian finds no error or warning in $(basename "$deb")"
