// The host's image file: one DICOM image frame as the DICOM converter
// (host/tools/dicom_to_hu16.py) writes it. A short text header, then the pixels:
//
//   TAMRIVEL-HU16 1
//   width 128
//   height 128
//   spacing 0.661468 0.661468      row spacing, column spacing, millimetres
//   window 40 400                  level and width to show it with
//   unit HU                        what the values measure (the rest of the line)
//   scale 1                        what one stored step is worth in that unit
//   name CT_small.dcm              the file name the image goes by (the rest of the line)
//   study 1.3.6.1.4...             study, series and SOP instance UIDs
//   series 1.3.6.1.4...
//   sop 1.3.6.1.4...
//   seriesdesc Abdomen 5mm         the series' description (the rest of the line)
//   modality CT                    what made the image ("?": the file does not say)
//   seriesno 3                     series and instance numbers
//   instance 17
//   frame 2 15                     frame 2 of a file of 15 frames (files of one frame leave it out)
//   location -75.7                 millimetres along the slice's normal
//   data
//   <width x height signed 16-bit little-endian values, top row first>
//
// Lines end with "\n"; "window", "unit", "scale", "name" and the identifying lines from "study"
// to "location" may be left out (HU, 1, none). The window is in stored steps, like the pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ImageIdentity.h"

namespace hostcore {

struct TRawImage {
  int Width = 0;
  int Height = 0;
  double RowSpacing = 0.5;     // millimetres between rows
  double ColumnSpacing = 0.5;  // millimetres between columns
  int32_t WindowLevel = 40;
  int32_t WindowWidth = 400;
  std::string Name;
  std::string Unit = "HU";
  // A value in Unit is the stored value times Scale: values that do not fit 16-bit whole
  // numbers are stored in coarser or finer steps rather than clipped.
  double Scale = 1;
  std::vector<int16_t> Pixels;  // Width x Height, top row first
  TImageIdentity Identity;

  // The one pixel edge length the host records carry: the geometric mean keeps the pixel's
  // area, which is what the ROI areas are made of.
  double PixelSpacing() const;
};

constexpr int kRawImageMaxSide = 4096;

// Reads the file at Path. On failure returns false with Error saying why.
bool ReadRawImage(const std::string &Path, TRawImage &Image, std::string &Error);
// The same from the file's bytes.
bool ParseRawImage(const std::string &Bytes, TRawImage &Image, std::string &Error);
// The file's bytes for Image.
std::string FormatRawImage(const TRawImage &Image);

}  // namespace hostcore
