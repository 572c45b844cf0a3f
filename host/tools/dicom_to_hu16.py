#!/usr/bin/env python3
"""Converts DICOM CT slices into the reference host's image files.

    dicom_to_hu16.py [-o DIR] PATH...
    dicom_to_hu16.py --sample [-o DIR]

Each PATH is a DICOM file or a folder (searched with its subfolders). Every slice that pydicom
reads with a grey-level pixel array becomes DIR/NAME.hu16 (see host/core/RawImageFile.h): the
stored values turned into Hounsfield units with the slice's rescale slope and intercept, the
pixel spacing (row, column in millimetres) kept for the ROI areas, and the slice's display
window when it has one. The written files are printed one per line, in order (a folder's
slices by series and instance number); problems go to stderr.

--sample converts CT_small.dcm, the CT slice that Debian's python3-pydicom ships.

Exit code 0 when at least one slice was converted, 1 when none, 2 on a bad command line.
"""

import argparse
import os
import sys

MAGIC = "TAMRIVEL-HU16 1"
DEFAULT_WINDOW = (40, 400)  # soft tissue, for slices that name none
INT16_MIN, INT16_MAX = -32768, 32767


def fail_import():
    sys.stderr.write(
        "dicom_to_hu16: pydicom and numpy are needed (Debian: python3-pydicom python3-numpy; "
        "scripts/setup.sh installs them)\n")
    sys.exit(1)


try:
    import numpy
    import pydicom
except ImportError:
    fail_import()


def sample_path():
    """CT_small.dcm of the installed pydicom, where its test files are."""
    base = os.path.dirname(pydicom.__file__)
    path = os.path.join(base, "data", "test_files", "CT_small.dcm")
    if os.path.isfile(path):
        return path
    try:
        from pydicom.data import get_testdata_file
        found = get_testdata_file("CT_small.dcm")
        if found:
            return found
    except Exception:  # pydicom versions differ in what they offer; the path above is Debian's
        pass
    return None


def first_number(value, default):
    """A DICOM number that may be multi-valued (window centre and width often are)."""
    if value is None:
        return default
    try:
        if isinstance(value, (list, tuple, pydicom.multival.MultiValue)):
            value = value[0]
        return float(value)
    except (TypeError, ValueError, IndexError):
        return default


def slice_files(path):
    if os.path.isdir(path):
        found = []
        for root, _dirs, files in os.walk(path):
            for name in sorted(files):
                found.append(os.path.join(root, name))
        return found
    return [path]


def read_slice(path):
    """The dataset when path is a DICOM image with a grey-level pixel array, else None."""
    try:
        ds = pydicom.dcmread(path)
    except Exception as error:  # not DICOM, or unreadable
        sys.stderr.write("dicom_to_hu16: skipping %s: %s\n" % (path, error))
        return None
    if "PixelData" not in ds:
        return None
    if int(getattr(ds, "SamplesPerPixel", 1)) != 1:
        sys.stderr.write("dicom_to_hu16: skipping %s: not a grey-level image\n" % path)
        return None
    return ds


def hounsfield(ds):
    pixels = ds.pixel_array
    if pixels.ndim == 3:
        sys.stderr.write("dicom_to_hu16: %s has %d frames; the first is taken\n" %
                         (getattr(ds, "filename", "?"), pixels.shape[0]))
        pixels = pixels[0]
    slope = first_number(getattr(ds, "RescaleSlope", None), 1.0)
    intercept = first_number(getattr(ds, "RescaleIntercept", None), 0.0)
    values = numpy.rint(pixels.astype(numpy.float64) * slope + intercept)
    return numpy.clip(values, INT16_MIN, INT16_MAX).astype("<i2")


def spacing(ds):
    for keyword in ("PixelSpacing", "ImagerPixelSpacing"):
        value = getattr(ds, keyword, None)
        if value is not None and len(value) >= 2:
            row, column = float(value[0]), float(value[1])
            if row > 0 and column > 0:
                return row, column
    sys.stderr.write("dicom_to_hu16: %s has no pixel spacing; 1 mm is assumed\n" %
                     getattr(ds, "filename", "?"))
    return 1.0, 1.0


def window(ds):
    level = first_number(getattr(ds, "WindowCenter", None), None)
    width = first_number(getattr(ds, "WindowWidth", None), None)
    if level is None or width is None or width < 1:
        return DEFAULT_WINDOW
    return int(round(level)), int(round(width))


def header(ds, values, name, source):
    rows, columns = values.shape
    row_spacing, column_spacing = spacing(ds)
    level, width = window(ds)
    lines = [
        MAGIC,
        "width %d" % columns,
        "height %d" % rows,
        "spacing %.9g %.9g" % (row_spacing, column_spacing),
        "window %d %d" % (level, width),
        "name %s" % name,
        "source %s" % source,
        "modality %s" % getattr(ds, "Modality", "?"),
        "data",
    ]
    return ("\n".join(lines) + "\n").encode("latin-1", "replace")


def sort_key(item):
    path, ds = item
    series = str(getattr(ds, "SeriesInstanceUID", ""))
    instance = first_number(getattr(ds, "InstanceNumber", None), 0.0)
    return (series, instance, path)


def unique_path(out_dir, name, taken):
    stem = os.path.splitext(name)[0] or "slice"
    candidate = os.path.join(out_dir, stem + ".hu16")
    number = 2
    while candidate in taken:
        candidate = os.path.join(out_dir, "%s-%d.hu16" % (stem, number))
        number += 1
    taken.add(candidate)
    return candidate


def convert(paths, out_dir):
    slices = []
    for path in paths:
        if not os.path.exists(path):
            sys.stderr.write("dicom_to_hu16: no such file or folder: %s\n" % path)
            continue
        group = []
        for candidate in slice_files(path):
            ds = read_slice(candidate)
            if ds is not None:
                group.append((candidate, ds))
        slices.extend(sorted(group, key=sort_key))
    os.makedirs(out_dir, exist_ok=True)
    written = []
    taken = set()
    for path, ds in slices:
        rows, columns = int(ds.Rows), int(ds.Columns)
        if not (1 <= rows <= 4096 and 1 <= columns <= 4096):
            sys.stderr.write("dicom_to_hu16: skipping %s: %d x %d is too large\n" %
                             (path, columns, rows))
            continue
        try:
            values = hounsfield(ds)
        except Exception as error:  # a compressed transfer syntax without its decoder
            sys.stderr.write("dicom_to_hu16: skipping %s: %s\n" % (path, error))
            continue
        name = os.path.basename(path)
        target = unique_path(out_dir, name, taken)
        with open(target, "wb") as out:
            out.write(header(ds, values, name, os.path.abspath(path)))
            out.write(values.tobytes())
        written.append(target)
    return written


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("paths", nargs="*", help="DICOM files or folders")
    parser.add_argument("-o", "--out", default=".", help="folder for the .hu16 files")
    parser.add_argument("--sample", action="store_true",
                        help="convert python3-pydicom's CT_small.dcm")
    args = parser.parse_args(argv)
    paths = list(args.paths)
    if args.sample:
        sample = sample_path()
        if sample is None:
            sys.stderr.write("dicom_to_hu16: CT_small.dcm is not installed with pydicom\n")
            return 1
        paths.insert(0, sample)
    if not paths:
        parser.print_usage(sys.stderr)
        return 2
    written = convert(paths, args.out)
    for path in written:
        print(path)
    return 0 if written else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
