#!/usr/bin/env bash
# Adds the checksums the gallery tests report as missing to tests/support/gallery_checksums.cpp
# (run it after looking at the new pictures in build/gallery/). Argument: the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
new=$(cd "$build" && ctest -j "$(nproc)" --output-on-failure -E '^shell[.]' 2>&1 |
      grep -o 'add {"[^}]*}' | sed 's/^add //' | sort -u || true)
[ -z "$new" ] && { echo "no missing checksums"; exit 0; }
python3 - "$root/tests/support/gallery_checksums.cpp" "$new" <<'PY'
import sys
path, new = sys.argv[1], sys.argv[2].split('\n')
s = open(path).read()
marker = '  };\n  return kept;'
entries = ''.join('      %s,\n' % line for line in new)
s = s.replace(marker, entries + marker, 1)
open(path, 'w').write(s)
print('\n'.join(new))
PY
