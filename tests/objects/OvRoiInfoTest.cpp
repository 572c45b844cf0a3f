// The ellipse ROI: its outline and handles, the limits of its geometry, and its drags.
#include "objects/OvRoiInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "objects/ObjectsFixture.h"

namespace {

// Shapes an ellipse on a 400 by 300 image through SetGeometry or EditShape and reads back radii,
// centre, angle, outline and handles. Geometry is limited first, then the outline is rebuilt in
// whole image pixels and the handles in ten-thousandths of a pixel. A drag works from the shape
// and press point of its begin step, so a new drag step replaces the previous one instead of
// adding to it. Side and corner drags keep the opposite side in place, a move shifts the centre,
// and code 10 turns the shape about it.
enum : int32_t { kBegin = 0, kDrag = 1, kEnd = 2, kSet = 3 };

class Ellipse : public testing::Test {
protected:
  Ellipse() { Roi.Image = &*Image; }

  // A whole drag from the press point by (Dx, Dy), left open so the result can be read.
  void Drag(int32_t Code, TPoint Press, int32_t Dx, int32_t Dy) {
    Roi.EditShape(kBegin, Code, Press.X, Press.X, Press.Y, Press.Y);
    Roi.EditShape(kDrag, Code, Press.X + Dx, Press.X, Press.Y + Dy, Press.Y);
  }
  TPoint Handle(int I) const { return Roi.ImageHandles[I]; }

