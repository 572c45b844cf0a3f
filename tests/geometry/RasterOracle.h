// The oracle the rasteriser is checked against: the host's own direct statement of the pixel
// set GDI's Polygon covers, which the headless host counts a ROI's pixels with. It is written
// independently of the library's rasteriser, so the two support each other; here it only takes
// the library's points.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PolygonPixels.h"
#include "geometry/Point.h"

namespace oracle {

using TMask = std::vector<uint8_t>;  // Width x Height, row by row, 1 for a covered pixel

inline TMask PolygonMask(const std::vector<TPoint> &Points, int32_t Width, int32_t Height) {
  std::vector<TRoiCoord> Corners;
  Corners.reserve(Points.size());
  for (const TPoint &Point : Points) Corners.push_back(TRoiCoord{Point.X, Point.Y});
  return hostcore::PolygonPixels(Corners, Width, Height);
}

}  // namespace oracle
