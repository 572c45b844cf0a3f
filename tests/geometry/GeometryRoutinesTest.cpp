// The small display routines: turning points and cursors, distances, handle marks and label
// placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "geometry/DispRoutines.h"
#include "geometry/DispTrans.h"
#include "geometry/Distance.h"
#include "geometry/HandleMark.h"
#include "geometry/RasterLine.h"

namespace {

// Image and display share one size, and the centre is (Size - 1) / 2, so an odd Size puts it on a
// whole pixel (101 gives 50) and an even one between two pixels (512 gives 255.5). Zoom keeps its
// default, so tests that need another value set it afterwards.
TDispTrans SquareTrans(int32_t Size, double Angle) {
  TDispTrans Trans;
  Trans.ImgWidth = Trans.ImgHeight = Trans.DispWidth = Trans.DispHeight = Size;
  Trans.CenterX = Trans.CenterY = (Size - 1) / 2.0;
  Trans.Angle = Angle;
  return Trans;
}

struct TRotateCase {
  double Angle;
  TPoint In;
  TPoint Out;
};

// The parameterised cases run under the suite name Angles/RotateDispTest, so the plain TEST below
// can share the name RotateDispTest without a fixture clash.
class RotateDispTest : public testing::TestWithParam<TRotateCase> {};

TEST_P(RotateDispTest, TurnsAboutTheDisplayCentreClockwise) {
  // The display centre of a 101-pixel display is (50, 50).
  const TPoint Out = RotateDisp(GetParam().In.X, GetParam().In.Y, SquareTrans(101, GetParam().Angle));
  EXPECT_EQ(Out, GetParam().Out);
}

// Rows grow downwards, so a quarter turn clockwise takes the offset (10, 0) to (0, 10), which is
// (50, 60). At 45 degrees both offsets are 10 * 0.7071 = 7.07, rounded to 7, which gives (57, 57).
INSTANTIATE_TEST_SUITE_P(
    Angles, RotateDispTest,
    testing::Values(TRotateCase{0, {60, 50}, {60, 50}}, TRotateCase{90, {60, 50}, {50, 60}},
                    TRotateCase{180, {60, 45}, {40, 55}}, TRotateCase{-90, {60, 50}, {50, 40}},
                    TRotateCase{45, {60, 50}, {57, 57}}));

// Size 201 puts the centre on pixel 100, so the unturned mapping brings in no half-pixel offset of
// its own.
TEST(RotateDispTest, AgreesWithTheTurnOfTheDisplayMapping) {
  // Mapping through an unturned transform and then turning gives the turned mapping.
  std::mt19937 Random(7);
  std::uniform_int_distribution<int32_t> Coord(0, 200);
  for (const double Angle : {0.0, 30.0, 90.0, -135.0, 180.0}) {
    TDispTrans Turned = SquareTrans(201, Angle);
    TDispTrans Unturned = SquareTrans(201, 0);
    for (int Run = 0; Run < 200; ++Run) {
      const int32_t X = Coord(Random);
      const int32_t Y = Coord(Random);
      const TPoint Straight = ImgToDisp(X, Y, Unturned);
      const TPointF Exact = ImgToDispF(X, Y, Turned);
      const TPoint Out = RotateDisp(Straight.X, Straight.Y, Turned);
      // RotateDisp returns whole pixels, so it may differ from the unrounded mapping by half a
      // pixel on each axis; the 1e-9 only absorbs floating-point noise.
      EXPECT_LE(std::fabs(Out.X - Exact.X), 0.5 + 1e-9);
      EXPECT_LE(std::fabs(Out.Y - Exact.Y), 0.5 + 1e-9);
    }
  }
}

struct TCursorCase {
  int32_t Kind;
  int32_t Angle;
  int32_t Expected;
};

class RotateCursorKindTest : public testing::TestWithParam<TCursorCase> {};

TEST_P(RotateCursorKindTest, MatchesTheTurnedRoi) {
  EXPECT_EQ(RotateCursorKind(GetParam().Kind, GetParam().Angle), GetParam().Expected);
}

// Kinds 2, 4, 3 and 5 form a ring, and each 45 degrees moves one step along it, backwards for
// negative angles. The angle goes to the nearest step, so 22 stays at 2, 23 gives 4, 67 still
// gives 4 and 68 gives 3. For 225 degrees, five steps from 5 wrap round to 2. The other kinds
// listed come back unchanged at any angle tried.
INSTANTIATE_TEST_SUITE_P(
    Table, RotateCursorKindTest,
    testing::Values(TCursorCase{2, 0, 2}, TCursorCase{2, 20, 2}, TCursorCase{2, 180, 2},
                    TCursorCase{2, 22, 2}, TCursorCase{2, 23, 4}, TCursorCase{2, 45, 4},
                    TCursorCase{2, -45, 5}, TCursorCase{2, 135, 5}, TCursorCase{2, 90, 3},
                    TCursorCase{2, 67, 4}, TCursorCase{2, 68, 3}, TCursorCase{2, 112, 3},
                    TCursorCase{3, 45, 5}, TCursorCase{3, -45, 4}, TCursorCase{3, 90, 2},
                    TCursorCase{4, 45, 3}, TCursorCase{4, -45, 2}, TCursorCase{4, 90, 5},
                    TCursorCase{5, 45, 2}, TCursorCase{5, -45, 3}, TCursorCase{5, -90, 4},
                    TCursorCase{5, 225, 2}, TCursorCase{4, 200, 4},
                    TCursorCase{1, 45, 1}, TCursorCase{1, 90, 1}, TCursorCase{6, 45, 6},
                    TCursorCase{6, 90, 6}, TCursorCase{10000, 90, 10000},
                    TCursorCase{0, 90, 0}));

struct TSegmentCase {
  TPoint P;
  TPoint A;
  TPoint B;
  int32_t Distance;
};

class SegmentDistTest : public testing::TestWithParam<TSegmentCase> {};

TEST_P(SegmentDistTest, DistanceToTheNearestPointOfTheSegment) {
  EXPECT_EQ(SegmentDist(GetParam().P, GetParam().A, GetParam().B), GetParam().Distance);
}

// A point beyond an end is measured to that end: (-3, 4) is 5 from (0, 0). The result is cut to a
// whole number, not rounded, which is why 2.9 gives 2. A segment of no length acts as a single
// point.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentDistTest,
    testing::Values(TSegmentCase{{0, 5}, {0, 0}, {10, 0}, 5},
                    TSegmentCase{{-3, 4}, {0, 0}, {10, 0}, 5},
                    TSegmentCase{{13, 4}, {0, 0}, {10, 0}, 5},
                    TSegmentCase{{5, 3}, {0, 0}, {10, 0}, 3},
                    // A true distance of 2.9 (from the line 10 y = 3 x, hypotenuse 10.44).
                    TSegmentCase{{3, 4}, {0, 0}, {10, 3}, 2},
                    TSegmentCase{{4, 4}, {4, 4}, {4, 4}, 0},
                    TSegmentCase{{7, 8}, {4, 4}, {4, 4}, 5},
                    TSegmentCase{{10, 0}, {0, 0}, {10, 0}, 0},
                    TSegmentCase{{5, -7}, {10, 0}, {0, 0}, 7}));

