// The host's own operations on its images (zoom, pan, turn, layout, closing an image, window
// level, selection) on the headless twin with the plug-in linked in: what they do to the
// records, and that they keep still while the plug-in draws a ROI.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/HostHarness.h"
#include "core/HostOperations.h"
#include "core/HostViewTransform.h"
#include "core/ImageMemory.h"
#include "core/ImageRenderer.h"
#include "core/RawImageFile.h"
#include "tamrivel/AnaObjects.h"
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"

namespace {

using hostcore::THostOpResult;
using hostcore::TViewPoint;

class HostOperationsTest : public ::testing::Test {
protected:
  TViewPoint Shown(int32_t ImgNo, TViewPoint ImagePoint) {
    return hostcore::THostViewTransform(Session.Image(ImgNo).Record()).ImageToDisplay(ImagePoint);
  }

  // A Side x Side slice of the series Uid at Location, every pixel Value.
  void AddSlice(const char *Uid, double Location, int Side, int16_t Value = 0) {
    hostcore::TRawImage Raw;
    Raw.Width = Raw.Height = Side;
    Raw.Pixels.assign(static_cast<size_t>(Side) * static_cast<size_t>(Side), Value);
    Raw.Identity.SeriesUid = Uid;
    Raw.Identity.Location = Location;
    Raw.Identity.HasLocation = true;
    Session.AddRawImage(Raw);
  }

  hostcore::THostHarness Harness{3, 128};
  hostcore::THostSession &Session = Harness.Session();
  hostcore::THostOperations Ops{Session};
};

TEST_F(HostOperationsTest, ZoomPanAndFitMoveThePictureAsTheUserExpects) {
  // Zoom about the display's middle: what is there stays, distances double.
  const TViewPoint Middle = Shown(0, {63.5, 63.5});
  ASSERT_EQ(Ops.Zoom(0, 2), THostOpResult::Done);
  EXPECT_EQ(Session.Image(0).Record().CurGeom.Scale, 1024);
  const TViewPoint Zoomed = Shown(0, {63.5, 63.5});
  EXPECT_NEAR(Zoomed.X, Middle.X, 1e-9);
  EXPECT_NEAR(Shown(0, {73.5, 63.5}).X - Zoomed.X, 20, 1e-9);

  // Pan: the picture follows the pointer, whatever the turn and mirror.
  ASSERT_EQ(Ops.Turn(0, 1), THostOpResult::Done);
  ASSERT_EQ(Ops.Mirror(0), THostOpResult::Done);
  const hostcore::THostViewTransform Before(Session.Image(0).Record());
  const TViewPoint Grabbed = Before.DisplayToImage({30, 90});
  ASSERT_EQ(Ops.Pan(0, 12, -7), THostOpResult::Done);
  const TViewPoint Dropped = Shown(0, Grabbed);
  EXPECT_NEAR(Dropped.X, 42, 1e-3);
  EXPECT_NEAR(Dropped.Y, 83, 1e-3);

  // Fit: unturned, centred, the image's corners at the display's corners.
  Session.Image(0).SetDisplaySize(384, 384);
  ASSERT_EQ(Ops.Fit(0), THostOpResult::Done);
  const TImageGeom &Cur = Session.Image(0).Record().CurGeom;
  EXPECT_EQ(Cur.Scale, 1536);
  EXPECT_EQ(Cur.Orient, 0);
  // A copy: the packed record does not keep the double on its natural boundary.
  const double RotAngle = Cur.RotAngle;
  EXPECT_EQ(RotAngle, 0);
  EXPECT_NEAR(Shown(0, {-0.5, -0.5}).X, -0.5, 1e-6);
  EXPECT_NEAR(Shown(0, {127.5, 127.5}).Y, 383.5, 1e-6);

  EXPECT_EQ(Ops.Zoom(5, 2), THostOpResult::NoImage);
  EXPECT_EQ(Ops.Zoom(0, 0), THostOpResult::BadValue);
}

// A stored view whose pixel has no size (or none that is a number): the plug-in then counts the
// view's position in image pixels, and the host shows the picture panned by as many pixels, so
// that the ROI outline the plug-in exports for the display lies on the image pixels it was
// drawn on, before and after the host's own pan.
TEST_F(HostOperationsTest, AViewWithoutAPixelSizeIsPannedInPixelsByBothSides) {
  const struct {
    const char *Name;
    int16_t Scale;
    float PixelBase;
  } Cases[] = {
      {"zero PixelBase", 512, 0.0f},
      {"PixelBase not a number", 512, std::numeric_limits<float>::quiet_NaN()},
      {"infinite PixelBase", 512, std::numeric_limits<float>::infinity()},
      {"zero Scale", 0, 0.25f},
  };
  constexpr int16_t kBlack = -1000;  // the default window shows these as 0 and 255
  constexpr int16_t kWhite = 1000;
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    hostcore::THostHarness Host{1, 128};
    hostcore::THostImage &Image = Host->Image(0);
    TImageGeom &Org = Image.Record().OrgGeom;
    TImageGeom &Cur = Image.Record().CurGeom;
    Org.Scale = Cur.Scale = Case.Scale;
    Org.PixelBase = Cur.PixelBase = Case.PixelBase;
    // 9 pixels to the right and 5 down: the picture moves 9 left and 5 up.
    Image.SetPan(9, -5);
    Host->UpdatePanels();
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->MouseDown(0, kButtonLeft, 0, 50, 60));
    ASSERT_TRUE(Host->MouseMove(0, 0, 70, 60));
    ASSERT_TRUE(Host->MouseUp(0, kButtonLeft, 0, 70, 60));
    hostcore::THostOperations HostOps{Host.Session()};

