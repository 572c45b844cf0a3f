// The ROI base. The class itself is declared with the host contract (its operations are shared
// with the host); this adds the library's own helpers that both ROI kinds use.
#pragma once

#include <cstdint>
#include <cstring>

#include "tamrivel/AnaObjects.h"

// The operations of EditShape: a drag is a begin, any number of drag steps to (XNow, YNow) from
// the press at (XPress, YPress), and an end; a set value writes XNow into the value that Code
// selects.
enum : int32_t { kEditBegin = 0, kEditDrag = 1, kEditEnd = 2, kEditSetValue = 3 };

// Marks a coordinate or value that is not set: an ellipse without geometry, no rubber point.
constexpr int32_t kNotSet = -9999;

// The class table of an object: the first word of every object that crosses the boundary, and
// the only thing this library reads to tell its own classes from those of other modules. It
// never reads a foreign class table itself, so nothing a foreign compiler put around the table
// can be misread.
inline const void *ClassTableOf(const TObject *Object) {
  const void *Table = nullptr;
  std::memcpy(&Table, static_cast<const void *>(Object), sizeof(Table));
  return Table;
}

// Makes the class of Roi known as one of this module's ROI classes. Each ROI kind does it in its
// constructor; a class derived from TRoiInfo elsewhere in this module does it in its own.
void RegisterRoiClass(const TRoiInfo &Roi);

// The object as a ROI of this library (its class table is one of this module's ROI classes),
// or null; a null Object gives null.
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

// A 64-bit result limited into the 32-bit range: sums and differences of host coordinates are
// worked out in 64 bits, so that a far mouse movement or label offset cannot overflow, and come
// back to the fields' width here.
inline int32_t ClampToInt32(int64_t Value) {
  if (Value < INT32_MIN) return INT32_MIN;
  if (Value > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(Value);
}

// Limits Value into Low .. High as LimitTo does, a value below Low first, and the result into
// the 32-bit range; in 64 bits, so that a far mouse movement added to a coordinate cannot
// overflow.
inline int32_t Limit64(int64_t Value, int64_t Low, int64_t High) {
  if (Value < Low) {
    Value = Low;
  } else if (Value > High) {
    Value = High;
  }
  return ClampToInt32(Value);
}
