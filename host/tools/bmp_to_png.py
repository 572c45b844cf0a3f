#!/usr/bin/env python3
"""Converts the host's 24-bit BMP pictures into PNG files, with Python's standard library only.

    bmp_to_png.py FILE.bmp...     writes FILE.png beside each and prints its path

Only what the host writes is read: uncompressed 24-bit BMPs, bottom-up or top-down.
"""

import struct
import sys
import zlib


def read_bmp(path):
    with open(path, "rb") as source:
        data = source.read()
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0 or planes != 1:
        raise ValueError("only uncompressed 24-bit BMPs are read")
    top_down = height < 0
    height = abs(height)
    stride = (width * 3 + 3) & ~3
    rows = []
    for row in range(height):
        source_row = row if top_down else height - 1 - row
        start = offset + source_row * stride
        bgr = data[start:start + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3] = bgr[2::3]
        rgb[1::3] = bgr[1::3]
        rgb[2::3] = bgr[0::3]
        rows.append(bytes(rgb))
    return width, height, rows


def chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as target:
        target.write(png)


def main(paths):
    status = 0
    for path in paths:
        target = (path[:-4] if path.lower().endswith(".bmp") else path) + ".png"
        try:
            width, height, rows = read_bmp(path)
            write_png(target, width, height, rows)
        except (OSError, ValueError, struct.error) as error:
            sys.stderr.write("bmp_to_png: %s: %s\n" % (path, error))
            status = 1
            continue
        print(target)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