struct TLineCase {
  int32_t X1, Y1, X2, Y2, PX, PY;
  double Distance;
};

class LineDistTest : public testing::TestWithParam<TLineCase> {};

TEST_P(LineDistTest, PerpendicularDistanceOrMiss) {
  const TLineCase &C = GetParam();
  EXPECT_DOUBLE_EQ(LineDist(C.X1, C.Y1, C.X2, C.Y2, C.PX, C.PY), C.Distance);
}

// Unlike SegmentDist, a point whose foot on the line falls outside the segment is a miss, even if
// it lies on the line itself, as (11, 0) does. A foot exactly on an end still counts: (0, 3) gives
// 3. A segment of no length is a miss even for its own point.
INSTANTIATE_TEST_SUITE_P(
    Table, LineDistTest,
    testing::Values(TLineCase{0, 0, 10, 0, 5, 2, 2.0}, TLineCase{0, 0, 10, 0, 11, 0, 999999},
                    TLineCase{0, 0, 10, 0, -1, 0, 999999}, TLineCase{4, 4, 4, 4, 4, 4, 999999},
                    TLineCase{0, 0, 10, 0, 0, 3, 3.0}, TLineCase{0, 0, 10, 0, 10, -3, 3.0},
                    TLineCase{0, 0, 3, 4, 4, -3, 5.0}, TLineCase{10, 0, 0, 0, 5, -2, 2.0}));

// The table above spells the miss value as a literal, so this ties the constant to it.
TEST(LineDistTest, MissValueIsWhatCallersCompareWith) { EXPECT_EQ(kLineDistMiss, 999999); }

struct THitCase {
  int32_t Style;
  int32_t PX, PY;
  bool Hit;
};

class HitMarkTest : public testing::TestWithParam<THitCase> {};

TEST_P(HitMarkTest, PointOnTheMarkAt100) {
  EXPECT_EQ(HitMark(GetParam().Style, GetParam().PX, GetParam().PY, 100, 100), GetParam().Hit);
}

