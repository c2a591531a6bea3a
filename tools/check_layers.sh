#!/usr/bin/env bash
# Fails when an #include runs up the layers: a folder may include only its own headers and those
# of the folders below it. midimon/ sits on platform/ alone.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
layers=(platform core toolkit sound theory instruments options records exercise app)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
check() {  # folder, list of folders it may include
  local dir=$1; shift
  local allowed=" $* "
  [ -d "$root/$dir" ] || return 0
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    [[ $allowed == *" $target "* ]] && continue
    [ -n "${rank[$target]+x}" ] || [ "$target" = midimon ] || continue
    echo "${file#"$root"/}:$line: $dir/ includes $target/, which lies above it: $text"
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$dir" \
             --include='*.h' --include='*.cpp' || true)
}

for i in "${!layers[@]}"; do
  check "${layers[$i]}" "${layers[@]:0:$((i + 1))}"
done
check midimon platform midimon
[ $status -eq 0 ] && echo "includes run down the layers: ${layers[*]}"
exit $status
