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

# The fuzz targets: a clang build of just them, each fed its committed corpus for a bounded time under the
# same sanitizers. New inputs go to a scratch folder, so the committed corpus stays as it is.
fuzz_seconds=${MORRAVEL_FUZZ_SECONDS:-15}
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMORRAVEL_FUZZ=ON -DMORRAVEL_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" --target morravel_fuzz --parallel "$jobs"
for corpus in "$root"/fuzz/corpus/*/; do
    target=$(basename "$corpus")_fuzz
    work=$(mktemp -d)
    mkdir "$work/new" "$work/tmp"
    echo "fuzz: $target for ${fuzz_seconds} s"
    TMPDIR="$work/tmp" "$root/build-fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "$work/new" "$corpus" 2>"$work/log" ||
        { tail -n 60 "$work/log"; exit 1; }
    grep -E "^stat::number_of_executed_units" "$work/log" || true
    rm -rf "$work"
done
