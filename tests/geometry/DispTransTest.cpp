// The display transform: building it from the two views and mapping points both ways.
#include "geometry/DispTrans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/Rounding.h"

namespace {

// A view with neutral values: scale 1000 and pixel base 0.5 on a 512-wide image make the pixel
// edge length exactly 0.5.
struct TView {
  // The edge is PixelBase * 1000 * Width / (Scale * 512), here 0.5 * 1000 * 512 / (1000 * 512) =
  // 0.5. A test that changes Width or Scale of the stored view changes the edge too.
  int16_t Scale = 1000;
  float PixelBase = 0.5f;
  float PosX = 0;
  float PosY = 0;
  int16_t Width = 512;
  int16_t Height = 512;
  int16_t Orient = 0;
  double RotAngle = 0;
};

// The view's values as a host's record holds them, widened as they are read out of it.
TViewGeom MakeView(const TView &View) {
  TViewGeom Geom;
  Geom.Scale = View.Scale;
  Geom.PixelBase = View.PixelBase;
  Geom.PosX = View.PosX;
  Geom.PosY = View.PosY;
  Geom.Width = View.Width;
  Geom.Height = View.Height;
  Geom.Orient = View.Orient;
  Geom.RotAngle = View.RotAngle;
  return Geom;
}

TDispTrans Build(const TView &Org, const TView &Cur, int32_t ImgW = 512, int32_t ImgH = 512,
                 int32_t DispW = 512, int32_t DispH = 512) {
  // Org is the view stored with the image and Cur the one on display. The transform describes Cur
  // relative to Org, so two equal neutral views give the identity.
  return DispTransOf(ImgW, ImgH, MakeView(Org), DispW, DispH, MakeView(Cur));
}

constexpr double kTolerance = 1e-9;

TEST(DispTransTest, EqualViewsMapEveryPointToItself) {
  const TDispTrans Trans = Build(TView{}, TView{});
  EXPECT_EQ(Trans.Flip, 1);
  EXPECT_EQ(Trans.Angle, 0);
  EXPECT_EQ(Trans.Zoom, 1);
  // The range runs past both edges, as points outside the image must be mapped and not clamped.
  // Whole numbers come through exactly, so plain equality will do.
  for (int32_t Y = -3; Y < 515; Y += 7) {
    for (int32_t X = -3; X < 515; X += 5) {
      EXPECT_EQ(ImgToDisp(X, Y, Trans), (TPoint{X, Y}));
      EXPECT_EQ(DispToImg(X, Y, Trans), (TPoint{X, Y}));
    }
  }
}

TEST(DispTransTest, DoubleScaleSpreadsPixelsFromTheCentre) {
  TView Cur;
  Cur.Scale = 2000;
  const TDispTrans Trans = Build(TView{}, Cur);
  EXPECT_EQ(Trans.Zoom, 2);
  // The centre of 512 pixels numbered from 0 is (512 - 1) / 2 = 255.5 and stays put; the point one
  // image pixel to its right lands two display pixels to the right.
  const TPointF Centre = ImgToDispF(255.5, 255.5, Trans);
  EXPECT_NEAR(Centre.X, 255.5, kTolerance);
  EXPECT_NEAR(Centre.Y, 255.5, kTolerance);
  const TPointF Right = ImgToDispF(256.5, 255.5, Trans);
  EXPECT_NEAR(Right.X, 257.5, kTolerance);
  EXPECT_NEAR(Right.Y, 255.5, kTolerance);
}

struct TOrientCase {
  int16_t OrgOrient;
  int16_t CurOrient;
  double Angle;
  int32_t Flip;
};

class OrientTest : public testing::TestWithParam<TOrientCase> {};

// The stored view's turn is subtracted when both views agree in mirroring and added when they
// differ. Codes 1 and 0 give 0 - 90 = -90; codes 3 and 6 give 180 + (-90) = 90 with Flip -1. Two
// mirrored views, 4 and 4, cancel to Flip 1. The codes 8 and -1 count as 0.
TEST_P(OrientTest, CodesGiveTurnAndMirror) {
  TView Org;
  Org.Orient = GetParam().OrgOrient;
  TView Cur;
  Cur.Orient = GetParam().CurOrient;
  const TDispTrans Trans = Build(Org, Cur);
  EXPECT_EQ(Trans.Angle, GetParam().Angle);
  EXPECT_EQ(Trans.Flip, GetParam().Flip);
}

INSTANTIATE_TEST_SUITE_P(
    AllCodes, OrientTest,
    testing::Values(TOrientCase{0, 0, 0, 1}, TOrientCase{0, 1, 90, 1}, TOrientCase{0, 2, 180, 1},
                    TOrientCase{0, 3, -90, 1}, TOrientCase{0, 4, 0, -1},
                    TOrientCase{0, 5, 90, -1}, TOrientCase{0, 6, 180, -1},
                    TOrientCase{0, 7, -90, -1}, TOrientCase{0, 8, 0, 1},
                    TOrientCase{0, -1, 0, 1},
                    // The stored view's turn is taken off, mirrored when the views differ.
                    TOrientCase{1, 0, -90, 1}, TOrientCase{1, 1, 0, 1},
                    TOrientCase{5, 0, 90, -1}, TOrientCase{4, 4, 0, 1},
                    TOrientCase{3, 6, 90, -1}));

TEST(DispTransTest, QuarterTurnDrawsRightOfCentreBelowIt) {
  TView Cur;
  Cur.Orient = 1;
  const TDispTrans Trans = Build(TView{}, Cur, 512, 512, 513, 513);
  // The display centre is (256, 256); the image centre (255.5, 255.5).
  const TPointF Centre = ImgToDispF(Trans.CenterX, Trans.CenterY, Trans);
  EXPECT_NEAR(Centre.X, 256, kTolerance);
  EXPECT_NEAR(Centre.Y, 256, kTolerance);
  // A positive angle turns clockwise on screen: 10 to the right becomes 10 below.
  const TPointF Right = ImgToDispF(Trans.CenterX + 10, Trans.CenterY, Trans);
  EXPECT_NEAR(Right.X, 256, kTolerance);
  EXPECT_NEAR(Right.Y, 266, kTolerance);
}

TEST(DispTransTest, MirrorReflectsAboutTheCentreColumn) {
  TView Cur;
  Cur.Orient = 4;
  const TDispTrans Trans = Build(TView{}, Cur);
  // On 512 columns the mirror is 511 - X: column 245 goes to 266 and 0 to 511. Rows are unchanged.
  EXPECT_EQ(ImgToDisp(255 - 10, 40, Trans), (TPoint{256 + 10, 40}));
  EXPECT_EQ(ImgToDisp(0, 0, Trans), (TPoint{511, 0}));
  EXPECT_EQ(DispToImg(511, 7, Trans), (TPoint{0, 7}));
}

struct TRotationCase {
  int16_t CurOrient;
  double CurRotAngle;
  double Angle;
  int32_t Flip;
};

class FreeRotationTest : public testing::TestWithParam<TRotationCase> {};

// The angle is compared as it stands, not reduced to one turn: 200 and -160 draw the same but are
// different results. Without a mirror, 30 gives -30 and 200 gives 360 - 200 = 160; with code 4, 30
// gives 30 - 360 = -330 while 200 stays 200.
TEST_P(FreeRotationTest, RotationFollowsTheMirrorOfTheCurrentView) {
  TView Cur;
  Cur.Orient = GetParam().CurOrient;
  Cur.RotAngle = GetParam().CurRotAngle;
  const TDispTrans Trans = Build(TView{}, Cur);
  EXPECT_EQ(Trans.Angle, GetParam().Angle);
  EXPECT_EQ(Trans.Flip, GetParam().Flip);
}

INSTANTIATE_TEST_SUITE_P(
    AllBranches, FreeRotationTest,
    testing::Values(TRotationCase{0, 30, -30, 1}, TRotationCase{0, 200, 160, 1},
                    TRotationCase{2, 180, -180, 1}, TRotationCase{7, 200, -200, -1},
                    TRotationCase{4, 200, 200, -1}, TRotationCase{5, 200, -160, -1},
                    TRotationCase{6, 200, 200, -1}, TRotationCase{4, 30, -330, -1},
                    TRotationCase{7, 180, -180, -1}));

struct TPanCase {
  int16_t OrgOrient;
  float PosX;
  float PosY;
  double CenterX;
  double CenterY;
};

class PanTest : public testing::TestWithParam<TPanCase> {};

TEST_P(PanTest, PanMovesTheCentreInStoredViewAxes) {
  TView Org;
  Org.Orient = GetParam().OrgOrient;
  // The stored position is not zero, so the test fails if the pan is taken from Cur alone instead
  // of from the difference.
  Org.PosX = 3;
  Org.PosY = -2;
  TView Cur;
  Cur.PosX = Org.PosX + GetParam().PosX;
  Cur.PosY = Org.PosY + GetParam().PosY;
  const TDispTrans Trans = Build(Org, Cur);
  // A pan of 0.5 is one pixel. Positive X moves the centre right to 256.5 and positive Y moves it
  // up to 254.5. A stored mirror reverses X, and a stored quarter turn makes an X pan act on the
  // row and a Y pan on the column.
  EXPECT_NEAR(Trans.CenterX, GetParam().CenterX, kTolerance);
  EXPECT_NEAR(Trans.CenterY, GetParam().CenterY, kTolerance);
}

// One pixel edge is 0.5 in the views' unit.
INSTANTIATE_TEST_SUITE_P(
    Directions, PanTest,
    testing::Values(TPanCase{0, 0.5f, 0, 256.5, 255.5}, TPanCase{0, 0, 0.5f, 255.5, 254.5},
                    TPanCase{0, -1.5f, 0, 252.5, 255.5}, TPanCase{4, 0.5f, 0, 254.5, 255.5},
                    TPanCase{1, 0.5f, 0, 255.5, 256.5}, TPanCase{1, 0, 0.5f, 256.5, 255.5}));

TEST(DispTransTest, PixelEdgeUsesTheStoredWidthAndScale) {
  TView Org;
  Org.PixelBase = 0.25f;
  Org.Width = 256;
  Org.Scale = 500;
  // The result is 0.25: half the width and half the scale cancel. The 512 is a fixed divisor, not
  // the image's width.
  EXPECT_EQ(PixelEdgeLength(MakeView(Org)), 0.25L * 1000 * 256 / (500 * 512));
}

TEST(DispTransTest, HalvesRoundToEven) {
  // The image centre 255.5 is shown at display column 256: image column 10 lands on 10.5.
  const TDispTrans Trans = Build(TView{}, TView{}, 512, 512, 513, 513);
  // The half-pixel offset puts whole columns on halves: 10.5 goes to 10 and 11.5 to 12, both even.
  // Backwards, 10 gives 9.5 and 11 gives 10.5, which both round to 10, so neighbouring display
  // pixels can share an image pixel.
  EXPECT_EQ(ImgToDispF(10, 11, Trans).X, 10.5);
  EXPECT_EQ(ImgToDisp(10, 11, Trans), (TPoint{10, 12}));
  EXPECT_EQ(ImgToDisp(11, 10, Trans), (TPoint{12, 10}));
  EXPECT_EQ(DispToImg(10, 11, Trans), (TPoint{10, 10}));
}

struct TDegenerateCase {
  int16_t OrgScale;
  int16_t CurScale;
  float PixelBase;
  int16_t OrgWidth;
  double Zoom;
};

class DegenerateHeaderTest : public testing::TestWithParam<TDegenerateCase> {};

// A header without a usable scale or pixel size must still give a transform that maps every
// point to a finite place: the zoom and the pixel edge are then taken as 1.
TEST_P(DegenerateHeaderTest, ZeroScaleOrPixelBaseGiveAUsableTransform) {
  TView Org;
  Org.Scale = GetParam().OrgScale;
  Org.PixelBase = GetParam().PixelBase;
  Org.Width = GetParam().OrgWidth;
  TView Cur;
  Cur.Scale = GetParam().CurScale;
  // The pan is divided by the pixel edge, so an edge left at zero would make the centre infinite.
  Cur.PosX = 2;
  const TDispTrans Trans = Build(Org, Cur);
  // One zero scale is enough to make the zoom 1; a zero edge leaves the zoom at 2000 / 1000 = 2.
  EXPECT_EQ(Trans.Zoom, GetParam().Zoom);
  EXPECT_TRUE(std::isfinite(Trans.CenterX));
  EXPECT_TRUE(std::isfinite(Trans.CenterY));
  const TPointF Back = DispToImgF(100, 50, Trans);
  EXPECT_TRUE(std::isfinite(Back.X));
  EXPECT_TRUE(std::isfinite(Back.Y));
}

INSTANTIATE_TEST_SUITE_P(Headers, DegenerateHeaderTest,
                         testing::Values(TDegenerateCase{0, 1000, 0.5f, 512, 1},
                                         TDegenerateCase{1000, 0, 0.5f, 512, 1},
                                         TDegenerateCase{0, 0, 0.5f, 512, 1},
                                         TDegenerateCase{1000, 2000, 0, 512, 2},
                                         TDegenerateCase{1000, 2000, 0.5f, 0, 2}));

TEST(DispTransTest, ZeroPixelEdgeCountsAsOneUnit) {
  TView Org;
  Org.PixelBase = 0;
  TView Cur;
  Cur.PixelBase = 0;
  Cur.PosX = 2;
  const TDispTrans Trans = Build(Org, Cur);
  // With the edge taken as 1, a pan of 2 is 2 pixels: 255.5 + 2.
  EXPECT_NEAR(Trans.CenterX, 257.5, kTolerance);
}

TEST(DispTransTest, HandMadeZeroZoomDoesNotDivideByZero) {
  TDispTrans Trans;
  Trans.ImgWidth = Trans.ImgHeight = Trans.DispWidth = Trans.DispHeight = 100;
  // Zoom is set by hand, without the replacement by 1 made when a transform is built, so the
  // inverse has to handle 0 itself; it maps as with zoom 1.
  Trans.Zoom = 0;
  Trans.CenterX = Trans.CenterY = 49.5;
  EXPECT_EQ(DispToImg(10, 20, Trans), (TPoint{10, 20}));
}

// Over many random transforms, the forward mapping undoes the inverse one.
TEST(DispTransTest, ForwardUndoesInverseForRandomTransforms) {
  std::mt19937 Random(12345);
  // Scale and size start at 1, because zero has its own rule and is tested above. 20000 still fits
  // int16_t.
  std::uniform_int_distribution<int> Scale(1, 20000);
  std::uniform_int_distribution<int> Orient(0, 7);
  std::uniform_int_distribution<int> Size(1, 2048);
  std::uniform_real_distribution<double> Rotation(-360, 360);
  std::uniform_real_distribution<float> Pos(-500, 500);
  std::uniform_real_distribution<float> Base(0.01f, 5);
  for (int Run = 0; Run < 5000; ++Run) {
    TView Org;
    Org.Scale = static_cast<int16_t>(Scale(Random));
    Org.PixelBase = Base(Random);
    Org.Width = static_cast<int16_t>(Size(Random));
    Org.Height = static_cast<int16_t>(Size(Random));
    Org.Orient = static_cast<int16_t>(Orient(Random));
    Org.PosX = Pos(Random);
    Org.PosY = Pos(Random);
    Org.RotAngle = Run % 5 == 0 ? Rotation(Random) : 0;
    TView Cur = Org;
    Cur.Scale = static_cast<int16_t>(Scale(Random));
    Cur.Orient = static_cast<int16_t>(Orient(Random));
    Cur.PosX = Pos(Random);
    Cur.PosY = Pos(Random);
    Cur.RotAngle = Run % 2 == 0 ? Rotation(Random) : 0;
    const int32_t DispW = Size(Random);
    const int32_t DispH = Size(Random);
    const TDispTrans Trans = Build(Org, Cur, Org.Width, Org.Height, DispW, DispH);
    std::uniform_int_distribution<int32_t> DispX(-100, DispW + 100);
    std::uniform_int_distribution<int32_t> DispY(-100, DispH + 100);
    const int32_t X = DispX(Random);
    const int32_t Y = DispY(Random);
    // The unrounded functions are used, since rounding to whole pixels loses information. Starting
    // from the display, X and Y are the exact values to get back.
    const TPointF Image = DispToImgF(X, Y, Trans);
    const TPointF Back = ImgToDispF(Image.X, Image.Y, Trans);
    // Rounding errors grow with the size of the numbers the mapping passes through.
    const double Tolerance =
        1e-12 * (1 + DispW + DispH +
                 Trans.Zoom * (std::fabs(Trans.CenterX) + std::fabs(Trans.CenterY)));
    // With a zoom of 20000 and both centre coordinates near 1000 the tolerance is about 4e-5, far
    // wider than kTolerance, which would be too strict here.
    ASSERT_NEAR(Back.X, X, Tolerance) << "run " << Run;
    ASSERT_NEAR(Back.Y, Y, Tolerance) << "run " << Run;
  }
}

struct TRoundCase {
  double Value;
  int32_t HalfEven;
  int32_t HalfAway;
};

class RoundingTest : public testing::TestWithParam<TRoundCase> {};

TEST_P(RoundingTest, BothRulesInEveryRoundingMode) {
  // The host process may leave the FPU in any rounding mode; neither rule may follow it.
  const int Modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  const int Saved = std::fegetround();
  for (const int Mode : Modes) {
    std::fesetround(Mode);
    // volatile keeps the compiler from working out the rounding beforehand, in its own rounding
    // mode instead of the one just set.
    volatile double Value = GetParam().Value;
    EXPECT_EQ(RoundHalfEven(Value), GetParam().HalfEven) << "mode " << Mode;
    EXPECT_EQ(RoundHalfEven(static_cast<long double>(Value)), GetParam().HalfEven);
    EXPECT_EQ(RoundHalfAway(static_cast<long double>(Value)), GetParam().HalfAway);
  }
  // The mode belongs to the thread and would carry over into later tests. The checks above are
  // EXPECTs, which do not return early, so this line is reached.
  std::fesetround(Saved);
}

// 0.49999999999999994 is the largest double below a half: adding 0.5 and cutting off would give 1.
// Values outside 32 bits end at the nearest limit, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundingTest,
    testing::Values(TRoundCase{2.5, 2, 3}, TRoundCase{3.5, 4, 4}, TRoundCase{-2.5, -2, -3},
                    TRoundCase{-0.5, 0, -1}, TRoundCase{0.5, 0, 1}, TRoundCase{2.4999, 2, 2},
                    TRoundCase{-2.4999, -2, -2}, TRoundCase{0, 0, 0}, TRoundCase{10.5, 10, 11},
                    TRoundCase{11.5, 12, 12}, TRoundCase{-3.7, -4, -4},
                    TRoundCase{0.49999999999999994, 0, 0},
                    TRoundCase{1e12, INT32_MAX, INT32_MAX},
                    TRoundCase{-1e12, INT32_MIN, INT32_MIN},
                    TRoundCase{std::numeric_limits<double>::quiet_NaN(), 0, 0}));

