#!/usr/bin/env bash
# Builds and runs every test, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)

bash "$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the system's libraries only; the game's own code is never suppressed.
export LSAN_OPTIONS=suppressions=$root/scripts/lsan_third_party.supp
bash "$root/scripts/build.sh" "$root/build-sanitize" -DMORRAVEL_SANITIZE=ON -DMORRAVEL_BENCH=OFF
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
