#!/usr/bin/env bash
# Builds the game in Release and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run headless with  build/release/emberline --headless --script FILE" >&2
    exit 2
fi
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target emberline -j"$(nproc)" | grep -E 'error|warning' || true
exec build/release/emberline "$@"