  objtest::TTestImage Image{400, 300};
  TOvRoiInfo Roi{kAnaKindRoi, 0};
};

TEST_F(Ellipse, IsBornWithoutGeometry) {
  EXPECT_EQ(Roi.RadiusX, kNotSet);
  EXPECT_EQ(Roi.CenterX, kNotSet);
  EXPECT_EQ(Roi.Angle, kNotSet);
  EXPECT_EQ(Roi.OutlineCount, 0);
  // The table is indexed by degrees and must hold the long double value of this same expression,
  // since the comparison is exact.
  EXPECT_EQ(Roi.SinTable[30], std::sin(30 * 3.141592653589793238462643383279502884L / 180));
  EXPECT_EQ(Roi.CosTable[0], 1.0L);
  Roi.CalcStatistics();
  EXPECT_EQ(Roi.PixelCount, 0);
}

struct TCountCase {
  int32_t RadiusX;
  int32_t RadiusY;
  int32_t Count;
};

class EllipseCount : public Ellipse, public testing::WithParamInterface<TCountCase> {};

TEST_P(EllipseCount, SmallRadiiTakeTheFinerStep) {
  Roi.SetGeometry(GetParam().RadiusX, GetParam().RadiusY, 200, 150, 17);
  ASSERT_EQ(Roi.OutlineCount, GetParam().Count);
  EXPECT_EQ(Roi.Outline[Roi.OutlineCount - 1], Roi.Outline[0]);
}

// The smaller radius decides: below 5 the step is 2 degrees, otherwise 3, and the closing point
// adds one, so 360 / 2 + 1 = 181 and 360 / 3 + 1 = 121.
INSTANTIATE_TEST_SUITE_P(Radii, EllipseCount,
                         testing::Values(TCountCase{0, 0, 181}, TCountCase{4, 100, 181},
                                         TCountCase{100, 4, 181}, TCountCase{5, 5, 121},
                                         TCountCase{256, 5, 121}, TCountCase{300, 900, 121}));

TEST_F(Ellipse, ARadiusZeroCircleStaysWithinOnePixel) {
  Roi.SetGeometry(0, 0, 50, 60, 0);
  EXPECT_EQ(Roi.RadiusX, 1);
  EXPECT_EQ(Roi.RadiusY, 1);
  ASSERT_EQ(Roi.OutlineCount, 181);
  for (int32_t I = 0; I < Roi.OutlineCount; ++I) {
    EXPECT_LE(std::abs(Roi.Outline[I].X - 50), 1) << I;
    EXPECT_LE(std::abs(Roi.Outline[I].Y - 60), 1) << I;
  }
}

TEST_F(Ellipse, OutlineStartsOnTheXAxisAndRunsAgainstTheClock) {
  Roi.SetGeometry(30, 20, 100, 100, 0);
  ASSERT_EQ(Roi.OutlineCount, 121);
  // An index is a multiple of 3 degrees here: index 10 gives x 100 + 30 * cos 30 = 125.98, rounded
  // to 126, and y 100 - 20 * sin 30 = 90.
  EXPECT_EQ(Roi.Outline[0], (TPoint{130, 100}));
  EXPECT_EQ(Roi.Outline[30], (TPoint{100, 80}));   // 90 degrees: up on the display
  EXPECT_EQ(Roi.Outline[60], (TPoint{70, 100}));
  EXPECT_EQ(Roi.Outline[90], (TPoint{100, 120}));
  EXPECT_EQ(Roi.Outline[10], (TPoint{126, 90}));   // 30 degrees: 25.98, -10
  // The quadrants mirror each other.
  for (int32_t J = 0; J <= 30; ++J) {
    // Mirrored points add up to twice the centre exactly, so rounding must treat both sides alike.
    EXPECT_EQ(Roi.Outline[60 - J].X, 200 - Roi.Outline[J].X) << J;
    EXPECT_EQ(Roi.Outline[120 - J].Y, 200 - Roi.Outline[J].Y) << J;
  }
}

TEST_F(Ellipse, HandlesSitOnTheBoxAtTenThousandTimesTheirPosition) {
  Roi.SetGeometry(20, 10, 100, 80, 0);
  // Corners come first, as top-left, bottom-right, top-right, bottom-left, then top, bottom, left
  // and right. Handles 8 and 9 turn the shape and sit halfway between a side handle and a corner:
  // y 75 lies between 80 and 70.
  const TPoint Expected[10] = {{80, 70}, {120, 90}, {120, 70}, {80, 90},  {100, 70},
                               {100, 90}, {80, 80},  {120, 80}, {120, 75}, {80, 85}};
  for (int I = 0; I < 10; ++I) {
    EXPECT_EQ(Handle(I), (TPoint{Expected[I].X * 10000, Expected[I].Y * 10000})) << I;
  }
  // Turned a quarter, the right-hand handle goes down.
  Roi.SetGeometry(20, 10, 100, 80, 90);
  // A positive angle turns clockwise on the display: the handle 20 right of the centre ends 20
  // below it.
  EXPECT_EQ(Handle(7), (TPoint{100 * 10000, 100 * 10000}));
  EXPECT_EQ(Handle(4), (TPoint{110 * 10000, 80 * 10000}));
}

TEST_F(Ellipse, OutlineIsLimitedToTheImageButHandlesAreNot) {
  Roi.SetGeometry(50, 50, 0, 100, 0);
  ASSERT_EQ(Roi.OutlineCount, 121);
  // Index 31 to 89 is 93 to 267 degrees, the part left of the centre, which lies on column 0.
  for (int32_t K = 31; K < 90; ++K) EXPECT_EQ(Roi.Outline[K].X, 0) << K;
  EXPECT_EQ(Roi.Outline[0].X, 50);
  for (int I : {0, 3, 6, 9}) EXPECT_EQ(Handle(I).X, -500000) << I;
  Roi.SetGeometry(50, 50, 399, 299, 0);
  for (int32_t K = 0; K < Roi.OutlineCount; ++K) {
    EXPECT_LE(Roi.Outline[K].X, 399);
    EXPECT_LE(Roi.Outline[K].Y, 299);
  }
}

struct TAngleCase {
  int32_t Given;
  int32_t Stored;
};

class EllipseAngle : public Ellipse, public testing::WithParamInterface<TAngleCase> {};

TEST_P(EllipseAngle, IsBroughtIntoTheHalfOpenTurn) {
  Roi.SetGeometry(10, 10, 50, 50, GetParam().Given);
  EXPECT_EQ(Roi.Angle, GetParam().Stored);
}

// The range is above -180 up to and including 180, so -180 becomes 180. -9999 + 28 * 360 = 81, and
// both ends of int32_t must come through without overflow; the lowest is written as a subtraction
// because its digits alone do not fit an int.
INSTANTIATE_TEST_SUITE_P(Angles, EllipseAngle,
                         testing::Values(TAngleCase{190, -170}, TAngleCase{-180, 180},
                                         TAngleCase{540, 180}, TAngleCase{180, 180},
                                         TAngleCase{-179, -179}, TAngleCase{181, -179},
                                         TAngleCase{900, 180}, TAngleCase{-9999, 81},
                                         TAngleCase{2147483647, 127},
                                         TAngleCase{-2147483647 - 1, -128}));

TEST_F(Ellipse, SetGeometryLimitsRadiiAndCentre) {
  Roi.SetGeometry(300, -5, -10, 600, 0);
  EXPECT_EQ(Roi.RadiusX, 256);
  EXPECT_EQ(Roi.RadiusY, 1);
  EXPECT_EQ(Roi.CenterX, 0);
  EXPECT_EQ(Roi.CenterY, 299);
}

TEST_F(Ellipse, SideHandleDragMovesThatSideOnly) {
  Roi.SetGeometry(20, 10, 100, 100, 0);
  const TPoint Left = Handle(6);
  Drag(9, TPoint{120, 100}, 10, 0);  // handle 7, right
  // The left side stays at 80 and the right goes from 120 to 130: a width of 50 gives radius 25
  // and centre 105.
  EXPECT_EQ(Roi.RadiusX, 25);
  EXPECT_EQ(Roi.CenterX, 105);
  EXPECT_EQ(Roi.CenterY, 100);
  EXPECT_EQ(Handle(6), Left);
  Roi.EditShape(kEnd, 9, 0, 0, 0, 0);

  // Turned a quarter, the same handle moves along the display's y axis.
  Roi.SetGeometry(20, 10, 100, 100, 90);
  const TPoint Top = Handle(6);
  Drag(9, TPoint{100, 120}, 0, 10);
  EXPECT_EQ(Roi.RadiusX, 25);
  EXPECT_EQ(Roi.CenterX, 100);
  EXPECT_EQ(Roi.CenterY, 105);
  EXPECT_EQ(Handle(6), Top);
}

TEST_F(Ellipse, CornerDragStopsAtTheLargestRadius) {
  Roi.SetGeometry(250, 50, 150, 150, 0);
  Drag(3, TPoint{400, 200}, 100, 0);  // handle 1, bottom-right
  // Half of the extra 100 would make the radius 300. It stops at 256, and the left side, still at
  // -100, puts the centre at -100 + 256 = 156.
  EXPECT_EQ(Roi.RadiusX, 256);
  EXPECT_EQ(Roi.RadiusY, 50);
  EXPECT_EQ(Roi.CenterX, 156);
  EXPECT_EQ(Roi.CenterY, 150);
}

TEST_F(Ellipse, AStepThatWouldCarryTheCentreOffTheImageIsIgnored) {
  Roi.SetGeometry(10, 10, 2, 50, 0);
  Drag(9, TPoint{12, 50}, -4, 0);
  EXPECT_EQ(Roi.RadiusX, 8);
  EXPECT_EQ(Roi.CenterX, 0);
  // Pulling the right side further left would take the centre below 0, so the step is dropped
  // whole and the previous result stays.
  Roi.EditShape(kDrag, 9, 12 - 30, 12, 50, 50);
  EXPECT_EQ(Roi.RadiusX, 8);
  EXPECT_EQ(Roi.CenterX, 0);
}

TEST_F(Ellipse, MoveKeepsTheCentreOnTheImage) {
  Roi.SetGeometry(30, 30, 10, 290, 45);
  Drag(1, TPoint{40, 290}, -50, 100);
  EXPECT_EQ(Roi.CenterX, 0);
  EXPECT_EQ(Roi.CenterY, 299);
  // Measured from the begin step: y is 290 - 7 = 283, not 7 above the 299 reached before.
  Roi.EditShape(kDrag, 1, 40 + 1000, 40, 290 - 7, 290);
  EXPECT_EQ(Roi.CenterX, 399);
  EXPECT_EQ(Roi.CenterY, 283);
  EXPECT_EQ(Roi.Angle, 45);
  EXPECT_EQ(Roi.RadiusX, 30);
}

struct TTurnCase {
  int32_t StartAngle;
  TPoint Press;  // relative to the centre
  TPoint Now;
  int32_t Angle;
};

class EllipseTurn : public Ellipse, public testing::WithParamInterface<TTurnCase> {};

TEST_P(EllipseTurn, FollowsTheAngleAboutTheCentre) {
  const TTurnCase Case = GetParam();
  Roi.SetGeometry(40, 20, 200, 150, Case.StartAngle);
  const TPoint Press = {200 + Case.Press.X, 150 + Case.Press.Y};
  Drag(10, Press, Case.Now.X - Case.Press.X, Case.Now.Y - Case.Press.Y);
  EXPECT_EQ(Roi.Angle, Case.Angle);
  EXPECT_EQ(Roi.CenterX, 200);
  EXPECT_EQ(Roi.RadiusX, 40);
}

// The turn is the change of direction seen from the centre, added to the start angle: 170 + 90 =
// 260, stored as -100. A press or position exactly on the centre has no direction, so the angle
// stays.
INSTANTIATE_TEST_SUITE_P(
    Turns, EllipseTurn,
    testing::Values(TTurnCase{0, {40, -10}, {10, 40}, 90},      // clockwise on the display
                    TTurnCase{0, {40, 0}, {0, -40}, -90},       // counter-clockwise
                    TTurnCase{170, {40, 0}, {0, 40}, -100},     // past the half turn
                    TTurnCase{0, {40, 0}, {-40, 0}, 180},
                    TTurnCase{30, {0, 0}, {25, 7}, 30},         // pressed on the centre
                    TTurnCase{30, {20, 5}, {0, 0}, 30}));       // dragged onto the centre

TEST_F(Ellipse, SetValueLimitsAndAlwaysRebuildsTheOutline) {
  Roi.SetGeometry(20, 10, 100, 80, 0);
  Roi.EditShape(kSet, 2, 300, 0, 0, 0);
  EXPECT_EQ(Roi.RadiusX, 256);
  Roi.EditShape(kSet, 4, 190, 0, 0, 0);
  EXPECT_EQ(Roi.Angle, -170);
  Roi.EditShape(kSet, 0, -9999, 0, 0, 0);
  EXPECT_EQ(Roi.CenterX, 0);
  const TPoint First = Roi.Outline[0];
  // Damages the outline so that a rebuild can be seen; code 7 names no value, yet the call must
  // still rebuild.
  Roi.Outline[0] = TPoint{-1, -1};
  Roi.OutlineCount = 0;
  Roi.EditShape(kSet, 7, 55, 0, 0, 0);
  EXPECT_EQ(Roi.OutlineCount, 121);
  EXPECT_EQ(Roi.Outline[0], First);
  EXPECT_EQ(Roi.RadiusX, 256);
  EXPECT_EQ(Roi.CenterY, 80);
}

TEST_F(Ellipse, DragWithoutBeginAndUnknownCodesChangeNothing) {
  Roi.SetGeometry(20, 10, 100, 80, 0);
  Roi.EditShape(kDrag, 1, 150, 100, 80, 80);
  EXPECT_EQ(Roi.CenterX, 100);
  Drag(12, TPoint{100, 80}, 30, 30);
  EXPECT_EQ(Roi.CenterX, 100);
  EXPECT_EQ(Roi.RadiusX, 20);
  Roi.EditShape(7, 1, 0, 0, 0, 0);
  // The drag begun above was not ended, and the unknown action 7 must not end it either, so its
  // snapshot is still there.
  EXPECT_NE(Roi.EditSnapshot, nullptr);
}

TEST_F(Ellipse, AssignCopiesTheShapeButNotTheImageOrLetter) {
  Roi.SetGeometry(20, 10, 100, 80, 33);
  Roi.DisplayHandles[3] = TPoint{7, 8};
  Roi.LetterIndex = 1;
  Roi.Selected = true;
  objtest::TTestImage Small(20, 20);
  TOvRoiInfo Copy(kAnaKindRoi, 0);
  // An image of 20 by 20 shows that Assign copies the values without limiting them to the target's
  // own image.
  Copy.Image = &*Small;
  Copy.Assign(&Roi);
  EXPECT_EQ(Copy.Image, &*Small);
  EXPECT_EQ(Copy.LetterIndex, -1);
  EXPECT_FALSE(Copy.Selected);
  EXPECT_EQ(Copy.Angle, 33);
  EXPECT_EQ(Copy.CenterX, 100);  // kept as it was, even beyond the smaller image
  EXPECT_EQ(Copy.OutlineCount, Roi.OutlineCount);
  for (int32_t I = 0; I < kEllipseOutlineCapacity; ++I) EXPECT_EQ(Copy.Outline[I], Roi.Outline[I]);
  for (int I = 0; I < 10; ++I) EXPECT_EQ(Copy.ImageHandles[I], Roi.ImageHandles[I]);
  EXPECT_EQ(Copy.DisplayHandles[3], (TPoint{7, 8}));
}

}  // namespace
