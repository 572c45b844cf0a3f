#!/usr/bin/env bash
# Builds and runs the benchmarks: the native ones with the DLL's own code generation (bench32
# preset: -O2 for a plain i686, no sanitizers), the statistics one also built for this machine's
# processor (bench32-native: -O3 -march=native) as a second column, and the Windows programs
# under Wine. Each program prints its cases and then a table of medians and ratios, all from
# that one run; the native part ends with the statistics' instruction counts by callgrind. The
# Windows programs run in both bitnesses, the 32-bit build with its DLL and the 64-bit build
# with its own, and close with both bitnesses' figures side by side.
#   scripts/bench.sh                          everything
#   scripts/bench.sh native [ARGS...]         only the native programs; ARGS go to each, e.g.
#                                             --benchmark_filter=4096 or --benchmark_repetitions=9
#   scripts/bench.sh wine                     only the Windows programs under Wine: drawing,
#                                             and the real DLL driven by the host's core, in
#                                             both bitnesses
# TAMRIVEL_BENCH32_DIR, TAMRIVEL_WIN32_DIR and TAMRIVEL_WIN64_DIR choose other build folders
# than the presets'; TAMRIVEL_BENCH_JOBS the build's parallel jobs (all processors unless set);
# TAMRIVEL_BENCH_WINE_RUNS how many times each bitness's statistics run (3 unless set).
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

# The machine's load moves the times (the Wine ones most), so each program's output says what
# it ran on.
print_load() {
  echo "load average (1, 5, 15 min): $(cut -d ' ' -f 1-3 /proc/loadavg)"
}

# The closing table of the Windows programs: each figure's median over the runs of the 32-bit
# build (files x86-N in $1) beside the same over the 64-bit build's (x64-N), and their ratio,
# 64-bit over 32-bit; "same" where every run of both computed the same result byte for byte.
print_bitness_table() {
  echo "== both DLLs: medians over the runs above, 32-bit (x86) and 64-bit (x64)"
  echo "Microseconds but where named; runs: how many runs of each build the medians are of."
  awk -F '\t' '
    function median(list, n,    v, i, j, t) {
      n = split(list, v, " ")
      for (i = 2; i <= n; i++) {
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
          t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
        }
      }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    {
      bits = FILENAME
      sub(/.*\//, "", bits)
      sub(/-.*/, "", bits)
      if (!($1 in label)) {
        order[++count] = $1
        label[$1] = $4
      }
      values[bits, $1] = values[bits, $1] " " $2
      runs[bits, $1]++
      if ($3 != "-") {
        if (!(($1) in result)) result[$1] = $3
        else if (result[$1] != $3) differ[$1] = 1
      }
    }
    END {
      printf "%-52s %11s %11s %8s %5s %8s\n", "figure", "x86", "x64", "x64/x86", "runs", "results"
      for (i = 1; i <= count; i++) {
        key = order[i]
        if (!(("x86", key) in values) || !(("x64", key) in values)) continue
        x86 = median(values["x86", key])
        x64 = median(values["x64", key])
        ratio = x86 > 0 ? x64 / x86 : 0
        same = ""
        if (key in result) same = (key in differ) ? "DIFFER" : "same"
        printf "%-52s %11.2f %11.2f %7.2fx %5s %8s\n", label[key], x86, x64, ratio,
               runs["x86", key] "+" runs["x64", key], same
      }
    }' "$1"/x86-* "$1"/x64-*
}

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
    print_load
    wine "$dir/bin/wine_draw_bench.exe" | tr -d '\r'
    echo
  done
  # The host benchmark in both bitnesses, the 32-bit build first, then its statistics again in
  # turns: the machine's load drifts over minutes, and the two builds' medians are compared
  # only where they come from the same stretch of time, in alternation as the native programs
  # interleave their repetitions.
  figures=$(mktemp -d)
  runs=${TAMRIVEL_BENCH_WINE_RUNS:-3}
  for run in $(seq 1 "$runs"); do
    parts=
    [ "$run" -gt 1 ] && parts=statistics
    for bits in x86 x64; do
      dir=$win32_dir
      [ "$bits" = x64 ] && dir=$win64_dir
      echo "== wine_host_bench $parts($dir, $bits DLL, run $run of $runs)"
      print_load
      # shellcheck disable=SC2086 # no parts is every part
      TAMRIVEL_BENCH_FIGURES_OUT=$(winepath -w "$figures/$bits-$run") \
        wine "$dir/bin/wine_host_bench.exe" $parts | tr -d '\r'
      echo
    done
  done
  print_load
  print_bitness_table "$figures"
  rm -rf "$figures"
  wine_env_stop
fi
