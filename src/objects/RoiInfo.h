// The ROI base. The class itself is declared with the host contract (its operations are shared
// with the host); this adds the library's own helpers that both ROI kinds use.
#pragma once

#include <cstdint>

#include "tamrivel/AnaObjects.h"

// Marks a coordinate or value that is not set: an ellipse without geometry, no rubber point.
constexpr int32_t kNotSet = -9999;

// The object as a ROI of this library (class identity, not name), or null.
const TRoiInfo *AsRoi(const TObject *Object);
TRoiInfo *AsRoi(TObject *Object);

// The first step of every ROI's drawing: serves the pending recalculation request (2 computes
// the statistics, 1 and 2 rebuild the label text) and clears it.
void ServeRecalcRequest(TRoiInfo &Roi);

// The drag snapshot. Beginning a drag replaces any old snapshot by a fresh copy of the ROI, of
// its own class; a drag step computes the new shape from that copy, so that a whole drag is one
// movement and no rounding accumulates; ending the drag frees it.
void BeginEditSnapshot(TRoiInfo &Roi);
void EndEditSnapshot(TRoiInfo &Roi);

struct TImageSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// Size of the ROI's image as stored (OrgGeom); 0 x 0 while it has no image.
TImageSize RoiImageSize(const TAnaBase &Roi);

// Limits Value into Low .. High the way every geometry limit here works: a value below Low
// becomes Low, otherwise a value above High becomes High. With High < Low the result is High.
inline int32_t LimitTo(int32_t Value, int32_t Low, int32_t High) {
  if (Value < Low) return Low;
  if (Value > High) return High;
  return Value;
}
