// The outline and the handle positions of a turned ellipse, from its five geometry values.
#pragma once

#include <cstdint>

#include "geometry/Point.h"

constexpr int32_t kEllipseTableSize = 91;      // whole degrees 0 .. 90
constexpr int32_t kEllipseOutlineCapacity = 400;
constexpr int32_t kEllipseHandleCount = 10;
constexpr int32_t kHandleScale = 10000;        // image handles are kept at 1/10000 pixel

using TDegreeTable = long double[kEllipseTableSize];

// Fills sin and cos of 0, 1, ..., 90 degrees in extended precision.
void FillDegreeTables(TDegreeTable &SinTable, TDegreeTable &CosTable);

// Builds the outline of the ellipse with semi-axes RadiusX and RadiusY, centred on (CenterX,
// CenterY) and turned by Angle degrees, on a W x H image: 121 points at a 3 degree step, or
// 181 at a 2 degree step when a radius is below 5, the last equal to the first, each point
// limited to the image. The outline parameter's sines and cosines come from the tables by
// quadrant symmetry; the points round halves away from zero. Handles receives the ten handle
// positions in image pixels times 10000, not limited to the image. Answers the point count.
int32_t MakeEllipseOutline(int32_t RadiusX, int32_t RadiusY, int32_t CenterX, int32_t CenterY,
                           int32_t Angle, int32_t W, int32_t H, const TDegreeTable &SinTable,
                           const TDegreeTable &CosTable, TPoint (&Outline)[kEllipseOutlineCapacity],
                           TPoint (&Handles)[kEllipseHandleCount]);
