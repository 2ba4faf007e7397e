#!/usr/bin/env bash
# Installs what the game needs to build, quietly, and only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config git
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-noto-core nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The icon sets come from npm; install them again only when the lockfile changed.
if [ -f package-lock.json ]; then
    stamp=node_modules/.ember-lock
    if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
        npm ci --no-audit --no-fund --loglevel=error >/dev/null
        cp package-lock.json "$stamp"
    fi
fi
