#!/usr/bin/env bash
# Load figures for emberline-scores, pinned to one core: uploads on SQLite, then the all-time
# table GET beside nginx serving the same reply as a static file, in the same run, with wrk on
# other cores at 64 connections. Not part of ./test.sh.
# Usage: bench/scores/run.sh [SERVER_CORE] [WRK_CORES] [SECONDS]
# SCORES_BINARY=path measures another build of the server (an older one, for before/after).
# The machine's load average is printed beside every measurement: read figures taken under load
# with that in mind.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
core=${1:-2}
wrk_cores=${2:-8-11}
seconds=${3:-10}
binary=${SCORES_BINARY:-"$root/build/release/emberline-scores"}
for tool in wrk nginx taskset curl; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$binary" ] || { echo "bench: build it first: cmake --preset release && cmake --build --preset release -j8" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"  # nginx reads the file as its own user
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() { for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$1/" && return 0; sleep 0.05; done; return 1; }
# wrk's summary as "requests/s p99 load": the 99% latency line, Requests/sec and the one-minute
# load average when it ended.
measure() { # URL [wrk args...]
    local url=$1; shift
    local out
    out=$(taskset -c "$wrk_cores" wrk -t4 -c64 -d"${seconds}s" --latency "$@" "$url")
    local rps p99 errors
    rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
    errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
    echo "$rps $p99 $(cut -d' ' -f1 /proc/loadavg) ${errors:-}"
}

server_port=$(free_port)
taskset -c "$core" "$binary" --db "$work/bench.db" --port "$server_port" --no-rate-limit \
    2>"$work/server.log" &
pids+=($!)
wait_port "$server_port"
base="http://127.0.0.1:$server_port/morvane-hs"

read -r up_rps up_p99 up_load up_err < <(measure "$base/send_score_savage.php" -s "$here/upload.lua")
stored=$(sqlite3 "$work/bench.db" 'SELECT count(*) FROM runs' 2>/dev/null || echo "?")

mkdir -p "$work/www/morvane-hs"
curl -s "$base/get_highscore_savage.php" >"$work/www/morvane-hs/get_highscore_savage.php"
reply_bytes=$(wc -c <"$work/www/morvane-hs/get_highscore_savage.php")
nginx_port=$(free_port)
sed -e "s|@DIR@|$work|g" -e "s|@PORT@|$nginx_port|g" "$here/nginx.conf" >"$work/nginx.conf"
taskset -c "$core" nginx -c "$work/nginx.conf" -e "$work/nginx-error.log" &
pids+=($!)
wait_port "$nginx_port"

# The machine may be busy with other work: the two GETs alternate, round by round, so that both
# see the same conditions; every round is shown.
echo "emberline-scores on core $core, wrk on cores $wrk_cores, 64 connections, ${seconds}s each"
printf '%-38s %12s %10s %6s  %s\n' "what" "requests/s" "p99" "load" "errors"
printf '%-38s %12s %10s %6s  %s\n' "upload (SQLite, $stored stored)" "$up_rps" "$up_p99" "$up_load" "${up_err:-}"
for round in 1 2 3; do
    read -r get_rps get_p99 get_load get_err < <(measure "$base/get_highscore_savage.php")
    read -r ngx_rps ngx_p99 ngx_load ngx_err < <(measure "http://127.0.0.1:$nginx_port/morvane-hs/get_highscore_savage.php")
    printf '%-38s %12s %10s %6s  %s\n' "$round: table GET ($reply_bytes B reply)" "$get_rps" "$get_p99" "$get_load" "${get_err:-}"
    printf '%-38s %12s %10s %6s  %s\n' "$round: nginx, same reply as a file" "$ngx_rps" "$ngx_p99" "$ngx_load" "${ngx_err:-}"
    awk -v a="$get_rps" -v b="$ngx_rps" -v r="$round" 'BEGIN { printf "%s: table GET / nginx: %.2f\n", r, a / b }'
done
