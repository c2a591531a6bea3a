#!/usr/bin/env bash
# The layer check itself: a small tree with one upward include fails, naming the line; the same
# tree without it passes; midimon may reach platform/ only.
set -euo pipefail
src=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,core,toolkit,sound,app,midimon}
echo '#include "platform/graphics.h"' > "$tree/core/a.h"
echo '#include "core/a.h"' > "$tree/toolkit/b.cpp"
echo '#include "toolkit/b.h"' > "$tree/app/c.cpp"
echo '#include "platform/io_bus.h"' > "$tree/midimon/m.cpp"
bash "$src/tools/check_layers.sh" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }

printf '#include <vector>\n  #include "sound/clock.h"\n' >> "$tree/toolkit/b.cpp"
if out=$(bash "$src/tools/check_layers.sh" "$tree"); then
  echo "an upward include passed"; exit 1
fi
grep -q 'toolkit/b.cpp:3: toolkit/ includes sound/' <<<"$out" || { echo "unexpected: $out"; exit 1; }

sed -i '3d' "$tree/toolkit/b.cpp"
echo '#include "core/object.h"' >> "$tree/midimon/m.cpp"
if bash "$src/tools/check_layers.sh" "$tree" >/dev/null; then
  echo "midimon reaching core/ passed"; exit 1
fi
echo ok