// Style 1 hits when both offsets are at most 3. Style 2 needs the sum of their squares to be at
// most 9: (2, 2) gives 8 and hits, (3, 1) gives 10 and does not. An offset of 65536 squares to
// 2^32, which would wrap to 0 in 32 bits and look like a hit.
INSTANTIATE_TEST_SUITE_P(
    Table, HitMarkTest,
    testing::Values(THitCase{1, 103, 97, true}, THitCase{1, 104, 100, false},
                    THitCase{1, 97, 103, true}, THitCase{1, 100, 96, false},
                    THitCase{2, 103, 100, true}, THitCase{2, 102, 102, true},
                    THitCase{2, 103, 101, false}, THitCase{2, 100, 97, true},
                    THitCase{0, 100, 100, false}, THitCase{3, 100, 100, false},
                    THitCase{2, 100 + 65536, 100, false}, THitCase{1, -2000000000, 100, false}));

using TPixelSet = std::set<std::pair<int32_t, int32_t>>;

// The pixels a mark's lines cover, each counted once per line that draws it.
TPixelSet LinePixels(const TMarkShape &Shape, int32_t &Draws) {
  TPixelSet Pixels;
  Draws = 0;
  for (int32_t I = 0; I < Shape.LineCount; ++I) {
    const TRasterLine Line(Shape.Lines[static_cast<size_t>(I)].From,
                           Shape.Lines[static_cast<size_t>(I)].To);
    // BottomRow is included in the rows, while X1 is the first column past the run.
    for (int32_t Y = Line.TopRow(); Y <= Line.BottomRow(); ++Y) {
      const TRowRun Run = Line.Row(Y);
      for (int32_t X = Run.X0; X < Run.X1; ++X) {
        Pixels.insert({X, Y});
        // The set hides repeats, so a count above Pixels.size() shows that lines overlap.
        ++Draws;
      }
    }
  }
  return Pixels;
}

// Two lines of seven pixels make 14 draws but only 13 distinct pixels.
TEST(MarkShapeTest, CrossCoversSevenPixelsEachWay) {
  int32_t Draws = 0;
  const TPixelSet Pixels = LinePixels(MarkShape(kMarkCross, 20, 30), Draws);
  TPixelSet Expected;
  for (int32_t D = -3; D <= 3; ++D) {
    Expected.insert({20 + D, 30});
    Expected.insert({20, 30 + D});
  }
  EXPECT_EQ(Pixels, Expected);
  EXPECT_EQ(Draws, 14);  // the centre is drawn by both lines
  EXPECT_FALSE(MarkShape(kMarkCross, 20, 30).HasEllipse);
}

TEST(MarkShapeTest, SquareDrawsEachBorderPixelOnce) {
  int32_t Draws = 0;
  const TPixelSet Pixels = LinePixels(MarkShape(kMarkSquare, 20, 30), Draws);
  TPixelSet Expected;
  for (int32_t Y = 27; Y <= 33; ++Y) {
    for (int32_t X = 17; X <= 23; ++X) {
      if (X == 17 || X == 23 || Y == 27 || Y == 33) Expected.insert({X, Y});
    }
  }
  EXPECT_EQ(Pixels, Expected);
  // Four sides of seven pixels would give 28; leaving out the four shared corners once each gives
  // 24.
  EXPECT_EQ(Draws, 24);  // an inverting pen must not cancel the corners
}

TEST(MarkShapeTest, CircleIsTheEllipseOfTheSevenPixelBox) {
  const TMarkShape Shape = MarkShape(kMarkCircle, 20, 30);
  EXPECT_EQ(Shape.LineCount, 0);
  ASSERT_TRUE(Shape.HasEllipse);
  EXPECT_EQ(Shape.BoxTopLeft, (TPoint{17, 27}));
  // The far corner is exclusive: 17 + 7 = 24, so the box covers columns 17 to 23 and rows 27 to
  // 33.
  EXPECT_EQ(Shape.BoxBottomRight, (TPoint{24, 34}));
  EXPECT_EQ(Shape.ArcStart[0], (TPoint{17, 27}));
  EXPECT_EQ(Shape.ArcStart[1], (TPoint{24, 34}));
}

TEST(MarkShapeTest, OtherStylesAreEmpty) {
  for (const int32_t Style : {-1, 3, 100}) {
    const TMarkShape Shape = MarkShape(Style, 20, 30);
    EXPECT_EQ(Shape.LineCount, 0);
    EXPECT_FALSE(Shape.HasEllipse);
  }
}

