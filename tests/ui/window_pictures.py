#!/usr/bin/env python3
"""Turns the window pictures the Wine suite saved (32-bit BMP files) into PNG files beside them,
and fails when a picture is missing or shows no controls (a single colour, or close to it)."""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 32 or width <= 0 or height == 0:
        raise ValueError(f"{path}: expected a 32-bit picture, got {bits} bits {width}x{height}")
    rows = []
    for y in range(abs(height)):
        source = abs(height) - 1 - y if height > 0 else y  # positive heights start at the bottom
        start = offset + source * width * 4
        row = data[start:start + width * 4]
        rows.append(b"".join(bytes((row[x + 2], row[x + 1], row[x])) for x in range(0, len(row), 4)))
    return width, abs(height), rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    pixels = zlib.compress(b"".join(b"\x00" + row for row in rows), 9)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) +
                  chunk(b"IEND", b""))


def main():
    failures = 0
    for path in sys.argv[1:]:
        try:
            width, height, rows = read_bmp(path)
        except (OSError, ValueError) as error:
            print("FAIL:", error)
            failures += 1
            continue
        colours = {row[x:x + 3] for row in rows for x in range(0, len(row), 3)}
        if len(colours) < 8:
            print(f"FAIL: {path}: only {len(colours)} colours, the window was not drawn")
            failures += 1
            continue
        png = path[:-4] + ".png"
        write_png(png, width, height, rows)
        print(f"{png}: {width}x{height}, {len(colours)} colours")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
