// The mouse reaching the ROIs' hit tests through the exports: once the host has drawn a
// selected ellipse, hovering over a handle asks for its cursor and dragging it resizes, and
// dragging the outline moves the ellipse.
#include <gtest/gtest.h>

#include "objects/OvRoiInfo.h"
#include "support/TestHost.h"

namespace {

class RoiEdit : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Host.Open());
    ASSERT_TRUE(Host.Start());
    // The ellipse tool is selected when the run opens: a circle of radius 50 about (200, 200).
    ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 200, 200));
    ASSERT_TRUE(Host.MouseMove(0, 0, 230, 240));
    ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 230, 240));
    Roi = static_cast<TOvRoiInfo *>(static_cast<TObject *>(Host.Objects(0).Item(0)));
    ASSERT_TRUE(Roi->Selected);
    // The host repaints, which stores where the handles are.
    Roi->Draw();
    Host.ClearMessages();
  }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }
  int32_t LastCursor() {
    const auto Cursors = Host.MessagesOf(UM_SETCURSOR);
    return Cursors.empty() ? 12345 : Cursors.back().WParam;
  }
  void Drag(TPoint From, TPoint To) {
    ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, From.X, From.Y));
    ASSERT_TRUE(Host.MouseMove(0, 0, To.X, To.Y));
    ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, To.X, To.Y));
  }

  testhost::THost Host{1};
  TOvRoiInfo *Roi = nullptr;
};

TEST_F(RoiEdit, HoverShowsTheHandlesCursor) {
  ASSERT_EQ(Roi->DisplayHandles[7], (TPoint{250, 200}));
  ASSERT_TRUE(Host.MouseMove(0, 0, 252, 198));
  EXPECT_EQ(LastCursor(), kCursorSizeWE);
  // Down and to the left, away from every handle.
  const TPoint Outline = Roi->Outline[75];
  ASSERT_TRUE(Host.MouseMove(0, 0, Outline.X + 1, Outline.Y));
  EXPECT_EQ(LastCursor(), kCursorSizeAll) << "on the outline";
  ASSERT_TRUE(Host.MouseMove(0, 0, 200, 200));
  EXPECT_EQ(LastCursor(), kCursorDefault);
}

TEST_F(RoiEdit, DraggingTheRightHandleResizesAndTheOutlineMoves) {
  Drag({250, 200}, {260, 200});
  EXPECT_EQ(Roi->RadiusX, 55);
  EXPECT_EQ(Roi->RadiusY, 50);
  EXPECT_EQ(Roi->CenterX, 205) << "the left side stays";
  Roi->Draw();
  const TPoint Outline = Roi->Outline[75];
  Drag(Outline, {Outline.X, Outline.Y + 30});
  EXPECT_EQ(Roi->CenterX, 205);
  EXPECT_EQ(Roi->CenterY, 230);
  EXPECT_EQ(Roi->RadiusX, 55);
}

}  // namespace
