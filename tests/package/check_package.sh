#!/usr/bin/env bash
# Checks one release package as a viewer maker receives it:
#   tests/package/check_package.sh dist/Tamrivel-<version>-<win32|win64>.zip [WORK_DIR]
# It unpacks the ZIP into an empty folder and checks that it holds exactly the package's files,
# that SHA256SUMS holds for them, that the DLL has no debug sections but a debug link to its
# debug file and keeps its hardening, and that lib/Tamrivel.def is the DLL's export table. Then
# it builds the two example hosts from the unpacked folder alone, by the lines of
# examples/README.md, linked against the package's import libraries, and runs both under Wine
# beside bin/Tamrivel.dll.
# WORK_DIR (default build/package-check) holds the unpacked folders and the Wine prefix of the
# runs; scripts/package.sh passes one inside its build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: tests/package/check_package.sh ZIP [WORK_DIR]" >&2
  exit 2
fi
zip=$(realpath "$1")
name=$(basename "$zip" .zip)
if [[ ! $name =~ ^Tamrivel-([0-9]+\.[0-9]+\.[0-9]+\.[0-9]+)-(win32|win64)$ ]]; then
  echo "check_package: $name.zip is not named Tamrivel-<version>-<win32|win64>.zip" >&2
  exit 2
fi
version=${BASH_REMATCH[1]}
preset=${BASH_REMATCH[2]}

# What the package of each bitness is: its PE format, the hardening its DLL is linked with, and
# the heading of examples/README.md that gives its build lines.
case $preset in
  win32)
    objdump=i686-w64-mingw32-objdump
    pe_format=pei-i386
    hardening=(DYNAMIC_BASE NX_COMPAT)
    heading='### 32-bit (x86)'
    ;;
  win64)
    objdump=x86_64-w64-mingw32-objdump
    pe_format=pei-x86-64
    hardening=(HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
    heading='### 64-bit (x64)'
    ;;
esac

# Every file of a package, and nothing else.
package_files=(
  CHANGELOG.md
  LICENSE
  SHA256SUMS
  bin/Tamrivel.dll
  bin/Tamrivel.dll.debug
  docs/host-guide.md
  examples/HostAbi.h
  examples/HostObjects.h
  examples/HostScenario.c
  examples/README.md
  examples/Win32Api.h
  examples/c_host.c
  examples/msvc_host.cpp
  include/tamrivel/Tamrivel.h
  lib/Tamrivel.def
  lib/Tamrivel.lib
  lib/libTamrivel.dll.a
)
hosts=(c_host msvc_host)

failures=0
fail() {
  echo "check_package: $name: FAILED: $*" >&2
  failures=$((failures + 1))
}

work=$(realpath -m "${2:-$root/build/package-check}")
mkdir -p "$work"
unpacked=$(mktemp -d "$work/$name.XXXXXX")
unzip -q "$zip" -d "$unpacked"
cd "$unpacked"
echo "check_package: $name unpacked in $unpacked"

# ---- the files ----

sorted_lines() { printf '%s\n' "$@" | LC_ALL=C sort; }
entries=$(unzip -Z1 "$zip" | LC_ALL=C sort)
expected=$(sorted_lines "${package_files[@]}")
missing=$(LC_ALL=C comm -23 <(echo "$expected") <(echo "$entries"))
extra=$(LC_ALL=C comm -13 <(echo "$expected") <(echo "$entries"))
[ -z "$missing" ] || fail "missing from the ZIP:" "$(tr '\n' ' ' <<<"$missing")"
[ -z "$extra" ] || fail "in the ZIP but not in a package:" "$(tr '\n' ' ' <<<"$extra")"

# What makes a ZIP the same wherever it is made: its entries in sorted order, all with one time
# and one mode, and none with the extra fields that carry the packer's owner and time stamps.
python3 - "$zip" <<'EOF' || fail "the ZIP's entries are not laid out reproducibly"
import sys, zipfile
entries = zipfile.ZipFile(sys.argv[1]).infolist()
names = [e.filename for e in entries]
problems = []
if names != sorted(names):
    problems.append('entries not in sorted order')
if len({e.date_time for e in entries}) != 1:
    problems.append('more than one file time')
if len({e.external_attr for e in entries}) != 1:
    problems.append('more than one file mode')
problems += [f'{e.filename} has extra fields' for e in entries if e.extra]
for problem in problems:
    print(f'check_package: {problem}', file=sys.stderr)
sys.exit(1 if problems else 0)
EOF

summed=$(sed 's/^[0-9a-f]\{64\}  //' SHA256SUMS | LC_ALL=C sort)
[ "$summed" = "$(echo "$expected" | grep -vx SHA256SUMS)" ] ||
  fail "SHA256SUMS does not list every other file once"
sha256sum --check --strict --quiet SHA256SUMS || fail "SHA256SUMS does not hold"

header_version=$(sed -n 's/^#define TAM_VERSION_TEXT "\(.*\)"$/\1/p' include/tamrivel/Tamrivel.h)
[ "$header_version" = "$version" ] ||
  fail "the header's version is $header_version, the ZIP's name says $version"

# ---- the DLL ----

"$objdump" -f bin/Tamrivel.dll | grep -q "file format $pe_format\$" ||
  fail "bin/Tamrivel.dll is not $pe_format"
sections=$("$objdump" -h bin/Tamrivel.dll | awk '$1 ~ /^[0-9]+$/ { print $2 }')
if grep -q '^\.debug' <<<"$sections"; then
  fail "bin/Tamrivel.dll keeps debug sections:" "$(grep '^\.debug' <<<"$sections" | tr '\n' ' ')"
fi
"$objdump" -h bin/Tamrivel.dll.debug | grep -q ' \.debug_info ' ||
  fail "bin/Tamrivel.dll.debug holds no .debug_info"

# The debug link names the debug file and carries its CRC-32, by which a debugger knows that
# the file it found belongs to this DLL.
read -r link_size link_offset < <("$objdump" -h bin/Tamrivel.dll |
  awk '$2 == ".gnu_debuglink" { print $3, $6 }') || true
if [ -z "${link_size:-}" ]; then
  fail "bin/Tamrivel.dll has no .gnu_debuglink"
elif ! python3 - bin/Tamrivel.dll "$link_size" "$link_offset" bin/Tamrivel.dll.debug <<'EOF'; then
import struct, sys, zlib
dll, size, offset, debug = sys.argv[1], int(sys.argv[2], 16), int(sys.argv[3], 16), sys.argv[4]
with open(dll, 'rb') as f:
    f.seek(offset)
    link = f.read(size)
name = link[:link.index(b'\0')]
(crc,) = struct.unpack('<I', link[-4:])
actual = zlib.crc32(open(debug, 'rb').read())
print(f'check_package: debug link to {name.decode()}, CRC {crc:08x}; the file has {actual:08x}')
sys.exit(0 if name == b'Tamrivel.dll.debug' and crc == actual else 1)
EOF
  fail "the debug link does not name bin/Tamrivel.dll.debug as it is"
fi

dll_header=$("$objdump" -p bin/Tamrivel.dll)
for flag in "${hardening[@]}"; do
  grep -qw "$flag" <<<"$dll_header" || fail "bin/Tamrivel.dll lost $flag"
done

# lib/Tamrivel.def against the DLL's export table: the same names at the same ordinals.
exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next } on && /^$/ { on = 0 }
                on { gsub(/\[|\]/, " "); print $2 " @" ($1 + 1) }' <<<"$dll_header" | LC_ALL=C sort)
