// Gestures the host cuts short: a release that never comes (the host lost the mouse), a tool
// picked or the run ended in the middle of a drag, the run ended quietly in the middle of a
// drawing. Whatever comes next, no ROI left in the host's lists keeps a drag's snapshot, the
// Delete key works again, the host gets its operations back, and an outline left open can be
// moved and resized in a later run without losing its shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/HostHarness.h"
#include "tamrivel/AnaObjects.h"

namespace {

using hostcore::TClickResult;

// An image or display point; pairs compare and print as they are.
using TXY = std::pair<int32_t, int32_t>;

class InterruptedGestures : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
    // A circle of radius 20 about (64, 64), selected; the tool is off afterwards.
    Host->MouseDown(0, kButtonLeft, 0, 64, 64);
    Host->MouseMove(0, 0, 84, 64);
    Host->MouseUp(0, kButtonLeft, 0, 84, 64);
    Host->Pump();
    ASSERT_EQ(Objects().Count, 1);
    Circle = static_cast<TRoiInfo *>(Objects().Object(0));
    ASSERT_TRUE(Circle->Selected);
  }

  void TearDown() override { Host->Close(true); }

  hostcore::THostObjectList &Objects() { return Host->Image(0).Objects(); }

  // Presses on the circle's outline (at 45 degrees, away from its handles) and drags it
  // 5 pixels to the right, without releasing.
  void DragWithoutRelease() {
    Host->MouseDown(0, kButtonLeft, 0, 78, 50);
    Host->MouseMove(0, 0, 80, 50);
    Host->MouseMove(0, 0, 83, 50);
    ASSERT_NE(Circle->EditSnapshot, nullptr) << "the drag is running";
  }

  TClickResult Click(int32_t ToolButton) {
    return Harness.Click(hostcore::ToolButtonClick(ToolButton));
  }

  // The vertices of the first ROI of image ImgNo, in image pixels.
  std::vector<TXY> Vertices(int32_t ImgNo) {
    const hostcore::TRoiCoordList List = Host->RoiCoords(ImgNo, false);
    if (List.RoiCount < 1 || List.Items.empty()) return {};
    const auto Count = static_cast<size_t>(List.Items[0].X);
    std::vector<TXY> Result;
    for (size_t I = 1; I <= Count && I < List.Items.size(); ++I) {
      Result.emplace_back(List.Items[I].X, List.Items[I].Y);
    }
    return Result;
  }

  // A press, a move to each point in turn and a release at the last one, on image ImgNo.
  void Drag(int32_t ImgNo, std::initializer_list<TXY> Path) {
    const TXY First = *Path.begin();
    Host->MouseDown(ImgNo, kButtonLeft, 0, First.first, First.second);
    TXY Last = First;
    for (TXY P : Path) {
      Host->MouseMove(ImgNo, 0, P.first, P.second);
      Last = P;
    }
    Host->MouseUp(ImgNo, kButtonLeft, 0, Last.first, Last.second);
    Host->Pump();
  }

  // Starts the next run with no tool and clicks at At on image ImgNo; answers the image's
  // first ROI, which the click should have selected.
  TRoiInfo *SelectInNextRun(int32_t ImgNo, TXY At) {
    EXPECT_TRUE(Host->Open());
    EXPECT_TRUE(Host->Start());
    EXPECT_EQ(Click(0), TClickResult::Clicked) << "no tool: the mouse edits";
    Drag(ImgNo, {At});
    if (Host->Image(ImgNo).Objects().Count == 0) return nullptr;
    return static_cast<TRoiInfo *>(Host->Image(ImgNo).Objects().Object(0));
  }

  hostcore::THostHarness Harness{2, 128};
  hostcore::THostHarness &Host = Harness;
  TRoiInfo *Circle = nullptr;
};

TEST_F(InterruptedGestures, APressAfterALostReleaseEndsTheDragFirst) {
  // A second circle, in the other image; it is the one selected now.
  ASSERT_EQ(Click(1), TClickResult::Clicked);
  Host->MouseDown(1, kButtonLeft, 0, 64, 64);
  Host->MouseMove(1, 0, 84, 64);
  Host->MouseUp(1, kButtonLeft, 0, 84, 64);
  ASSERT_EQ(Host->Image(1).Objects().Count, 1);
  auto *Other = static_cast<TRoiInfo *>(Host->Image(1).Objects().Object(0));
  ASSERT_NO_FATAL_FAILURE(DragWithoutRelease());
  // The next press is on the other circle, and starts a drag of its own: the first drag ends
  // where it was.
  Host->MouseDown(1, kButtonLeft, 0, 78, 50);
  EXPECT_EQ(Circle->EditSnapshot, nullptr);
  Host->MouseUp(1, kButtonLeft, 0, 78, 50);
  EXPECT_EQ(Circle->EditSnapshot, nullptr);
  EXPECT_EQ(Other->EditSnapshot, nullptr);
  EXPECT_EQ(Circle->RecalcRequest, kRecalcNone) << "statistics recomputed at the redraw";
  const hostcore::TRoiCoordList Outline = Host->RoiCoords(0, false);
  ASSERT_EQ(Outline.RoiCount, 1);
  int32_t MaxX = 0;
  for (size_t I = 1; I < Outline.Items.size(); ++I) MaxX = std::max(MaxX, Outline.Items[I].X);
  EXPECT_EQ(MaxX, 84 + 5) << "the circle stays where the drag took it";
}

