#!/usr/bin/env bash
# Runs the reference host viewer, TamrivelHost.exe, under Wine with the plug-in's analysis run
# open on a phantom CT image.
#
#   scripts/run.sh            with a reachable X display ($DISPLAY): the interactive viewer;
#                             without one: the demo script under Xvfb (below)
#   scripts/run.sh --demo     the demo script even when there is a display
#
# The demo runs host/scripts/demo.txt and writes its JSON log and BMP pictures of the main
# window, the screen and the image panel to out/demo/ (or $TAMRIVEL_DEMO_OUT).
# Set TAMRIVEL_SKIP_SETUP=1 to skip the package check of scripts/setup.sh, and
# TAMRIVEL_BUILD_DIR to use another build tree of the win32 preset than build/win32.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=auto
for arg in "$@"; do
  case "$arg" in
    --demo) mode=demo ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown argument: $arg" >&2; exit 2 ;;
  esac
done

if [ -z "${TAMRIVEL_SKIP_SETUP:-}" ]; then
  bash scripts/setup.sh
fi

repo="$PWD"
build_dir="${TAMRIVEL_BUILD_DIR:-$repo/build/win32}"
build_dir="$(mkdir -p "$build_dir" && cd "$build_dir" && pwd)"
host_exe="$build_dir/bin/TamrivelHost.exe"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake --preset win32 -B "$build_dir" >/dev/null
fi
# Only the viewer and the plug-in: the test programs are not needed to run it.
cmake --build "$build_dir" --target TamrivelHost Tamrivel -j "$(nproc)"

if [ "$mode" = auto ]; then
  mode=demo
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    mode=interactive
  fi
fi

# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh

if [ "$mode" = interactive ]; then
  export TAMRIVEL_KEEP_DISPLAY=1
  wine_env_start "$build_dir"
  echo "run.sh: TamrivelHost on $DISPLAY; close its window to end the analysis run"
  status=0
  # The plug-in keeps its settings file in the current directory.
  (cd "$build_dir" && wine "$host_exe") || status=$?
  wine_env_stop
  exit $status
fi

out_dir="${TAMRIVEL_DEMO_OUT:-$repo/out/demo}"
mkdir -p "$out_dir"
out_dir="$(cd "$out_dir" && pwd)"
unset TAMRIVEL_KEEP_DISPLAY
wine_env_start "$build_dir"
status=0
(cd "$out_dir" && wine "$host_exe" --script "$repo/host/scripts/demo.txt" \
  --log "$out_dir/log.json" --screenshot-dir "$out_dir") || status=$?
wine_env_stop
if [ $status -ne 0 ]; then
  echo "run.sh: the demo script failed (exit $status); see $out_dir/log.json" >&2
  exit $status
fi
echo "run.sh: no display, so the demo script ran under Xvfb:"
echo "  log:         $out_dir/log.json"
echo "  main window: $out_dir/main-window.bmp"
echo "  screen:      $out_dir/screen.bmp"
echo "  panel 0:     $out_dir/panel0.bmp"
