#!/usr/bin/env bash
# Builds Tamrivel.dll a second time from a copy of the sources in another folder, with another
# build folder, and compares it byte for byte with the DLL of this build: a link time stamp or a
# path of the machine in the code or the debug information makes the two differ.
#   check_reproducible.sh SOURCE_DIR DLL WINDOWS_ARCH
set -euo pipefail
source_dir=$1
dll=$2
arch=$3

work=$(mktemp -d /tmp/tamrivel-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy="$work/elsewhere/sources"
mkdir -p "$copy"
# The sources only: no build trees, outputs or repository data.
tar -C "$source_dir" --exclude=./build --exclude=./out --exclude=./dist --exclude=./.git -cf - . |
  tar -C "$copy" -xf -

cmake -S "$copy" -B "$work/other-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw.cmake" -DTAMRIVEL_WINDOWS_ARCH="$arch" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMRIVEL_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/other-build" --target Tamrivel -j "$(nproc)" >/dev/null

again="$work/other-build/bin/Tamrivel.dll"
if cmp -s "$dll" "$again"; then
  echo "the second build of Tamrivel.dll is byte-identical ($(stat -c %s "$dll") bytes)"
  exit 0
fi
echo "FAIL: a second build of Tamrivel.dll from another folder differs:"
cmp -l "$dll" "$again" | head -20
exit 1
