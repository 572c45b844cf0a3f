// Gestures the host cuts short: a release that never comes (the host lost the mouse), a tool
// picked or the run ended in the middle of a drag, the run ended quietly in the middle of a
// drawing. Whatever comes next, no ROI left in the host's lists keeps a drag's snapshot, the
// Delete key works again, and the host gets its operations back.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/HostHarness.h"
#include "tamrivel/AnaObjects.h"

namespace {

using hostcore::TClickResult;
using hostcore::TControlClick;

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
    TControlClick Control;
    Control.ToolButton = ToolButton;
    const TClickResult Result = Harness.Platform().ClickPluginControl(Host->Startup().FormWnd, Control);
    Host->Pump();
    return Result;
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

}  // namespace
