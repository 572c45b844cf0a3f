#!/usr/bin/env bash
# Sets up the machine, builds the four builds and runs their test suites; the whole run also
# makes and checks the release packages.
#   scripts/test.sh            everything
#   scripts/test.sh linux32    only the native 32-bit builds (sanitizers, fuzzing) and their tests
#   scripts/test.sh linux64    the same on 64-bit pointers
#   scripts/test.sh win32      only the 32-bit Windows build and its tests under Wine
#   scripts/test.sh win64      only the 64-bit Windows build and its tests under Wine (it builds
#                              the 32-bit viewer and plug-in too, to compare their results)
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
case $which in
  all | linux32 | linux64 | win32 | win64) ;;
  *)
    echo "usage: scripts/test.sh [linux32|linux64|win32|win64]" >&2
    exit 2
    ;;
esac

if [ -z "${TAMRIVEL_SKIP_SETUP:-}" ]; then
  bash scripts/setup.sh
fi

jobs=$(nproc)
status=0

wanted() { [ "$which" = all ] || [ "$which" = "$1" ]; }

# One native build: its suite with AddressSanitizer, UBSan and LeakSanitizer, then the fuzz
# targets, which need clang and a build of their own; each fuzzes for a bounded time
# (TAMRIVEL_FUZZ_SECONDS, 25 by default), two at a time, starting from the kept corpus.
native_suite() {
  local preset=$1 bits=$2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    ctest --preset "$preset" -j "$jobs" || status=1
  CC=clang-14 CXX=clang++-14 cmake -S . -B "build/fuzz$bits" -G Ninja -DTAMRIVEL_FUZZ=ON \
    -DBUILD_TESTING=OFF -DTAMRIVEL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS=-m$bits" \
    "-DCMAKE_CXX_FLAGS=-m$bits -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    "-DCMAKE_EXE_LINKER_FLAGS=-m$bits -fsanitize=address,undefined" \
    "-DTAMRIVEL_FUZZ_SECONDS=${TAMRIVEL_FUZZ_SECONDS:-25}" >/dev/null
  cmake --build "build/fuzz$bits" --target fuzz_targets -j "$jobs"
  ctest --test-dir "build/fuzz$bits/fuzz" -j 2 --output-on-failure || status=1
}

# One Windows build and its suite under Wine.
windows_suite() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  (
    # shellcheck source=scripts/wine-env.sh
    . scripts/wine-env.sh
    wine_env_start "$PWD/build/$preset"
    code=0
    ctest --preset "$preset" -j 4 || code=1
    wine_env_stop
    exit $code
  ) || status=1
}

if wanted linux32; then native_suite linux32 32; fi
if wanted linux64; then native_suite linux64 64; fi
if wanted win32; then windows_suite win32; fi
if wanted win64; then
  if [ "$which" = win64 ]; then
    # The comparison of the two bitnesses' results needs the 32-bit viewer and plug-in.
    cmake --preset win32 >/dev/null
    cmake --build --preset win32 -j "$jobs" --target TamrivelHost Tamrivel c_host
  fi
  windows_suite win64
fi
# The release packages of both bitnesses: made, checked from the unpacked ZIPs alone (both
# example hosts built against them and run), and made a second time to the same bytes.
if [ "$which" = all ]; then
  TAMRIVEL_SKIP_SETUP=1 bash scripts/package.sh || status=1
  TAMRIVEL_SKIP_SETUP=1 bash tests/package/check_reproducible.sh || status=1
fi

exit $status
