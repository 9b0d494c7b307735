#!/usr/bin/env bash
# Installs the Debian packages the game builds against, only when one is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ninja-build
    libsdl2-dev libsdl2-ttf-dev libpng-dev fonts-dejavu-core
    libepoxy-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    libglm-dev libpugixml-dev libsqlite3-dev libcli11-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    # the real-window test: a virtual X server, a mouse driver, and the script that plays it
    python3 xvfb xdotool
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
