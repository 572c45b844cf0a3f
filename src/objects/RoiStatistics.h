// The four results of a ROI (pixel count, area, mean, standard deviation) from the image pixels
// its polygon covers.
#pragma once

#include <cstdint>

#include "geometry/Point.h"
#include "geometry/PolygonRaster.h"
#include "tamrivel/AnaObjects.h"

// Sets PixelCount, Mean, population StdDev and Area (PixelSize squared times the count) from the
// sums. No pixels (a copy pasted wholly outside a smaller image) give all four 0.
void CalcPixelStats(TRoiInfo &Roi, const TPixelSums &Sums, long double PixelSize);

// Collects the pixels of the polygon Points[0 .. PointCount - 1] on the ROI's image and sets the
// four results. A ROI without an image keeps its results; an image record without pixels, or
// whose width or height is not positive, gives the results of no pixels.
void CalcRoiStatistics(TRoiInfo &Roi, const TPoint *Points, int32_t PointCount);
