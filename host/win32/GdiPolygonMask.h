// The pixels of a polygon as GDI itself draws it: Polygon on an 8-bit bitmap cleared to black,
// with a white one-pixel pen, a white solid brush and the winding fill, and the pixel at the
// polygon's last point, which is the rule the plug-in counts a ROI's pixels by. The host finds
// a ROI's minimum and maximum with it, from nothing but the exported outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tamrivel/HostRecords.h"

namespace hostwin32 {

// Width x Height bytes into Mask, top row first, 1 inside. False when GDI refused a step.
bool GdiPolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                    std::vector<uint8_t> &Mask);

}  // namespace hostwin32
