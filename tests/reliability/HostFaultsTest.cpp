// Host records a host should not send, and situations nothing prevents, each with the behaviour
// the plug-in gives them, end to end through the exports and the plug-in's windows:
//   - a zero Scale or PixelBase: the view counts as zoom 1, areas as 0 where the pixel has no
//     size, and drawing, editing and statistics work as usual;
//   - a PanelCount above 25: only the 25 panels the records have room for are redrawn;
//   - a ROI pasted into a smaller image is brought inside it (into one at least as large it
//     arrives exactly as the source is);
//   - a rotation drag that meets the ellipse's centre keeps the angle it started with.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/HostHarness.h"
#include "support/ShapeBox.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostMessages.h"

#ifndef _WIN32
#include "controller/RoiProc.h"
#include "objects/OvRoiInfo.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"
#endif

namespace {

using hostcore::TClickResult;
using hostcore::CaptionClick;
using hostcore::ToolButtonClick;

// The points of the ROIs of an image as the host reads them, ROI by ROI.
std::vector<std::vector<TRoiCoord>> Outlines(hostcore::THostSession &Host, int32_t ImgNo,
                                             bool InDisplay) {
  const hostcore::TRoiCoordList List = Host.RoiCoords(ImgNo, InDisplay);
  std::vector<std::vector<TRoiCoord>> Rois;
  size_t At = 0;
  for (int32_t Roi = 0; Roi < List.RoiCount && At < List.Items.size(); ++Roi) {
    const int32_t Count = List.Items[At++].X;
    Rois.emplace_back(List.Items.begin() + static_cast<std::ptrdiff_t>(At),
                      List.Items.begin() + static_cast<std::ptrdiff_t>(At + static_cast<size_t>(Count)));
    At += static_cast<size_t>(Count);
  }
  return Rois;
}

bool SamePoints(const std::vector<TRoiCoord> &A, const std::vector<TRoiCoord> &B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    if (A[I].X != B[I].X || A[I].Y != B[I].Y) return false;
  }
  return true;
}

TRoiInfo *LastRoi(hostcore::THostSession &Host, int32_t ImgNo) {
  hostcore::THostObjectList &Objects = Host.Image(ImgNo).Objects();
  if (Objects.Count == 0) return nullptr;
  return static_cast<TRoiInfo *>(Objects.Object(Objects.Count - 1));
}

class HostFaults : public ::testing::Test {
protected:
  void OpenRun() {
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
  }

  // A press, moves and a release on the panel, at display points.
  void Drag(int32_t Panel, TRoiCoord From, TRoiCoord To) {
    Host->MouseDown(Panel, kButtonLeft, 0, From.X, From.Y);
    Host->MouseMove(Panel, 0, (From.X + To.X) / 2, (From.Y + To.Y) / 2);
    Host->MouseMove(Panel, 0, To.X, To.Y);
    Host->MouseUp(Panel, kButtonLeft, 0, To.X, To.Y);
    Host->Pump();
  }

  // A circle with the ellipse tool: pressed at its centre, released Radius to the right.
  void DrawCircle(int32_t Panel, TRoiCoord Centre, int32_t Radius, bool SelectTool) {
    if (SelectTool) {
      ASSERT_EQ(Harness.Click(ToolButtonClick(1)), TClickResult::Clicked);
    }
    Drag(Panel, Centre, TRoiCoord{Centre.X + Radius, Centre.Y});
  }

  hostcore::THostHarness Harness{0};
  hostcore::THostHarness &Host = Harness;
};

// --- Zero Scale and PixelBase ---------------------------------------------------------------

struct TGeometryFault {
  const char *Name;
  int16_t StoredScale;
  int16_t ShownScale;
  float PixelBase;
  bool PixelHasSize;  // whether areas can be measured at all
};

void PrintTo(const TGeometryFault &Fault, std::ostream *Out) { *Out << Fault.Name; }

const TGeometryFault kGeometryFaults[] = {
    {"ZeroStoredScale", 0, 512, 0.25f, false},
    {"ZeroShownScale", 512, 0, 0.25f, true},
    {"ZeroPixelBase", 512, 512, 0.0f, false},
    {"AllZero", 0, 0, 0.0f, false},
};

class GeometryFaults : public HostFaults, public ::testing::WithParamInterface<TGeometryFault> {};

