// The label text of a ROI: its letter and reference point, then its four results.
//
// A label is rebuilt on every step of a drag, so nothing here allocates: numbers are written
// into the caller's fixed buffer and each line is built in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "geometry/Point.h"
#include "tamrivel/AnaObjects.h"

enum class TSignStyle {
  MinusOnly,    // "-" before negative values only, as the format "0.00"
  PlusOrMinus,  // "+" before zero and positive values, as the format "+0.0;-0.0"
};

// Writes Value with Decimals decimals into Out and answers the length of the whole text. Only
// the first Capacity characters are written (no terminating zero), so a text longer than the
// buffer comes out cut. The value is first taken to its 18 significant decimal digits and then
// rounded at the last decimal shown, halves away from zero, so a value that prints as a half
// (0.05, 12.25) always rounds up in magnitude. A value that rounds to zero takes the sign of
// zero. Values that are not finite are shown as 0.
size_t FormatDecimal(long double Value, int32_t Decimals, TSignStyle Sign, char *Out,
                     size_t Capacity);

// A point of an image in centred coordinates: the image centre (half the width and half the
// height, rounded towards zero) is (0, 0), x grows to the right and y upwards. In 64 bits: a
// host may report positions anywhere in 32 bits.
struct TCentredPoint {
  int64_t X = 0;
  int64_t Y = 0;
};
TCentredPoint CentredOf(TPoint P, int32_t ImageWidth, int32_t ImageHeight);

// A centred coordinate: its sign and at least three digits, "+044", "-120", "+000". Writes and
// answers as FormatDecimal does.
size_t FormatCentredCoord(int64_t Value, char *Out, size_t Capacity);

// Sets the line to Text cut to its first 32 characters.
void SetLabelLine(TLabelLine &Line, std::string_view Text);

// Rebuilds the six label lines from the ROI's results, with Reference (image pixels) shown in
// centred coordinates of its image after the letter.
void MakeRoiLabelText(TRoiInfo &Roi, TPoint Reference);
