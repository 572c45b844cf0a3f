// Drawing new ROIs with the two tools, the position readout, deleting with the Delete key and
// closing a freehand outline, driven through the exports as a host drives them.
#include <gtest/gtest.h>

#include <cstring>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "support/RoiProcAccess.h"
#include "support/TestHost.h"
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"

namespace {

// Plays mouse, double-click and key events into a running analysis and checks the ROIs they leave
// in the host's lists, the controller's tool state and the order of the messages sent. The fixture
// opens and starts a run and clears the list, so a test begins with the ellipse tool selected and
// no messages. Finishing a ROI puts the tool away, so a test that draws again must select it
// again. Kinds reduces the recorded messages to their numbers, which lets a whole sequence be
// compared at once; parameters are checked separately.
std::vector<uint32_t> Kinds(const std::vector<testhost::TMessage> &Messages) {
  std::vector<uint32_t> Result;
  for (const auto &M : Messages) Result.push_back(M.Msg);
  return Result;
}

// RunController() and RunSettingsWindow() reach into the run that SetUp opened, so they are used
// only between SetUp and TearDown.
class DrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Host.Open());
    ASSERT_TRUE(Host.Start());
    Host.ClearMessages();
  }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }

  // The cast is unchecked: the index must exist and the object must be a ROI. Foreign objects are
  // compared through Item() directly, and AsOvRoi or AsMnRoi narrows the result to one shape.
  TRoiInfo *Object(int32_t ImgNo, int32_t Index) {
    return static_cast<TRoiInfo *>(Host.Objects(ImgNo).Item(Index));
  }
  // No position or image is passed, so what a double-click does here depends only on the state the
  // controller is in.
  bool DblClick() {
    return Host.Plugin.ImageDblClick(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
  }
  bool Key(uint16_t Code) {
    TKeyEvent Event = {Code, 0};
    return Host.Plugin.KeyDown(&Event, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  testhost::THost Host{4};
};

TEST_F(DrawingTest, EllipsePressAndReleaseMakesASelectedRadiusOneCircle) {
  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 100, 120));
  EXPECT_EQ(Kinds(Host.Messages()), (std::vector<uint32_t>{UM_HOSTOPS, UM_REDRAWPANEL}));
  // UM_HOSTOPS carries 1 at the press and 0 at the release, so the pair brackets the drawing.
  EXPECT_EQ(Host.Messages()[0].WParam, 1);
  auto *Roi = AsOvRoi(Object(0, 0));
  ASSERT_NE(Roi, nullptr);
  EXPECT_EQ(Roi->DrawState, kDrawDragging);
  EXPECT_EQ(Roi->LetterIndex, 0);
  EXPECT_EQ(Host.Image(0).CombiCount, 1);
  Host.ClearMessages();

  ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 100, 120));
  EXPECT_EQ(Kinds(Host.Messages()),
            (std::vector<uint32_t>{UM_REDRAWPANELS, UM_HOSTOPS, UM_SETCURSOR}));
  EXPECT_EQ(Host.Messages()[1].WParam, 0);
  EXPECT_EQ(Host.Messages().back().WParam, 0);
  EXPECT_EQ(Roi->CenterX, 100);
  EXPECT_EQ(Roi->CenterY, 120);
  // Press and release on the same pixel give a distance of 0, which is raised to a radius of 1.
  EXPECT_EQ(Roi->RadiusX, 1);
  EXPECT_EQ(Roi->RadiusY, 1);
  EXPECT_EQ(Roi->DrawState, kDrawComplete);
  EXPECT_EQ(Roi->RecalcRequest, kRecalcAll);
  EXPECT_TRUE(Roi->Selected);
  EXPECT_EQ(RunController()->ToolMode(), kToolNone);
  EXPECT_EQ(RunController()->EditImgNo(), -1);
  EXPECT_FALSE(RunSettingsWindow()->ToolButtonDown(kToolEllipse));
}

