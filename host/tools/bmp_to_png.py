#!/usr/bin/env python3
"""Converts the host's BMP pictures into PNG files with Pillow (Debian's python3-pil).

    bmp_to_png.py FILE.bmp...     writes FILE.png beside each and prints its path

Exit code 0 when every file was converted, 1 when one could not be read or written (it is
named on stderr and the others are still converted).
"""

import sys

try:
    from PIL import Image
except ImportError:
    sys.stderr.write("bmp_to_png: Pillow is needed (Debian: python3-pil; scripts/setup.sh "
                     "installs it)\n")
    sys.exit(1)


def convert(path):
    target = (path[:-4] if path.lower().endswith(".bmp") else path) + ".png"
    with Image.open(path) as picture:
        if picture.format != "BMP":
            raise ValueError("not a BMP file")
        picture.convert("RGB").save(target, "PNG")
    return target


def main(paths):
    status = 0
    for path in paths:
        try:
            print(convert(path))
        except (OSError, ValueError) as error:
            sys.stderr.write("bmp_to_png: %s: %s\n" % (path, error))
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
