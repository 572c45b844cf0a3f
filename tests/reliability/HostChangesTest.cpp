// The host changes its lists between any two of the plug-in's calls, as a viewer does: its own
// "delete all annotations" command, another plug-in removing its objects, an image closed while
// a panel still points at it. It also sends panel numbers its panel table has no entry for.
// Each case is one that brought the host process down, reduced to its few steps; natively the
// sanitizers see any use of a freed object, under Wine the host process would die.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/HostHarness.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostMessages.h"

#ifndef _WIN32
#include <functional>

#include "controller/RoiProc.h"
#include "platform/headless/HeadlessControls.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"
#endif

namespace {

using hostcore::CaptionClick;
using hostcore::TClickResult;
using hostcore::ToolButtonClick;

constexpr int32_t kSize = 128;

class HostChanges : public ::testing::Test {
protected:
  void SetUp() override {
    for (int Image = 0; Image < 2; ++Image) {
      hostcore::TPhantomParams Params;
      Params.Width = kSize;
      Params.Height = kSize;
      Host->AddPhantom(Params);
    }
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
  }

  hostcore::THostObjectList &Objects(int32_t ImgNo) { return Host->Image(ImgNo).Objects(); }
  TRoiInfo *RoiOf(int32_t ImgNo, int32_t ObjNo) {
    return static_cast<TRoiInfo *>(Objects(ImgNo).Object(ObjNo));
  }

  // A circle with the ellipse tool, pressed at its centre and released Radius to the right; the
  // run starts with that tool, later circles select it first.
  void DrawCircle(int32_t Panel, int32_t X, int32_t Y, int32_t Radius, bool SelectTool) {
    if (SelectTool) {
      ASSERT_EQ(Harness.Click(ToolButtonClick(1)), TClickResult::Clicked);
    }
    Host->MouseDown(Panel, kButtonLeft, 0, X, Y);
    Host->MouseMove(Panel, 0, X + Radius, Y);
    Host->MouseUp(Panel, kButtonLeft, 0, X + Radius, Y);
    Host->Pump();
  }

  void Click(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y) {
    Host->MouseDown(Panel, kButtonLeft, Shift, X, Y);
    Host->MouseUp(Panel, kButtonLeft, Shift, X, Y);
    Host->Pump();
  }

