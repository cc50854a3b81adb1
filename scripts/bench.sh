#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs each one headless, printing its figures.
set -euo pipefail
TAVRIN_BUILD="${TAVRIN_BENCH_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-bench}"
TAVRIN_BUILD_TYPE=Release
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Debian ships Google Benchmark as libbenchmark-dev; the start-up benchmark runs its own Xvfb
# and watches it through xcb.
tavrin_install_packages libbenchmark-dev xvfb libxcb1-dev
# Static libraries, as a release is built: the start-up figures include no library loading.
tavrin_configure -DTAVRIN_BUILD_BENCHMARKS=ON -DTAVRIN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DTAVRIN_SHARED_LIBS=OFF
tavrin_build --target tavrin_benchmarks

export QT_QPA_PLATFORM=offscreen
status=0
for bench in "$TAVRIN_BUILD"/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_counters_tabular=true "$@" || status=1
done
exit $status