// The radius is the distance from the press point: 3, 4 gives 5, while 1, 1 gives 1.41 and so 1,
// and 2, 1 gives 2.24 and so 2. The centre stays at the press point, and 0, 0 shows the minimum of
// 1.
TEST_F(DrawingTest, EllipseRadiusFollowsThePointerToTheNearestInteger) {
  const struct {
    int32_t Dx, Dy, Radius;
  } Cases[] = {{3, 4, 5}, {1, 1, 1}, {0, 0, 1}, {-6, 8, 10}, {2, 1, 2}};
  for (const auto &Case : Cases) {
    // The release at the end of each round puts the tool away, so it is selected again for every
    // case.
    RunController()->SetToolMode(kToolEllipse);
    ASSERT_TRUE(Host.MouseDown(1, kButtonLeft, 0, 200, 200));
    ASSERT_TRUE(Host.MouseMove(1, 0, 200 + Case.Dx, 200 + Case.Dy));
    // The circles of earlier rounds stay in the image, so the one being drawn is the last in the
    // list.
    auto *Roi = AsOvRoi(Object(1, Host.Objects(1).Count - 1));
    ASSERT_NE(Roi, nullptr);
    EXPECT_EQ(Roi->RadiusX, Case.Radius) << Case.Dx << "," << Case.Dy;
    EXPECT_EQ(Roi->RadiusY, Case.Radius);
    EXPECT_EQ(Roi->CenterX, 200);
    // During the drag only the label is marked for recalculation; the release asks for everything,
    // as the test above checks.
    EXPECT_EQ(Roi->RecalcRequest, kRecalcLabel);
    ASSERT_TRUE(Host.MouseUp(1, kButtonLeft, 0, 200 + Case.Dx, 200 + Case.Dy));
  }
}

TEST_F(DrawingTest, RightButtonNeverReachesTheToolAndMiddleDrawsLikeLeft) {
  ASSERT_TRUE(Host.MouseDown(0, kButtonRight, 0, 50, 50));
  ASSERT_TRUE(Host.MouseUp(0, kButtonRight, 0, 50, 50));
  EXPECT_EQ(Host.Objects(0).Count, 0);
  EXPECT_TRUE(Host.Messages().empty());

  // The ignored right click has left the ellipse tool selected, so this press can draw without
  // selecting it again.
  ASSERT_TRUE(Host.MouseDown(0, kButtonMiddle, 0, 50, 50));
  ASSERT_TRUE(Host.MouseUp(0, kButtonMiddle, 0, 50, 50));
  ASSERT_EQ(Host.Objects(0).Count, 1);
  EXPECT_EQ(Object(0, 0)->DrawState, kDrawComplete);
}

TEST_F(DrawingTest, PanelWithoutAnImageNeverReachesTheController) {
  Host.ShowInPanel(2, -1);
  // PosText() returns a reference to the live caption. Before must be a copy, or the comparison
  // below would test the caption against itself.
  const std::string Before = RunSettingsWindow()->PosText();
  ASSERT_TRUE(Host.MouseDown(2, kButtonLeft, 0, 50, 50));
  ASSERT_TRUE(Host.MouseMove(2, 0, 10, 10));
  ASSERT_TRUE(Host.MouseUp(2, kButtonLeft, 0, 50, 50));
  EXPECT_EQ(RunSettingsWindow()->PosText(), Before);
  EXPECT_EQ(Host.Objects(2).Count, 0);
  EXPECT_TRUE(Host.Messages().empty());
}

// The readout is X - 256 and 256 - Y, with a sign and three digits: the point 250, 300 gives -006
// and -044. As Y counts downwards in the image, the bottom row 511 gives -255 and not -256.
TEST_F(DrawingTest, PositionReadoutIsCentredWithYUp) {
  const struct {
    int32_t X, Y;
    const char *Text;
  } Cases[] = {{250, 300, "-006 , -044"}, {256, 256, "+000 , +000"},
               {268, 222, "+012 , +034"}, {0, 511, "-256 , -255"}};
  RunController()->SetToolMode(kToolNone);
  for (const auto &Case : Cases) {
    ASSERT_TRUE(Host.MouseMove(0, 0, Case.X, Case.Y));
    EXPECT_EQ(RunSettingsWindow()->PosText(), Case.Text);
  }
}

