// What the pointer is on: handles and vertices of selected ROIs, outlines and edges of any, and
// the cursor each shows on plain, turned and mirrored displays. The image is 256 x 256 on a
// display of the same size, so that on the plain display image and display points coincide.
#include <gtest/gtest.h>

#include <string>

#include "objects/RoiFixture.h"
#include "objects/RoiHitTest.h"

namespace {

using objtest::TDisplayCase;

// The first argument of HitTest picks which test runs: the outline, or the handles and vertices.
enum : int32_t { kOutlineMode = 0, kHandleMode = 1 };
// Cursor numbers as HitTest reports them. 0 means that nothing was hit.
enum : int16_t { kNoCursor = 0, kMove = -22, kNwse = -8, kNesw = -6, kNs = -7, kWe = -9,
                 kHand = -21 };

// The starting values 99 and 77 are ones no test expects as a result, apart from the 77 that shows
// the code was not written. An untouched field can so be told from one that HitTest set to 0.
struct THit {
  bool Answer = false;
  int16_t Cursor = 99;
  int32_t Code = 77;  // what the caller had before the test
};

// A fresh THit goes into each call, so nothing left by an earlier hit can pass for the result of
// this one.
THit HitAt(TRoiInfo &Roi, int32_t Mode, TPoint P) {
  THit Hit;
  Hit.Answer = Roi.HitTest(Mode, P.X, P.Y, Hit.Cursor, Hit.Code);
  return Hit;
}

TPoint Offset(TPoint P, int32_t Dx, int32_t Dy) { return TPoint{P.X + Dx, P.Y + Dy}; }

// With Scale 512, no turn and a display as large as the image, the cases can name display points
// by their image coordinates. Tests that need another display call ShowOn again.
class RoiHit : public testing::Test {
protected:
  RoiHit() { objtest::ShowOn(*Image, TDisplayCase{}, 256, 256); }

  // Drawn once without a display bitmap: the handles are stored all the same.
  TOvRoiInfo *Ellipse(int32_t RadiusX, int32_t RadiusY, int32_t Angle = 0) {
    TOvRoiInfo *Roi = objtest::AddEllipse(Image, RadiusX, RadiusY, 128, 128, Angle);
    Roi->Selected = true;
    Roi->Draw();
    return Roi;
  }
  // The five points span 20 to 100 both ways, so box handle 0 lies at (20, 20). The nearest edge
  // there, from (20, 50) to (50, 20), is about 21 pixels away, which keeps the box handle apart
  // from the outline.
  TMnRoiInfo *Pentagon(int32_t VertexMode) {
    TMnRoiInfo *Roi =
        objtest::AddFreehand(Image, {{50, 20}, {100, 40}, {90, 100}, {30, 90}, {20, 50}});
    Roi->Selected = true;
    Roi->VertexMode = VertexMode;
    Roi->Draw();
    return Roi;
  }

