#!/usr/bin/env bash
# Fails when a source file reaches a folder it may not include. What a file includes comes from
# the compiler's own dependency output (g++ -MM, with the build's include path), so every form
# the compiler accepts counts: "# include", tabs, <folder/x.h>, "../folder/x.h", and what the
# included headers include in turn.
#
# The rules, by folder:
#   platform core toolkit sound theory instruments options records exercise app
#             the layers, lowest first: each includes its own folder and those below it
#   midimon/  platform/ alone
#   qltstats/, bench/   every layer of QLT and their own folder
#   fuzz/     every layer of QLT, midimon/ (the decoder's target) and fuzz/
#   tests/    every layer of QLT and the tests' shared helpers (tests/), never midimon/, bench/
#             or fuzz/
#   tests/midimon/  platform/, midimon/, tests/midimon/ and the platform's test helpers
#             (tests/platform/), as midimon_tests links the platform and midimon alone
# A header outside these folders (the standard library, SDL2, GoogleTest) is not looked at.
# Usage: check_layers.sh [source-root]. CXX names the compiler (c++ when unset).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
layers=(platform core toolkit sound theory instruments options records exercise app)
beside=(midimon qltstats bench fuzz tests)

declare -A allowed
for i in "${!layers[@]}"; do
  allowed[${layers[$i]}]=$(printf '%s/ ' "${layers[@]:0:$((i + 1))}")
done
qlt=$(printf '%s/ ' "${layers[@]}")
allowed[midimon]="platform/ midimon/"
allowed[qltstats]="$qlt qltstats/"
allowed[bench]="$qlt bench/"
allowed[fuzz]="$qlt midimon/ fuzz/"
allowed[tests]="$qlt tests/"
allowed[tests/midimon]="platform/ midimon/ tests/midimon/ tests/platform/"

folders=()
for dir in "${layers[@]}" "${beside[@]}"; do [ -d "$dir" ] && folders+=("$dir"); done
[ ${#folders[@]} -gt 0 ] || { echo "no source folders under $root"; exit 1; }
mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "no sources under $root"; exit 1; }

# One make rule per file; its first prerequisite is the file itself. Headers that are not found
# (the system's, with -nostdinc) are listed as written (-MG) and fall outside every folder.
deps=$(mktemp)
trap 'rm -f "$deps"' EXIT
if ! printf '%s\n' "${files[@]}" |
     xargs -d '\n' -n 64 -P "$(nproc 2>/dev/null || echo 2)" \
       "${CXX:-c++}" -x c++ -std=c++20 -nostdinc -nostdinc++ -I. -MM -MG > "$deps"; then
  echo "the compiler could not read the includes"; exit 1
fi

rules=$(for key in "${!allowed[@]}"; do echo "$key=${allowed[$key]}"; done)
# Prints "file dependency through folder" for each dependency a file may not reach, where through is
# the header that brings it in ("-" when the file includes it itself). A dependency that a
# header reaches against its own rule is reported at that header alone.
violations=$(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$deps" | awk -v rules="$rules" '
  function norm(p,   n, parts, out, i, k) {
    n = split(p, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
      out[++k] = parts[i]
    }
    p = out[1]; for (i = 2; i <= k; i++) p = p "/" out[i]
    return p
  }
  function group(p,   top) {
    split(p, top, "/")
    if (top[1] == "tests" && top[2] == "midimon") return "tests/midimon"
    return top[1]
  }
  function forbidden(f, d,   g, known, list, n, i) {
    g = group(d)
    if (!(g in rule)) return 0
    n = split(rule[group(f)], list, " ")
    for (i = 1; i <= n; i++) if (index(d, list[i]) == 1) return 0
    return 1
  }
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) { eq = index(lines[i], "="); rule[substr(lines[i], 1, eq - 1)] = substr(lines[i], eq + 1) }
  }
  {
    file = norm($2); order[++count] = file
    for (i = 3; i <= NF; i++) { d = norm($i); if (d != file) { reach[file, d] = 1; list[file] = list[file] " " d } }
  }
  END {
    for (c = 1; c <= count; c++) {
      f = order[c]; m = split(list[f], ds, " ")
      for (i = 1; i <= m; i++) {
        d = ds[i]
        if (!forbidden(f, d)) continue
        blamed = 0; through = "-"
        for (j = 1; j <= m; j++) {
          h = ds[j]
          if (h == d || !((h, d) in reach)) continue
          if (forbidden(h, d)) { blamed = 1; break }
          if (through == "-") through = h
        }
        if (!blamed) print f, d, through, group(f)
      }
    }
  }')

status=0
while read -r file dep through folder; do
  [ -n "$file" ] || continue
  shown=$dep
  [ "$through" = - ] || shown=$through
  base=$(basename "$shown")
  line=$(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" | grep -E "[\"</]${base//./\\.}[\">]" |
         head -n 1 | cut -d: -f1 || true)
  where=$file${line:+:$line}
  if [ "$through" = - ]; then
    echo "$where: includes $dep, which $folder/ may not reach"
  else
    echo "$where: reaches $dep through $through, which $folder/ may not reach"
  fi
  status=1
done <<<"$violations"
[ $status -eq 0 ] && echo "includes run down the layers (${layers[*]}); ${beside[*]} keep their rules"
exit $status