    for (const std::string Step : {"drawn", "after the host's pan"}) {
      SCOPED_TRACE(Step);
      const hostcore::TRoiCoordList InImage = Host->RoiCoords(0, false);
      const hostcore::TRoiCoordList InDisplay = Host->RoiCoords(0, true);
      ASSERT_EQ(InImage.RoiCount, 1);
      ASSERT_EQ(InDisplay.Items.size(), InImage.Items.size());
      ASSERT_GT(InImage.Items.size(), 20u);
      // The outline alone is white in the image; the host renders it where the plug-in says
      // the display shows it.
      Image.Fill(kBlack);
      for (size_t I = 1; I < InImage.Items.size(); ++I) {
        Image.SetPixel(InImage.Items[I].X, InImage.Items[I].Y, kWhite);
      }
      hostcore::RenderImage(Image);
      const hostcore::THostViewTransform Transform(Image.Record());
      for (size_t I = 1; I < InDisplay.Items.size(); ++I) {
        const TRoiCoord Shown = InDisplay.Items[I];
        const TRoiCoord Drawn = InImage.Items[I];
        ASSERT_EQ(Image.Bitmap().ColorAt(Shown.X, Shown.Y) & 0xFF, 255u)
            << "point " << I << " of the outline, at " << Drawn.X << "," << Drawn.Y;
        const TViewPoint Exact = Transform.ImageToDisplay({double(Drawn.X), double(Drawn.Y)});
        EXPECT_NEAR(Exact.X, Shown.X, 0.5) << I;
        EXPECT_NEAR(Exact.Y, Shown.Y, 0.5) << I;
      }
      if (Step == "drawn") {
        // The outline starts at the release point, display (70, 60): 9 pixels left of and 5
        // above the image pixel it lies on.
        EXPECT_EQ(InDisplay.Items[1].X, 70);
        EXPECT_EQ(InDisplay.Items[1].Y, 60);
        EXPECT_EQ(InImage.Items[1].X, 79) << "the pan counts in pixels";
        EXPECT_EQ(InImage.Items[1].Y, 65);
      }
      // The host's pan moves the picture by as many display pixels as the pointer moved.
      const TViewPoint Before = hostcore::THostViewTransform(Image.Record()).ImageToDisplay({60, 60});
      ASSERT_EQ(HostOps.Pan(0, 12, -7), THostOpResult::Done);
      const TViewPoint After = hostcore::THostViewTransform(Image.Record()).ImageToDisplay({60, 60});
      EXPECT_NEAR(After.X - Before.X, 12, 1e-3);
      EXPECT_NEAR(After.Y - Before.Y, -7, 1e-3);
    }
    ASSERT_TRUE(Host->Close(false));
  }
}

