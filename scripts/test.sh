#!/usr/bin/env bash
# Sets up the machine, builds both builds and runs both test suites.
#   scripts/test.sh            everything
#   scripts/test.sh linux32    only the native builds (sanitizers, fuzzing) and their tests
#   scripts/test.sh win32      only the Windows build and its tests under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
case $which in
  all | linux32 | win32) ;;
  *)
    echo "usage: scripts/test.sh [linux32|win32]" >&2
    exit 2
    ;;
esac

if [ -z "${TAMRIVEL_SKIP_SETUP:-}" ]; then
  bash scripts/setup.sh
fi

jobs=$(nproc)
status=0

if [ "$which" = all ] || [ "$which" = linux32 ]; then
  cmake --preset linux32 >/dev/null
  cmake --build --preset linux32 -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    ctest --preset linux32 -j "$jobs" || status=1
  # The fuzz targets need clang and a build of their own; each fuzzes for a bounded time
  # (TAMRIVEL_FUZZ_SECONDS, 25 by default), two at a time.
  CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz32 -G Ninja -DTAMRIVEL_FUZZ=ON \
    -DBUILD_TESTING=OFF -DTAMRIVEL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-m32 \
    "-DCMAKE_CXX_FLAGS=-m32 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    "-DCMAKE_EXE_LINKER_FLAGS=-m32 -fsanitize=address,undefined" \
    "-DTAMRIVEL_FUZZ_SECONDS=${TAMRIVEL_FUZZ_SECONDS:-25}" >/dev/null
  cmake --build build/fuzz32 --target fuzz_targets -j "$jobs"
  ctest --test-dir build/fuzz32/fuzz -j 2 --output-on-failure || status=1
fi

if [ "$which" = all ] || [ "$which" = win32 ]; then
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 -j "$jobs"
  # shellcheck source=scripts/wine-env.sh
  . scripts/wine-env.sh
  wine_env_start "$PWD/build/win32"
  ctest --preset win32 -j 4 || status=1
  wine_env_stop
fi

exit $status