TEST_F(DrawingTest, BmpImagesAcceptNoNewRoi) {
  // Eleven bytes are the ten characters of the name and its terminating zero.
  std::memcpy(Host.Image(1).ImgFileName, "SCAN01.BMP", 11);
  ASSERT_TRUE(Host.MouseDown(1, kButtonLeft, 0, 50, 50));
  ASSERT_TRUE(Host.MouseMove(1, 0, 60, 60));
  ASSERT_TRUE(Host.MouseUp(1, kButtonLeft, 0, 60, 60));
  EXPECT_EQ(Host.Objects(1).Count, 0);
  EXPECT_TRUE(Host.Messages().empty());
  // No ROI was begun, so the tool stays selected for a press on another image.
  EXPECT_EQ(RunController()->ToolMode(), kToolEllipse);
}

TEST_F(DrawingTest, FreehandInTwoStrokesClosedByDoubleClick) {
  RunController()->SetToolMode(kToolFreehand);
  Host.ClearMessages();
  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 100, 100));
  ASSERT_TRUE(Host.MouseMove(0, 0, 100, 100));  // same pixel: no vertex
  ASSERT_TRUE(Host.MouseMove(0, 0, 150, 100));
  ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 150, 100));
  auto *Roi = AsMnRoi(Object(0, 0));
  ASSERT_NE(Roi, nullptr);
  // The press sets the first vertex and the move to 150, 100 the second. The release on that same
  // pixel adds none.
  EXPECT_EQ(Roi->PointCount, 2);
  EXPECT_EQ(Roi->DrawState, kDrawClicking);

  ASSERT_TRUE(Host.MouseMove(0, 0, 150, 140));  // between strokes: the rubber point follows
  EXPECT_EQ(Roi->PointCount, 2);
  // The rubber point is kept apart from the vertices: it follows the pointer without raising
  // PointCount.
  EXPECT_EQ(Roi->RubberPoint, (TPoint{150, 140}));
  Host.ClearMessages();
  ASSERT_TRUE(Host.MouseDown(3, kButtonLeft, 0, 10, 10));  // another image: ignored
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_EQ(Host.Objects(3).Count, 0);

  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 150, 150));
  ASSERT_TRUE(Host.MouseMove(0, 0, 100, 150));
  ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 100, 150));
  // The second stroke adds 150, 150 at its press and 100, 150 at its move, so two vertices become
  // four.
  EXPECT_EQ(Roi->PointCount, 4);
  Host.ClearMessages();

  ASSERT_TRUE(DblClick());
  // Closing appends a copy of the first vertex, so the four drawn vertices are stored as five
  // points.
  EXPECT_EQ(Roi->PointCount, 5);
  EXPECT_EQ(Roi->Points[4], Roi->Points[0]);
  EXPECT_EQ(Roi->DrawState, kDrawComplete);
  EXPECT_FALSE(Roi->HasRubberPoint());
  EXPECT_TRUE(Roi->Selected);
  EXPECT_EQ(Roi->RecalcRequest, kRecalcAll);
  EXPECT_EQ(RunController()->ToolMode(), kToolNone);
  EXPECT_EQ(Kinds(Host.Messages()),
            (std::vector<uint32_t>{UM_REDRAWPANELS, UM_HOSTOPS, UM_SETCURSOR}));
  EXPECT_EQ(Host.Messages()[1].WParam, 0);

  // The press and release that belong to the double-click are ignored.
  Host.ClearMessages();
  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 300, 300));
  ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 300, 300));
  EXPECT_TRUE(Roi->Selected);
  EXPECT_TRUE(Host.Messages().empty());
  // With no tool selected, a press at 300, 300 lies outside the outline, which spans 100 to 150,
  // and so drops the selection.
  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 300, 300));
  EXPECT_FALSE(Roi->Selected) << "the next press is handled again";
}

