#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it in a window.
# Extra arguments go to the game. With --with-scores the game plays against a score server of
# its own: emberline-scores on 127.0.0.1 (any free port, its tables in build/scores.db, its log
# in build/scores.log), stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")"
withScores=0
args=()
for a in "$@"; do
    if [ "$a" = "--with-scores" ]; then withScores=1; else args+=("$a"); fi
done
targets=(emberline)
[ "$withScores" = 1 ] && targets+=(emberline-scores)
scripts/setup.sh
cmake --preset release >/dev/null
if ! cmake --build --preset release --target "${targets[@]}" -j"$(nproc)" >build-log.txt 2>&1; then
    grep -E 'error|Error' build-log.txt | head -n 40 >&2 || tail -n 40 build-log.txt >&2
    exit 1
fi
rm -f build-log.txt
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the game is built; play it headless with" >&2
    echo "  build/release/emberline --headless --script FILE   (see README.md)" >&2
    exit 2
fi
if [ "$withScores" = 0 ]; then
    exec build/release/emberline ${args[@]+"${args[@]}"}
fi

log=build/scores.log
build/release/emberline-scores --db build/scores.db --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$log" | head -n 1)
    [ -n "$port" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$port" ]; then
    echo "The score server did not start; its log, $log:" >&2
    cat "$log" >&2
    exit 1
fi
echo "Playing against the score server at http://127.0.0.1:$port (tables in build/scores.db)"
status=0
build/release/emberline --score-server "http://127.0.0.1:$port" ${args[@]+"${args[@]}"} || status=$?
exit "$status"