  objtest::TTestImage Image{256, 256};
};

TEST_F(RoiHit, AnUnselectedROIAnswersOnlyTheOutlineTest) {
  TOvRoiInfo *Roi = Ellipse(60, 40);
  // Deselected only after Ellipse has drawn it: the handle positions are stored, so the miss below
  // comes from the selection and not from missing handles.
  Roi->Selected = false;
  const THit Handle = HitAt(*Roi, kHandleMode, Roi->DisplayHandles[0]);
  EXPECT_FALSE(Handle.Answer);
  EXPECT_EQ(Handle.Cursor, kNoCursor);
  EXPECT_EQ(Handle.Code, 77) << "the code is left alone";
  const THit Outline = HitAt(*Roi, kOutlineMode, Roi->Outline[0]);
  EXPECT_TRUE(Outline.Answer);
  EXPECT_EQ(Outline.Code, 1);
  EXPECT_EQ(Outline.Cursor, kMove);
}

TEST_F(RoiHit, HandlesAreHitWithinTheShapesOfTheirMarks) {
  TOvRoiInfo *Roi = Ellipse(60, 40);
  // The code of a handle is its number plus 2, since 0 is a miss and 1 the outline. A square mark
  // reaches 3 pixels both ways, corners included. A round one takes in (3, 0), whose squares sum
  // to 9, and (2, 2) with 8, but not (3, 1) with 10.
  const struct {
    int32_t Handle;
    int32_t Dx, Dy;
    int32_t Code;
  } Cases[] = {
      {0, 3, -3, 2}, {0, -3, 3, 2}, {0, 4, 0, 0}, {0, 0, -4, 0},   // squares
      {8, 2, 2, 10}, {8, 3, 1, 0},  {8, -3, 0, 10}, {9, 0, 3, 11}, {9, 1, 3, 0},  // circles
  };
  for (const auto &Case : Cases) {
    const TPoint P = Offset(Roi->DisplayHandles[Case.Handle], Case.Dx, Case.Dy);
    const THit Hit = HitAt(*Roi, kHandleMode, P);
    EXPECT_EQ(Hit.Code, Case.Code) << "handle " << Case.Handle << " +" << Case.Dx << ","
                                   << Case.Dy;
    EXPECT_EQ(Hit.Answer, Case.Code != 0);
    EXPECT_EQ(Hit.Cursor == kNoCursor, Case.Code == 0);
  }
}

TEST_F(RoiHit, HandlesAreHitWhereTheyWereLastDrawn) {
  TOvRoiInfo *Roi = Ellipse(60, 40);
  const TPoint Drawn = Roi->DisplayHandles[1];
  // Twice the zoom moves the handles on the display, but DisplayHandles keeps the old places until
  // the next Draw, and the hit test reads those.
  Image->CurGeom.Scale = 1024;
  EXPECT_EQ(HitAt(*Roi, kHandleMode, Drawn).Code, 3) << "not yet drawn on the new display";
  Roi->Draw();
  EXPECT_EQ(HitAt(*Roi, kHandleMode, Drawn).Code, 0);
  EXPECT_EQ(HitAt(*Roi, kHandleMode, Roi->DisplayHandles[1]).Code, 3);
}

TEST_F(RoiHit, EllipseOutlineIsHitOnlyLessThanThreePixelsBesideASegment) {
  // The distances worked out below hold only for these exact outline points, so they are asserted
  // first. They lie three degrees apart: point 26 is at 78 degrees, and 128 + 100 cos 78 = 148.8
  // rounds to 149.
  TOvRoiInfo *Roi = Ellipse(100, 100);
  // The top of the circle near 80 degrees: a slanted segment, and the flat top.
  ASSERT_EQ(Roi->Outline[26], (TPoint{149, 30}));
  ASSERT_EQ(Roi->Outline[27], (TPoint{144, 29}));
  ASSERT_EQ(Roi->Outline[28], (TPoint{138, 29}));
  ASSERT_EQ(Roi->Outline[29], (TPoint{133, 28}));
  ASSERT_EQ(Roi->Outline[30], (TPoint{128, 28}));
  // A segment counts only for points beside it, not past its ends. The foot of the perpendicular
  // from (149, 27) falls 23/26 of the way from point 27 to point 26, so that segment is the one
  // that answers. A distance of exactly 3 is already a miss.
  const struct {
    TPoint P;
    int32_t Code;
  } Cases[] = {
      {{149, 27}, 1},  // 15 / sqrt(26) = 2.94 beside the slanted segment
      {{130, 26}, 1},  // 2.0 above the flat top
      {{130, 25}, 0},  // 3.0 above it, and beyond the ends of the neighbours
      {{128, 128}, 0},
  };
  for (const auto &Case : Cases) {
    const THit Hit = HitAt(*Roi, kOutlineMode, Case.P);
    EXPECT_EQ(Hit.Code, Case.Code) << Case.P.X << "," << Case.P.Y;
    EXPECT_EQ(Hit.Cursor, Case.Code == 1 ? kMove : kNoCursor);
  }
}

// Name also becomes the last part of the test's name, so it must be unique in the list and hold
// only letters, digits and underscores.
struct TCursorCase {
  const char *Name;
  TDisplayCase Display;
  int32_t Angle;
  int32_t Handle;
  int16_t Cursor;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream &operator<<(std::ostream &Out, const TCursorCase &Case) { return Out << Case.Name; }

class EllipseCursor : public RoiHit, public testing::WithParamInterface<TCursorCase> {};

TEST_P(EllipseCursor, FollowsTheEllipsesAngleTheDisplaysTurnAndItsMirror) {
  // Must come before Ellipse, which draws at once: the stored handles have to be those of this
  // display, not of the plain one set by the fixture.
  objtest::ShowOn(*Image, GetParam().Display, 256, 256);
  TOvRoiInfo *Roi = Ellipse(50, 30, GetParam().Angle);
  const THit Hit = HitAt(*Roi, kHandleMode, Roi->DisplayHandles[GetParam().Handle]);
  EXPECT_TRUE(Hit.Answer);
  EXPECT_EQ(Hit.Code, GetParam().Handle + 2);
  EXPECT_EQ(Hit.Cursor, GetParam().Cursor);
}

// The fields after the name are scale, orientation code and free rotation. Code 5 is 4 + 1,
// mirrored and turned by a quarter.
const TDisplayCase kPlain = {"plain", 512, 0, 0};
const TDisplayCase kMirrored = {"mirrored", 512, 4, 0};
const TDisplayCase kQuarter = {"quarter", 512, 1, 0};
const TDisplayCase kMirroredQuarter = {"mirroredQuarter", 512, 5, 0};
const TDisplayCase kFree30 = {"free30", 512, 0, 30};

// A two-headed arrow looks the same after half a turn, so four cursors serve eight directions 45
// degrees apart. An ellipse angle of 45 brings the upper left corner to the top (kNs) and the top
// to the upper right (kNesw). A free turn of 30 leaves the corner's direction 15 degrees from
// level, so the nearest cursor is kWe.
INSTANTIATE_TEST_SUITE_P(
    Handles, EllipseCursor,
    testing::Values(
        TCursorCase{"CornerNW", kPlain, 0, 0, kNwse}, TCursorCase{"CornerNE", kPlain, 0, 2, kNesw},
        TCursorCase{"Top", kPlain, 0, 4, kNs}, TCursorCase{"Left", kPlain, 0, 6, kWe},
        TCursorCase{"Rotate", kPlain, 0, 8, kHand}, TCursorCase{"RotateOther", kPlain, 0, 9, kHand},
        TCursorCase{"Angle45Corner", kPlain, 45, 0, kNs},
        TCursorCase{"Angle45Top", kPlain, 45, 4, kNesw},
        TCursorCase{"MirroredCornerNW", kMirrored, 0, 0, kNesw},
        TCursorCase{"MirroredCornerNE", kMirrored, 0, 2, kNwse},
        TCursorCase{"MirroredTop", kMirrored, 0, 4, kNs},
        TCursorCase{"QuarterTop", kQuarter, 0, 4, kWe},
        TCursorCase{"QuarterCorner", kQuarter, 0, 0, kNesw},
        // Mirrored, the display's turn counts the other way: -90 + 45 is -45.
        TCursorCase{"MirroredQuarterAngle45", kMirroredQuarter, 45, 0, kWe},
        TCursorCase{"FreeTurn", kFree30, 0, 0, kWe},
        TCursorCase{"MirroredFreeTurn", TDisplayCase{"mirroredFree30", 512, 4, 30}, 0, 0, kWe}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(RoiHit, OverlappingHandlesGiveTheLowestNumber) {
  // One row: the left handles 0, 3 and 6 fall together, as do 1, 2 and 7, and 4 and 5.
  TMnRoiInfo *Roi = objtest::AddFreehand(Image, {{100, 100}, {110, 100}, {115, 100}});
  Roi->Selected = true;
  Roi->Draw();
  ASSERT_EQ(Roi->DisplayHandles[0], Roi->DisplayHandles[3]);
  // The row is 15 pixels wide, so the middle handles are at least 7 from either end and beyond the
  // reach of those marks. Asking at handle 3 finds handle 0 first, hence code 2. With no height, a
  // corner shows the sideways cursor instead of a diagonal one.
  const struct {
    int32_t Handle;
    int32_t Code;
    int16_t Cursor;
  } Cases[] = {{3, 2, kWe}, {2, 3, kWe}, {5, 6, kNs}};
  for (const auto &Case : Cases) {
    const THit Hit = HitAt(*Roi, kHandleMode, Roi->DisplayHandles[Case.Handle]);
    EXPECT_EQ(Hit.Code, Case.Code) << "handle " << Case.Handle;
    EXPECT_EQ(Hit.Cursor, Case.Cursor) << "handle " << Case.Handle;
  }
}

TEST_F(RoiHit, VertexModesChangeWhatAFreehandROIOffers) {
  const TPoint Vertex1 = {100, 40};
  const TPoint Vertex2 = {90, 100};
  const TPoint EdgeMiddle = {75, 30};  // on the edge from vertex 0 to vertex 1
  const TPoint BeyondCorner = {102, 39};  // 2.2 from vertex 1, beyond both of its edges' ends
  // A vertex answers the handle test with 10000 plus its number when moving and 20000 plus its
  // number when deleting; an edge answers the outline test with 30000 plus its number when
  // inserting. Vertex 1 ends edges 0 and 1, and the lower one wins. Just past a corner the plain
  // outline test still hits, but inserting needs a point beside an edge.
  const struct {
    int32_t Mode;
    TPoint P;
    int32_t HandleCode;
    int32_t OutlineCode;
    int16_t Cursor;  // of the first test that answers
  } Cases[] = {
      {kVertexOff, {20, 20}, 2, 0, kNwse},  // box handle 0, off the outline
      {kVertexOff, Vertex1, 0, 1, kMove},
      {kVertexOff, BeyondCorner, 0, 1, kMove},
      {kVertexMove, Vertex1, 10001, 0, kNwse},
      {kVertexMove, EdgeMiddle, 0, 0, kNoCursor},
      {kVertexDelete, Vertex2, 20002, 0, kHand},
      {kVertexDelete, EdgeMiddle, 0, 0, kNoCursor},
      {kVertexInsert, Vertex1, 0, 30000, kHand},
      {kVertexInsert, EdgeMiddle, 0, 30000, kHand},
      {kVertexInsert, BeyondCorner, 0, 0, kNoCursor},
  };
  for (const auto &Case : Cases) {
    TMnRoiInfo *Roi = Pentagon(Case.Mode);
    const THit Handle = HitAt(*Roi, kHandleMode, Case.P);
    const THit Outline = HitAt(*Roi, kOutlineMode, Case.P);
    const std::string Where = "mode " + std::to_string(Case.Mode) + " at " +
                              std::to_string(Case.P.X) + "," + std::to_string(Case.P.Y);
    EXPECT_EQ(Handle.Code, Case.HandleCode) << Where;
    EXPECT_EQ(Outline.Code, Case.OutlineCode) << Where;
    // The handle test takes precedence; the outline's cursor counts only where no handle or vertex
    // answered.
    EXPECT_EQ(Case.HandleCode != 0 ? Handle.Cursor : Outline.Cursor, Case.Cursor) << Where;
    // Drops the pentagon added in this round, the last entry, so that they do not pile up in the
    // image. Roi must not be used after this.
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

TEST_F(RoiHit, VertexModesApplyOnlyToASelectedROI) {
  TMnRoiInfo *Roi = Pentagon(kVertexDelete);
  Roi->Selected = false;
  EXPECT_FALSE(HitAt(*Roi, kHandleMode, {100, 40}).Answer);
  // The same point gives 0 while the ROI is selected in this mode; deselected, it is an ordinary
  // outline hit again.
  EXPECT_EQ(HitAt(*Roi, kOutlineMode, {75, 30}).Code, 1);
}

TEST_F(RoiHit, AnOutlineBeingDrawnIsHitOnItsClosingEdgeToo) {
  TMnRoiInfo *Roi = objtest::AddFreehand(Image, {{20, 20}, {60, 20}, {60, 60}},
                                         objtest::TOutline::Open, kDrawDragging);
  // 1.4 from the line back from (60, 60) to (20, 20), far from the two drawn edges.
  EXPECT_EQ(HitAt(*Roi, kOutlineMode, {40, 42}).Code, 1);
  // 5 / sqrt(2) = 3.5 from the closing line, past the limit of 3.
  EXPECT_EQ(HitAt(*Roi, kOutlineMode, {40, 45}).Code, 0);
}

TEST_F(RoiHit, FreehandCursorsTurnWithTheDisplayButNotForVertices) {
  TMnRoiInfo *Box = objtest::AddFreehand(Image, {{20, 20}, {60, 20}, {60, 60}, {20, 60}});
  TMnRoiInfo *Column = objtest::AddFreehand(Image, {{30, 20}, {30, 60}});
  // Code is what HitTest would report, and Kind the cursor kind for it. Code 10 would be a
  // rotation handle, which a freehand ROI lacks, so it gives 0. The vertex codes go by their range
  // alone: 20005 gives 8 although the box has only four vertices. Column has no width, so its
  // corners act as top and bottom.
  const struct {
    TDisplayCase Display;
    TMnRoiInfo *Roi;
    int32_t Code;
    int32_t Kind;
  } Cases[] = {
      {kPlain, Box, 0, 0},      {kPlain, Box, 1, 1},      {kPlain, Box, 2, 2},
      {kPlain, Box, 4, 3},      {kPlain, Box, 6, 4},      {kPlain, Box, 8, 5},
      {kPlain, Box, 10, 0},     {kPlain, Box, 10000, 7},  {kPlain, Box, 20005, 8},
      {kPlain, Box, 30000, 9},  {kMirrored, Box, 2, 3},   {kMirrored, Box, 4, 2},
      {kQuarter, Box, 2, 3},    {kQuarter, Box, 6, 5},    {kQuarter, Box, 10000, 7},
      {kPlain, Column, 2, 4},   {kPlain, Column, 5, 4},   {kQuarter, Column, 2, 5},
  };
  for (const auto &Case : Cases) {
    // Neither ROI is drawn in this test: the kind follows the image's current display, not the
    // stored handles.
    objtest::ShowOn(*Image, Case.Display, 256, 256);
    EXPECT_EQ(Case.Roi->GetCursorKind(Case.Code), Case.Kind)
        << Case.Display.Name << " code " << Case.Code << (Case.Roi == Column ? " column" : "");
  }
}

}  // namespace
