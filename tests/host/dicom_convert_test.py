#!/usr/bin/env python3
"""The DICOM converter host/tools/dicom_to_hu16.py against pydicom's own reading of the slices.

    dicom_convert_test.py CONVERTED.hu16

CONVERTED.hu16 is the sample slice as the converter wrote it (the ctest fixture makes it with
--sample); its header and every pixel are compared with CT_small.dcm read here with pydicom.
The folder conversion is run on a temporary folder of two slices and a file that is not DICOM.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import numpy
import pydicom

HERE = os.path.dirname(os.path.abspath(__file__))
CONVERTER = os.path.join(HERE, "..", "..", "host", "tools", "dicom_to_hu16.py")
TEST_FILES = os.path.join(os.path.dirname(pydicom.__file__), "data", "test_files")
CONVERTED = None


def read_hu16(path):
    with open(path, "rb") as source:
        data = source.read()
    end = data.index(b"\ndata\n") + len(b"\ndata\n")
    header = {}
    lines = data[:end].decode("latin-1").split("\n")
    assert lines[0] == "TAMRIVEL-HU16 1", lines[0]
    for line in lines[1:]:
        if line and line != "data":
            key, _, value = line.partition(" ")
            header[key] = value
    width, height = int(header["width"]), int(header["height"])
    pixels = numpy.frombuffer(data[end:], dtype="<i2")
    assert pixels.size == width * height, (pixels.size, width, height)
    return header, pixels.reshape(height, width)


class SampleSlice(unittest.TestCase):
    def test_header_and_every_pixel_in_hounsfield_units(self):
        ds = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
        header, pixels = read_hu16(CONVERTED)
        self.assertEqual(header["width"], str(ds.Columns))
        self.assertEqual(header["height"], str(ds.Rows))
        self.assertEqual([float(v) for v in header["spacing"].split()],
                         [float(ds.PixelSpacing[0]), float(ds.PixelSpacing[1])])
        self.assertEqual(header["name"], "CT_small.dcm")
        # CT_small names no window: the converter's soft-tissue default.
        self.assertEqual(header["window"], "40 400")
        expected = ds.pixel_array.astype(numpy.int64) * int(ds.RescaleSlope) + int(
            ds.RescaleIntercept)
        self.assertTrue(numpy.array_equal(pixels.astype(numpy.int64), expected))
        # Air outside the body and bone are where Hounsfield units put them.
        self.assertLess(int(pixels.min()), -800)
        self.assertGreater(int(pixels.max()), 1000)


class Folders(unittest.TestCase):
    def test_a_folder_gives_one_file_per_slice_and_skips_the_rest(self):
        with tempfile.TemporaryDirectory() as work:
            slices = os.path.join(work, "series")
            os.makedirs(os.path.join(slices, "deeper"))
            shutil.copy(os.path.join(TEST_FILES, "CT_small.dcm"), os.path.join(slices, "a.dcm"))
            shutil.copy(os.path.join(TEST_FILES, "MR_small.dcm"),
                        os.path.join(slices, "deeper", "b.dcm"))
            with open(os.path.join(slices, "notes.txt"), "w") as notes:
                notes.write("not a slice\n")
            out = os.path.join(work, "out")
            result = subprocess.run([sys.executable, CONVERTER, "-o", out, slices],
                                    capture_output=True, text=True, check=False)
            self.assertEqual(result.returncode, 0, result.stderr)
            written = result.stdout.split()
            self.assertEqual(sorted(os.path.basename(p) for p in written), ["a.hu16", "b.hu16"])
            self.assertIn("notes.txt", result.stderr)
            header, pixels = read_hu16(os.path.join(out, "b.hu16"))
            mr = pydicom.dcmread(os.path.join(TEST_FILES, "MR_small.dcm"))
            self.assertEqual(pixels.shape, (mr.Rows, mr.Columns))
            self.assertEqual(header["name"], "b.dcm")

    def test_nothing_readable_is_an_error(self):
        with tempfile.TemporaryDirectory() as work:
            result = subprocess.run([sys.executable, CONVERTER, "-o", work,
                                     os.path.join(work, "missing.dcm")],
                                    capture_output=True, text=True, check=False)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    CONVERTED = sys.argv.pop(1)
    unittest.main()
