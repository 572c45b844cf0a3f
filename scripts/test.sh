#!/usr/bin/env bash
# Sets up the machine, builds both builds and runs both test suites.
#   scripts/test.sh            everything
#   scripts/test.sh linux32    only the native build and its tests
#   scripts/test.sh win32      only the Windows build and its tests under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}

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
