#!/usr/bin/env python3
"""Checks the export and import tables of Tamrivel.dll as `objdump -p` prints them against the
export list of Tamrivel.h, that the file is the DLL of the build's bitness (PE32 for x86, PE32+
for x64), and that none of the library's own classes carries C++ type information (what the
statically linked C++ runtime brings for its own exceptions is not the library's)."""
import re
import subprocess
import sys

# advapi32 gives the stack protector its random canary.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll"}

# Per bitness: the file format objdump names and the optional header's magic.
FORMATS = {"32": ("pei-i386", "010b", "PE32"), "64": ("pei-x86-64", "020b", "PE32+")}

# Type information of a class of the runtime (std::, __gnu_cxx::, __cxxabiv1::) as opposed to
# one of the library's: mangled names of those start St, N9__gnu_cxx or N10__cxxabiv1.
RUNTIME_TYPE = re.compile(r"_ZT[IS](St|N9__gnu_cxx|N10__cxxabiv1|Dn|[a-z]$|P|K)")


def expected_exports(header):
    """Name to ordinal, from the export list of Tamrivel.h."""
    with open(header, encoding="utf-8") as source:
        text = source.read()
    return {name: int(ordinal)
            for ordinal, name in re.findall(r"^  X\((\d+), (\w+), \d+,", text, re.M)}


def main():
    objdump, dll, header = sys.argv[1], sys.argv[2], sys.argv[3]
    bits = sys.argv[4] if len(sys.argv) > 4 else "32"
    EXPECTED = expected_exports(header)
    if len(EXPECTED) != 33:
        print(f"FAIL: {header} lists {len(EXPECTED)} exports, not 33")
        return 1
    text = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    failures = []

    if not re.search(r"^Name\s+\S+\s+Tamrivel\.dll$", text, re.M):
        failures.append("the export directory does not name the library Tamrivel.dll")
    base = re.search(r"^Ordinal Base\s+(\d+)", text, re.M)
    base = int(base.group(1)) if base else 0

    table = text.split("[Ordinal/Name Pointer] Table", 1)
    names = {}
    if len(table) == 2:
        for line in table[1].splitlines():
            match = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)$", line)
            if match:
                names[match.group(2)] = int(match.group(1)) + base
            elif names and line.strip() == "":
                break
    if names != EXPECTED:
        for name in sorted(set(EXPECTED) | set(names)):
            if names.get(name) != EXPECTED.get(name):
                failures.append(f"export {name}: ordinal {names.get(name)}, "
                                f"expected {EXPECTED.get(name)}")

    file_format, magic, kind = FORMATS[bits]
    if not re.search(r"file format " + re.escape(file_format) + r"$", text, re.M) or \
            not re.search(r"^Magic\s+" + magic + r"\s", text, re.M):
        failures.append(f"the file is not a {kind} DLL ({file_format}, magic {magic})")

    symbols = subprocess.run([objdump, "-t", dll], check=True, capture_output=True,
                             text=True).stdout
    own_types = sorted({name for name in re.findall(r"\b(_ZT[IS]\w+)", symbols)
                        if not RUNTIME_TYPE.match(name)})
    for name in own_types:
        failures.append(f"C++ type information of the library's own: {name}")

    # Hardening: randomised placement and no execution of data on both, the full 64-bit
    # randomisation on x64, and the stack protector's check compiled in.
    wanted = ["DYNAMIC_BASE", "NX_COMPAT"] + (["HIGH_ENTROPY_VA"] if bits == "64" else [])
    characteristics = text.split("DllCharacteristics", 1)[-1].split("SizeOfStackReserve", 1)[0]
    for flag in wanted:
        if flag not in characteristics.split():
            failures.append(f"the DLL is not marked {flag}")
    if not re.search(r"__stack_chk_fail\b", symbols):
        failures.append("the DLL has no stack protector (__stack_chk_fail)")

    imports = {m.lower() for m in re.findall(r"DLL Name:\s*(\S+)", text)}
    for dll_name in sorted(imports - SYSTEM_DLLS):
        failures.append(f"imports from {dll_name}, which is not a system DLL")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(EXPECTED) - sum(1 for n in EXPECTED if names.get(n) != EXPECTED[n])} exports "
          f"checked, imports: {', '.join(sorted(imports))}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