TEST_P(GeometryFaults, DrawingEditingAndStatisticsWorkAtZoomOne) {
  const TGeometryFault &Fault = GetParam();
  hostcore::TPhantomParams Params;
  Params.Width = 128;
  Params.Height = 128;
  Host->AddPhantom(Params);
  TImageRecord &Record = Host->Image(0).Record();
  Record.OrgGeom.Scale = Fault.StoredScale;
  Record.CurGeom.Scale = Fault.ShownScale;
  Record.OrgGeom.PixelBase = Fault.PixelBase;
  Record.CurGeom.PixelBase = Fault.PixelBase;
  Host->UpdatePanels();
  ASSERT_NO_FATAL_FAILURE(OpenRun());

  DrawCircle(0, TRoiCoord{60, 60}, 10, false);
  TRoiInfo *Roi = LastRoi(Harness.Session(), 0);
  ASSERT_NE(Roi, nullptr);
  std::vector<std::vector<TRoiCoord>> Rois = Outlines(Harness.Session(), 0, false);
  ASSERT_EQ(Rois.size(), 1u);
  TShapeBox Box = TShapeBox::Of(Rois[0]);
  // Zoom 1 and no pan: the circle lies where it was drawn, in image pixels.
  EXPECT_NEAR((Box.MinX + Box.MaxX) / 2.0, 60, 1);
  EXPECT_NEAR((Box.MinY + Box.MaxY) / 2.0, 60, 1);
  EXPECT_NEAR(Box.MaxX - Box.MinX, 20, 1);
  EXPECT_GT(Roi->PixelCount, 250);
  EXPECT_TRUE(std::isfinite(static_cast<double>(Roi->Mean)));
  EXPECT_TRUE(std::isfinite(static_cast<double>(Roi->StdDev)));
  if (Fault.PixelHasSize) {
    EXPECT_GT(Roi->Area, 0);
  } else {
    EXPECT_EQ(Roi->Area, 0) << "a pixel without a size has no area";
  }
  // The host sees the outline where it is drawn.
  EXPECT_TRUE(SamePoints(Outlines(Harness.Session(), 0, true)[0], Rois[0]));

  // Its outline at 45 degrees, dragged 5 pixels to the right.
  Drag(0, TRoiCoord{67, 53}, TRoiCoord{72, 53});
  Box = TShapeBox::Of(Outlines(Harness.Session(), 0, false)[0]);
  EXPECT_NEAR((Box.MinX + Box.MaxX) / 2.0, 65, 1);
  EXPECT_NEAR((Box.MinY + Box.MaxY) / 2.0, 60, 1);
  ASSERT_TRUE(Host->Close(false));
}

INSTANTIATE_TEST_SUITE_P(Zero, GeometryFaults, ::testing::ValuesIn(kGeometryFaults),
                         [](const ::testing::TestParamInfo<TGeometryFault> &Info) {
                           return std::string(Info.param.Name);
                         });

// A view panned and zoomed so far that the image lies a billion display pixels away: every
// position the plug-in computes for the display must stay a number it can draw with.
TEST_F(HostFaults, AViewFarFromTheImageDrawsWithoutOverflow) {
  hostcore::TPhantomParams Params;
  Params.Width = 128;
  Params.Height = 128;
  Host->AddPhantom(Params);
  TImageRecord &Record = Host->Image(0).Record();
  Record.OrgGeom.Scale = 1;
  Record.CurGeom.Scale = 32767;
  // The image lies to the left of and above the display, so its handles come out at the
  // largest display coordinates.
  Record.CurGeom.PosX = -1e9f;
  Record.CurGeom.PosY = 1e9f;
  Host->UpdatePanels();
  ASSERT_NO_FATAL_FAILURE(OpenRun());
  // Wherever the press lands, the circle is kept on the image; it is selected and so drawn
  // with its handles, far off the bitmap.
  DrawCircle(0, TRoiCoord{60, 60}, 10, false);
  TRoiInfo *Roi = LastRoi(Harness.Session(), 0);
  ASSERT_NE(Roi, nullptr);
  EXPECT_TRUE(Roi->Selected);
  const std::vector<std::vector<TRoiCoord>> Rois = Outlines(Harness.Session(), 0, false);
  ASSERT_EQ(Rois.size(), 1u);
  for (const TRoiCoord &P : Rois[0]) {
    EXPECT_TRUE(P.X >= 0 && P.X < 128 && P.Y >= 0 && P.Y < 128);
  }
  Host->RepaintAll();
  ASSERT_TRUE(Host->Close(false));
}

// --- More panels than the records hold ------------------------------------------------------

