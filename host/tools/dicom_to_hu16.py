#!/usr/bin/env python3
"""Converts DICOM images into the reference host's image files.

    dicom_to_hu16.py [-o DIR] PATH...
    dicom_to_hu16.py --sample [-o DIR]

Each PATH is a DICOM file or a folder (searched with its subfolders). Every grey-level image
that pydicom reads becomes DIR/NAME.hu16 (see host/core/RawImageFile.h), one file per frame of a
multi-frame image (NAME-f001.hu16, ...): the stored values turned into the modality's own unit
(Hounsfield units for CT, the dose unit for RT dose, otherwise the plain stored value) with the
rescale slope and intercept, the pixel spacing (row, column in millimetres) kept for the ROI
areas, and the image's display window when it has one. An enhanced multi-frame image keeps
these per frame in its functional groups: a frame's own group wins over the shared one, and
that over the plain attribute. A data set written without the DICOM file header (no "DICM")
is read too.

The host's pixels are signed 16-bit (-32768 to 32767). Values outside that range, or that are
not whole numbers (a dose in Gy), are stored in steps of a power of ten: the file's "scale"
line says what one stored step is worth in the unit, and a note on stderr says which of the
two it was. Nothing is clipped.

The written files are printed one per line, in order: a folder's images by series, then by
position along the slice normal (instance number where there is no position); the frames of
one file keep the file's order. Every file that is skipped gets a note on stderr that says
why in plain words: not a DICOM file, empty, damaged, DICOM without an image (an RT plan, a
structure set, a DICOMDIR), a colour image, too large, or compressed pixels without a decoder
for them.

--sample converts CT_small.dcm, the CT slice that Debian's python3-pydicom ships.

Exit code 0 when at least one image was converted, 1 when none, 2 on a bad command line.
"""

import argparse
import contextlib
import math
import os
import sys
import tempfile
import warnings

MAGIC = "TAMRIVEL-HU16 1"
DEFAULT_WINDOW = (40, 400)  # soft tissue, for CT slices that name none
INT16_MIN, INT16_MAX = -32768, 32767
MAX_SIDE = 4096
DICOMDIR_CLASS = "1.2.840.10008.1.3.10"
DECODER_PACKAGES = "python3-gdcm and python3-pil"

# The modality's unit of the values after the rescale; modalities not named here carry no
# physical unit, and their values are the scanner's own numbers.
MODALITY_UNITS = {"CT": "HU"}
DOSE_UNITS = {"GY": "Gy", "RELATIVE": "relative dose"}
PET_UNITS = {"BQML": "Bq/ml", "CNTS": "counts", "GML": "g/ml"}
NO_UNIT = "stored value"


def fail_import():
    sys.stderr.write(
        "dicom_to_hu16: pydicom and numpy are needed (Debian: python3-pydicom python3-numpy; "
        "scripts/setup.sh installs them)\n")
    sys.exit(1)


try:
    import numpy
    import pydicom
    from pydicom.errors import InvalidDicomError
    from pydicom.uid import ExplicitVRBigEndian, ExplicitVRLittleEndian, ImplicitVRLittleEndian
except ImportError:
    fail_import()


def note(path, text):
    sys.stderr.write("dicom_to_hu16: %s: %s\n" % (path, text))


@contextlib.contextmanager
def quiet_decoders():
    """Keeps the decoders' own chatter off the terminal: pydicom's Python warnings and what
    GDCM prints on the C level stream. What was said is handed back as text, for a note when
    the image cannot be read."""
    said = []
    saved = None
    capture = tempfile.TemporaryFile()
    try:
        sys.stderr.flush()
        saved = os.dup(2)
        os.dup2(capture.fileno(), 2)
    except OSError:  # no file descriptor 2 to borrow: keep what there is
        saved = None
    try:
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            yield said
        said.extend(str(w.message) for w in caught)
    finally:
        if saved is not None:
            os.dup2(saved, 2)
            os.close(saved)
        capture.seek(0)
        text = capture.read().decode("utf-8", "replace")
        capture.close()
        said.extend(line.strip() for line in text.splitlines() if line.strip())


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
        number = float(value)
    except (TypeError, ValueError, IndexError):
        return default
    return number if math.isfinite(number) else default


