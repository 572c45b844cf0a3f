// Point-to-segment distances for hit testing in display pixels.
#pragma once

#include <cstdint>

#include "geometry/Point.h"

// Distance from P to the segment from A to B, its ends included, truncated towards zero.
int32_t SegmentDist(TPoint P, TPoint A, TPoint B);

// The result of LineDist when the foot of the perpendicular misses the segment.
constexpr double kLineDistMiss = 999999;

// Distance from (PX, PY) to the segment from (X1, Y1) to (X2, Y2) when the foot of the
// perpendicular lies on the segment (an end counts), otherwise kLineDistMiss; a segment of zero
// length always misses.
double LineDist(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t PX, int32_t PY);
