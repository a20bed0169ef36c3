#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
# Layers, lowest first; a folder may include its own layer and those below.
# Usage: check-layers.sh [SOURCE_ROOT]   (default: the project's src/)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

layers=(ports model storage midi commands edits entry "ui cli")

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

status=0
while IFS= read -r file; do
  folder=${file#"$root"/}
  folder=${folder%%/*}
  [[ -n ${rank[$folder]+x} ]] || { echo "$file: folder '$folder' has no layer"; status=1; continue; }
  while IFS=: read -r line target; do
    target_folder=${target%%/*}
    [[ $target == */* ]] || continue
    [[ -n ${rank[$target_folder]+x} ]] || continue
    if (( rank[$target_folder] > rank[$folder] )) ||
       { (( rank[$target_folder] == rank[$folder] )) && [[ $target_folder != "$folder" ]]; }; then
      echo "${file#"$root"/}:$line: includes $target, a layer above or beside $folder"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
           sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