defined=$(awk '/^  [A-Za-z]/ { print $1 " " $2 }' lib/Tamrivel.def | LC_ALL=C sort)
[ "$(wc -l <<<"$exported")" -eq 33 ] || fail "bin/Tamrivel.dll does not export 33 functions"
[ "$exported" = "$defined" ] || fail "lib/Tamrivel.def is not the DLL's export table"

# ---- the hosts, from the package alone ----

build_lines=$(awk -v heading="$heading" '$0 == heading { found = 1; next }
                found && /^```sh$/ { on = 1; next } on && /^```$/ { exit } on { print }' \
  examples/README.md)
if [ -z "$build_lines" ]; then
  fail "examples/README.md has no build lines under \"$heading\""
elif ! (cd examples && bash -euo pipefail -c "$build_lines") >build.log 2>&1; then
  cat build.log >&2
  fail "the example hosts do not build by the lines of examples/README.md"
elif grep -q 'warning' build.log; then
  cat build.log >&2
  fail "the example hosts build with warnings"
fi

# Each host imports every export by name from Tamrivel.dll; the Visual C++ ABI host, which has
# no runtime of its own, imports no way of finding a function at run time either.
exported_names=$(cut -d' ' -f1 <<<"$exported")
for host in "${hosts[@]}"; do
  exe=examples/$host.exe
  [ -f "$exe" ] || continue
  imports=$("$objdump" -p "$exe")
  imported=$(awk '/DLL Name: / { on = ($3 == "Tamrivel.dll"); next }
                  on && /^\t[0-9a-f]+\t/ { print $3 }' <<<"$imports" | LC_ALL=C sort)
  [ "$imported" = "$exported_names" ] || fail "$host does not import the 33 exports of Tamrivel.dll"
done
if [ -f examples/msvc_host.exe ] &&
  "$objdump" -p examples/msvc_host.exe | grep -qE '\s(GetProcAddress|LoadLibrary[A-Za-z]*)$'; then
  fail "msvc_host finds functions at run time"
fi

# Each host runs in a folder of its own (the plug-in writes its settings file into the current
# one) beside a copy of bin/Tamrivel.dll, and passes the scenario; its first line is the version
# GetVersionNo answered through the import. The Wine environment and its exit trap stay in the
# subshell.
(
  failures=0
  # shellcheck source=scripts/wine-env.sh
  . "$root/scripts/wine-env.sh"
  wine_env_start "$work"
  for host in "${hosts[@]}"; do
    [ -f "examples/$host.exe" ] || continue
    mkdir "run-$host"
    cp "examples/$host.exe" bin/Tamrivel.dll "run-$host/"
    if ! (cd "run-$host" && timeout 300 wine "./$host.exe") >"$host.log" 2>&1; then
      cat "$host.log" >&2
      fail "$host does not pass its scenario under Wine"
    fi
    first_line=$(grep -m1 "^$host: " "$host.log" | tr -d '\r')
    [ "$first_line" = "$host: Tamrivel.dll $version, bound by import" ] ||
      fail "$host printed \"$first_line\", not the version $version bound by import"
    grep -q "^$host: every check passed" "$host.log" || fail "$host did not pass every check"
    echo "check_package: $(tail -n1 "$host.log" | tr -d '\r')"
  done
  wine_env_stop
  exit $failures
) || failures=$((failures + $?))

if [ "$failures" -ne 0 ]; then
  echo "check_package: $name: $failures checks failed; the unpacked package is in $unpacked" >&2
  exit 1
fi
cd "$work"
rm -rf "$unpacked"
echo "check_package: $name: the package is complete, and both hosts built from it pass"
