// The pixels GDI's Polygon covers, stated directly: the winding fill by GDI's region scan
// conversion, the pen's lines walked step by step as GDI walks them (its octant numbering, its
// error term), and the pixel at the last point, which LineTo leaves out. This is the rule the
// plug-in counts a ROI's pixels by; the headless host finds a ROI's minimum and maximum with
// it, and the library's own rasteriser is checked against it. Slow and plain on purpose: every
// pixel of the polygon's bounding box is tested against every edge that crosses its row.
#pragma once

#include <cstdint>
#include <vector>

#include "tamrivel/HostRecords.h"

namespace hostcore {

// Width x Height bytes, top row first, 1 for a covered pixel; empty for an empty image.
std::vector<uint8_t> PolygonPixels(const std::vector<TRoiCoord> &Points, int32_t Width,
                                   int32_t Height);

}  // namespace hostcore
