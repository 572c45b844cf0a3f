// The freehand ROI: drawing-time vertices, closing, the box mapping, vertex edits and drags.
#include "objects/MnRoiInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/ObjectsFixture.h"

namespace {

// Drives one freehand ROI on a 100 by 80 image and reads its vertex arrays and boxes back. Drawing
// collects vertices; closing the outline, or keeping it open, then makes a master copy at a
// hundred times the scale, and box drags work out the current vertices from that copy. A drag is a
// begin, drag and end call of EditShape with one code: 1 moves the shape, 2 to 9 are box handles 0
// to 7, and 10000 plus an index moves a vertex. The last tests use outlines without a closing
// vertex or a master copy.
enum : int32_t { kBegin = 0, kDrag = 1, kEnd = 2, kSet = 3 };

class Freehand : public testing::Test {
protected:
  Freehand() { Roi.Image = &*Image; }

  void Draw(std::initializer_list<TPoint> Vertices) {
    for (TPoint P : Vertices) Roi.AddVertex(P.X, P.Y, TAddVertex::IfNew);
  }
  void DrawClosed(std::initializer_list<TPoint> Vertices) {
    Draw(Vertices);
    Roi.CloseOutline();
    Roi.DrawState = kDrawComplete;
  }
  void Drag(int32_t Code, TPoint Press, int32_t Dx, int32_t Dy) {
    // Positions go in pairs, current before press and x before y; at the begin both are the press
    // point.
    Roi.EditShape(kBegin, Code, Press.X, Press.X, Press.Y, Press.Y);
    Roi.EditShape(kDrag, Code, Press.X + Dx, Press.X, Press.Y + Dy, Press.Y);
    // The end step gets zeros and still leaves the dragged shape in place, so the last drag step
    // decides the result.
    Roi.EditShape(kEnd, Code, 0, 0, 0, 0);
  }
  std::vector<TPoint> Vertices() const {
    return std::vector<TPoint>(Roi.Points, Roi.Points + Roi.PointCount);
  }
  // Each current vertex is its master point stretched from the master box into the box.
  void ExpectMasterAndPointsAgree() const {
    for (int32_t I = 0; I < Roi.PointCount; ++I) {
      const TPoint M = Roi.MasterPoints[I];
      // A one-column shape has a master box without width; a factor of 1 avoids dividing by zero.
      const double Sx = Roi.MasterBox.MaxX == Roi.MasterBox.MinX
                            ? 1
                            : double(Roi.PointBox.MaxX - Roi.PointBox.MinX) /
                                  (Roi.MasterBox.MaxX - Roi.MasterBox.MinX);
      // Current vertices are whole pixels, so each may lie up to half a pixel from the exact
      // mapping. For the untouched pentagon, master x 5200 gives (5200 - 2000) * 0.01 + 20 = 52.
      EXPECT_NEAR(Roi.Points[I].X, (M.X - Roi.MasterBox.MinX) * Sx + Roi.PointBox.MinX, 0.5)
          << I;
    }
  }

