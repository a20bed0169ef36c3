#!/usr/bin/env bash
# cmake --install puts every file where the desktop and the installed program
# look for it, and the installed command line works on an installed sample.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/sorvanta-cli share/sorvanta/sorvanta.hlp share/applications/sorvanta.desktop \
            share/icons/hicolor/256x256/apps/sorvanta.png share/man/man1/sorvanta-cli.1 \
            share/sorvanta/samples/BACH846.PCR/BACH846.PCR share/sorvanta/samples/SATIE1.PCR/SATIE1.PCR \
            share/sorvanta/samples/MINUETG.PCR/MINUETG.PCR; do
  [ -f "$prefix/$file" ] || { echo "missing $file"; exit 1; }
done
if [ -f "$build/sorvanta" ]; then
  [ -x "$prefix/bin/sorvanta" ] || { echo "missing bin/sorvanta"; exit 1; }
fi
grep -qx 'Categories=AudioVideo;Audio;Midi;' "$prefix/share/applications/sorvanta.desktop" ||
  { echo "desktop entry lacks its categories"; exit 1; }
grep -qx 'Icon=sorvanta' "$prefix/share/applications/sorvanta.desktop" ||
  { echo "desktop entry names no icon"; exit 1; }

# The samples are in balance as installed, and the settings stay the test's own.
export SORVANTA_PROFILE="$prefix/sorvanta.ini"
for piece in BACH846 SATIE1 MINUETG; do
  copy="$prefix/work/$piece.PCR"
  mkdir -p "$prefix/work"
  cp -r "$prefix/share/sorvanta/samples/$piece.PCR" "$copy"
  "$prefix/bin/sorvanta-cli" balance "$copy" | tail -1 | grep -qx 'Tracks are in balance' ||
    { echo "$piece is not in balance"; exit 1; }
done