// Tried once with the ellipse tool selected but nothing begun, and once with no tool. SkipMouse
// must stay false, or the next real press would be swallowed as part of the double-click.
TEST_F(DrawingTest, DoubleClickWithoutAnOpenFreehandOutlineChangesNothing) {
  ASSERT_TRUE(DblClick());
  RunController()->SetToolMode(kToolNone);
  Host.ClearMessages();
  ASSERT_TRUE(DblClick());
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_FALSE(RunController()->SkipMouse());
}

class DeleteKeyTest : public DrawingTest {
protected:
  // Builds a finished ellipse without mouse events, so the tool and the message list stay as they
  // were. Image is set before AddToImage, which is given no image of its own. The object goes to
  // the image's list, and the tests do not free it.
  TOvRoiInfo *Ellipse(int32_t ImgNo, bool Selected) {
    auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &Host.Image(ImgNo);
    Roi->SetGeometry(10, 10, 100, 100, 0);
    Roi->DrawState = kDrawComplete;
    AddToImage(*Roi, true);
    Roi->Selected = Selected;
    return Roi;
  }
};

TEST_F(DeleteKeyTest, RemovesTheSelectedRoisOfEveryImageAndRedrawsThoseImages) {
  Ellipse(1, true);
  Ellipse(1, false);
  Ellipse(1, true);
  Ellipse(3, true);
  Ellipse(2, false);
  // A selected object that is not a ROI: the Delete key must leave it in the list, although its
  // Selected flag is set.
  auto *Foreign = new testhost::TForeignObject("TDist2Info", kAnaKindDist);
  Foreign->Selected = true;
  Host.Objects(3).Add(Foreign);
  Host.ClearMessages();

  ASSERT_TRUE(Key(kVkDelete));
  EXPECT_EQ(Host.Objects(1).Count, 1);
  EXPECT_FALSE(Object(1, 0)->Selected);
  EXPECT_EQ(Host.Image(1).CombiCount, 1);
  EXPECT_EQ(Host.Objects(2).Count, 1);
  ASSERT_EQ(Host.Objects(3).Count, 1);
  EXPECT_EQ(Host.Objects(3).Item(0), Foreign);
  // One redraw for each changed image, not for each ROI: image 1 loses two ROIs and image 3 one,
  // which makes two messages. Image 2 loses nothing and gets none.
  EXPECT_EQ(Kinds(Host.Messages()), (std::vector<uint32_t>{UM_REDRAWPANEL, UM_REDRAWPANEL}));
}

TEST_F(DeleteKeyTest, DoesNothingForOtherKeysWithNothingSelectedOrWhileDrawing) {
  Ellipse(0, true);
  ASSERT_TRUE(Key(45));
  EXPECT_EQ(Host.Objects(0).Count, 1);
  Object(0, 0)->Selected = false;
  ASSERT_TRUE(Key(kVkDelete));
  EXPECT_EQ(Host.Objects(0).Count, 1);
  EXPECT_TRUE(Host.Messages().empty());

  Object(0, 0)->Selected = true;
  RunController()->SetToolMode(kToolFreehand);
  // The outline is begun in image 1 while the selected ROI is in image 0, so an open outline
  // blocks deletion in other images too.
  ASSERT_TRUE(Host.MouseDown(1, kButtonLeft, 0, 20, 20));
  ASSERT_TRUE(Key(kVkDelete));
  EXPECT_EQ(Host.Objects(0).Count, 1) << "not while a freehand outline is open";
  // The mode is set directly through the access helper, so the key can be tested without opening a
  // paste window.
  TRoiProcAccess::PasteMode(*RunController()) = 1;
  RunController()->SetToolMode(kToolNone);
  ASSERT_TRUE(Key(kVkDelete));
  EXPECT_EQ(Host.Objects(0).Count, 1) << "not while pasting";
  // Put back before TearDown, so that the run is not closed in a paste mode that no paste started.
  TRoiProcAccess::PasteMode(*RunController()) = 0;
}

}  // namespace
