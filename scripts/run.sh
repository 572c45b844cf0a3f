#!/usr/bin/env bash
# Runs the reference host viewer, TamrivelHost.exe, under Wine with the plug-in's analysis run
# open on CT images: python3-pydicom's sample slice CT_small.dcm, three copies 5 mm apart as
# one series (or the DICOM files and folders named on the command line), and the synthetic
# CT phantom.
#
#   scripts/run.sh [--64] [--demo] [DICOM file or folder]...
#
#   --64: the 64-bit viewer with the 64-bit plug-in (build/win64) in place of the 32-bit ones
#                             (build/win32); the demo then writes to out/demo64/
#
#   with a reachable X display ($DISPLAY): the interactive viewer (F1 in it lists the mouse
#                             and keys); without one, or with --demo: the demo script below
#
# The DICOM images are converted by host/tools/dicom_to_hu16.py into out/images/ (values in
# the modality's unit: HU for CT only; skipped files are named with the reason). The demo runs
# host/scripts/demo.txt under Xvfb and writes to out/demo/ (or $TAMRIVEL_DEMO_OUT): log.json
# (every action with the messages the host received), stats.txt and stats.csv (each ROI's
# letter, kind, position as its label gives it, mean, SD, min, max, pixel count, area),
# coords.json (every outline in image pixels) and PNG pictures of the main window, the screen,
# the image panels, the results table and the ROI list.
# Set TAMRIVEL_SKIP_SETUP=1 to skip the package check of scripts/setup.sh, and
# TAMRIVEL_BUILD_DIR to use another build tree of the preset than build/win32 (or build/win64).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=auto
preset=win32
demo_name=demo
inputs=()
for arg in "$@"; do
  case "$arg" in
    --demo) mode=demo ;;
    --64) preset=win64; demo_name=demo64 ;;
    -h|--help) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "run.sh: unknown option: $arg" >&2; exit 2 ;;
    *) inputs+=("$arg") ;;
  esac
done

if [ -z "${TAMRIVEL_SKIP_SETUP:-}" ]; then
  bash scripts/setup.sh
fi

repo="$PWD"
build_dir="${TAMRIVEL_BUILD_DIR:-$repo/build/$preset}"
build_dir="$(mkdir -p "$build_dir" && cd "$build_dir" && pwd)"
host_exe="$build_dir/bin/TamrivelHost.exe"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake --preset "$preset" -B "$build_dir" >/dev/null
fi
# Only the viewer and the plug-in: the test programs are not needed to run it.
cmake --build "$build_dir" --target TamrivelHost Tamrivel -j "$(nproc)"

# Debian's python3 has pydicom; another python3 earlier on the PATH may not.
python=python3
if [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi

# The CT slices: the user's, or the sample. Wine reaches the Linux file system as drive Z:.
image_dir="$repo/out/images"
rm -rf "$image_dir"
mkdir -p "$image_dir"
if [ ${#inputs[@]} -gt 0 ]; then
  converted=$("$python" host/tools/dicom_to_hu16.py -o "$image_dir" "${inputs[@]}") || {
    echo "run.sh: none of ${inputs[*]} could be read as a DICOM image" >&2
    exit 1
  }
else
  # The sample slice three times, 5 mm apart along its normal, as one series of three slices:
  # the viewer groups them, steps through them and says "slice k/3" in the panels' captions.
  sample_dir="$image_dir/sample-series"
  converted=$("$python" - "$sample_dir" <<'PY' && "$python" host/tools/dicom_to_hu16.py -o "$image_dir" "$sample_dir"
import os
import sys

import pydicom
from pydicom.data import get_testdata_file

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
for number, offset in enumerate((0.0, 5.0, 10.0), start=1):
    ds = pydicom.dcmread(get_testdata_file("CT_small.dcm"))
    x, y, z = (float(v) for v in ds.ImagePositionPatient)
    ds.ImagePositionPatient = [x, y, z + offset]
    ds.InstanceNumber = number
    # Each copy is an instance of its own, in the sample's series.
    ds.SOPInstanceUID = "%s.%d" % (ds.SOPInstanceUID, number)
    ds.file_meta.MediaStorageSOPInstanceUID = ds.SOPInstanceUID
    ds.save_as(os.path.join(out, "CT_small-%d.dcm" % number))
PY
  ) || {
    echo "run.sh: the sample slice CT_small.dcm could not be copied and converted" \
         "(python3-pydicom and python3-numpy are needed; scripts/setup.sh installs them)" >&2
    exit 1
  }
fi
image_args=()
while IFS= read -r file; do
  [ -n "$file" ] && image_args+=(--image "Z:$file")
done <<< "$converted"
echo "run.sh: $(( ${#image_args[@]} / 2 )) image(s) converted into $image_dir; the host adds the synthetic phantom"

if [ "$mode" = auto ]; then
  mode=demo
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    mode=interactive
  fi
fi

# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh

# The plug-in keeps its label background setting in AnaCombiInfo.ini in the host's current
# directory. The host ships one with the opaque background, which keeps white label text
# readable on bone and bright images; a file the user has changed with the settings window's
# check box is kept.
settings_file="$repo/host/AnaCombiInfo.ini"

# File > Open in the viewer reads DICOM through the same converter.
export TAMRIVEL_DICOM_CONVERTER="$repo/host/tools/dicom_to_hu16.py"
export TAMRIVEL_PYTHON="$python"

if [ "$mode" = interactive ]; then
  export TAMRIVEL_KEEP_DISPLAY=1
  wine_env_start "$build_dir"
  echo "run.sh: TamrivelHost on $DISPLAY; F1 lists the mouse and keys; close its window to end"
  status=0
  [ -f "$build_dir/AnaCombiInfo.ini" ] || cp "$settings_file" "$build_dir/AnaCombiInfo.ini"
  (cd "$build_dir" && wine "$host_exe" "${image_args[@]}") || status=$?
  wine_env_stop
  exit $status
fi

out_dir="${TAMRIVEL_DEMO_OUT:-$repo/out/$demo_name}"
rm -rf "$out_dir"
mkdir -p "$out_dir"
out_dir="$(cd "$out_dir" && pwd)"
cp "$settings_file" "$out_dir/AnaCombiInfo.ini"
unset TAMRIVEL_KEEP_DISPLAY
wine_env_start "$build_dir"
status=0
(cd "$out_dir" && wine "$host_exe" "${image_args[@]}" --script "Z:$repo/host/scripts/demo.txt" \
  --log "Z:$out_dir/log.json" --screenshot-dir "Z:$out_dir") || status=$?
wine_env_stop
if [ $status -ne 0 ]; then
  echo "run.sh: the demo script failed (exit $status); see $out_dir/log.json" >&2
  exit $status
fi
"$python" host/tools/bmp_to_png.py "$out_dir"/*.bmp >/dev/null
rm -f "$out_dir"/*.bmp
echo "run.sh: no display, so the demo script host/scripts/demo.txt ran under Xvfb:"
echo "  log:         $out_dir/log.json"
echo "  statistics:  $out_dir/stats.txt (and stats.csv)"
echo "  outlines:    $out_dir/coords.json"
echo "  main window: $out_dir/main-window.png"
echo "  screen:      $out_dir/screen.png"
echo "  panels:      $out_dir/panel0.png, $out_dir/panel1.png"
echo "  windows:     $out_dir/results-table.png, $out_dir/roi-list.png"
echo
cat "$out_dir/stats.txt"
