// Editing the ROIs that exist with the mouse: selection with and without Shift, drags of the
// body, the handles and the vertices, and the hover cursor. The host repaints on every redraw
// request, so the handles are where the ROIs were last drawn, as for a user.
#include <gtest/gtest.h>

#include <vector>

#include "controller/RoiProc.h"
#include "core/HostHarness.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "ui/AnalysisRun.h"

namespace {

using hostcore::THostMessage;

// Two images, each shown in the panel of its own number, are edited through presses, moves and
// releases sent by the host. Tests take a Mark before an action and read its messages with Since.
// One set of coordinates serves for image and display: a circle drawn about (200, 200) with radius
// 40 is hit at (240, 200).
class EditingTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int32_t I = 0; I < Host->ImageCount(); ++I) Host->Image(I).SetDisplaySize(512, 512);
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
  }

  // Draws a circle with the ellipse tool and returns it; the tool is off afterwards.
  TOvRoiInfo *DrawCircle(int32_t Panel, int32_t X, int32_t Y, int32_t Radius) {
    // The tool has to be chosen again for each circle. The press sets the centre, and the purely
    // sideways move gives both radii the value Radius.
    RunController()->SetToolMode(kToolEllipse);
    Host->MouseDown(Panel, kButtonLeft, 0, X, Y);
    Host->MouseMove(Panel, 0, X + Radius, Y);
    Host->MouseUp(Panel, kButtonLeft, 0, X + Radius, Y);
    auto &Objects = Host->Image(Panel).Objects();
    return AsOvRoi(static_cast<TObject *>(Objects.Item(Objects.Count - 1)));
  }

  // A press and release on nothing: the selection is cleared.
  void ClearSelection() {
    // No test may place an ROI at (5, 5) of image 0, or this press would select it instead.
    Host->MouseDown(0, kButtonLeft, 0, 5, 5);
    Host->MouseUp(0, kButtonLeft, 0, 5, 5);
  }

  std::vector<THostMessage> Since(size_t Mark) { return Host->Messages().Since(Mark); }
  // A mark is a message count, so it has to be taken just before the action; an earlier one also
  // brings in the messages of the drawing.
  size_t Mark() { return Harness.Session().Messages().Size(); }

  static std::vector<uint32_t> Kinds(const std::vector<THostMessage> &Messages) {
    std::vector<uint32_t> Result;
    for (const auto &M : Messages) Result.push_back(M.Msg);
    return Result;
  }
  // Finds a message at any position and ignores repeats; Kinds keeps the order and serves the
  // tests of an exact sequence.
  static bool Sent(const std::vector<THostMessage> &Messages, uint32_t Msg, int32_t WParam) {
    for (const auto &M : Messages) {
      if (M.Msg == Msg && M.WParam == WParam) return true;
    }
    return false;
  }

  hostcore::THostHarness Harness{2};
  hostcore::THostHarness &Host = Harness;
};

TEST_F(EditingTest, PressOnAnUnselectedOutlineSelectsItAloneWithoutHidingThePointer) {
  TOvRoiInfo *A = DrawCircle(0, 200, 200, 40);
  TOvRoiInfo *B = DrawCircle(1, 100, 100, 20);
  ASSERT_TRUE(A && B);
  EXPECT_TRUE(B->Selected);
  size_t M = Mark();
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, 240, 200));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 240, 200));
  EXPECT_TRUE(A->Selected);
  EXPECT_FALSE(B->Selected);
  auto Messages = Since(M);
  EXPECT_TRUE(Sent(Messages, UM_REDRAWPANELS, 0));
  EXPECT_FALSE(Sent(Messages, UM_SETCURSOR, kCursorNone)) << "no drag without a move";
  EXPECT_EQ(RunController()->DragState(), 0);
}

TEST_F(EditingTest, ShiftTogglesTheMarkAndShiftOnNothingDoesNothing) {
  TOvRoiInfo *A = DrawCircle(0, 200, 200, 40);
  TOvRoiInfo *B = DrawCircle(1, 100, 100, 20);
  // B is still selected from being drawn. The first Shift press adds A, the second takes A out
  // again, and neither touches B.
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, kShiftBit, 240, 200));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, kShiftBit, 240, 200));
  EXPECT_TRUE(A->Selected);
  EXPECT_TRUE(B->Selected) << "Shift adds to the selection across images";
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, kShiftBit, 240, 200));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, kShiftBit, 240, 200));
  EXPECT_FALSE(A->Selected);
  EXPECT_TRUE(B->Selected);
  size_t M = Mark();
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, kShiftBit, 5, 5));
  EXPECT_TRUE(B->Selected);
  // With Shift, a press on nothing keeps the selection and sends no message at all, not even a
  // redraw.
  EXPECT_TRUE(Since(M).empty());
}

