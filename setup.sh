#!/usr/bin/env bash
# Installs what building, running and testing the game need on a fresh
# Debian machine (run as root, or with sudo available). Only missing packages
# are fetched.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev
          libsdl2-dev libsdl2-mixer-dev libstb-dev libvorbis-dev libepoxy-dev zlib1g-dev
          libgl1-mesa-dri libegl-mesa0
          # Xlib: the real backend asks X for its window's true size. The
          # fullscreen test runs its own X server with and without a window
          # manager and drives it through XTEST.
          libx11-dev libxtst-dev xvfb openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
