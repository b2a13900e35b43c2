#!/usr/bin/env bash
# Installs the Debian packages Mossmend needs to build, play and test. Safe to run again: it only
# installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev libcairo2-dev libfontconfig-dev fonts-dejavu-core
  nlohmann-json3-dev libpugixml-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
