#!/usr/bin/env bash
# Installs what the game needs to build, quietly, and only what is missing.
# A fresh Debian or Ubuntu machine needs nothing but apt-get and root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config git
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-noto-core
          libpq-dev postgresql wrk nginx-light python3 xvfb)

# dpkg-query exits 1 when any named package is unknown to it: that is the normal case on a
# fresh machine, so its status is not an error here; only what it prints counts.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
installed=$(awk '/install ok installed/ {sub(/:.*/, "", $1); print $1}' <<<"$installed")

missing=()
for p in "${packages[@]}"; do
    grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
# Node may come from Debian or from elsewhere: only its commands matter.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
            exit 1
        fi
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    if ! log=$("${sudo_cmd[@]}" apt-get update -qq 2>&1); then
        printf '%s\n' "$log" >&2
        echo "setup: apt-get update failed; still missing: ${missing[*]}" >&2
        exit 1
    fi
    if ! log=$("${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1); then
        printf '%s\n' "$log" | tail -n 20 >&2
        echo "setup: could not install: ${missing[*]}" >&2
        exit 1
    fi
fi

# The icon sets come from npm; install them again only when the lockfile changed.
if [ -f package-lock.json ]; then
    stamp=node_modules/.ember-lock
    if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
        if ! npm ci --no-audit --no-fund --loglevel=error >/dev/null; then
            echo "setup: npm ci failed: the icon sets are not installed" >&2
            exit 1
        fi
        cp package-lock.json "$stamp"
    fi
fi
