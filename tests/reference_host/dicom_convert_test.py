#!/usr/bin/env python3
"""The DICOM converter host/tools/dicom_to_hu16.py against pydicom's own reading of the slices.

    dicom_convert_test.py CONVERTED.hu16

CONVERTED.hu16 is the sample slice as the converter wrote it (the ctest fixture makes it with
--sample); its header and every pixel are compared with CT_small.dcm read here with pydicom.
The folder conversion is run on a temporary folder of two slices and a file that is not DICOM;
pydicom's other test files give an RT dose of 32-bit values, compressed slices, a multi-frame
file, an RT plan without an image, slices to order by position, a segmentation whose pixel
spacing is only in its functional groups and files to skip. Slices made here from CT_small give
the edges of the 16-bit range and enhanced multi-frame CT with per-frame geometry.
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
from pydicom.dataset import Dataset, FileDataset, FileMetaDataset
from pydicom.filebase import DicomBytesIO
from pydicom.filewriter import write_dataset
from pydicom.sequence import Sequence
from pydicom.uid import ExplicitVRLittleEndian, generate_uid

HERE = os.path.dirname(os.path.abspath(__file__))
CONVERTER = os.path.join(HERE, "..", "..", "host", "tools", "dicom_to_hu16.py")
TEST_FILES = os.path.join(os.path.dirname(pydicom.__file__), "data", "test_files")
CONVERTED = None
ENHANCED_CT = "1.2.840.10008.5.1.4.1.1.2.1"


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


def spacing_of(path):
    return [float(v) for v in read_hu16(path)[0]["spacing"].split()]


def ct_small_with(path, **changes):
    """CT_small.dcm saved to path with the attributes changed."""
    ds = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
    for keyword, value in changes.items():
        setattr(ds, keyword, value)
    ds.save_as(path)
    return ds


def group(**macros):
    """One functional groups item: each macro a sequence of one item with the attributes given."""
    item = Dataset()
    for macro, attributes in macros.items():
        inner = Dataset()
        for keyword, value in attributes.items():
            setattr(inner, keyword, value)
        setattr(item, macro, Sequence([inner]))
    return item


def enhanced_ct(path, frames, shared, series="1.2.826.0.1.3680043.8.498.1", **top):
    """An enhanced multi-frame CT of 4 x 4 pixels, frame n filled with the stored value 100 n:
    frames holds each frame's own functional groups, shared the ones for all of them, top
    attributes on the dataset itself."""
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = ENHANCED_CT
    meta.MediaStorageSOPInstanceUID = generate_uid()
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    ds = FileDataset(path, {}, file_meta=meta, preamble=b"\0" * 128)
    ds.is_little_endian, ds.is_implicit_VR = True, False
    ds.SOPClassUID, ds.SOPInstanceUID = ENHANCED_CT, meta.MediaStorageSOPInstanceUID
    ds.Modality, ds.SeriesInstanceUID = "CT", series
    ds.Rows = ds.Columns = 4
    ds.SamplesPerPixel, ds.PhotometricInterpretation = 1, "MONOCHROME2"
    ds.BitsAllocated, ds.BitsStored, ds.HighBit, ds.PixelRepresentation = 16, 16, 15, 1
    ds.NumberOfFrames = len(frames)
    ds.SharedFunctionalGroupsSequence = Sequence([shared])
    ds.PerFrameFunctionalGroupsSequence = Sequence(frames)
    for keyword, value in top.items():
        setattr(ds, keyword, value)
    pixels = numpy.stack([numpy.full((4, 4), 100 * (n + 1), "<i2") for n in range(len(frames))])
    ds.PixelData = pixels.tobytes()
    ds.save_as(path, write_like_original=False)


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

    def test_the_identifying_lines_and_no_patient_attribute(self):
        ds = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
        header, _ = read_hu16(CONVERTED)
        self.assertEqual(header["study"], str(ds.StudyInstanceUID))
        self.assertEqual(header["series"], str(ds.SeriesInstanceUID))
        self.assertEqual(header["sop"], str(ds.SOPInstanceUID))
        self.assertEqual(header["instance"], str(int(ds.InstanceNumber)))
        self.assertNotIn("frame", header)
        # An axial slice: its place along the normal is its z.
        self.assertAlmostEqual(float(header["location"]), float(ds.ImagePositionPatient[2]), 5)
        with open(CONVERTED, "rb") as source:
            head = source.read().split(b"\ndata\n")[0].decode("latin-1")
        for keyword in ("PatientName", "PatientID", "PatientBirthDate"):
            value = str(getattr(ds, keyword, "") or "")
            if value:
                self.assertNotIn(value, head, keyword)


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


class SixteenBits(unittest.TestCase):
    """The edges of the host's signed 16-bit pixels, moved onto CT_small's values by its
    rescale intercept: what fits is kept as it is and said nothing about, what does not is
    stored in steps of ten and says so."""

    def test_values_are_kept_whole_exactly_when_they_fit_the_signed_16_bits(self):
        stored = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm")).pixel_array
        low, high = int(stored.min()), int(stored.max())
        cases = (  # name, rescale intercept, whether the values fit
            ("top", 32767 - high, True),
            ("over-top", 32768 - high, False),
            ("bottom", -32768 - low, True),
            ("under-bottom", -32769 - low, False),
        )
        with tempfile.TemporaryDirectory() as work:
            for name, intercept, fits in cases:
                with self.subTest(name):
                    path = os.path.join(work, name + ".dcm")
                    ct_small_with(path, RescaleIntercept=intercept, RescaleSlope=1)
                    code, written, errors, _ = convert(path)
                    self.assertEqual(code, 0, errors)
                    header, pixels = read_hu16(written[0])
                    expected = stored.astype(numpy.int64) + intercept
                    if fits:
                        self.assertEqual(header["scale"], "1")
                        self.assertTrue(numpy.array_equal(pixels.astype(numpy.int64), expected))
                        self.assertEqual(errors, "")
                    else:
                        self.assertEqual(header["scale"], "10")
                        error = pixels.astype(numpy.int64) * 10 - expected
                        self.assertLessEqual(numpy.abs(error).max(), 5)
                        self.assertIn("values %d to %d HU do not fit" % (expected.min(),
                                                                          expected.max()), errors)
                        self.assertIn("-32768 to 32767", errors)

    def test_values_that_fit_but_are_not_whole_say_that_and_nothing_else(self):
        code, _, errors, _ = convert(os.path.join(TEST_FILES, "rtdose_1frame.dcm"))
        self.assertEqual(code, 0, errors)
        self.assertIn("are not whole numbers", errors)
        self.assertNotIn("do not fit", errors)


class Geometry(unittest.TestCase):
    def test_the_segmentation_takes_its_pixel_spacing_from_the_shared_functional_groups(self):
        path = os.path.join(TEST_FILES, "liver_1frame.dcm")
        ds = pydicom.dcmread(path)
        self.assertNotIn("PixelSpacing", ds)
        shared = ds.SharedFunctionalGroupsSequence[0].PixelMeasuresSequence[0].PixelSpacing
        code, written, errors, _ = convert(path)
        self.assertEqual(code, 0, errors)
        self.assertEqual(spacing_of(written[0]), [float(shared[0]), float(shared[1])])
        self.assertEqual(spacing_of(written[0]), [0.810547, 0.810547])
        self.assertNotIn("1 mm", errors)

    def test_a_frame_s_own_groups_win_over_the_shared_ones_and_those_over_the_dataset(self):
        shared = group(PixelMeasuresSequence={"PixelSpacing": [0.5, 0.5]},
                       PixelValueTransformationSequence={"RescaleSlope": 1,
                                                         "RescaleIntercept": -1024},
                       FrameVOILUTSequence={"WindowCenter": 50, "WindowWidth": 350})
        frames = [
            group(),
            group(PixelMeasuresSequence={"PixelSpacing": [0.25, 0.3]},
                  PixelValueTransformationSequence={"RescaleSlope": 2, "RescaleIntercept": -1000},
                  FrameVOILUTSequence={"WindowCenter": -600, "WindowWidth": 1500}),
            group(FrameContentSequence={"FrameAcquisitionNumber": 3}),
        ]
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "enhanced.dcm")
            # The dataset's own attributes are what the groups override.
            enhanced_ct(path, frames, shared, PixelSpacing=[9, 9], RescaleIntercept=7)
            code, written, errors, _ = convert(path)
        self.assertEqual(code, 0, errors)
        headers = [read_hu16(p) for p in written]
        self.assertEqual([spacing_of(p) for p in written], [[0.5, 0.5], [0.25, 0.3], [0.5, 0.5]])
        self.assertEqual([int(pixels[0, 0]) for _, pixels in headers], [100 - 1024, 400 - 1000,
                                                                          300 - 1024])
        self.assertEqual([header["window"] for header, _ in headers],
                         ["50 350", "-600 1500", "50 350"])

    def test_enhanced_files_come_in_order_of_their_frames_positions(self):
        def positioned(z):
            return [group(PlanePositionSequence={"ImagePositionPatient": [0, 0, z]})]

        orientation = group(PlaneOrientationSequence={"ImageOrientationPatient":
                                                      [1, 0, 0, 0, 1, 0]})
        with tempfile.TemporaryDirectory() as work:
            series = os.path.join(work, "series")
            os.makedirs(series)
            # Names and the dataset's own positions run against the frames' positions.
            for name, z in (("a.dcm", 20.0), ("b.dcm", -5.0), ("c.dcm", 10.0)):
                enhanced_ct(os.path.join(series, name), positioned(z), orientation,
                            ImagePositionPatient=[0, 0, -z], ImageOrientationPatient=[1, 0, 0,
                                                                                     0, 1, 0])
            code, written, errors, _ = convert(series)
        self.assertEqual(code, 0, errors)
        self.assertEqual([os.path.basename(p) for p in written], ["b.hu16", "c.hu16", "a.hu16"])
        # Each frame's own position gives its place, not the dataset's.
        self.assertEqual([float(read_hu16(p)[0]["location"]) for p in written], [-5, 10, 20])


class Notes(unittest.TestCase):
    """Every skipped file is named with a reason a reader of the images understands; none of
    the libraries' own wording reaches the terminal."""

    LIBRARY_WORDS = ("force", "pydicom", "dataset", "handler", "Traceback", "Error")

    def test_every_skipped_file_says_why_in_plain_words(self):
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "notes.txt"), "w") as notes:
                notes.write("not a slice\n")
            open(os.path.join(work, "empty.dcm"), "w").close()
            with open(os.path.join(TEST_FILES, "CT_small.dcm"), "rb") as source:
                damaged = bytearray(source.read())
            # After the preamble, "DICM", the first tag and its VR: that element's length, made
            # 3 bytes for a 4-byte number.
            damaged[138:140] = b"\x03\x00"
            with open(os.path.join(work, "damaged.dcm"), "wb") as out:
                out.write(damaged)
            cases = (  # file, what its note says
                (os.path.join(work, "notes.txt"), "notes.txt: skipped: not a DICOM file"),
                (os.path.join(work, "empty.dcm"), "empty.dcm: skipped: an empty file"),
                (os.path.join(work, "damaged.dcm"),
                 "damaged.dcm: skipped: a damaged DICOM file that cannot be read"),
                (os.path.join(TEST_FILES, "rtstruct.dcm"),
                 "rtstruct.dcm: skipped: DICOM without an image (RTSTRUCT)"),
                (os.path.join(TEST_FILES, "MR_truncated.dcm"),
                 "MR_truncated.dcm: skipped: its image data is incomplete or damaged"),
                (os.path.join(TEST_FILES, "dicomdirtests", "DICOMDIR"),
                 "DICOMDIR: skipped: a DICOMDIR"),
                (os.path.join(TEST_FILES, "meta_missing_tsyntax.dcm"),
                 "meta_missing_tsyntax.dcm: skipped: the file does not give the image's size"),
            )
            for path, expected in cases:
                with self.subTest(os.path.basename(path)):
                    code, written, errors, _ = convert(path)
                    self.assertEqual((code, written), (1, []), errors)
                    self.assertIn(expected, errors)
                    self.assertEqual(len(errors.strip().splitlines()), 1, errors)
                    reason = errors.partition(path + ": ")[2]
                    for word in self.LIBRARY_WORDS:
                        self.assertNotIn(word, reason)

    def test_a_dicom_slice_without_its_file_header_is_read(self):
        ds = pydicom.dcmread(os.path.join(TEST_FILES, "CT_small.dcm"))
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "bare.dcm")
            # The data set alone, as older scanners and archives wrote it: no preamble, no
            # "DICM", no file meta information.
            with open(path, "wb") as out:
                bare = DicomBytesIO()
                bare.is_little_endian, bare.is_implicit_VR = True, False
                write_dataset(bare, ds)
                out.write(bare.getvalue())
            code, written, errors, _ = convert(path)
        self.assertEqual(code, 0, errors)
        _, pixels = read_hu16(written[0])
        expected = ds.pixel_array.astype(numpy.int64) * int(ds.RescaleSlope) + int(
            ds.RescaleIntercept)
        self.assertTrue(numpy.array_equal(pixels.astype(numpy.int64), expected))
        self.assertEqual(errors, "")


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
        self.assertEqual(header["frame"], "%d %d" % (frames, frames))
        self.assertEqual(read_hu16(written[0])[0]["frame"], "1 %d" % frames)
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
