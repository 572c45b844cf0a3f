#!/usr/bin/env python3
"""The DICOM converter host/tools/dicom_to_hu16.py against pydicom's own reading of the slices.

    dicom_convert_test.py CONVERTED.hu16

CONVERTED.hu16 is the sample slice as the converter wrote it (the ctest fixture makes it with
--sample); its header and every pixel are compared with CT_small.dcm read here with pydicom.
The folder conversion is run on a temporary folder of two slices and a file that is not DICOM;
pydicom's other test files give an RT dose of 32-bit values, compressed slices, a multi-frame
file, an RT plan without an image and slices to order by position.
"""

import atexit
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


def convert(*paths):
    """Runs the converter into a new temporary folder: (exit code, written paths, stderr, dir)."""
    work = tempfile.mkdtemp()
    atexit.register(shutil.rmtree, work, True)
    result = subprocess.run([sys.executable, CONVERTER, "-o", work] + list(paths),
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.split(), result.stderr, work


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


class ValuesAndUnits(unittest.TestCase):
    def test_a_dose_of_32_bit_values_is_rescaled_and_says_so_not_clipped(self):
        code, written, errors, _ = convert(os.path.join(TEST_FILES, "rtdose_1frame.dcm"))
        self.assertEqual(code, 0, errors)
        ds = pydicom.dcmread(os.path.join(TEST_FILES, "rtdose_1frame.dcm"))
        dose = ds.pixel_array.astype(numpy.float64) * float(ds.DoseGridScaling)
        header, pixels = read_hu16(written[0])
        scale = float(header["scale"])
        self.assertEqual(header["unit"], "relative dose")
        self.assertLess(scale, 1)
        # Every value comes back to within half a step, and the values still differ: no clip.
        self.assertLessEqual(numpy.abs(pixels * scale - dose).max(), scale / 2 + 1e-12)
        self.assertGreater(len(numpy.unique(pixels)), 10)
        self.assertLess(int(pixels.max()), 32767)
        self.assertIn("stored in steps of %s relative dose" % header["scale"], errors)

    def test_the_modality_decides_the_unit(self):
        code, written, errors, _ = convert(os.path.join(TEST_FILES, "CT_small.dcm"),
                                           os.path.join(TEST_FILES, "MR_small.dcm"),
                                           os.path.join(TEST_FILES, "liver_1frame.dcm"))
        self.assertEqual(code, 0, errors)
        units = {os.path.basename(p): read_hu16(p)[0]["unit"] for p in written}
        self.assertEqual(units, {"CT_small.hu16": "HU", "MR_small.hu16": "stored value",
                                 "liver_1frame.hu16": "stored value"})
        self.assertEqual({read_hu16(p)[0]["scale"] for p in written}, {"1"})


class Files(unittest.TestCase):
    def test_compressed_slices_decode_to_the_same_pixels_as_the_plain_one(self):
        code, written, errors, _ = convert(
            os.path.join(TEST_FILES, "MR_small_jp2klossless.dcm"),
            os.path.join(TEST_FILES, "MR_small_jpeg_ls_lossless.dcm"),
            os.path.join(TEST_FILES, "MR_small_RLE.dcm"))
        self.assertEqual(code, 0, errors)
        self.assertEqual(len(written), 3, errors)
        plain = pydicom.dcmread(os.path.join(TEST_FILES, "MR_small.dcm")).pixel_array
        for path in written:
            self.assertTrue(numpy.array_equal(read_hu16(path)[1], plain), path)
        # Whatever the decoders say goes nowhere near the terminal when they succeed.
        self.assertEqual(errors, "")

    def test_without_a_decoder_the_note_names_the_compression_and_the_packages(self):
        script = ("import runpy, sys, pydicom.config as c\n"
                  "c.pixel_data_handlers = [h for h in c.pixel_data_handlers\n"
                  "                         if h.__name__.endswith('numpy_handler')]\n"
                  "sys.argv = sys.argv[1:]\n"
                  "runpy.run_path(sys.argv[0], run_name='__main__')\n")
        with tempfile.TemporaryDirectory() as work:
            result = subprocess.run(
                [sys.executable, "-c", script, CONVERTER, "-o", work,
                 os.path.join(TEST_FILES, "JPEG2000.dcm")],
                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("JPEG2000.dcm: skipped: its pixels are compressed (JPEG 2000", result.stderr)
        self.assertIn("python3-gdcm and python3-pil", result.stderr)
        self.assertNotIn("Traceback", result.stderr)

    def test_dicom_without_an_image_and_colour_images_are_skipped_with_a_note(self):
        code, written, errors, _ = convert(os.path.join(TEST_FILES, "rtplan.dcm"),
                                           os.path.join(TEST_FILES, "SC_rgb_jpeg.dcm"),
                                           os.path.join(TEST_FILES, "CT_small.dcm"))
        self.assertEqual(code, 0, errors)
        self.assertEqual([os.path.basename(p) for p in written], ["CT_small.hu16"])
        self.assertIn("rtplan.dcm: skipped: DICOM without an image (RTPLAN)", errors)
        self.assertIn("SC_rgb_jpeg.dcm: skipped: a colour image", errors)
        # One note a file; none of pydicom's or GDCM's own warnings.
        self.assertEqual(len(errors.strip().splitlines()), 2, errors)

    def test_every_frame_of_a_multi_frame_file(self):
        code, written, errors, _ = convert(os.path.join(TEST_FILES, "rtdose.dcm"))
        self.assertEqual(code, 0, errors)
        ds = pydicom.dcmread(os.path.join(TEST_FILES, "rtdose.dcm"))
        frames = int(ds.NumberOfFrames)
        self.assertEqual([os.path.basename(p) for p in written],
                         ["rtdose-f%03d.hu16" % n for n in range(1, frames + 1)])
        dose = ds.pixel_array.astype(numpy.float64) * float(ds.DoseGridScaling)
        header, last = read_hu16(written[-1])
        self.assertEqual(header["name"], "rtdose.dcm frame %d" % frames)
        self.assertLessEqual(numpy.abs(last * float(header["scale"]) - dose[-1]).max(),
                             float(header["scale"]))

    def test_a_series_comes_in_order_of_position_along_the_normal(self):
        with tempfile.TemporaryDirectory() as work:
            series = os.path.join(work, "series")
            os.makedirs(series)
            source = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
            base = [float(v) for v in source.ImagePositionPatient]
            # Instance numbers and file names run against the positions on purpose.
            for name, instance, z in (("a.dcm", 1, 30.0), ("b.dcm", 2, -10.0), ("c.dcm", 3, 5.0)):
                ds = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
                ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
                ds.ImagePositionPatient = [base[0], base[1], z]
                ds.InstanceNumber = instance
                ds.save_as(os.path.join(series, name))
            code, written, errors, _ = convert(series)
        self.assertEqual(code, 0, errors)
        self.assertEqual([os.path.basename(p) for p in written], ["b.hu16", "c.hu16", "a.hu16"])


if __name__ == "__main__":
    CONVERTED = sys.argv.pop(1)
    unittest.main()