TEST_F(InterruptedGestures, PickingAToolInADragEndsItAndDeleteWorksAgain) {
  ASSERT_NO_FATAL_FAILURE(DragWithoutRelease());
  ASSERT_EQ(Click(1), TClickResult::Clicked);
  EXPECT_EQ(Circle->EditSnapshot, nullptr);
  // A new ellipse, selected alone when it is finished, and the Delete key removes it.
  Host->MouseDown(1, kButtonLeft, 0, 40, 40);
  Host->MouseMove(1, 0, 50, 40);
  Host->MouseUp(1, kButtonLeft, 0, 50, 40);
  ASSERT_EQ(Host->Image(1).Objects().Count, 1);
  Host->KeyDown(kVkDelete, 0);
  EXPECT_EQ(Host->Image(1).Objects().Count, 0) << "no drag is left to refuse the key";
  EXPECT_EQ(Objects().Count, 1);
}

TEST_F(InterruptedGestures, AQuietCloseInADragLeavesNoSnapshotInTheHostsList) {
  ASSERT_NO_FATAL_FAILURE(DragWithoutRelease());
  ASSERT_TRUE(Host->Close(true));
  Host->Pump();
  ASSERT_EQ(Objects().Count, 1);
  EXPECT_EQ(Circle->EditSnapshot, nullptr);
  EXPECT_TRUE(Circle->Selected) << "a quiet close keeps the selection";
}

TEST_F(InterruptedGestures, AQuietCloseInADrawingGivesTheHostItsOperationsBack) {
  ASSERT_EQ(Click(2), TClickResult::Clicked);
  Host->MouseDown(0, kButtonLeft, 0, 20, 100);
  Host->MouseMove(0, 0, 30, 100);
  ASSERT_FALSE(Host->HostOpsEnabled()) << "drawing locks the host";
  ASSERT_TRUE(Host->Close(true));
  Host->Pump();
  EXPECT_TRUE(Host->HostOpsEnabled());
  // The unfinished outline stays in its list, as a quiet close leaves it.
  ASSERT_EQ(Objects().Count, 2);
  EXPECT_EQ(static_cast<TRoiInfo *>(Objects().Object(1))->DrawState, kDrawDragging);
}

// The outline is drawn click by click and left open when the run ends quietly; the next run
// finds it in the list, selects it, moves it and resizes it by its bottom-right handle and back.
TEST_F(InterruptedGestures, AnOutlineLeftOpenKeepsItsShapeWhenMovedAndResizedInTheNextRun) {
  ASSERT_EQ(Click(2), TClickResult::Clicked);
  const std::vector<TXY> Corners = {{30, 30}, {90, 30}, {90, 80}, {30, 80}};
  for (TXY P : Corners) {
    Host->MouseDown(1, kButtonLeft, 0, P.first, P.second);
    Host->MouseUp(1, kButtonLeft, 0, P.first, P.second);
  }
  Host->MouseMove(1, 0, 60, 110);  // the rubber-band line follows the pointer
  ASSERT_TRUE(Host->Close(true));
  Host->Pump();
  ASSERT_EQ(Vertices(1), Corners);

  // Selecting it by its top edge, away from the handles, and moving it by (5, 5).
  TRoiInfo *Open = SelectInNextRun(1, {45, 30});
  ASSERT_NE(Open, nullptr);
  ASSERT_TRUE(Open->Selected);
  Drag(1, {{45, 30}, {47, 32}, {50, 35}});
  std::vector<TXY> Moved;
  for (TXY P : Corners) Moved.emplace_back(P.first + 5, P.second + 5);
  EXPECT_EQ(Vertices(1), Moved) << "moved as a whole";

  // The bottom-right handle, at the box corner (95, 85), by (30, 20): the box grows from
  // 60 x 50 to 90 x 70 pixels about its top-left corner.
  Drag(1, {{95, 85}, {110, 95}, {125, 105}});
  const std::vector<TXY> Stretched = {{35, 35}, {125, 35}, {125, 105}, {35, 105}};
  EXPECT_EQ(Vertices(1), Stretched) << "resized with its shape";
  Drag(1, {{125, 105}, {95, 85}});
  EXPECT_EQ(Vertices(1), Moved) << "resized back without wear";
  EXPECT_EQ(Open->DrawState, kDrawClicking) << "still the outline the first run left open";
  EXPECT_EQ(Open->EditSnapshot, nullptr);
}

// An ellipse whose drawing the run ended quietly is kept as far as it was drawn; selected in
// the next run it shows its handles where its box is, so its right-hand handle resizes it
// instead of the press falling through to a move.
TEST_F(InterruptedGestures, AnEllipseLeftUnfinishedIsResizedByItsHandlesInTheNextRun) {
  ASSERT_EQ(Click(1), TClickResult::Clicked);
  Host->MouseDown(1, kButtonLeft, 0, 64, 64);
  Host->MouseMove(1, 0, 84, 64);
  ASSERT_TRUE(Host->Close(true));
  Host->Pump();
  const std::vector<TXY> Drawn = Vertices(1);
  ASSERT_FALSE(Drawn.empty());

  TRoiInfo *Kept = SelectInNextRun(1, {78, 50});
  ASSERT_NE(Kept, nullptr);
  ASSERT_TRUE(Kept->Selected);
  Drag(1, {{84, 64}, {90, 64}, {94, 64}});
  const auto LeftMost = [](const std::vector<TXY> &Points) {
    return std::min_element(Points.begin(), Points.end())->first;
  };
  const auto RightMost = [](const std::vector<TXY> &Points) {
    return std::max_element(Points.begin(), Points.end())->first;
  };
  EXPECT_GT(RightMost(Vertices(1)), RightMost(Drawn)) << "the right side follows the handle";
  EXPECT_LE(LeftMost(Vertices(1)), LeftMost(Drawn))
      << "a move would have taken the left side along";
  EXPECT_EQ(Kept->EditSnapshot, nullptr);
}

}  // namespace
