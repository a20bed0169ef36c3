#!/usr/bin/env bash
# The layer check passes a tree that only includes downward and fails one
# with a planted upward include, naming the file and the line.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/model" "$tree/storage" "$tree/ui"
printf '#include "model/Piece.h"\n' > "$tree/storage/TrackFile.cpp"
printf '#include "storage/TrackFile.h"\n#include <string>\n' > "$tree/ui/MainWindow.cpp"
printf '#pragma once\n' > "$tree/model/Piece.h"
bash "$check" "$tree" || { echo "a downward tree was refused"; exit 1; }

printf '#pragma once\n\n#include "storage/TrackFile.h"\n' > "$tree/model/Piece.h"
if output=$(bash "$check" "$tree"); then
  echo "an upward include was not found"; exit 1
fi
grep -q '^model/Piece.h:3: includes storage/TrackFile.h' <<<"$output" ||
  { echo "unexpected report: $output"; exit 1; }

printf '#pragma once\n' > "$tree/model/Piece.h"
mkdir -p "$tree/cli"
printf '#include "ui/MainWindow.h"\n' > "$tree/cli/main.cpp"
if bash "$check" "$tree" >/dev/null; then
  echo "an include between the two front ends was not found"; exit 1
fi
echo "layer check behaves"
