// The box of a polygon's points with each loop this processor has. The SSE2 loop takes four
// points at a time with the last four again for the rest, and packs every coordinate into 16
// bits, so the cases run through every count of points up to three steps of eight and put each
// coordinate's extreme at every place, and they reach the ends of 16 bits and beyond, where the
// plain loop must take over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "SumLoops.h"
#include "geometry/PointBox.h"

namespace {

TPointBox ExpectedBox(const std::vector<TPoint> &Points) {
  TPointBox Box{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const TPoint &P : Points) {
    Box.MinX = std::min(Box.MinX, P.X);
    Box.MinY = std::min(Box.MinY, P.Y);
    Box.MaxX = std::max(Box.MaxX, P.X);
    Box.MaxY = std::max(Box.MaxY, P.Y);
  }
  return Box;
}

void ExpectBox(const TPointBox &Expected, const TPointBox &Box, const char *Loop) {
  EXPECT_EQ(Box.MinX, Expected.MinX) << Loop;
  EXPECT_EQ(Box.MinY, Expected.MinY) << Loop;
  EXPECT_EQ(Box.MaxX, Expected.MaxX) << Loop;
  EXPECT_EQ(Box.MaxY, Expected.MaxY) << Loop;
}

// Each count of points, with each of the four extremes alone at each place in turn: a point
// left out, or an x taken for a y, moves the box.
TEST(PointBoxTest, EveryCountAndEveryPlaceOfTheExtremes) {
  std::mt19937 Random(24);
  std::uniform_int_distribution<int32_t> Coordinate(-500, 500);
  for (const TSumLoop Loop : sumloops::Available()) {
    for (int32_t Count = 1; Count <= 24; ++Count) {
      for (int32_t Place = 0; Place < Count; ++Place) {
        std::vector<TPoint> Points(static_cast<size_t>(Count));
        for (TPoint &P : Points) P = TPoint{Coordinate(Random), Coordinate(Random)};
        const int32_t Extremes[4][2] = {{-900, 0}, {0, -901}, {902, 0}, {0, 903}};
        const int32_t Which = Place % 4;
        Points[static_cast<size_t>(Place)].X += Extremes[Which][0];
        Points[static_cast<size_t>(Place)].Y += Extremes[Which][1];
        SCOPED_TRACE(testing::Message() << "count " << Count << ", place " << Place);
        ExpectBox(ExpectedBox(Points), PointBoxWith(Loop, Points.data(), Count),
                  sumloops::Name(Loop));
      }
    }
  }
}

// Coordinates at and beyond the ends of 16 bits, which saturate in the packed lanes.
TEST(PointBoxTest, CoordinatesAtAndBeyondTheEndsOfSixteenBits) {
  const int32_t Int32Min = std::numeric_limits<int32_t>::min();
  const int32_t Int32Max = std::numeric_limits<int32_t>::max();
  const int32_t Far[] = {-32769, -32768, -32767, 32766, 32767, 32768, 70000, Int32Min, Int32Max};
  for (const TSumLoop Loop : sumloops::Available()) {
    for (const int32_t Value : Far) {
      for (int32_t Axis = 0; Axis < 2; ++Axis) {
        std::vector<TPoint> Points(9, TPoint{10, 20});
        Points[4] = TPoint{11, 21};
        if (Axis == 0) {
          Points[6].X = Value;
        } else {
          Points[6].Y = Value;
        }
        SCOPED_TRACE(testing::Message() << "coordinate " << Value << " on axis " << Axis);
        ExpectBox(ExpectedBox(Points), PointBoxWith(Loop, Points.data(), 9), sumloops::Name(Loop));
      }
    }
  }
}

}  // namespace