TEST_F(EditingTest, BodyDragMovesEverySelectedRoiOfEveryImage) {
  TOvRoiInfo *A = DrawCircle(0, 200, 200, 40);
  TOvRoiInfo *B = DrawCircle(0, 350, 350, 30);
  TOvRoiInfo *C = DrawCircle(1, 100, 100, 20);
  // The marks are set directly, because a plain press on an unselected ROI would select it alone.
  for (TOvRoiInfo *Roi : {A, B, C}) Roi->Selected = true;
  Host->RepaintAll();

  // On A's outline at 45 degrees, away from its handles.
  size_t M = Mark();
  // 28 right of the centre and 28 above it is a distance of 39.6, close enough to the radius 40 to
  // count as the body, code 1.
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, 228, 172));
  EXPECT_EQ(RunController()->HitCode(), 1);
  ASSERT_TRUE(Host->MouseMove(0, 0, 233, 172));
  auto First = Since(M);
  ASSERT_FALSE(First.empty());
  // The pointer is hidden by the first move, not by the press, and before anything is redrawn.
  EXPECT_EQ(First[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(First[0].WParam, kCursorNone);
  size_t Step = Mark();
  ASSERT_TRUE(Host->MouseMove(0, 0, 238, 172));
  // One redraw for each image, not for each ROI: image 0 holds two of the three. The cursor
  // message is not repeated.
  EXPECT_EQ(Kinds(Since(Step)), (std::vector<uint32_t>{UM_REDRAWPANEL, UM_REDRAWPANEL}))
      << "both images are redrawn on every move";
  // Moves add up: 5 pixels and then 5 more take the centres from 200, 350 and 100 to 210, 360 and
  // 110.
  EXPECT_EQ(A->CenterX, 210);
  EXPECT_EQ(B->CenterX, 360);
  EXPECT_EQ(C->CenterX, 110);
  EXPECT_EQ(A->CenterY, 200);
  for (TOvRoiInfo *Roi : {A, B, C}) EXPECT_NE(Roi->EditSnapshot, nullptr);

  size_t Up = Mark();
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 238, 172));
  auto Release = Since(Up);
  ASSERT_FALSE(Release.empty());
  EXPECT_EQ(Release.back().Msg, UM_SETCURSOR);
  EXPECT_EQ(Release.back().WParam, kCursorDefault);
  EXPECT_TRUE(Sent(Release, UM_REDRAWPANELS, 0));
  for (TOvRoiInfo *Roi : {A, B, C}) {
    EXPECT_EQ(Roi->EditSnapshot, nullptr);
    EXPECT_EQ(Roi->RecalcRequest, kRecalcNone) << "served by the repaint at the release";
  }
  EXPECT_EQ(RunController()->DragState(), 0);
}

TEST_F(EditingTest, HandleDragResizesOnlyTheHitEllipse) {
  TOvRoiInfo *A = DrawCircle(0, 200, 200, 40);
  TOvRoiInfo *B = DrawCircle(0, 380, 380, 30);
  A->Selected = B->Selected = true;
  Host->RepaintAll();
  // Handle 7, the right middle of A, at its display position.
  TPoint Handle = A->DisplayHandles[7];
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, Handle.X, Handle.Y));
  // The hit code of a handle is its number plus 2: 7 gives 9 here, 8 gives 10 for the rotation
  // handle and 1 gives 3 for a box corner.
  EXPECT_EQ(RunController()->HitCode(), 9);
  ASSERT_TRUE(Host->MouseMove(0, 0, Handle.X + 10, Handle.Y));
  // The right edge goes from 240 to 250 while the left stays at 160: the width is 90, so the
  // radius is 45 and the centre 205. B is selected too but keeps its size, unlike in a body drag.
  EXPECT_EQ(A->RadiusX, 45);
  EXPECT_EQ(A->CenterX, 205) << "the opposite side stays";
  EXPECT_EQ(B->RadiusX, 30);
  EXPECT_EQ(B->CenterX, 380);
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, Handle.X + 10, Handle.Y));
  EXPECT_EQ(A->RadiusY, 40);
}

TEST_F(EditingTest, RotationHandleTurnsTheEllipse) {
  TOvRoiInfo *A = DrawCircle(0, 256, 256, 60);
  A->SetGeometry(60, 30, 256, 256, 0);
  Host->RepaintAll();
  TPoint Handle = A->DisplayHandles[8];
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, Handle.X, Handle.Y));
  EXPECT_EQ(RunController()->HitCode(), 10);
  // A quarter turn clockwise about the centre.
  int32_t Dx = Handle.X - 256, Dy = Handle.Y - 256;
  // With Y pointing down, (Dx, Dy) becomes (-Dy, Dx): an offset of (0, -10), straight up, would
  // become (10, 0), to the right.
  ASSERT_TRUE(Host->MouseMove(0, 0, 256 - Dy, 256 + Dx));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 256 - Dy, 256 + Dx));
  EXPECT_EQ(A->Angle, 90);
  EXPECT_EQ(A->RadiusX, 60);
  EXPECT_EQ(A->CenterX, 256);
}