// Both rules stated through floor, in the default rounding mode: the fraction X - floor(X) is
// exact, so these compare halves exactly.
int64_t FloorHalfEven(long double X) {
  const long double Floor = std::floor(X);
  const long double Fraction = X - Floor;
  const int64_t Result = static_cast<int64_t>(Floor);
  // For -2.5 the floor is -3 with fraction 0.5; -3 is odd, so the result is -2. For 2.5 the floor
  // 2 is even and stays.
  return Fraction > 0.5L || (Fraction == 0.5L && (Result & 1) != 0) ? Result + 1 : Result;
}

int64_t FloorHalfAway(long double X) {
  const long double Floor = std::floor(X);
  const long double Fraction = X - Floor;
  const int64_t Result = static_cast<int64_t>(Floor);
  // A half goes up only for positive X: 2.5 has floor 2 and gives 3, while -2.5 has floor -3,
  // which already lies away from zero.
  return Fraction > 0.5L || (Fraction == 0.5L && X > 0) ? Result + 1 : Result;
}

TEST(RoundingRules, AgreeWithFloorOnHalvesAndTheirNeighboursInEveryMode) {
  // Halves, quarters and values one extended-precision step beside them, small and near the
  // ends of the 32-bit range, where the split into a whole and a rest is most easily wrong.
  std::vector<long double> Values;
  std::mt19937 Random(16);
  const long double Scales[] = {1, 1000, 1 << 20, 2147483000.0L};
  for (const long double Scale : Scales) {
    for (int32_t K = -64; K <= 64; ++K) {
      // copysign gives the scale the sign of K, so the quarter steps lead away from zero on both
      // sides: K = -2 with scale 1000 gives -1000.5.
      const long double Base = std::copysign(Scale, static_cast<long double>(K)) + K / 4.0L;
      Values.push_back(Base);
      Values.push_back(std::nextafter(Base, std::numeric_limits<long double>::infinity()));
      Values.push_back(std::nextafter(Base, -std::numeric_limits<long double>::infinity()));
    }
  }
  std::uniform_real_distribution<double> Any(-3e9, 3e9);
  for (int32_t I = 0; I < 2000; ++I) Values.push_back(Any(Random));
  Values.push_back(2147483646.5L);
  Values.push_back(-2147483647.5L);

  std::vector<std::pair<int64_t, int64_t>> Expected;
  for (const long double Value : Values) {
    // The reference has to be limited like the functions under test. It is worked out before the
    // loop below changes the mode, so that only those functions meet the other modes.
    const long double Limited = std::min(std::max(Value, -2147483648.0L), 2147483647.0L);
    Expected.emplace_back(FloorHalfEven(Limited), FloorHalfAway(Limited));
  }
  // Put back even when an assertion ends the test early.
  struct TModeGuard {
    int Saved = std::fegetround();
    ~TModeGuard() { std::fesetround(Saved); }
  } Guard;
  const int Modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  for (const int Mode : Modes) {
    std::fesetround(Mode);
    for (size_t I = 0; I < Values.size(); ++I) {
      volatile long double Value = Values[I];
      ASSERT_EQ(RoundHalfEven(Value), Expected[I].first) << "mode " << Mode << " value " << I;
      ASSERT_EQ(RoundHalfAway(Value), Expected[I].second) << "mode " << Mode << " value " << I;
    }
  }
}

}  // namespace
