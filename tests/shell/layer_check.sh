#!/usr/bin/env bash
# The layer check itself, on a small tree: the clean tree passes; each upward include, in every
# form the compiler accepts, fails naming the file and line; a header that reaches up is named
# alone, not every file that includes it; the folders beside the layers keep their own rules.
set -euo pipefail
src=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,core,toolkit,sound,app,midimon,qltstats,bench,fuzz}
mkdir -p "$tree"/tests/{support,midimon,platform}
for header in platform/graphics.h platform/io_bus.h core/object.h toolkit/b.h sound/clock.h \
              app/x.h midimon/decoder.h tests/support/run.h tests/platform/pty.h bench/rig.h; do
  printf '#pragma once\n// %s\n' "$header" > "$tree/$header"
done
echo '#include "platform/graphics.h"' > "$tree/core/a.h"
printf '#include "core/a.h"\n#include <vector>\n' > "$tree/toolkit/b.cpp"
echo '#include "toolkit/b.h"' > "$tree/app/c.cpp"
echo '#include "platform/io_bus.h"' > "$tree/midimon/m.cpp"
echo '#include "app/x.h"' > "$tree/qltstats/main.cpp"
printf '#include "app/x.h"\n#include "bench/rig.h"\n' > "$tree/bench/b.cpp"
printf '#include "app/x.h"\n#include "midimon/decoder.h"\n' > "$tree/fuzz/f.cpp"
printf '#include "app/x.h"\n#include "tests/support/run.h"\n#include <gtest/gtest.h>\n' \
  > "$tree/tests/t.cpp"
printf '#include "midimon/decoder.h"\n#include "tests/platform/pty.h"\n' > "$tree/tests/midimon/m.cpp"
for file in toolkit/b.cpp core/a.h tests/t.cpp tests/midimon/m.cpp qltstats/main.cpp \
            bench/b.cpp fuzz/f.cpp midimon/m.cpp; do
  cp "$tree/$file" "$tree/$file.clean"
done
check() { bash "$src/tools/check_layers.sh" "$tree"; }
check >/dev/null || { echo "a clean tree was refused: $(check)"; exit 1; }

tab=$'\t'
# file, line added to it, what the report says
cases=(
  "toolkit/b.cpp|#include \"sound/clock.h\"|toolkit/b.cpp:3: includes sound/clock.h"
  "toolkit/b.cpp|# include \"app/x.h\"|toolkit/b.cpp:3: includes app/x.h"
  "toolkit/b.cpp|#include${tab}\"app/x.h\"|toolkit/b.cpp:3: includes app/x.h"
  "toolkit/b.cpp|  #  include <app/x.h>|toolkit/b.cpp:3: includes app/x.h"
  "toolkit/b.cpp|#include \"../app/x.h\"|toolkit/b.cpp:3: includes app/x.h"
  "core/a.h|#include \"../toolkit/b.h\"|core/a.h:2: includes toolkit/b.h"
  "midimon/m.cpp|#include \"core/object.h\"|midimon/m.cpp:2: includes core/object.h"
  "qltstats/main.cpp|#include \"tests/support/run.h\"|qltstats/main.cpp:2: includes tests/support/run.h"
  "bench/b.cpp|#include \"midimon/decoder.h\"|bench/b.cpp:3: includes midimon/decoder.h"
  "fuzz/f.cpp|#include \"bench/rig.h\"|fuzz/f.cpp:3: includes bench/rig.h"
  "tests/t.cpp|#include \"midimon/decoder.h\"|tests/t.cpp:4: includes midimon/decoder.h"
  "tests/midimon/m.cpp|#include \"core/object.h\"|tests/midimon/m.cpp:3: includes core/object.h"
  "tests/midimon/m.cpp|#include \"../support/run.h\"|tests/midimon/m.cpp:3: includes tests/support/run.h"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line expect <<<"$c"
  echo "$line" >> "$tree/$file"
  if out=$(check); then
    echo "passed: $file with '$line'"; exit 1
  fi
  grep -qF -- "$expect" <<<"$out" || { echo "for '$line' in $file, expected '$expect': $out"; exit 1; }
  cp "$tree/$file.clean" "$tree/$file"
done

# A header that reaches up is reported, not the files that include it; a file that reaches up
# only through a header it may include is named with that header.
echo '#include "app/x.h"' >> "$tree/core/a.h"
out=$(check) && { echo "core/a.h reaching app/ passed"; exit 1; }
grep -qF 'core/a.h:2: includes app/x.h' <<<"$out" || { echo "unexpected: $out"; exit 1; }
! grep -q 'toolkit/b.cpp' <<<"$out" || { echo "the includer was blamed too: $out"; exit 1; }
cp "$tree/core/a.h.clean" "$tree/core/a.h"
echo '#include "core/object.h"' >> "$tree/tests/platform/pty.h"
out=$(check) && { echo "midimon's tests reaching core/ through a helper passed"; exit 1; }
grep -qF 'tests/midimon/m.cpp:2: reaches core/object.h through tests/platform/pty.h' <<<"$out" ||
  { echo "unexpected: $out"; exit 1; }
echo ok
