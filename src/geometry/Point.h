// Geometry value types: points in image or display pixels.
#pragma once

#include <cstdint>

// An integer point. Outlines and vertices are stored as arrays of these: two 32-bit signed
// integers, x then y, no gap.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;

  friend bool operator==(TPoint A, TPoint B) { return A.X == B.X && A.Y == B.Y; }
  friend bool operator!=(TPoint A, TPoint B) { return !(A == B); }
};
static_assert(sizeof(TPoint) == 8, "a point is two 32-bit integers");

struct TPointF {
  double X = 0;
  double Y = 0;
};

// Display coordinates are limited to this range wherever a routine adds small offsets to them,
// so that no input can overflow; no display comes near it.
constexpr int32_t kDispCoordLimit = 1 << 30;

inline int32_t LimitDispCoord(int32_t V) {
  return V < -kDispCoordLimit ? -kDispCoordLimit : (V > kDispCoordLimit ? kDispCoordLimit : V);
}
