#!/usr/bin/env bash
# Builds the optimised native build (no sanitizers) and runs the benchmarks.
#   scripts/bench.sh                     every benchmark
#   scripts/bench.sh --benchmark_filter=4096   arguments go to each benchmark program
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench32 >/dev/null
cmake --build --preset bench32 -j "$(nproc)" --target polygon_raster_bench
build/bench32/bin/polygon_raster_bench "$@"