def slice_files(path):
    if os.path.isdir(path):
        found = []
        for root, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                found.append(os.path.join(root, name))
        return found
    return [path]


def looks_like_dicom(ds):
    """Whether a data set read without the file header is DICOM rather than bytes of some other
    file taken for elements: a real one names its SOP class with a UID of the standard's, or at
    least holds an image with its size."""
    try:
        if str(ds.get("SOPClassUID", "")).startswith("1.2.840.10008."):
            return True
        # Files from before the standard's SOP classes (ACR-NEMA) still say what image they hold.
        return all(keyword in ds for keyword in ("PixelData", "Rows", "Columns"))
    except Exception:  # elements made of another file's bytes may not even decode
        return False


def read_bare(path):
    """A data set written without the DICOM file header, as older scanners and archives did;
    None when the file is not DICOM at all. The transfer syntax the header would have named is
    the one the elements were found to be in, so that the pixels can be decoded."""
    try:
        ds = pydicom.dcmread(path, force=True)
    except Exception:  # not DICOM in any form
        return None
    if not looks_like_dicom(ds):
        return None
    if "TransferSyntaxUID" not in ds.file_meta:
        if not ds.is_little_endian:
            ds.file_meta.TransferSyntaxUID = ExplicitVRBigEndian
        elif ds.is_implicit_VR:
            ds.file_meta.TransferSyntaxUID = ImplicitVRLittleEndian
        else:
            ds.file_meta.TransferSyntaxUID = ExplicitVRLittleEndian
    return ds


def read_dataset(path):
    """The DICOM data set in path, or None with a note saying why there is none."""
    try:
        if os.path.getsize(path) == 0:
            note(path, "skipped: an empty file")
            return None
    except OSError as error:
        note(path, "skipped: the file cannot be opened (%s)" % (error.strerror or error))
        return None
    ds, reason = None, None
    with quiet_decoders():  # what is said here goes nowhere: the notes come after it
        try:
            ds = pydicom.dcmread(path)
        except InvalidDicomError:  # no DICOM file header: a bare data set, or not DICOM
            ds = read_bare(path)
            reason = "not a DICOM file"
        except OSError as error:
            reason = "the file cannot be opened (%s)" % (error.strerror or error)
        except Exception:  # a DICOM header followed by elements that do not decode
            reason = "a damaged DICOM file that cannot be read"
    if ds is None:
        note(path, "skipped: " + reason)
    return ds


def without_image_reason(ds):
    meta = getattr(ds, "file_meta", None)
    if "DirectoryRecordSequence" in ds or str(
            getattr(meta, "MediaStorageSOPClassUID", "")) == DICOMDIR_CLASS:
        return ("skipped: a DICOMDIR, the list of the files on a disc; the images are in the "
                "files it lists")
    what = str(getattr(ds, "Modality", "") or "").strip()
    return "skipped: DICOM without an image%s" % (" (%s)" % what if what else "")


def read_slice(path):
    """The dataset when path is a DICOM grey-level image, else None with a note saying why."""
    ds = read_dataset(path)
    if ds is None:
        return None
    if "PixelData" not in ds:
        note(path, without_image_reason(ds))
        return None
    if int(getattr(ds, "SamplesPerPixel", 1) or 1) != 1:
        note(path, "skipped: a colour image (%s); only grey-level images are shown" %
             getattr(ds, "PhotometricInterpretation", "?"))
        return None
    rows, columns = int(getattr(ds, "Rows", 0) or 0), int(getattr(ds, "Columns", 0) or 0)
    if rows < 1 or columns < 1:
        note(path, "skipped: the file does not give the image's size (rows and columns)")
        return None
    if rows > MAX_SIDE or columns > MAX_SIDE:
        note(path, "skipped: %d x %d pixels; the viewer shows at most %d pixels on each side" %
             (columns, rows, MAX_SIDE))
        return None
    return ds