TEST_F(EditingTest, HoverSendsTheCursorOfWhatLiesUnderThePointer) {
  TOvRoiInfo *A = DrawCircle(0, 200, 200, 40);
  ClearSelection();
  ASSERT_FALSE(A->Selected);
  size_t M = Mark();
  ASSERT_TRUE(Host->MouseMove(0, 0, 240, 200));
  ASSERT_TRUE(Host->MouseMove(0, 0, 300, 300));
  auto Messages = Since(M);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(Messages[0].WParam, kCursorSizeAll);
  EXPECT_EQ(Messages[1].WParam, kCursorDefault);
}

TEST_F(EditingTest, VertexDeleteModeDeletesTheVertexAtThePress) {
  RunController()->SetToolMode(kToolFreehand);
  const TPoint Corners[] = {{100, 100}, {200, 100}, {250, 180}, {200, 260}, {100, 260}};
  Host->MouseDown(0, kButtonLeft, 0, Corners[0].X, Corners[0].Y);
  Host->MouseUp(0, kButtonLeft, 0, Corners[0].X, Corners[0].Y);
  for (int I = 1; I < 5; ++I) {
    Host->MouseDown(0, kButtonLeft, 0, Corners[I].X, Corners[I].Y);
    Host->MouseUp(0, kButtonLeft, 0, Corners[I].X, Corners[I].Y);
  }
  Host->DblClick();
  Host->MouseDown(0, kButtonLeft, 0, 1, 1);  // swallowed by the double-click
  Host->MouseUp(0, kButtonLeft, 0, 1, 1);
  auto *Roi = AsMnRoi(
      static_cast<TObject *>(Host->Image(0).Objects().Item(0)));
  ASSERT_NE(Roi, nullptr);
  ASSERT_EQ(Roi->PointCount, 6);
  ASSERT_TRUE(Roi->Selected);
  Roi->VertexMode = kVertexDelete;
  Host->RepaintAll();

  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, 200, 260));
  EXPECT_EQ(Roi->PointCount, 5);
  // (200, 260) is corner 3, counted from 0, and the code carries that number. The vertex goes at
  // the press, so the next corner has taken its place while the button is still held.
  EXPECT_EQ(RunController()->HitCode(), kCodeDeleteVertex + 3);
  EXPECT_EQ(RunController()->DragState(), 1);
  EXPECT_EQ(Roi->Points[3], (TPoint{100, 260}));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 200, 260));
}

// A release between two strokes finishes the outline without closing it. Finished, it is
// selected and shows its box handles; a drag of one resizes it with its shape, and resizing
// back gives the vertices it was drawn with.
TEST_F(EditingTest, AnOutlineFinishedOpenResizesWithItsShape) {
  RunController()->SetToolMode(kToolFreehand);
  const std::vector<TPoint> Corners = {{100, 100}, {160, 110}, {200, 100}, {200, 180}, {100, 180}};
  for (TPoint P : Corners) {
    Host->MouseDown(0, kButtonLeft, 0, P.X, P.Y);
    Host->MouseUp(0, kButtonLeft, 0, P.X, P.Y);
  }
  // The button is already up, so this release has no press of its own; it ends the outline, and
  // (150, 250) does not become a vertex.
  Host->MouseMove(0, 0, 150, 250);
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 150, 250));
  auto *Roi = AsMnRoi(
      static_cast<TObject *>(Host->Image(0).Objects().Item(0)));
  ASSERT_NE(Roi, nullptr);
  ASSERT_EQ(Roi->DrawState, kDrawComplete);
  ASSERT_TRUE(Roi->Selected);
  EXPECT_EQ(RunController()->ToolMode(), kToolNone);
  auto Vertices = [&] { return std::vector<TPoint>(Roi->Points, Roi->Points + Roi->PointCount); };
  EXPECT_EQ(Vertices(), Corners) << "finished open: no closing vertex";

  // Handle 1, the bottom-right corner of the box, by (50, 40): the box grows from 100 x 80
  // to 150 x 120 pixels about its top-left corner.
  Host->RepaintAll();
  const TPoint Handle = Roi->DisplayHandles[1];
  ASSERT_EQ(Handle, (TPoint{200, 180}));
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, Handle.X, Handle.Y));
  EXPECT_EQ(RunController()->HitCode(), 3);
  ASSERT_TRUE(Host->MouseMove(0, 0, 250, 220));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 250, 220));
  // Both axes grow by 1.5 about (100, 100): (160, 110) becomes (100 + 60 * 1.5, 100 + 10 * 1.5) =
  // (190, 115).
  EXPECT_EQ(Vertices(), (std::vector<TPoint>{{100, 100}, {190, 115}, {250, 100}, {250, 220},
                                             {100, 220}}));
  ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, 250, 220));
  ASSERT_TRUE(Host->MouseMove(0, 0, 200, 180));
  ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 200, 180));
  // Shrinking by 100/150 and 80/120 takes 90 back to 60 and 15 back to 10, so no rounding is left
  // behind.
  EXPECT_EQ(Vertices(), Corners);
}

}  // namespace
