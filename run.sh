#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it in a window.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
if ! cmake --build --preset release --target emberline -j"$(nproc)" >build-log.txt 2>&1; then
    grep -E 'error|Error' build-log.txt | head -n 40 >&2 || tail -n 40 build-log.txt >&2
    exit 1
fi
rm -f build-log.txt
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the game is built; play it headless with" >&2
    echo "  build/release/emberline --headless --script FILE   (see README.md)" >&2
    exit 2
fi
exec build/release/emberline "$@"