TEST_F(HostFaults, APanelCountAbove25RedrawsOnlyThe25Panels) {
  hostcore::TPhantomParams Params;
  Params.Width = 64;
  Params.Height = 64;
  Host->AddPhantom(Params);
  Host->AddPhantom(Params);
  // Every panel of the table shows image 0, and the count claims 15 more.
  for (int32_t Panel = 0; Panel < kMaxPanels; ++Panel) Host->ShowInPanel(Panel, 0);
  ASSERT_NO_FATAL_FAILURE(OpenRun());
  Host->Display().Record().PanelCount = 40;
  Host->Messages().Clear();

  DrawCircle(0, TRoiCoord{30, 30}, 8, false);
  ASSERT_NE(LastRoi(Harness.Session(), 0), nullptr);
  int32_t PanelRedraws = 0;
  int32_t AllRedraws = 0;
  for (const hostcore::THostMessage &M : Host->Messages().Entries()) {
    if (M.Msg == UM_REDRAWPANEL) {
      TPanelRedrawRecord Record;
      std::memcpy(&Record, M.Record.data(), sizeof(Record));
      EXPECT_GE(Record.Panel, 0);
      EXPECT_LT(Record.Panel, kMaxPanels);
      ++PanelRedraws;
    }
    if (M.Msg == UM_REDRAWPANELS) {
      TAllPanelsRedrawRecord Record;
      std::memcpy(&Record, M.Record.data(), sizeof(Record));
      for (int32_t Panel = 0; Panel < kMaxPanels; ++Panel) EXPECT_EQ(Record.Panels[Panel], Panel);
      EXPECT_EQ(Record.Value100, 1) << "the record's tail is where it belongs";
      ++AllRedraws;
    }
  }
  // The press and each move redraw the 25 panels of image 0; the release redraws all.
  EXPECT_EQ(PanelRedraws % kMaxPanels, 0);
  EXPECT_GT(PanelRedraws, 0);
  EXPECT_EQ(AllRedraws, 1);
  ASSERT_TRUE(Host->Close(false));
}

// --- Pasting into a smaller image -----------------------------------------------------------

class PasteSizes : public HostFaults {
protected:
  void SetUp() override {
    for (const TRoiCoord Size : {TRoiCoord{256, 256}, TRoiCoord{64, 48}, TRoiCoord{320, 300}}) {
      hostcore::TPhantomParams Params;
      Params.Width = Size.X;
      Params.Height = Size.Y;
      Host->AddPhantom(Params);
    }
    ASSERT_NO_FATAL_FAILURE(OpenRun());
  }

  // A press on the smaller image (1) and on the larger one (2) while the paste window is open.
  void PasteIntoBoth() {
    for (int32_t Panel : {1, 2}) {
      Host->MouseDown(Panel, kButtonLeft, 0, 10, 10);
      Host->MouseUp(Panel, kButtonLeft, 0, 10, 10);
    }
    Host->Pump();
  }
};

TEST_F(PasteSizes, AnEllipseIntoASmallerImageKeepsItsRadiiAndComesInside) {
  // Near the bottom-right corner of the 256 x 256 image, far beyond the 64 x 48 one.
  DrawCircle(0, TRoiCoord{200, 180}, 30, false);
  ASSERT_EQ(Harness.Click(CaptionClick("貼り付け...")), TClickResult::Clicked);
  PasteIntoBoth();
  ASSERT_EQ(Harness.Click(CaptionClick("閉じる", true)), TClickResult::Clicked);

  const std::vector<std::vector<TRoiCoord>> Source = Outlines(Harness.Session(), 0, false);
  const std::vector<std::vector<TRoiCoord>> Small = Outlines(Harness.Session(), 1, false);
  const std::vector<std::vector<TRoiCoord>> Large = Outlines(Harness.Session(), 2, false);
  ASSERT_EQ(Source.size(), 1u);
  ASSERT_EQ(Small.size(), 1u);
  ASSERT_EQ(Large.size(), 1u);
  EXPECT_TRUE(SamePoints(Large[0], Source[0])) << "into a larger image exactly as it was";
  // The centre is limited to the corner; the outline's upper left quarter remains inside.
  const TShapeBox Box = TShapeBox::Of(Small[0]);
  EXPECT_EQ(Box.MaxX, 63);
  EXPECT_EQ(Box.MaxY, 47);
  EXPECT_NEAR(Box.MinX, 63 - 30, 1);
  EXPECT_NEAR(Box.MinY, 47 - 30, 1);
  TRoiInfo *Copy = LastRoi(Harness.Session(), 1);
  ASSERT_NE(Copy, nullptr);
  EXPECT_GT(Copy->PixelCount, 0) << "its statistics come from the small image's pixels";
  ASSERT_TRUE(Host->Close(false));
}