  hostcore::THostHarness Harness{0};
  hostcore::THostHarness &Host = Harness;
};

TEST_F(HostChanges, APasteWhoseSourceTheHostDeletedPastesNothing) {
  DrawCircle(0, 60, 60, 10, false);
  ASSERT_EQ(Harness.Click(CaptionClick("貼り付け...")), TClickResult::Clicked);
  Objects(0).Delete(0);
  Click(1, 0, 30, 30);
  EXPECT_EQ(Objects(1).Count, 0);
  // The paste window still closes as usual and gives the host its cursor back.
  ASSERT_EQ(Harness.Click(CaptionClick("閉じる", true)), TClickResult::Clicked);
  DrawCircle(1, 60, 60, 10, true);
  EXPECT_EQ(Objects(1).Count, 1) << "the run goes on";
  ASSERT_TRUE(Host->Close(false));
}

TEST_F(HostChanges, ADrawingWhoseRoiTheHostDeletedEndsAndUnlocksTheHost) {
  Host->MouseDown(0, kButtonLeft, 0, 60, 60);
  ASSERT_EQ(Objects(0).Count, 1);
  ASSERT_FALSE(Host->HostOpsEnabled());
  Objects(0).Delete(0);
  Host->MouseMove(0, 0, 70, 60);
  EXPECT_TRUE(Host->HostOpsEnabled());
  Host->MouseUp(0, kButtonLeft, 0, 70, 60);
  EXPECT_EQ(Objects(0).Count, 0) << "nothing is drawn again";
  // The tool stays: the next circle is drawn, finished and selected as usual.
  DrawCircle(0, 60, 60, 10, false);
  ASSERT_EQ(Objects(0).Count, 1);
  EXPECT_TRUE(RoiOf(0, 0)->Selected);
  EXPECT_EQ(RoiOf(0, 0)->DrawState, kDrawComplete);
  EXPECT_TRUE(Host->HostOpsEnabled());
  ASSERT_TRUE(Host->Close(false));
}

// The host deletes an object before the one being drawn: the ROI is found where it now is, by
// itself rather than by its old place in the list.
TEST_F(HostChanges, TheRoiBeingDrawnIsFollowedWhenEarlierObjectsGo) {
  DrawCircle(0, 30, 30, 5, false);
  ASSERT_EQ(Harness.Click(ToolButtonClick(1)), TClickResult::Clicked);
  Host->MouseDown(0, kButtonLeft, 0, 80, 80);
  ASSERT_EQ(Objects(0).Count, 2);
  TRoiInfo *Drawn = RoiOf(0, 1);
  Objects(0).Delete(0);
  Host->MouseMove(0, 0, 80, 100);
  Host->MouseUp(0, kButtonLeft, 0, 80, 100);
  Host->Pump();
  ASSERT_EQ(Objects(0).Count, 1);
  EXPECT_EQ(RoiOf(0, 0), Drawn);
  EXPECT_EQ(Drawn->DrawState, kDrawComplete);
  EXPECT_TRUE(Drawn->Selected);
  const hostcore::TRoiCoordList Outline = Host->RoiCoords(0, false);
  ASSERT_EQ(Outline.RoiCount, 1);
  int32_t MaxY = 0;
  for (size_t I = 1; I < Outline.Items.size(); ++I) MaxY = std::max(MaxY, Outline.Items[I].Y);
  EXPECT_NEAR(MaxY, 100, 1) << "the radius followed the pointer to 20";
  EXPECT_TRUE(Host->HostOpsEnabled());
  ASSERT_TRUE(Host->Close(false));
}

// A body drag carries every selected ROI, each with its snapshot. When the host deletes the ROI
// the press hit, the drag ends as a lost release ends it: the ROI it carried keeps the shape of
// the last step and drops its snapshot.
TEST_F(HostChanges, ADragWhoseRoiTheHostDeletedEndsAndDropsTheSnapshots) {
  DrawCircle(1, 60, 60, 10, false);
  DrawCircle(0, 60, 60, 10, true);
  Click(1, kShiftBit, 67, 53);
  TRoiInfo *Carried = RoiOf(1, 0);
  ASSERT_TRUE(Carried->Selected);
  ASSERT_TRUE(RoiOf(0, 0)->Selected);
  Host->MouseDown(0, kButtonLeft, 0, 67, 53);
  Host->MouseMove(0, 0, 72, 53);
  ASSERT_NE(Carried->EditSnapshot, nullptr);
  const hostcore::TRoiCoordList Moved = Host->RoiCoords(1, false);
  Objects(0).Delete(0);
  Host->MouseMove(0, 0, 80, 53);
  EXPECT_EQ(Carried->EditSnapshot, nullptr);
  Host->MouseUp(0, kButtonLeft, 0, 80, 53);
  Host->Pump();
  EXPECT_EQ(Carried->EditSnapshot, nullptr);
  const hostcore::TRoiCoordList After = Host->RoiCoords(1, false);
  ASSERT_EQ(After.Items.size(), Moved.Items.size());
  for (size_t I = 0; I < After.Items.size(); ++I) {
    EXPECT_EQ(After.Items[I].X, Moved.Items[I].X) << I;
    EXPECT_EQ(After.Items[I].Y, Moved.Items[I].Y) << I;
  }
  ASSERT_TRUE(Host->Close(false));
}

// The index map still sends panel 1 to image 1 after the host closed that image.
TEST_F(HostChanges, EventsOnAnImageTheListNoLongerHasAreIgnored) {
  Host->SetPanelSlots({0, 1});
  ASSERT_TRUE(Host->RemoveImage(1));
  ASSERT_EQ(Host->ImageList().Count, 1);
  ASSERT_EQ(Host->Display().PanelImage(1), 1);
  Host->Messages().Clear();
  Host->MouseMove(1, 0, 60, 60);
  Click(1, 0, 60, 60);
  Host->MouseMove(1, 0, 70, 60);
  EXPECT_EQ(Host->Messages().Size(), 0u);
  EXPECT_EQ(Objects(0).Count, 0);
  EXPECT_TRUE(Host->HostOpsEnabled());
  DrawCircle(0, 60, 60, 10, false);
  EXPECT_EQ(Objects(0).Count, 1) << "image 0 is drawn on as before";
  ASSERT_TRUE(Host->Close(false));
}

// An image closed while a ROI is being drawn on it takes the ROI with it.
TEST_F(HostChanges, ADrawingOnAnImageTheHostClosedEnds) {
  Host->SetPanelSlots({0, 1});
  Host->MouseDown(1, kButtonLeft, 0, 60, 60);
  ASSERT_FALSE(Host->HostOpsEnabled());
  ASSERT_TRUE(Host->RemoveImage(1));
  Host->MouseMove(0, 0, 70, 60);
  EXPECT_TRUE(Host->HostOpsEnabled());
  ASSERT_TRUE(Host->Close(false));
  EXPECT_TRUE(Host->HostOpsEnabled());
}

// The panel table has 25 entries; a number outside 0..24 names no panel.
TEST_F(HostChanges, EventsOnPanelsTheTableHasNoEntryForAreIgnored) {
  for (int32_t Panel : {25, 26, -1, 1000000, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(Panel);
    Host->Messages().Clear();
    Host->MouseMove(Panel, 0, 60, 60);
    Click(Panel, 0, 60, 60);
    EXPECT_EQ(Host->Messages().Size(), 0u);
    EXPECT_EQ(Objects(0).Count + Objects(1).Count, 0);
  }
  ASSERT_TRUE(Host->Close(false));
}

#ifndef _WIN32
// The settings window's controls, pressed after the host deleted the ROI the window shows.
struct TShownRoiAction {
  const char *Name;
  bool Freehand;
  std::function<void(TRoiForm &)> Act;
};

void PrintTo(const TShownRoiAction &Action, std::ostream *Out) { *Out << Action.Name; }

void TypeInto(platform::TEdit &Edit, const std::string &Text) {
  Edit.SetFocus();
  Edit.SelectAll();
  for (char Key : Text) Edit.TypeChar(Key);
}

const TShownRoiAction kShownRoiActions[] = {
    {"EnterInTheCentreEdit", false,
     [](TRoiForm &F) {
       TypeInto(F.OvRoiCXEdit, "10");
       F.OvRoiCXEdit.TypeChar('\r');
     }},
    {"LeavingTheRadiusEdit", false,
     [](TRoiForm &F) {
       TypeInto(F.OvRoiAEdit, "20");
       F.DeleteBtn.SetFocus();
     }},
    {"JumpButton", false, [](TRoiForm &F) { F.JumpBtn.Click(); }},
    {"PasteButton", false,
     [](TRoiForm &F) {
       F.OvPasteButton.Click();
       EXPECT_EQ(RunPasteWindow(), nullptr) << "no paste window for a ROI that is gone";
     }},
    {"EnterInThePositionEdit", true,
     [](TRoiForm &F) {
       TypeInto(F.MnRoiPosXEdit, "5");
       F.MnRoiPosXEdit.TypeChar('\r');
     }},
    {"VertexEditingBox", true, [](TRoiForm &F) { F.VertexChgCheckBox.Click(); }},
    {"CrowdedVerticesButton", true,
     [](TRoiForm &F) {
       F.VertexChgCheckBox.Click();
       F.DelCrowdedVertexButton.Click();
     }},
};

class ShownRoiGone : public HostChanges, public ::testing::WithParamInterface<TShownRoiAction> {
protected:
  void DrawFreehand(int32_t Panel) {
    ASSERT_EQ(Harness.Click(ToolButtonClick(2)), TClickResult::Clicked);
    Host->MouseDown(Panel, kButtonLeft, 0, 40, 40);
    Host->MouseMove(Panel, 0, 90, 40);
    Host->MouseMove(Panel, 0, 90, 90);
    Host->MouseUp(Panel, kButtonLeft, 0, 90, 90);
    Host->DblClick();
    Click(Panel, 0, 90, 90);
  }
};

TEST_P(ShownRoiGone, TheWindowShowsNothingAndNoRoiChanges) {
  const TShownRoiAction &Action = GetParam();
  // An unselected ROI in the other image, which nothing may touch.
  DrawCircle(1, 60, 60, 10, false);
  Click(1, 0, 5, 5);
  const hostcore::TRoiCoordList Other = Host->RoiCoords(1, false);
  if (Action.Freehand) {
    ASSERT_NO_FATAL_FAILURE(DrawFreehand(0));
  } else {
    DrawCircle(0, 60, 60, 10, true);
  }
  ASSERT_NE(RunSettingsWindow(), nullptr);
  ASSERT_EQ(RunSettingsWindow()->CurRoi, RoiOf(0, 0));
  const int32_t Level = Host->Image(0).Record().NewWinLevel;
  Objects(0).Delete(0);

  Action.Act(*RunSettingsWindow());
  Host->Pump();
  EXPECT_EQ(RunSettingsWindow()->CurRoi, nullptr);
  EXPECT_EQ(RunSettingsWindow()->PageControl1.ActivePage(), &RunSettingsWindow()->NoSetTabSheet);
  EXPECT_FALSE(RunSettingsWindow()->JumpBtn.Enabled());
  EXPECT_EQ(Host->Image(0).Record().NewWinLevel, Level) << "no jump for a ROI that is gone";
  const hostcore::TRoiCoordList After = Host->RoiCoords(1, false);
  ASSERT_EQ(After.Items.size(), Other.Items.size());
  for (size_t I = 0; I < After.Items.size(); ++I) {
    EXPECT_EQ(After.Items[I].X, Other.Items[I].X) << I;
    EXPECT_EQ(After.Items[I].Y, Other.Items[I].Y) << I;
  }
  ASSERT_TRUE(Host->Close(false));
}

INSTANTIATE_TEST_SUITE_P(Controls, ShownRoiGone, ::testing::ValuesIn(kShownRoiActions),
                         [](const ::testing::TestParamInfo<TShownRoiAction> &Info) {
                           return std::string(Info.param.Name);
                         });
#endif

}  // namespace
