#!/usr/bin/env bash
# Builds and runs the benchmarks: the native ones with the DLL's own code generation (bench32
# preset: -O2 for a plain i686, no sanitizers), the statistics one also built for this machine's
# processor (bench32-native: -O3 -march=native) as a second column, and the Windows programs
# under Wine. Each program prints its cases and then a table of medians and ratios, all from
# that one run; the native part ends with the statistics' instruction counts by callgrind. The
# Windows programs run twice, the 32-bit build with its DLL and then the 64-bit build with its
# own; the second closes with both bitnesses' figures side by side.
#   scripts/bench.sh                          everything
#   scripts/bench.sh native [ARGS...]         only the native programs; ARGS go to each, e.g.
#                                             --benchmark_filter=4096 or --benchmark_repetitions=9
#   scripts/bench.sh wine                     only the Windows programs under Wine: drawing,
#                                             and the real DLL driven by the host's core, in
#                                             both bitnesses
# TAMRIVEL_BENCH32_DIR, TAMRIVEL_WIN32_DIR and TAMRIVEL_WIN64_DIR choose other build folders
# than the presets'; TAMRIVEL_BENCH_JOBS the build's parallel jobs (all processors unless set).
set -euo pipefail
cd "$(dirname "$0")/.."

which=all
if [ "${1:-}" = native ] || [ "${1:-}" = wine ]; then
  which=$1
  shift
fi
bench32_dir=${TAMRIVEL_BENCH32_DIR:-build/bench32}
native_dir=${TAMRIVEL_BENCH32_NATIVE_DIR:-build/bench32-native}
win32_dir=${TAMRIVEL_WIN32_DIR:-build/win32}
win64_dir=${TAMRIVEL_WIN64_DIR:-build/win64}
jobs=${TAMRIVEL_BENCH_JOBS:-$(nproc)}

if [ "$which" = all ] || [ "$which" = native ]; then
  cmake --preset bench32-native -B "$native_dir" >/dev/null
  cmake --build "$native_dir" -j "$jobs" --target polygon_raster_bench
  cmake --preset bench32 -B "$bench32_dir" >/dev/null
  cmake --build "$bench32_dir" -j "$jobs" --target polygon_raster_bench drag_step_bench draw_bench
  # The -march=native run first; the headline run then prints its medians beside its own.
  medians=$(mktemp)
  echo "== polygon_raster_bench (-march=native, for comparison)"
  TAMRIVEL_BENCH_MEDIANS_OUT=$medians "$native_dir/bin/polygon_raster_bench" "$@"
  echo
  echo "== polygon_raster_bench (the DLL's code generation)"
  TAMRIVEL_BENCH_SECOND_MEDIANS=$medians TAMRIVEL_BENCH_SECOND_LABEL="-O3 -march=native" \
    "$bench32_dir/bin/polygon_raster_bench" "$@"
  rm -f "$medians"
  echo
  for program in drag_step_bench draw_bench; do
    echo "== $program"
    "$bench32_dir/bin/$program" "$@"
    echo
  done
  # The statistics' ratios to the floor by instruction count, which the machine's load does not
  # move as it moves the times above.
  echo "== instructions per statistics call (callgrind, the DLL's code generation)"
  TAMRIVEL_BENCH32_DIR=$bench32_dir scripts/count-instructions.sh
  echo
fi

if [ "$which" = all ] || [ "$which" = wine ]; then
  cmake --preset win32 -B "$win32_dir" >/dev/null
  cmake --build "$win32_dir" -j "$jobs" --target wine_draw_bench wine_host_bench Tamrivel
  cmake --preset win64 -B "$win64_dir" >/dev/null
  cmake --build "$win64_dir" -j "$jobs" --target wine_draw_bench wine_host_bench Tamrivel
  # One prefix for both: the 64-bit build's, which runs 32-bit programs as well (a prefix made
  # by a Wine without its 64-bit half would not run the 64-bit ones). Each program loads the
  # Tamrivel.dll that lies beside it.
  # shellcheck source=scripts/wine-env.sh
  . scripts/wine-env.sh
  wine_env_start "$(cd "$win64_dir" && pwd)"
  for dir in "$win32_dir" "$win64_dir"; do
    echo "== wine_draw_bench ($dir)"
    wine "$dir/bin/wine_draw_bench.exe" | tr -d '\r'
    echo
  done
  # The 32-bit program keeps its figures; the 64-bit one, run right after it on the same load,
  # sets its own beside them.
  figures=$(mktemp)
  echo "== wine_host_bench ($win32_dir, 32-bit DLL)"
  TAMRIVEL_BENCH_FIGURES_OUT=$(winepath -w "$figures") \
    wine "$win32_dir/bin/wine_host_bench.exe" | tr -d '\r'
  echo
  echo "== wine_host_bench ($win64_dir, 64-bit DLL)"
  TAMRIVEL_BENCH_OTHER_FIGURES=$(winepath -w "$figures") \
    wine "$win64_dir/bin/wine_host_bench.exe" | tr -d '\r'
  rm -f "$figures"
  wine_env_stop
fi
