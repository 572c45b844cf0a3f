#!/usr/bin/env bash
# Checks that packing is reproducible: scripts/package.sh run twice, at different times and in
# different temporary folders, writes byte-identical ZIPs. (That the DLL itself builds to the
# same bytes in another folder is the Windows builds' own test.)
#   tests/package/check_reproducible.sh
# It passes TAMRIVEL_WIN32_DIR, TAMRIVEL_WIN64_DIR and the other settings of scripts/package.sh
# on, and leaves the checks of the packages to scripts/package.sh itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
for run in first second; do
  TAMRIVEL_PACKAGE_CHECK=0 TAMRIVEL_DIST_DIR="$outputs/$run" bash "$root/scripts/package.sh" \
    >"$outputs/$run.log" 2>&1 || {
    cat "$outputs/$run.log" >&2
    echo "check_reproducible: scripts/package.sh failed" >&2
    exit 1
  }
  # A ZIP stores times in steps of two seconds: the second run comes at least one step later.
  [ "$run" = second ] || sleep 2
done

status=0
count=0
for zip in "$outputs"/first/*.zip; do
  count=$((count + 1))
  other=$outputs/second/$(basename "$zip")
  if cmp -s "$zip" "$other"; then
    echo "check_reproducible: $(basename "$zip") is the same both times"
    continue
  fi
  status=1
  echo "check_reproducible: FAILED: $(basename "$zip") differs between the two runs" >&2
  # Which files differ, by the checksums each package carries.
  diff <(unzip -p "$zip" SHA256SUMS) <(unzip -p "$other" SHA256SUMS) >&2 || true
done
if [ "$count" -ne 2 ]; then
  echo "check_reproducible: FAILED: scripts/package.sh wrote $count ZIPs, not 2" >&2
  status=1
fi
exit $status