TEST_F(HostOperationsTest, LayoutsShowTheFirstImagesInSquareGrids) {
  Session.Image(0).Record().CurGeom.Scale = 1024;  // zoomed in by 2 before
  ASSERT_EQ(Ops.SetLayout(4), THostOpResult::Done);
  const TDisplayRecord &Display = Session.Display().Record();
  EXPECT_EQ(Display.PanelCount, 4);
  const int32_t Slots[] = {0, 1, 2, -1};
  for (int32_t Panel = 0; Panel < 4; ++Panel) EXPECT_EQ(Display.Panels[Panel].ImgSlot, Slots[Panel]);
  // Each display is its cell, and shows what it showed: the zoom grows with the display.
  EXPECT_EQ(Session.Image(0).DisplayWidth(), 384);
  EXPECT_EQ(Session.Image(0).Record().CurGeom.Scale, 1024 * 3);
  EXPECT_EQ(Session.Image(1).Record().CurGeom.Scale, 512 * 3);

  ASSERT_EQ(Ops.SetLayout(1), THostOpResult::Done);
  EXPECT_EQ(Display.PanelCount, 1);
  EXPECT_EQ(Session.Image(0).DisplayWidth(), 512);
  ASSERT_EQ(Ops.SetLayout(9), THostOpResult::Done);
  EXPECT_EQ(Display.PanelCount, 9);
  EXPECT_EQ(Display.Panels[3].ImgSlot, -1);
  EXPECT_EQ(Session.Image(2).DisplayWidth(), 256);
  EXPECT_EQ(Ops.SetLayout(6), THostOpResult::BadValue);
}

TEST_F(HostOperationsTest, StepWalksTheSeriesInThePanelsDisplayAndStopsAtItsEnds) {
  // Two slices of one series after the three phantoms, each of which is a series of its own.
  for (double Location : {5.0, -5.0}) AddSlice("1.2.826.7.9", Location, 128);
  ASSERT_EQ(Ops.SetLayout(1, 300, 200), THostOpResult::Done);
  EXPECT_EQ(Session.Image(0).DisplayWidth(), 300);
  EXPECT_EQ(Session.Image(0).DisplayHeight(), 200);
  EXPECT_EQ(Ops.StepImage(0, 1), THostOpResult::NoImage);
  EXPECT_EQ(Session.Display().PanelImage(0), 0);

  // The series' first slice (at -5) takes the panel's display and is fitted into it: 128
  // pixels in 200.
  ASSERT_EQ(Ops.ShowSeries(0, 3), THostOpResult::Done);
  EXPECT_EQ(Session.Display().PanelImage(0), 4);
  EXPECT_EQ(Session.Display().PanelCount(), 1);
  EXPECT_EQ(Session.Image(4).DisplayWidth(), 300);
  EXPECT_EQ(Session.Image(4).DisplayHeight(), 200);
  EXPECT_EQ(Session.Image(4).Record().CurGeom.Scale, 800);
  ASSERT_EQ(Ops.Turn(0, 1), THostOpResult::Done);
  ASSERT_EQ(Ops.StepImage(0, 1), THostOpResult::Done);
  EXPECT_EQ(Session.Display().PanelImage(0), 3);
  EXPECT_EQ(Session.Image(3).DisplayWidth(), 300);
  EXPECT_EQ(Session.Image(3).Record().CurGeom.Scale, 800);
  EXPECT_EQ(Session.Image(3).Record().CurGeom.Orient, 1);
  EXPECT_EQ(Ops.StepImage(0, 1), THostOpResult::NoImage);
  ASSERT_EQ(Ops.StepImage(0, -1), THostOpResult::Done);
  EXPECT_EQ(Session.Display().PanelImage(0), 4);
  EXPECT_EQ(Ops.StepImage(0, -1), THostOpResult::NoImage);
  EXPECT_EQ(Ops.ShowSeries(0, 5), THostOpResult::NoImage);
}

