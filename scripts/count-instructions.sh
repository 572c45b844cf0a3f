#!/usr/bin/env bash
# Counts the instructions of one statistics computation for each benchmark outline, with the
# DLL's code generation (the bench32 preset), and of the summing floor: a bare pass over the same
# pixel set given as runs. callgrind counts the calls of the program's counted function; the
# difference of 11 calls and 1 leaves out the first call's growing of storage and all that the
# program does around them. The count does not move with the machine's load.
#   scripts/count-instructions.sh [CASE...]      default: every outline
# TAMRIVEL_BENCH32_DIR chooses another build folder than the preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TAMRIVEL_BENCH32_DIR:-build/bench32}
cmake --preset bench32 -B "$dir" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target raster_instructions >/dev/null
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  mapfile -t cases < <("$dir/bin/raster_instructions" --cases)
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {  # case method calls -> instructions within the counted function
  local file
  file="$out/$(echo "$1" | tr / _)-$2-$3"
  valgrind --tool=callgrind --callgrind-out-file="$file" --toggle-collect='*Counted*' \
    "$dir/bin/raster_instructions" "$1" "$2" "$3" >/dev/null 2>&1
  grep -m1 '^summary:' "$file" | awk '{print $2}'
}
printf '%-26s %12s %12s %8s\n' case raster floor ratio
for c in "${cases[@]}"; do
  raster=$(( ($(count "$c" raster 11) - $(count "$c" raster 1)) / 10 ))
  floor=$(( ($(count "$c" floor 11) - $(count "$c" floor 1)) / 10 ))
  printf '%-26s %12d %12d %7.2fx\n' "$c" "$raster" "$floor" "$(awk -v r="$raster" -v f="$floor" 'BEGIN { print r / f }')"
done
echo "Target: raster / floor <= 1.5x on the large cases (512/ellipse_r250x250, 512/jittery_1200,"
echo "4096/ellipse_r256x256, 4096/freehand_1200_r1800)."
