#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/check-format.sh
cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan -j"$(nproc)" >build-log.txt 2>&1 || { tail -n 60 build-log.txt; exit 1; }
rm -f build-log.txt
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset debug-asan -j"$(nproc)" --timeout 900