def transfer_syntax(ds):
    meta = getattr(ds, "file_meta", None)
    return getattr(meta, "TransferSyntaxUID", None) if meta is not None else None


def decoder_names():
    names = []
    for handler in pydicom.config.pixel_data_handlers:
        try:
            if handler.is_available():
                names.append(getattr(handler, "HANDLER_NAME", handler.__name__))
        except Exception:  # a handler that cannot even say whether it works is not one
            pass
    return names


def decode_failure(ds, error, said):
    """Why the pixels could not be read, naming the compression and what would help."""
    syntax = transfer_syntax(ds)
    compressed = syntax is not None and getattr(syntax, "is_compressed", False)
    if not compressed:  # the pixels are plain: what is missing is in the file itself
        return "skipped: its image data is incomplete or damaged"
    name = getattr(syntax, "name", str(syntax))
    have = [n for n in decoder_names() if n.lower() not in ("numpy", "rle")]
    detail = said[0] if said else str(error).splitlines()[0] if str(error) else ""
    if not have:
        return ("skipped: its pixels are compressed (%s) and no decoder for compressed DICOM is "
                "installed; Debian's %s read most JPEG, JPEG-LS, JPEG 2000 and RLE files "
                "(scripts/setup.sh installs them)" % (name, DECODER_PACKAGES))
    return ("skipped: its pixels are compressed (%s), and the installed decoders (%s) could not "
            "decode them: %s" % (name, ", ".join(have), detail))


def frames_of(ds, path):
    """The image's frames as 2-D arrays, or None with a note when they cannot be decoded."""
    with quiet_decoders() as said:
        try:
            pixels = ds.pixel_array
            error = None
        except Exception as caught:  # a compressed transfer syntax without its decoder
            pixels = None
            error = caught
    if pixels is None:
        note(path, decode_failure(ds, error, said))
        return None
    if pixels.ndim == 2:
        return [pixels]
    if pixels.ndim == 3:
        return [pixels[index] for index in range(pixels.shape[0])]
    note(path, "skipped: its pixels are not a grey-level image or frames of one")
    return None


def present(value):
    if value is None:
        return False
    try:
        return len(value) > 0
    except TypeError:  # a single number
        return True


def frame_values(ds, frame, macro, keyword):
    """Where an attribute of one frame can be, in the order that decides: the frame's own
    functional group, the groups shared by all frames (enhanced multi-frame images keep their
    geometry and rescale there only), then the data set itself."""
    for groups, index in (("PerFrameFunctionalGroupsSequence", frame),
                          ("SharedFunctionalGroupsSequence", 0)):
        try:
            value = ds.get(groups)[index].get(macro)[0].get(keyword)
        except (TypeError, IndexError, AttributeError):  # no such group, macro or item
            continue
        if present(value):
            yield value
    value = ds.get(keyword)
    if present(value):
        yield value


def frame_value(ds, frame, macro, keyword):
    return next(frame_values(ds, frame, macro, keyword), None)


def unit_of(ds):
    modality = str(getattr(ds, "Modality", "") or "").strip().upper()
    if modality in MODALITY_UNITS:
        return MODALITY_UNITS[modality]
    if modality == "RTDOSE":
        units = str(getattr(ds, "DoseUnits", "") or "").strip().upper()
        return DOSE_UNITS.get(units, units or NO_UNIT)
    if modality == "PT":
        units = str(getattr(ds, "Units", "") or "").strip().upper()
        return PET_UNITS.get(units, units or NO_UNIT)
    return NO_UNIT


def real_values(ds, frame, pixels):
    """The frame's values in the modality's unit, as float64."""
    transform = "PixelValueTransformationSequence"
    slope = first_number(frame_value(ds, frame, transform, "RescaleSlope"), 1.0)
    intercept = first_number(frame_value(ds, frame, transform, "RescaleIntercept"), 0.0)
    values = pixels.astype(numpy.float64) * slope + intercept
    if str(getattr(ds, "Modality", "")).strip().upper() == "RTDOSE":
        values = values * first_number(getattr(ds, "DoseGridScaling", None), 1.0)
    return values