TEST(PlaceLabelTest, NearTheLeftEdgeTheBoxMovesOntoTheImage) {
  // Text 8 x 12: the box side is 12, half 6. The wanted centre (5 - 2 - 6, 100 - 2 - 6) lies
  // left of the image and moves to column 6; the text's corner is 4 and 6 up and left of it.
  const TPoint Corner = PlaceLabel(8, 12, 5, 100, SquareTrans(512, 0));
  EXPECT_EQ(Corner, (TPoint{6 - 4, 92 - 6}));
}

// The wanted centre is (200 - 2 - 6, 300 - 2 - 6) = (192, 292), well inside the image, so no edge
// moves it and the corner is (188, 286).
TEST(PlaceLabelTest, InsideTheImageTheBoxSitsUpAndLeft) {
  const TPoint Corner = PlaceLabel(8, 12, 200, 300, SquareTrans(512, 0));
  EXPECT_EQ(Corner, (TPoint{200 - 8 - 4, 300 - 8 - 6}));
}

// A box of side 12 cannot fit in six columns. The near edge asks for a centre of at least 253 + 6
// = 259 and the far edge for at most 258 - 6 = 252. The far limit has to be applied last, giving
// 252 and a corner at 248.
TEST(PlaceLabelTest, FarEdgeWinsOnANarrowImage) {
  TDispTrans Trans = SquareTrans(512, 0);
  Trans.ImgWidth = 6;  // shown from column 253 to 258 when centred
  Trans.CenterX = 2.5;
  const TPoint Corner = PlaceLabel(8, 12, 300, 300, Trans);
  const TPoint Right = ImgToDisp(5, 0, Trans);
  EXPECT_EQ(Corner.X, Right.X - 6 - 4);
}

TEST(PlaceLabelTest, ZoomedImageEdgesBoundTheBox) {
  TDispTrans Trans = SquareTrans(512, 0);
  Trans.Zoom = 0.5;  // the image covers columns 128 to 383
  const TPoint Corner = PlaceLabel(10, 10, 100, 100, Trans);
  const TPoint TopLeft = ImgToDisp(0, 0, Trans);
  // Half the box is 5, so the centre is held 5 inside the image's corner, and taking off half the
  // text brings the label's corner back onto it.
  EXPECT_EQ(Corner, (TPoint{TopLeft.X + 5 - 5, TopLeft.Y + 5 - 5}));
}

// On a turned display the label must still stay on the image wherever its point is.
TEST(PlaceLabelTest, TurnedDisplayKeepsTheLabelOnTheImage) {
  std::mt19937 Random(99);
  // The range runs past the 512-pixel display on every side, so many labels have to be pulled back
  // in.
  std::uniform_int_distribution<int32_t> Coord(-300, 800);
  for (const double Angle : {30.0, 90.0, -120.0, 180.0}) {
    TDispTrans Trans = SquareTrans(512, Angle);
    Trans.Zoom = 0.75;
    for (int Run = 0; Run < 300; ++Run) {
      const TPoint Corner = PlaceLabel(10, 14, Coord(Random), Coord(Random), Trans);
      // Half of the 10 x 14 text is added to get from corner to centre, which is then mapped back
      // to image pixels, where the edges stay upright whatever the turn.
      const TPointF Centre = DispToImgF(Corner.X + 5, Corner.Y + 7, Trans);
      // Half the box (7 display pixels) is a little over 9 image pixels at this zoom; the
      // roundings on the way move the centre by at most a few pixels.
      EXPECT_GE(Centre.X, 9.3 - 3);
      EXPECT_LE(Centre.X, 511 - 9.3 + 3);
      EXPECT_GE(Centre.Y, 9.3 - 3);
      EXPECT_LE(Centre.Y, 511 - 9.3 + 3);
    }
  }
}

// Coordinates far off any display are limited rather than overflowed (UBSan watches the native
// build), and the results stay ordered.
TEST(LimitTest, ExtremeCoordinatesAreLimited) {
  const TMarkShape Cross = MarkShape(kMarkCross, INT32_MAX, INT32_MIN);
  // The arms must keep their length after limiting. Limiting each end by itself would bring both
  // to the same value here, and the strict comparison would fail.
  EXPECT_LT(Cross.Lines[0].From.X, Cross.Lines[0].To.X);
  EXPECT_LT(Cross.Lines[1].From.Y, Cross.Lines[1].To.Y);
  TDispTrans Trans = SquareTrans(512, 30);
  Trans.Zoom = 1e9;
  const TPoint Corner = PlaceLabel(INT32_MAX, 12, INT32_MIN, INT32_MAX, Trans);
  EXPECT_LE(Corner.X, kDispCoordLimit);
  // The corner lies up and left of the box's centre, so it may pass the negative limit; the bound
  // leaves a quarter of the limit for that.
  EXPECT_GE(Corner.Y, -kDispCoordLimit - kDispCoordLimit / 4);
}

}  // namespace