  objtest::TTestImage Image{100, 80};
  TMnRoiInfo Roi{kAnaKindRoi, 0};
};

const std::initializer_list<TPoint> kPentagon = {{40, 10}, {60, 25}, {52, 50}, {28, 50}, {20, 25}};

TEST_F(Freehand, AddVertexLimitsToTheImageAndSkipsRepeats) {
  // Limiting comes before the repeat check: (-3, 200) and (-9, 300) both become (0, 79), so the
  // last one is dropped as a repeat.
  Draw({{5, 5}, {5, 5}, {-3, 200}, {-9, 300}});
  ASSERT_EQ(Roi.PointCount, 2);
  EXPECT_EQ(Roi.Points[1], (TPoint{0, 79}));
  EXPECT_EQ(Roi.RubberPoint, (TPoint{0, 79}));
  Roi.AddVertex(0, 79, TAddVertex::Force);
  EXPECT_EQ(Roi.PointCount, 3);
}

TEST_F(Freehand, RubberPointIsLimitedAndClearedByNotSet) {
  Roi.SetRubberPoint(500, -4);
  EXPECT_EQ(Roi.RubberPoint, (TPoint{99, 0}));
  EXPECT_TRUE(Roi.HasRubberPoint());
  // An x of kNotSet clears the point, and y is then stored without limiting it to the image.
  Roi.SetRubberPoint(kNotSet, 1234);
  EXPECT_EQ(Roi.RubberPoint, (TPoint{kNotSet, 1234}));
  EXPECT_FALSE(Roi.HasRubberPoint());
}

TEST_F(Freehand, AFullDrawingIgnoresMoreVerticesAndStillCloses) {
  // Neighbours differ in x, so none of the 1300 calls is dropped as a repeat and the count stops
  // at the drawing limit, which leaves room for the closing vertex.
  for (int32_t I = 0; I < 1300; ++I) Roi.AddVertex(I % 100, I / 100, TAddVertex::IfNew);
  ASSERT_EQ(Roi.PointCount, 1197);
  Roi.CloseOutline();
  ASSERT_EQ(Roi.PointCount, 1198);
  EXPECT_EQ(Roi.Points[1197], Roi.Points[0]);
  EXPECT_FALSE(Roi.HasRubberPoint());
  // Forced vertices stop at the end of the array.
  for (int32_t I = 0; I < 10; ++I) Roi.AddVertex(1, 1, TAddVertex::Force);
  EXPECT_EQ(Roi.PointCount, kFreehandCapacity);
}

TEST_F(Freehand, ClosingMakesTheMasterShapeAtAHundredTimes) {
  DrawClosed({{10, 10}, {30, 10}, {30, 20}, {10, 10}});
  // The drawn (10, 10) differs from the vertex before it and is kept; closing then appends another
  // copy of vertex 0, so 4 drawn give 5.
  ASSERT_EQ(Roi.PointCount, 5);
  EXPECT_EQ(Roi.Points[3], Roi.Points[4]);  // the last drawn vertex already equalled the first
  EXPECT_EQ(Roi.MasterPoints[2], (TPoint{3000, 2000}));
  EXPECT_EQ(Roi.PointBox.MinX, 10);
  EXPECT_EQ(Roi.PointBox.MaxY, 20);
  EXPECT_EQ(Roi.MasterBox.MaxX, 3000);
  EXPECT_EQ(Roi.Points[2], (TPoint{30, 20}));
}

TEST_F(Freehand, ResizingThereAndBackGivesTheStartingVertices) {
  DrawClosed({{30, 10}, {45, 25}, {41, 50}, {29, 50}, {25, 25}});
  const std::vector<TPoint> Start = Vertices();
  const int32_t Width = Roi.PointBox.MaxX - Roi.PointBox.MinX;
  Drag(3, TPoint{45, 50}, Width, 10);  // handle 1, bottom-right: twice as wide
  EXPECT_EQ(Roi.PointBox.MaxX, 45 + Width);
  EXPECT_EQ(Roi.PointBox.MaxY, 60);
  EXPECT_NE(Vertices(), Start);
  ExpectMasterAndPointsAgree();
  Drag(3, TPoint{45 + Width, 60}, -Width, -10);
  // Exact equality holds because both resizes start from the master vertices, so rounding from the
  // first one is not carried into the second.
  EXPECT_EQ(Vertices(), Start);
}

TEST_F(Freehand, BoxHandlesStayInsideTheImageAndAPixelWide) {
  DrawClosed(kPentagon);
  Drag(2, TPoint{20, 10}, 500, -500);  // handle 0 past the opposite corner and the top
  // The left side stops at 60 - 1, one pixel before the right side, so the box cannot turn over.
  EXPECT_EQ(Roi.PointBox.MinX, 59);
  EXPECT_EQ(Roi.PointBox.MinY, 0);
  EXPECT_EQ(Roi.PointBox.MaxX, 60);
  EXPECT_EQ(Roi.PointBox.MaxY, 50);
  Drag(9, TPoint{60, 30}, 500, 0);  // handle 7 to the right edge
  EXPECT_EQ(Roi.PointBox.MaxX, 99);
  Drag(5, TPoint{59, 50}, -500, 500);  // handle 3, bottom-left
  EXPECT_EQ(Roi.PointBox.MinX, 0);
  EXPECT_EQ(Roi.PointBox.MaxY, 79);
}

TEST_F(Freehand, MoveKeepsTheWholeBoxOnTheImage) {
  DrawClosed(kPentagon);
  // The shift is cut to -20 and +29, the room left of and below the box, so its size stays 40 by
  // 40.
  Drag(1, TPoint{40, 30}, -100, 100);
  EXPECT_EQ(Roi.PointBox.MinX, 0);
  EXPECT_EQ(Roi.PointBox.MaxX, 40);
  EXPECT_EQ(Roi.PointBox.MaxY, 79);
  EXPECT_EQ(Roi.PointBox.MinY, 39);
  EXPECT_EQ(Roi.Points[0], (TPoint{20, 39}));
}

TEST_F(Freehand, AShapeOfOneColumnTurnsCornersIntoSides) {
  DrawClosed({{30, 10}, {30, 40}, {30, 25}});
  ASSERT_FALSE(Roi.MasterHasWidth());
  ASSERT_TRUE(Roi.MasterHasHeight());
  Drag(2, TPoint{30, 10}, 7, -5);  // handle 0 acts as handle 4: only the top moves
  EXPECT_EQ(Roi.PointBox.MinY, 5);
  EXPECT_EQ(Roi.PointBox.MaxY, 40);
  EXPECT_EQ(Roi.PointBox.MinX, 30);
  EXPECT_EQ(Roi.PointBox.MaxX, 30);
  for (TPoint P : Vertices()) EXPECT_EQ(P.X, 30);
  Drag(8, TPoint{30, 25}, 10, 0);  // handle 6 moves the whole line sideways
  for (TPoint P : Vertices()) EXPECT_EQ(P.X, 40);
  Drag(9, TPoint{40, 25}, 200, 0);
  for (TPoint P : Vertices()) EXPECT_EQ(P.X, 99);
  // A single point has neither width nor height: every corner moves it.
  TMnRoiInfo Dot(kAnaKindRoi, 0);
  Dot.Image = &*Image;
  Dot.AddVertex(5, 5, TAddVertex::IfNew);
  Dot.CloseOutline();
  // Codes are handle numbers plus 2: for the point, corner 2 becomes 1, the move. For the column
  // it becomes 6, the top side, while 7, the bottom side, needs no change.
  EXPECT_EQ(Dot.EffectiveBoxCode(4), 1);
  EXPECT_EQ(Roi.EffectiveBoxCode(4), 6);
  EXPECT_EQ(Roi.EffectiveBoxCode(7), 7);
}

TEST_F(Freehand, DeletingVertexZeroClosesOnTheNextOne) {
  DrawClosed(kPentagon);
  ASSERT_EQ(Roi.PointCount, 6);
  // 20000 plus an index names the vertex to delete. Losing vertex 0 means the old closing copy
  // must be replaced by one of the new first vertex, (60, 25).
  Roi.DeleteVertex(20000);
  ASSERT_EQ(Roi.PointCount, 5);
  const std::vector<TPoint> Expected = {{60, 25}, {52, 50}, {28, 50}, {20, 25}, {60, 25}};
  EXPECT_EQ(Vertices(), Expected);
  EXPECT_EQ(Roi.MasterPoints[4], Roi.MasterPoints[0]);
  EXPECT_EQ(Roi.PointBox.MinY, 25);
  ExpectMasterAndPointsAgree();
}

TEST_F(Freehand, DeletingStopsAtTwoPointsAndIgnoresOtherCodes) {
  DrawClosed({{10, 10}, {30, 10}, {20, 30}});
  Roi.DeleteVertex(10001);
  Roi.DeleteVertex(20003);  // the closing vertex is not offered
  EXPECT_EQ(Roi.PointCount, 4);
  Roi.DeleteVertex(20001);
  EXPECT_EQ(Roi.PointCount, 3);
  // Three stored points are two corners and the closing one, which is the least that stays.
  Roi.DeleteVertex(20000);
  EXPECT_EQ(Roi.PointCount, 3);
}

TEST_F(Freehand, CrowdedVerticesGoWhenCloseToTheLastOneKept) {
  // Closest neighbours 3 pixels apart: m = 9, so within sqrt(19) of the last kept vertex.
  DrawClosed({{10, 10}, {13, 10}, {16, 10}, {20, 10}, {20, 30}, {16, 32}});
  Roi.DeleteCrowdedVertices();
  // From (10, 10), (13, 10) is 3 away and goes, and (16, 10) is 6 away and stays; (20, 10) is then
  // 4 away and goes. (16, 32) stays because its squared distance from (20, 30) is 16 + 4 = 20,
  // just over 19.
  const std::vector<TPoint> Expected = {{10, 10}, {16, 10}, {20, 30}, {16, 32}, {10, 10}};
  EXPECT_EQ(Vertices(), Expected);
  EXPECT_EQ(Roi.MasterPoints[1], (TPoint{1600, 1000}));
}

TEST_F(Freehand, NeighboursFarApartOrTooFewLeftAreKept) {
  DrawClosed({{10, 10}, {61, 10}, {61, 70}, {10, 70}});
  const std::vector<TPoint> Start = Vertices();
  Roi.DeleteCrowdedVertices();
  EXPECT_EQ(Vertices(), Start);
  TMnRoiInfo Few(kAnaKindRoi, 0);
  Few.Image = &*Image;
  for (TPoint P : {TPoint{10, 10}, TPoint{11, 10}, TPoint{12, 10}, TPoint{13, 10}}) {
    Few.AddVertex(P.X, P.Y, TAddVertex::IfNew);
  }
  Few.CloseOutline();
  Few.DeleteCrowdedVertices();  // only two would remain
  EXPECT_EQ(Few.PointCount, 5);
}

TEST_F(Freehand, InsertedVertexGoesIntoTheNearestEdge) {
  DrawClosed({{10, 10}, {50, 10}, {50, 40}, {10, 40}});
  // Two pixels below the edge from vertex 0 to vertex 1, so the new vertex takes index 1 and the
  // closing one moves up to 5.
  Roi.InsertVertex(30, 12);
  ASSERT_EQ(Roi.PointCount, 6);
  EXPECT_EQ(Roi.Points[1], (TPoint{30, 12}));
  EXPECT_EQ(Roi.MasterPoints[1], (TPoint{3000, 1200}));
  EXPECT_EQ(Roi.Points[5], Roi.Points[0]);
  Roi.InsertVertex(60, 0);    // beyond the ends of every edge
  Roi.InsertVertex(50, 40);   // on a vertex
  Roi.InsertVertex(-1, 20);   // off the image
  EXPECT_EQ(Roi.PointCount, 6);
}

TEST_F(Freehand, InsertingIntoAFullRoiIsRefused) {
  for (int32_t I = 0; I < 1197; ++I) {
    // x alternates so that no vertex repeats its neighbour, and y ends at 10 + 1196 / 20 = 69,
    // inside the image.
    Roi.AddVertex(I % 2 == 0 ? 10 : 90, 10 + I / 20, TAddVertex::IfNew);
  }
  Roi.CloseOutline();
  Roi.InsertVertex(50, 20);
  Roi.InsertVertex(50, 21);
  ASSERT_EQ(Roi.PointCount, 1200);
  Roi.InsertVertex(50, 22);
  EXPECT_EQ(Roi.PointCount, 1200);
}

TEST_F(Freehand, MovingAVertexKeepsTheShapeClosed) {
  DrawClosed(kPentagon);
  // The target (-5, -10) is limited to (0, 0), and the closing copy at index 5 has to follow or
  // the outline would come apart.
  Drag(10000, TPoint{40, 10}, -45, -20);
  EXPECT_EQ(Roi.Points[0], (TPoint{0, 0}));
  EXPECT_EQ(Roi.Points[5], (TPoint{0, 0}));
  EXPECT_EQ(Roi.PointBox.MinX, 0);
  // A vertex edit changes the master shape and its box as well, unlike a box drag.
  EXPECT_EQ(Roi.MasterBox.MinY, 0);
  Drag(10002, TPoint{52, 50}, 3, 3);
  EXPECT_EQ(Roi.Points[2], (TPoint{55, 53}));
  ExpectMasterAndPointsAgree();
}

TEST_F(Freehand, SetValueMovesTheFirstVertexAsFarAsTheImageAllows) {
  DrawClosed(kPentagon);
  // For a set call the code picks x (0) or y (1) of the first vertex and the third argument is the
  // value; the whole shape moves along.
  Roi.EditShape(kSet, 0, 30, 0, 0, 0);
  EXPECT_EQ(Roi.Points[0], (TPoint{30, 10}));
  EXPECT_EQ(Roi.PointBox.MinX, 10);
  Roi.EditShape(kSet, 1, -50, 0, 0, 0);
  EXPECT_EQ(Roi.Points[0], (TPoint{30, 0}));
  Roi.EditShape(kSet, 0, 1000, 0, 0, 0);
  EXPECT_EQ(Roi.PointBox.MaxX, 99);
  // The box, 10 to 50 in x, can go right by 49 before it reaches 99, which takes the first vertex
  // from 30 to 79.
  EXPECT_EQ(Roi.Points[0], (TPoint{79, 0}));
  Roi.EditShape(kSet, 5, 3, 0, 0, 0);
  EXPECT_EQ(Roi.Points[0], (TPoint{79, 0}));
}

TEST_F(Freehand, AssignCopiesEveryVertexAndTheModes) {
  DrawClosed(kPentagon);
  Roi.VertexMode = kVertexDelete;
  Roi.DisplayHandles[7] = TPoint{1, 2};
  TMnRoiInfo Copy(kAnaKindRoi, 0);
  Copy.Assign(&Roi);
  EXPECT_EQ(Copy.PointCount, 6);
  EXPECT_EQ(Copy.VertexMode, kVertexDelete);
  EXPECT_EQ(Copy.DisplayHandles[7], (TPoint{1, 2}));
  EXPECT_EQ(Copy.PointBox.MaxX, Roi.PointBox.MaxX);
  EXPECT_EQ(Copy.MasterBox.MaxY, Roi.MasterBox.MaxY);
  for (int32_t I = 0; I < kFreehandCapacity; ++I) {
    EXPECT_EQ(Copy.Points[I], Roi.Points[I]);
    EXPECT_EQ(Copy.MasterPoints[I], Roi.MasterPoints[I]);
  }
  EXPECT_EQ(Copy.RubberPoint, Roi.RubberPoint);
}

// An outline still open when its drawing ends for good (the run ends while it is drawn).
TEST_F(Freehand, AnOutlineKeptOpenIsMovedAndResizedByItsBoxAlone) {
  Draw({{20, 10}, {40, 12}, {60, 10}, {60, 40}, {20, 40}});
  Roi.DrawState = kDrawClicking;
  Roi.SetRubberPoint(50, 70);
  const std::vector<TPoint> Drawn = Vertices();
  Roi.KeepOpen();
  EXPECT_EQ(Vertices(), Drawn) << "no closing vertex, nothing moved";
  EXPECT_FALSE(Roi.HasRubberPoint());
  EXPECT_EQ(Roi.DrawState, kDrawClicking);
  EXPECT_EQ(Roi.PointBox.MinX, 20);
  EXPECT_EQ(Roi.PointBox.MaxY, 40);
  EXPECT_EQ(Roi.MasterBox.MaxX, 6000);
  EXPECT_EQ(Roi.MasterPoints[1], (TPoint{4000, 1200}));

  Drag(3, TPoint{60, 40}, 30, 30);  // handle 1, bottom-right: 1.75 times as wide, twice as high
  // The second vertex goes to 20 + 20 * 1.75 = 55 and 10 + 2 * 2 = 14.
  EXPECT_EQ(Vertices(), (std::vector<TPoint>{{20, 10}, {55, 14}, {90, 10}, {90, 70}, {20, 70}}));
  Drag(3, TPoint{90, 70}, -30, -30);
  EXPECT_EQ(Vertices(), Drawn) << "the master shape is untouched by resizing";
  Roi.EditShape(kSet, 0, 30, 0, 0, 0);  // the first vertex's x, the whole outline follows
  EXPECT_EQ(Roi.Points[0], (TPoint{30, 10}));
  EXPECT_EQ(Roi.Points[4], (TPoint{30, 40}));

  // The vertex edits need a closing vertex: they leave the open outline as it is.
  const std::vector<TPoint> Moved = Vertices();
  Roi.VertexMode = kVertexMove;
  Drag(kCodeMoveVertex, Roi.Points[0], 5, 5);
  Roi.DeleteVertex(kCodeDeleteVertex + 1);
  Roi.InsertVertex(50, 10);
  Roi.DeleteCrowdedVertices();
  EXPECT_EQ(Vertices(), Moved);

  // A closed outline is not kept open.
  TMnRoiInfo Closed{kAnaKindRoi, 0};
  Closed.Image = &*Image;
  Closed.AddVertex(5, 5, TAddVertex::IfNew);
  Closed.AddVertex(9, 5, TAddVertex::IfNew);
  Closed.AddVertex(9, 9, TAddVertex::IfNew);
  Closed.CloseOutline();
  Closed.DrawState = kDrawComplete;
  Closed.KeepOpen();
  EXPECT_FALSE(Closed.KeptOpen);
  EXPECT_EQ(Closed.PointCount, 4);
}

// Until it is closed or kept open an outline has no master shape: nothing may stretch its
// vertices into a box, whatever its drawing state says.
TEST_F(Freehand, AnOutlineStillBeingDrawnIsNotReshaped) {
  // kDrawComplete is in the list because the missing master shape has to stop the edits, not the
  // drawing state.
  for (int32_t State : {kDrawDragging, kDrawClicking, kDrawComplete}) {
    TMnRoiInfo Open{kAnaKindRoi, 0};
    Open.Image = &*Image;
    for (TPoint P : {TPoint{0, 79}, TPoint{15, 79}, TPoint{15, 70}}) {
      Open.AddVertex(P.X, P.Y, TAddVertex::IfNew);
    }
    Open.DrawState = State;
    const std::vector<TPoint> Drawn(Open.Points, Open.Points + Open.PointCount);
    for (int32_t Code : {1, 3, 4, 9, kCodeMoveVertex}) {
      Open.EditShape(kBegin, Code, 15, 15, 79, 79);
      Open.EditShape(kDrag, Code, 40, 15, 95, 79);
      Open.EditShape(kEnd, Code, 0, 0, 0, 0);
    }
    Open.EditShape(kSet, 0, 30, 0, 0, 0);
    Open.DeleteVertex(kCodeDeleteVertex + 1);
    // This point lies on the first edge, from (0, 79) to (15, 79), so the refusal is not for want
    // of an edge nearby.
    Open.InsertVertex(7, 79);
    Open.DeleteCrowdedVertices();
    EXPECT_EQ(std::vector<TPoint>(Open.Points, Open.Points + Open.PointCount), Drawn)
        << "drawing state " << State;
  }
}

TEST_F(Freehand, EditsOnAnEmptyRoiDoNothing) {
  Drag(1, TPoint{5, 5}, 3, 3);
  Roi.EditShape(kSet, 0, 30, 0, 0, 0);
  Roi.CloseOutline();
  Roi.DeleteCrowdedVertices();
  Roi.InsertVertex(5, 5);
  EXPECT_EQ(Roi.PointCount, 0);
}

}  // namespace