TEST_F(HostOperationsTest, NothingMovesWhileThePlugInDrawsARoi) {
  ASSERT_TRUE(Session.Open());
  // The ellipse tool is selected at open: a press starts a ROI and disables the host.
  ASSERT_TRUE(Session.MouseDown(1, kButtonLeft, 0, 60, 60));
  ASSERT_FALSE(Session.HostOpsEnabled());
  std::vector<TImageGeom> Geometries;
  for (int32_t ImgNo = 0; ImgNo < 3; ++ImgNo) Geometries.push_back(Session.Image(ImgNo).Record().CurGeom);

  EXPECT_EQ(Ops.Zoom(1, 2), THostOpResult::Refused);
  EXPECT_EQ(Ops.Pan(1, 5, 5), THostOpResult::Refused);
  EXPECT_EQ(Ops.Turn(1, 1), THostOpResult::Refused);
  EXPECT_EQ(Ops.Rotate(1, 15), THostOpResult::Refused);
  EXPECT_EQ(Ops.Mirror(1), THostOpResult::Refused);
  EXPECT_EQ(Ops.Fit(1), THostOpResult::Refused);
  EXPECT_EQ(Ops.SetLayout(4), THostOpResult::Refused);
  EXPECT_EQ(Ops.CloseImage(0), THostOpResult::Refused);
  EXPECT_EQ(Ops.StepImage(1, 1), THostOpResult::Refused);
  EXPECT_EQ(Session.ImageCount(), 3);
  EXPECT_EQ(Session.Display().PanelCount(), 3);
  for (int32_t ImgNo = 0; ImgNo < 3; ++ImgNo) {
    EXPECT_EQ(std::memcmp(&Geometries[static_cast<size_t>(ImgNo)],
                          &Session.Image(ImgNo).Record().CurGeom, sizeof(TImageGeom)),
              0)
        << ImgNo;
  }
  // What the panel shows may change, where it shows it may not.
  EXPECT_EQ(Ops.SetWindow(1, 40, 400), THostOpResult::Done);
  EXPECT_EQ(Session.Image(1).Window().Width, 400);
  EXPECT_EQ(Ops.ToggleSelected(2), THostOpResult::Done);
  EXPECT_EQ(Session.Image(2).Record().ImgSelected, 1);

  ASSERT_TRUE(Session.MouseUp(1, kButtonLeft, 0, 70, 60));
  ASSERT_TRUE(Session.HostOpsEnabled());
  EXPECT_EQ(Ops.Zoom(1, 2), THostOpResult::Done);
  EXPECT_EQ(Session.Image(1).Record().CurGeom.Scale, 1024);
}

TEST_F(HostOperationsTest, ClosingAnImageTakesItsRoisAndTheSettingsWindowLetsGo) {
  ASSERT_TRUE(Session.Open());
  ASSERT_TRUE(Session.Start());
  // A ROI on image 1, finished and so shown in the settings window.
  ASSERT_TRUE(Session.MouseDown(1, kButtonLeft, 0, 60, 60));
  ASSERT_TRUE(Session.MouseUp(1, kButtonLeft, 0, 75, 60));
  ASSERT_EQ(Session.Image(1).Objects().Count, 1);
  ASSERT_NE(RunSettingsWindow(), nullptr);
  ASSERT_NE(RunSettingsWindow()->CurRoi, nullptr);
  const hostcore::THostImage *Third = &Session.Image(2);

  ASSERT_EQ(Ops.CloseImage(1), THostOpResult::Done);
  EXPECT_EQ(Session.ImageCount(), 2);
  EXPECT_EQ(&Session.Image(1), Third);
  EXPECT_EQ(Session.ImageList().Count, 2);
  EXPECT_EQ(Session.ImageList().Items[1], &Third->Record());
  EXPECT_EQ(Session.Display().PanelImage(1), 1);
  EXPECT_EQ(Session.Display().PanelImage(2), -1);
  // The window was refreshed at once and shows nothing of the image that went.
  EXPECT_EQ(RunSettingsWindow()->CurRoi, nullptr);
  // The run goes on: a ROI drawn on the image that moved up lands in its list.
  hostcore::TControlClick EllipseTool;
  EllipseTool.ToolButton = 1;
  ASSERT_EQ(Session.Platform().ClickPluginControl(Session.Startup().FormWnd, EllipseTool),
            hostcore::TClickResult::Clicked);
  ASSERT_TRUE(Session.MouseDown(1, kButtonLeft, 0, 60, 60));
  ASSERT_TRUE(Session.MouseUp(1, kButtonLeft, 0, 75, 60));
  EXPECT_EQ(Third->Record().ObjList->Count, 1);
  EXPECT_EQ(Ops.CloseImage(7), THostOpResult::NoImage);
}

// A study's folder holds hundreds of slices: stepping reaches the last one and comes back.
TEST_F(HostOperationsTest, SteppingReachesEverySliceOfALongSeries) {
  constexpr int kSlices = 300;
  for (int Slice = 0; Slice < kSlices; ++Slice) {
    AddSlice("1.2.3", Slice, 8, static_cast<int16_t>(Slice));
  }
  ASSERT_EQ(Ops.SetLayout(1), THostOpResult::Done);
  ASSERT_EQ(Ops.ShowSeries(0, 3), THostOpResult::Done);
  for (int Slice = 1; Slice < kSlices; ++Slice) {
    ASSERT_EQ(Ops.StepImage(0, 1), THostOpResult::Done) << Slice;
  }
  const int32_t Last = Session.Display().PanelImage(0);
  ASSERT_GE(Last, 0);
  EXPECT_EQ(Session.Image(Last).PixelAt(0, 0), kSlices - 1);
  EXPECT_EQ(Ops.StepImage(0, 1), THostOpResult::NoImage);
  EXPECT_EQ(Ops.StepImage(0, -(kSlices - 1)), THostOpResult::Done);
  EXPECT_EQ(Session.Image(Session.Display().PanelImage(0)).PixelAt(0, 0), 0);
}

