// The bounding box of a polygon's points, the first thing the rasteriser needs of every polygon.
// With the statistics' SSE2 summing loop in use it is found eight coordinates at a time, so
// forcing the scalar summing loop forces the plain loop here too.
#pragma once

#include <cstdint>

#include "geometry/Point.h"
#include "geometry/RunSums.h"

// The smallest and largest coordinates of some points, ends included.
struct TPointBox {
  int32_t MinX = 0;
  int32_t MinY = 0;
  int32_t MaxX = 0;
  int32_t MaxY = 0;
};

// The box of Points[0] .. Points[Count - 1]; Count is at least 1.
TPointBox PointBox(const TPoint *Points, int32_t Count);

// The box found with the given loop: the plain one where that loop is not available.
TPointBox PointBoxWith(TSumLoop Loop, const TPoint *Points, int32_t Count);