def is_whole(values):
    return bool(numpy.all(numpy.abs(values - numpy.rint(values)) < 1e-6))


def fits(values, step):
    """Whether every value, in steps of step, is a signed 16-bit number. The range is not
    symmetric: -32768 fits, +32768 does not."""
    return (numpy.rint(float(values.min()) / step) >= INT16_MIN and
            numpy.rint(float(values.max()) / step) <= INT16_MAX)


def storage_step(values):
    """What one stored step is worth: 1 when every value is a whole number that fits the
    signed 16 bits, otherwise the finest power of ten at which every value still fits."""
    if values.size == 0 or (is_whole(values) and fits(values, 1.0)):
        return 1.0
    largest = float(numpy.max(numpy.abs(values)))
    if largest == 0 or not math.isfinite(largest):  # nothing a step could make fit
        return 1.0
    # One below the step log10 gives, then up: the range's edges decide, not the rounding.
    exponent = math.floor(math.log10(largest / INT16_MAX))
    while not fits(values, 10.0 ** exponent):
        exponent += 1
    return 10.0 ** exponent


def format_step(step):
    return "%.9g" % step


def stored_values(values, step):
    stored = numpy.rint(values / step)
    # The step is chosen so that nothing is out of range; this only guards the rounding.
    return numpy.clip(stored, INT16_MIN, INT16_MAX).astype("<i2")


def spacing(ds, frame, path):
    candidates = list(frame_values(ds, frame, "PixelMeasuresSequence", "PixelSpacing"))
    if present(ds.get("ImagerPixelSpacing")):
        candidates.append(ds.get("ImagerPixelSpacing"))
    for value in candidates:
        if len(value) >= 2:
            row, column = first_number(value[0], 0), first_number(value[1], 0)
            if row > 0 and column > 0:
                return row, column
    note(path, "the file gives no pixel spacing; areas are worked out with 1 mm pixels")
    return 1.0, 1.0


def window(ds, frame, stored, step, unit):
    """Level and width in stored steps: the image's own window, the soft-tissue window for CT,
    or the range of the values."""
    level = first_number(frame_value(ds, frame, "FrameVOILUTSequence", "WindowCenter"), None)
    width = first_number(frame_value(ds, frame, "FrameVOILUTSequence", "WindowWidth"), None)
    if level is not None and width is not None and width >= step:
        return int(round(level / step)), max(int(round(width / step)), 1)
    if unit == "HU" and step == 1:
        return DEFAULT_WINDOW
    low, high = int(stored.min()), int(stored.max())
    return (low + high) // 2, max(high - low, 1)


def header(ds, frame, path, stored, step, unit, name):
    rows, columns = stored.shape
    row_spacing, column_spacing = spacing(ds, frame, path)
    level, width = window(ds, frame, stored, step, unit)
    lines = [
        MAGIC,
        "width %d" % columns,
        "height %d" % rows,
        "spacing %.9g %.9g" % (row_spacing, column_spacing),
        "window %d %d" % (level, width),
        "unit %s" % unit,
        "scale %s" % format_step(step),
        "name %s" % name,
        "source %s" % os.path.abspath(path),
        "modality %s" % getattr(ds, "Modality", "?"),
    ]
    lines.extend(identity_lines(ds, frame))
    lines.append("data")
    return ("\n".join(lines) + "\n").encode("latin-1", "replace")


def one_line(value):
    """A text attribute as one header line's value: its line breaks would end the line."""
    return " ".join(str(value).split())


