#!/usr/bin/env python3
"""Plays one scripted session through the 32-bit and the 64-bit TamrivelHost.exe, and the C
host's scenario through the 32-bit and the 64-bit c_host.exe, each program beside its own
Tamrivel.dll, and fails unless both bitnesses give the same results: the host's log (labels,
statistics, outlines, every message to the host window, record dumps), the files the session
wrote (report, CSV, coordinate export, panel bitmaps) and the C host's record of what it read.

    compare_sessions.py --wine WINE --build32 DIR --build64 DIR --script FILE --work DIR

Run it with the Wine prefix and display of scripts/wine-env.sh. A missing program of either
build is a failure: the comparison never passes by comparing one bitness with itself.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys

# The machine field of a PE header for each bitness.
MACHINES = {32: 0x014C, 64: 0x8664}
PROGRAMS = ("TamrivelHost.exe", "Tamrivel.dll", "c_host.exe")
# Differences printed before the count of the rest.
SHOWN_DIFFERENCES = 40


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def windows_path(path):
    return "Z:" + os.path.abspath(path)


def pe_machine(path):
    with open(path, "rb") as file:
        data = file.read(4096)
    if data[:2] != b"MZ":
        return None
    offset = struct.unpack_from("<I", data, 0x3C)[0]
    if data[offset:offset + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<H", data, offset + 4)[0]


def check_build(bits, build_dir):
    """The programs of one build, each checked to be of its bitness."""
    paths = {}
    for name in PROGRAMS:
        path = os.path.abspath(os.path.join(build_dir, "bin", name))
        if not os.path.isfile(path):
            fail(f"the {bits}-bit {name} is missing: {path} (build the win{bits} preset)")
        machine = pe_machine(path)
        if machine != MACHINES[bits]:
            fail(f"{path} is not a {bits}-bit Windows program (machine {machine})")
        paths[name] = path
    return paths


def fresh_dir(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def run(command, cwd, env=None):
    result = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=600)
    return result.returncode, result.stdout.decode("utf-8", "replace")


def run_host(wine, bits, paths, script, work):
    # Each run starts in a folder of its own: the plug-in keeps its settings file in the
    # current directory, and a second run must not start from the first one's settings.
    run_dir = fresh_dir(os.path.join(work, f"host{bits}"))
    out_dir = os.path.join(run_dir, "out")
    log = os.path.join(run_dir, "log.json")
    code, output = run([wine, paths["TamrivelHost.exe"], "--script", windows_path(script),
                        "--log", windows_path(log), "--screenshot-dir", windows_path(out_dir)],
                       run_dir)
    if code != 0 or not os.path.isfile(log):
        fail(f"the {bits}-bit TamrivelHost.exe exited with {code}:\n{output}")
    with open(log, encoding="utf-8") as file:
        document = json.load(file)
    if not document.get("ok"):
        fail(f"the {bits}-bit host's script stopped: {document.get('error')}")
    return document, out_dir


def run_c_host(wine, bits, paths, work):
    run_dir = fresh_dir(os.path.join(work, f"c_host{bits}"))
    record = os.path.join(run_dir, "record.txt")
    env = dict(os.environ, TAMRIVEL_HOST_RECORD=windows_path(record))
    code, output = run([wine, paths["c_host.exe"]], run_dir, env)
    if code != 0:
        fail(f"the {bits}-bit c_host.exe exited with {code}:\n{output}")
    if not os.path.isfile(record) or os.path.getsize(record) == 0:
        fail(f"the {bits}-bit c_host.exe wrote no record to {record}")
    with open(record, "rb") as file:
        return file.read()


# ---- what legitimately differs between two runs ----

# Window handles: each process gets its own, and the two processes make a different number of
# windows before the plug-in's (Wine's own). Only whether a handle is set is compared.
HANDLE_FIELDS = ("AppWnd", "HostWnd", "FormWnd")
HANDLE_CHANGES = ("startup.FormWnd",)


def handle_token(value):
    return "<window>" if value else value


def normalise_log(document, out_dir):
    for entry in document["actions"]:
        # Files are named with the run's own folder.
        if isinstance(entry.get("file"), str):
            entry["file"] = entry["file"].replace(windows_path(out_dir), "<out>")
        # A pump counts every message of every window it dispatched, painting and Wine's own
        # among them; the plug-in's messages are compared one by one under "messages".
        if entry.get("action") == "pump":
            entry.pop("delivered", None)
        if entry.get("text") == "dump startup":
            for field in HANDLE_FIELDS:
                entry["data"][field] = handle_token(entry["data"][field])
        for change in entry.get("changes", []):
            if change["field"] in HANDLE_CHANGES:
                change["before"] = handle_token(change["before"])
                change["after"] = handle_token(change["after"])
    return document


def differences(a, b, path, found):
    if type(a) is not type(b):
        found.append(f"{path}: {a!r} / {b!r}")
    elif isinstance(a, dict):
        for key in list(a) + [k for k in b if k not in a]:
            if key not in a or key not in b:
                found.append(f"{path}.{key}: only in the {'64' if key in b else '32'}-bit log")
            else:
                differences(a[key], b[key], f"{path}.{key}", found)
    elif isinstance(a, list):
        if len(a) != len(b):
            found.append(f"{path}: {len(a)} items / {len(b)} items")
        for index, (x, y) in enumerate(zip(a, b)):
            differences(x, y, f"{path}[{index}]", found)
    elif a != b:
        found.append(f"{path}: {a!r} / {b!r}")


def compare_logs(log32, log64):
    found = []
    actions32, actions64 = log32.pop("actions"), log64.pop("actions")
    differences(log32, log64, "log", found)
    if len(actions32) != len(actions64):
        found.append(f"log: {len(actions32)} actions / {len(actions64)} actions")
    for a, b in zip(actions32, actions64):
        differences(a, b, f"line {a.get('line')} ({a.get('text')})", found)
    return found


# ---- the files the session wrote ----

def read_bmp(path):
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        raise ValueError(f"{path}: {bits} bits per pixel")
    stride = (width * 3 + 3) // 4 * 4
    rows = [data[offset + y * stride:offset + y * stride + width * 3] for y in range(abs(height))]
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def compare_bitmaps(name, path32, path64, found, notes):
    # The plug-in draws in the ROI colour, which is not grey; the host paints the image in
    # greys under it. A pixel where both bitmaps are grey is the host's picture of the image
    # (host/core/ImageRenderer.cpp), not the plug-in's: those are counted and named, every
    # other pixel must be the same.
    w32, h32, rows32 = read_bmp(path32)
    w64, h64, rows64 = read_bmp(path64)
    if (w32, h32) != (w64, h64):
        found.append(f"{name}: {w32} x {h32} / {w64} x {h64}")
        return
    plugin, host = [], 0
    for y, (row32, row64) in enumerate(zip(rows32, rows64)):
        if row32 == row64:
            continue
        for x in range(w32):
            p32, p64 = row32[3 * x:3 * x + 3], row64[3 * x:3 * x + 3]
            if p32 == p64:
                continue
            grey = p32[0] == p32[1] == p32[2] and p64[0] == p64[1] == p64[2]
            if grey:
                host += 1
            else:
                plugin.append(f"{name}: pixel ({x}, {y}): {p32[::-1].hex()} / {p64[::-1].hex()}")
    found.extend(plugin)
    if host:
        notes.append(f"{name}: {host} pixels of the host's own picture of the image differ")


def compare_outputs(out32, out64, found, notes):
    names32 = sorted(os.listdir(out32)) if os.path.isdir(out32) else []
    names64 = sorted(os.listdir(out64)) if os.path.isdir(out64) else []
    if names32 != names64:
        found.append(f"written files: {names32} / {names64}")
    for name in sorted(set(names32) & set(names64)):
        path32, path64 = os.path.join(out32, name), os.path.join(out64, name)
        if name.endswith(".bmp"):
            compare_bitmaps(name, path32, path64, found, notes)
            continue
        with open(path32, "rb") as a, open(path64, "rb") as b:
            lines32, lines64 = a.read().splitlines(), b.read().splitlines()
        compare_lines(name, lines32, lines64, found)
    return names32


def compare_lines(name, lines32, lines64, found):
    if len(lines32) != len(lines64):
        found.append(f"{name}: {len(lines32)} lines / {len(lines64)} lines")
    for number, (a, b) in enumerate(zip(lines32, lines64), 1):
        if a != b:
            found.append(f"{name} line {number}: {a!r} / {b!r}")


# ---- that there was something to compare ----

def check_session_made_rois(out_dir):
    """The session is written for this one: every image ends with ROIs of both kinds among
    them. Display points that miss would leave the comparison with little to compare."""
    with open(os.path.join(out_dir, "coords.json"), encoding="utf-8") as file:
        export = json.load(file)
    images = export["images"]
    kinds = set()
    for image in images:
        if not image["rois"]:
            fail(f"the session left image {image['image']} without a ROI")
        kinds.update(roi["kind"] for roi in image["rois"])
    if len(kinds) < 2:
        fail(f"the session left ROIs of one kind only: {sorted(kinds)}")
    return len(images)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wine", default="wine")
    parser.add_argument("--build32", required=True)
    parser.add_argument("--build64", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    paths = {32: check_build(32, args.build32), 64: check_build(64, args.build64)}
    args.work = fresh_dir(os.path.abspath(args.work))
    found, notes = [], []

    logs, outs = {}, {}
    for bits in (32, 64):
        document, out_dir = run_host(args.wine, bits, paths[bits], args.script, args.work)
        logs[bits] = normalise_log(document, out_dir)
        outs[bits] = out_dir
    image_count = check_session_made_rois(outs[64])
    action_count = len(logs[64]["actions"])
    found += compare_logs(logs[32], logs[64])
    files = compare_outputs(outs[32], outs[64], found, notes)

    records = {bits: run_c_host(args.wine, bits, paths[bits], args.work) for bits in (32, 64)}
    compare_lines("c_host record", records[32].splitlines(), records[64].splitlines(), found)

    for note in notes:
        print("note: " + note)
    print(f"{action_count} script lines on {image_count} images, {len(files)} written files, "
          f"{len(records[64].splitlines())} lines of the C host's record")
    if found:
        print(f"{len(found)} differences between the 32-bit and the 64-bit results "
              "(32-bit value / 64-bit value):")
        for line in found[:SHOWN_DIFFERENCES]:
            print("  " + line)
        if len(found) > SHOWN_DIFFERENCES:
            print(f"  ... and {len(found) - SHOWN_DIFFERENCES} more")
        sys.exit(1)
    print("the 32-bit and the 64-bit results are the same")


if __name__ == "__main__":
    main()
