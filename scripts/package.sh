#!/usr/bin/env bash
# Makes what a viewer maker receives, one ZIP per bitness:
#   scripts/package.sh    -> dist/Tamrivel-<version>-win32.zip and dist/Tamrivel-<version>-win64.zip
# It builds Tamrivel.dll with the presets win32 and win64 (in build/win32 and build/win64, or in
# TAMRIVEL_WIN32_DIR and TAMRIVEL_WIN64_DIR), packs each DLL with its debug file, its import
# libraries, its .def, the C header, the host guide and the example hosts, and checks each ZIP
# with tests/package/check_package.sh (TAMRIVEL_PACKAGE_CHECK=0 leaves that out).
# TAMRIVEL_DIST_DIR names another output folder; TAMRIVEL_SKIP_SETUP=1 skips the package check
# of scripts/setup.sh.
#
# The same commit gives the same bytes wherever it is packed: the DLL is built reproducibly, and
# every step here is made to be so too (see the comments of pack).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ -z "${TAMRIVEL_SKIP_SETUP:-}" ]; then
  bash scripts/setup.sh
fi

version=$(sed -n 's/^#define TAM_VERSION_TEXT "\([0-9.]*\)"$/\1/p' include/tamrivel/Tamrivel.h)
if [ -z "$version" ]; then
  echo "package: no TAM_VERSION_TEXT in include/tamrivel/Tamrivel.h" >&2
  exit 1
fi
# Every file of a package carries the time of the commit it is made from.
epoch=$(git log -1 --format=%ct)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "package: the working tree differs from commit $(git rev-parse --short HEAD):" \
    "these packages are not that commit's" >&2
fi
dist=${TAMRIVEL_DIST_DIR:-$root/dist}
jobs=${TAMRIVEL_JOBS:-$(nproc)}
llvm_dlltool=/usr/lib/llvm-14/bin/llvm-dlltool

# What differs between the two packages, and only that: the mingw-w64 tools of the target, the
# machine llvm-dlltool writes for, and on x86 the -k that maps each stdcall-decorated name of
# TamrivelImports.def (GetVersionNo@4, as a host's compiler calls it) onto the undecorated export
# (GetVersionNo, as the DLL exports it). x64 decorates nothing.
target_tools() {
  case $1 in
    win32)
      triple=i686-w64-mingw32
      llvm_machine=i386
      kill_at=(-k)
      ;;
    win64)
      triple=x86_64-w64-mingw32
      llvm_machine=i386:x86-64
      kill_at=()
      ;;
  esac
}

# Writes the ZIP $3 from the build folder $2 of preset $1.
pack() {
  local preset=$1 build=$2 zip=$3
  local stage
  target_tools "$preset"
  stage=$(mktemp -d "$build/package.XXXXXX")
  mkdir -p "$stage/bin" "$stage/lib" "$stage/include/tamrivel" "$stage/docs" "$stage/examples"

  # The DLL without its debug sections and symbols, and both in a file of their own that a debugger
  # finds through the DLL's .gnu_debuglink. objcopy writes a PE time stamp, the current time
  # unless SOURCE_DATE_EPOCH says otherwise: 0 is the one the DLL is linked with.
  local objcopy=$triple-objcopy
  SOURCE_DATE_EPOCH=0 "$objcopy" --only-keep-debug "$build/bin/Tamrivel.dll" \
    "$stage/bin/Tamrivel.dll.debug"
  (cd "$stage/bin" && SOURCE_DATE_EPOCH=0 "$objcopy" --strip-all \
    --add-gnu-debuglink=Tamrivel.dll.debug "$build/bin/Tamrivel.dll" Tamrivel.dll)

  # The import libraries, from the export list the DLL is linked with. dlltool names the members
  # of its archive after the path of its output, so it writes into the working folder.
  local imports=$build/src/boundary/TamrivelImports.def
  "$llvm_dlltool" -m "$llvm_machine" "${kill_at[@]}" -d "$imports" -D Tamrivel.dll \
    -l "$stage/lib/Tamrivel.lib"
  (cd "$stage/lib" && "$triple-dlltool" --deterministic-libraries "${kill_at[@]}" -d "$imports" \
    -D Tamrivel.dll -l libTamrivel.dll.a)
  cp "$build/src/boundary/Tamrivel.def" "$stage/lib/Tamrivel.def"

  cp include/tamrivel/Tamrivel.h "$stage/include/tamrivel/"
  cp docs/host-guide.md "$stage/docs/"
  cp tests/package/examples/README.md "$stage/examples/"
  cp tests/foreign_hosts/c_host.c tests/foreign_hosts/msvc_host.cpp tests/foreign_hosts/HostScenario.c \
    tests/foreign_hosts/HostObjects.h tests/foreign_hosts/HostAbi.h tests/foreign_hosts/Win32Api.h "$stage/examples/"
  cp LICENSE CHANGELOG.md "$stage/"

  local sums
  sums=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum)
  echo "$sums" >"$stage/SHA256SUMS"

  # A ZIP records each file's time, its permissions, its owner (the extra fields -X leaves out)
  # and the order of its entries: all of them fixed here. Its times are local, so UTC.
  find "$stage" -type f -exec chmod 0644 {} +
  find "$stage" -exec touch -h -d "@$epoch" {} +
  mkdir -p "$(dirname "$zip")"
  rm -f "$zip"
  (cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
    TZ=UTC zip -q -X -D -9 "$zip" -@)
  rm -rf "$stage"
  echo "package: wrote $zip"
}

status=0
for preset in win32 win64; do
  case $preset in
    win32) build=${TAMRIVEL_WIN32_DIR:-$root/build/win32} ;;
    win64) build=${TAMRIVEL_WIN64_DIR:-$root/build/win64} ;;
  esac
  build=$(realpath -m "$build")
  cmake --preset "$preset" -B "$build" >/dev/null
  cmake --build "$build" -j "$jobs" --target Tamrivel
  zip=$dist/Tamrivel-$version-$preset.zip
  pack "$preset" "$build" "$zip"
  if [ "${TAMRIVEL_PACKAGE_CHECK:-1}" != 0 ]; then
    bash tests/package/check_package.sh "$zip" "$build/package-check" || status=1
  fi
done
exit $status