def identity_lines(ds, frame):
    """What finds the slice again in a study and puts it into its series: the UIDs, the series'
    number and description, the instance number, the frame of a multi-frame file (its number
    and the file's count) and where the frame lies along its normal in millimetres. No patient
    attribute is written: the viewer's exports must not identify the patient."""
    lines = []
    for key, keyword in (("study", "StudyInstanceUID"), ("series", "SeriesInstanceUID"),
                         ("sop", "SOPInstanceUID"), ("seriesdesc", "SeriesDescription")):
        value = one_line(getattr(ds, keyword, "") or "")
        if value:
            lines.append("%s %s" % (key, value))
    for key, keyword in (("seriesno", "SeriesNumber"), ("instance", "InstanceNumber")):
        number = first_number(getattr(ds, keyword, None), None)
        if number is not None and number == int(number):
            lines.append("%s %d" % (key, int(number)))
    count = int(first_number(getattr(ds, "NumberOfFrames", None), 1) or 1)
    if count > 1:
        lines.append("frame %d %d" % (frame + 1, count))
    location = slice_position(ds, frame)
    if location is not None:
        lines.append("location %.9g" % location)
    return lines


def slice_position(ds, frame=0):
    """Where the slice (a frame of a multi-frame image) lies along its normal, or None when it
    does not say."""
    position = frame_value(ds, frame, "PlanePositionSequence", "ImagePositionPatient")
    orientation = frame_value(ds, frame, "PlaneOrientationSequence", "ImageOrientationPatient")
    try:
        point = [float(v) for v in position]
        cosines = [float(v) for v in orientation]
    except (TypeError, ValueError):
        return None
    if len(point) != 3 or len(cosines) != 6:
        return None
    row, column = cosines[:3], cosines[3:]
    normal = (row[1] * column[2] - row[2] * column[1],
              row[2] * column[0] - row[0] * column[2],
              row[0] * column[1] - row[1] * column[0])
    return sum(p * n for p, n in zip(point, normal))


def sort_key(item):
    path, ds = item
    series = str(getattr(ds, "SeriesInstanceUID", ""))
    position = slice_position(ds)
    instance = first_number(getattr(ds, "InstanceNumber", None), 0.0)
    # Slices with a position come in order along the normal; the others by instance number.
    return (series, 0 if position is not None else 1, position or 0.0, instance, path)


def unique_path(out_dir, stem, taken):
    stem = stem or "slice"
    candidate = os.path.join(out_dir, stem + ".hu16")
    number = 2
    while candidate in taken:
        candidate = os.path.join(out_dir, "%s-%d.hu16" % (stem, number))
        number += 1
    taken.add(candidate)
    return candidate


def describe_step(path, values, step, unit):
    if fits(values, 1.0):
        why = "are not whole numbers"
    else:
        why = "do not fit the viewer's 16-bit pixels (%d to %d)" % (INT16_MIN, INT16_MAX)
    note(path, "values %.6g to %.6g %s %s, so they are stored in steps of %s %s: a number in "
               "the viewer's labels times %s is in %s" %
         (float(values.min()), float(values.max()), unit, why, format_step(step), unit,
          format_step(step), unit))


def convert(paths, out_dir):
    slices = []
    for path in paths:
        if not os.path.exists(path):
            note(path, "no such file or folder")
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
        frames = frames_of(ds, path)
        if frames is None:
            continue
        unit = unit_of(ds)
        name = os.path.basename(path)
        stem = os.path.splitext(name)[0]
        values = [real_values(ds, number, frame) for number, frame in enumerate(frames)]
        # One step for every frame of a file, so that their numbers compare.
        step = max(storage_step(frame) for frame in values)
        if step != 1:
            describe_step(path, numpy.stack(values), step, unit)
        for number, frame in enumerate(values):
            stored = stored_values(frame, step)
            frame_name = name if len(frames) == 1 else "%s frame %d" % (name, number + 1)
            frame_stem = stem if len(frames) == 1 else "%s-f%03d" % (stem, number + 1)
            target = unique_path(out_dir, frame_stem, taken)
            with open(target, "wb") as out:
                out.write(header(ds, number, path, stored, step, unit, frame_name))
                out.write(stored.tobytes())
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