#ifndef _WIN32
// The freehand page's paste button, which the window system finds only behind the ellipse
// page's button of the same caption, is pressed directly here.
TEST_F(PasteSizes, AFreehandOutlineLargerThanTheImageIsLimitedToIt) {
  ASSERT_EQ(Harness.Click(ToolButtonClick(2)), TClickResult::Clicked);
  Host->MouseDown(0, kButtonLeft, 0, 150, 150);
  Host->MouseMove(0, 0, 250, 150);
  Host->MouseMove(0, 0, 250, 250);
  Host->MouseMove(0, 0, 150, 250);
  Host->MouseUp(0, kButtonLeft, 0, 150, 250);
  Host->DblClick();
  Host->MouseDown(0, kButtonLeft, 0, 150, 250);
  Host->MouseUp(0, kButtonLeft, 0, 150, 250);
  ASSERT_NE(RunSettingsWindow(), nullptr);
  RunSettingsWindow()->MnPasteButton.Click();
  ASSERT_NE(RunPasteWindow(), nullptr);
  PasteIntoBoth();
  RunPasteWindow()->CloseButton.Click();
  Host->Pump();

  const std::vector<std::vector<TRoiCoord>> Source = Outlines(Harness.Session(), 0, false);
  const std::vector<std::vector<TRoiCoord>> Small = Outlines(Harness.Session(), 1, false);
  const std::vector<std::vector<TRoiCoord>> Large = Outlines(Harness.Session(), 2, false);
  ASSERT_EQ(Small.size(), 1u);
  ASSERT_EQ(Large.size(), 1u);
  EXPECT_TRUE(SamePoints(Large[0], Source[0]));
  // A box of 100 x 100 pixels in an image of 64 x 48: moved to the corner and limited to it.
  const TShapeBox Box = TShapeBox::Of(Small[0]);
  EXPECT_EQ(Box.MinX, 0);
  EXPECT_EQ(Box.MinY, 0);
  EXPECT_EQ(Box.MaxX, 63);
  EXPECT_EQ(Box.MaxY, 47);
  EXPECT_EQ(Small[0].size(), Source[0].size()) << "the shape keeps its vertices";
  ASSERT_TRUE(Host->Close(false));
}

// --- A rotation that meets the centre -------------------------------------------------------

TEST_F(HostFaults, ARotationDragOntoTheCentreKeepsTheAngle) {
  hostcore::TPhantomParams Params;
  Params.Width = 128;
  Params.Height = 128;
  Host->AddPhantom(Params);
  ASSERT_NO_FATAL_FAILURE(OpenRun());
  DrawCircle(0, TRoiCoord{64, 64}, 30, false);
  auto *Ellipse = AsOvRoi(LastRoi(Harness.Session(), 0));
  ASSERT_NE(Ellipse, nullptr);
  // Flattened and turned in the settings window, so that a turn shows in its outline.
  for (auto [Edit, Text] : {std::pair{&RunSettingsWindow()->OvRoiBEdit, "12"}, std::pair{&RunSettingsWindow()->OvRoiAngEdit, "30"}}) {
    Edit->SetFocus();
    Edit->SelectAll();
    for (const char *C = Text; *C != '\0'; ++C) Edit->TypeChar(*C);
    Edit->TypeChar('\r');
  }
  ASSERT_EQ(Ellipse->RadiusY, 12);
  ASSERT_EQ(Ellipse->Angle, 30);
  const std::vector<TRoiCoord> Before = Outlines(Harness.Session(), 0, false)[0];

  // From the rotation handle onto the centre, and released there.
  const TPoint Handle = Ellipse->DisplayHandles[8];
  Host->MouseDown(0, kButtonLeft, 0, Handle.X, Handle.Y);
  ASSERT_EQ(RunController()->HitCode(), 10) << "the press is on the rotation handle";
  Host->MouseMove(0, 0, (Handle.X + 64) / 2, (Handle.Y + 64) / 2);
  Host->MouseMove(0, 0, 64, 64);
  EXPECT_EQ(Ellipse->Angle, 30) << "a pointer on the centre has no direction: no turn";
  Host->MouseUp(0, kButtonLeft, 0, 64, 64);
  EXPECT_EQ(Ellipse->Angle, 30);
  EXPECT_TRUE(SamePoints(Outlines(Harness.Session(), 0, false)[0], Before));

  // A press on the centre itself cannot reach a rotation handle from the host (the handles of
  // a small ellipse are spread to 30 display pixels); the drag it would start keeps the angle.
  Ellipse->EditShape(0, 10, 64, 64, 64, 64);
  Ellipse->EditShape(1, 10, 90, 64, 40, 64);
  EXPECT_EQ(Ellipse->Angle, 30);
  Ellipse->EditShape(2, 10, 90, 64, 40, 64);
  EXPECT_EQ(Ellipse->EditSnapshot, nullptr);
  ASSERT_TRUE(Host->Close(false));
}
#endif

}  // namespace
