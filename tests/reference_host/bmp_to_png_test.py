#!/usr/bin/env python3
"""host/tools/bmp_to_png.py on BMP files written byte by byte as the host writes them: 24-bit,
bottom-up and top-down, with the row padding an odd width needs; and a file that is no BMP."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "host", "tools", "bmp_to_png.py")


def write_bmp(path, pixels, top_down):
    """pixels: rows of (r, g, b) from the top."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    rows = pixels if top_down else list(reversed(pixels))
    body = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row).ljust(stride, b"\0")
                    for row in rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, 24, 0,
                       len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + body)


class BmpToPng(unittest.TestCase):
    def test_every_pixel_comes_through_either_row_order(self):
        pixels = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)], [(10, 20, 30), (255, 255, 0), (1, 2, 3)]]
        with tempfile.TemporaryDirectory() as work:
            for top_down in (False, True):
                path = os.path.join(work, "shot%d.bmp" % top_down)
                write_bmp(path, pixels, top_down)
                result = subprocess.run([sys.executable, TOOL, path], capture_output=True,
                                        text=True, check=False)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.strip(), path[:-4] + ".png")
                with Image.open(path[:-4] + ".png") as png:
                    self.assertEqual(png.format, "PNG")
                    self.assertEqual(png.size, (3, 2))
                    self.assertEqual([[png.getpixel((x, y)) for x in range(3)] for y in range(2)],
                                     pixels)

    def test_a_file_that_is_no_bmp_is_named_and_the_rest_converted(self):
        with tempfile.TemporaryDirectory() as work:
            bad = os.path.join(work, "bad.bmp")
            with open(bad, "w") as out:
                out.write("not a picture\n")
            good = os.path.join(work, "good.bmp")
            write_bmp(good, [[(0, 0, 0)]], False)
            result = subprocess.run([sys.executable, TOOL, bad, good], capture_output=True,
                                    text=True, check=False)
            self.assertEqual(result.returncode, 1)
            self.assertIn("bad.bmp", result.stderr)
            self.assertTrue(os.path.isfile(os.path.join(work, "good.png")))


if __name__ == "__main__":
    unittest.main()