// The viewer opens an image only while the open ones and it stay within the memory budget: the
// test's three 128 x 128 images in 128-pixel displays take 3 x (2 + 4) x 128 x 128 bytes.
TEST_F(HostOperationsTest, AnImageIsOpenedOnlyWithinTheMemoryBudget) {
  EXPECT_EQ(hostcore::ImageBytes(512, 512, 384, 384), uint64_t{2 * 512 * 512 + 4 * 384 * 384});
  const uint64_t Open = hostcore::OpenImageBytes(Session);
  ASSERT_EQ(Open, uint64_t{3 * 6 * 128 * 128});
  // A 256 x 256 image shown in the first image's 128-pixel display.
  const uint64_t Wanted = hostcore::ImageBytes(256, 256, 128, 128);
  EXPECT_TRUE(hostcore::ImageFitsBudget(Session, 256, 256, Open + Wanted));
  EXPECT_FALSE(hostcore::ImageFitsBudget(Session, 256, 256, Open + Wanted - 1));
  // A budget the open images already pass leaves no room, whatever the size.
  EXPECT_FALSE(hostcore::ImageFitsBudget(Session, 1, 1, Open - 1));
  // The 32-bit viewer's budget holds a long study's 512 x 512 slices: several hundred.
  EXPECT_GE(hostcore::kImageMemoryBudget / hostcore::ImageBytes(512, 512, 512, 512), 600u);
}

// After a layout the panels keep their views when an image goes: the panel of a closed slice
// shows its series' next slice as it showed the closed one, the other panels keep their images
// under their new indexes, and a panel whose series went takes no image of another panel.
TEST_F(HostOperationsTest, ClosingASliceShowsItsNeighbourAndKeepsTheOtherPanels) {
  // Three slices of one series opened out of order: the series runs 4 (0 mm), 5, 3 (20 mm).
  for (const double Location : {20.0, 0.0, 10.0}) AddSlice("1.2.3", Location, 64);
  ASSERT_EQ(Ops.SetLayout(4), THostOpResult::Done);
  // The three blank images are series 0 to 2; the slices' series is the fourth.
  ASSERT_EQ(Ops.ShowSeries(3, 3), THostOpResult::Done);
  ASSERT_EQ(Session.Display().PanelImage(3), 4);
  ASSERT_EQ(Ops.Zoom(3, 2), THostOpResult::Done);
  ASSERT_EQ(Ops.SetWindow(3, -600, 1500), THostOpResult::Done);
  ASSERT_EQ(Ops.StepImage(3, 1), THostOpResult::Done);
  ASSERT_EQ(Session.Display().PanelImage(3), 5);
  const TImageGeom Before = Session.Image(5).Record().CurGeom;
  const int Width = Session.Image(5).DisplayWidth();

  ASSERT_EQ(Ops.CloseImage(5), THostOpResult::Done);
  EXPECT_EQ(Session.Display().PanelImage(3), 3);
  const hostcore::THostImage &Next = Session.Image(3);
  EXPECT_DOUBLE_EQ(Next.Identity().Location, 20.0);
  // The record is byte-packed: its fields are compared as values.
  EXPECT_EQ(int16_t{Next.Record().CurGeom.Scale}, int16_t{Before.Scale});
  EXPECT_EQ(float{Next.Record().CurGeom.PosX}, float{Before.PosX});
  EXPECT_EQ(Next.Window().Level, -600);
  EXPECT_EQ(Next.Window().Width, 1500);
  EXPECT_EQ(Next.DisplayWidth(), Width);
  for (int32_t Panel = 0; Panel < 3; ++Panel) EXPECT_EQ(Session.Display().PanelImage(Panel), Panel);

  // An image that is a series of its own: its panel is left empty (every series is shown), and
  // the images after it keep their panels under their new indexes.
  const hostcore::THostImage *Second = &Session.Image(1);
  ASSERT_EQ(Ops.CloseImage(0), THostOpResult::Done);
  EXPECT_EQ(Session.Display().PanelImage(0), -1);
  EXPECT_EQ(&Session.Image(Session.Display().PanelImage(1)), Second);
  EXPECT_EQ(Session.Display().PanelImage(2), 1);
  EXPECT_EQ(Session.Display().PanelImage(3), 2);
  EXPECT_DOUBLE_EQ(Session.Image(2).Identity().Location, 20.0);
}

}  // namespace
