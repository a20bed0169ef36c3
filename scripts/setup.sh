#!/usr/bin/env bash
# Installs every Debian package Sorvanta needs to build, test and play.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  g++ cmake make
  libgtest-dev libgmock-dev
  qt6-base-dev
  python3 python3-mido
  timidity fluid-soundfont-gm
  libasound2-dev alsa-utils
  midicsv
  xvfb xauth
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
