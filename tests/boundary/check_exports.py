#!/usr/bin/env python3
"""Checks the export and import tables of Tamrivel.dll as `objdump -p` prints them."""
import re
import subprocess
import sys

EXPECTED = {
    "GetRoiDataCurCoord": 1, "GetRoiDataOrgCoord": 2, "GetRoiDataArrayNum": 3,
    "CallBack10": 4, "CallBack09": 5, "CallBack08": 6, "CallBack07": 7, "CallBack06": 8,
    "CallBack05": 9, "CallBack04": 10, "CallBack03": 11, "CallBack02": 12, "CallBack01": 13,
    "CreateAnaObj": 14, "EditOpenAna": 15, "GetNowImage": 16, "ResumeReq": 17,
    "SuspendReq": 18, "KeyUp": 19, "KeyPress": 20, "KeyDown": 21, "ImageDblClick": 22,
    "ImageClick": 23, "ImageWheel": 24, "ImageMouseOff": 25, "ImageMouseMove": 26,
    "ImageMouseOn": 27, "ChangeLevWin": 28, "ChangeImage": 29, "StartAnalysis": 30,
    "CloseAnalysis": 31, "OpenAnalysis": 32, "GetVersionNo": 33,
}
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"}


def main():
    objdump, dll = sys.argv[1], sys.argv[2]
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
