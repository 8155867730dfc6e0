#!/usr/bin/env bash
# Installs the Debian packages the game, the settings program and their tests
# need, when any is missing, with any further packages named as arguments
# (the display checks name theirs).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev
          fonts-ipafont-gothic libimgui-dev libgtest-dev libgmock-dev libbenchmark-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
