// The paste window: copies of the shown ROI into clicked or selected images, at most one per
// image while the window is open, and the end of a paste however the window goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/headless/HeadlessWindows.h"
#include "support/RoiProcAccess.h"
#include "ui/UiFixture.h"

namespace {

// Runs the paste window against five images. A test puts an ROI on an image, opens the window with
// a paste button of the settings window, then feeds it image presses or its execute button and
// looks at the ROIs, redraws and cursors that follow. The settings window's PastedFlags mark the
// images that are done, across both paste methods, and start anew with the next opening. The close
// button only begins the closing: the message loop has to run before the window is gone.
class PasteFormTest : public uitest::UiTest {
protected:
  PasteFormTest() : UiTest(5) {}

  // Shows Source selected alone and opens the paste window.
  void OpenWith(TRoiInfo *Source) {
    RunSettingsWindow()->DispRoiInfo();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(RunSettingsWindow()->CurRoi, Source);
    RunSettingsWindow()->OvPasteButton.Click();
    ASSERT_NE(RunPasteWindow(), nullptr);
    // Opening sends cursor messages of its own. Dropping them leaves the tests with just what
    // their own steps cause.
    Host.ClearMessages();
  }

  void Press(int32_t ImgNo) {
    ASSERT_NE(RunPasteWindow(), nullptr);
    // The press is reported as taken even when nothing is pasted: on a second press, on a .bmp
    // image, in the selected mode or for an index past the image list.
    EXPECT_TRUE(RunPasteWindow()->PasteClickImg(ImgNo));
  }

  void CloseAndPump() {
    RunPasteWindow()->CloseButton.Click();
    Host.Pump();
  }

  int32_t Rois(int32_t ImgNo) {
    int32_t Count = 0;
    for (int32_t I = 0; I < Host.Objects(ImgNo).Count; ++I) {
      // AsRoi gives null for an object that is no ROI, so other analysis objects in the list are
      // not counted.
      if (AsRoi(static_cast<TObject *>(Host.Objects(ImgNo).Item(I))) != nullptr) ++Count;
    }
    return Count;
  }

  void NameImage(int32_t ImgNo, const char *Name) {
    std::snprintf(Host.Image(ImgNo).ImgFileName, sizeof(Host.Image(ImgNo).ImgFileName), "%s",
                  Name);
  }
};

TEST_F(PasteFormTest, OpeningDisablesTheSettingsWindowAndResetsTheHostCursor) {
  AddEllipse(1, true);
  RunSettingsWindow()->DispRoiInfo();
  Host.ClearMessages();
  RunSettingsWindow()->OvPasteButton.Click();
  ASSERT_NE(RunPasteWindow(), nullptr);
  EXPECT_EQ(RunController()->PasteMode(), 1);
  EXPECT_FALSE(RunSettingsWindow()->Enabled());
  EXPECT_TRUE(RunPasteWindow()->Visible());
  EXPECT_EQ(RunPasteWindow()->Caption(), "貼り付け");
  EXPECT_EQ(RunPasteWindow()->Style().Border, platform::TBorderStyle::ToolWindow);
  EXPECT_EQ(RunPasteWindow()->Style().Position, platform::TPosition::ScreenCenter);
  EXPECT_EQ(RunPasteWindow()->Style().ClientWidth, 392);
  EXPECT_EQ(RunPasteWindow()->Style().ClientHeight, 111);
  EXPECT_EQ(CursorsSent(), (std::vector<int32_t>{-2, 0}));
  // The source lies on image 1, so that flag is set from the start. This is what keeps a copy from
  // landing beside its own source.
  EXPECT_EQ(RunSettingsWindow()->PastedFlags, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(RunPasteWindow()->PasteMethod, 0);
  EXPECT_TRUE(RunPasteWindow()->ClickImgRadioButton.Checked());
  EXPECT_FALSE(RunPasteWindow()->PasteSelImgExecButton.Enabled());
  EXPECT_EQ(RunPasteWindow()->PasteFigImage.PixelAt(0, 0), 0u) << "the preview is cleared to black";
  EXPECT_EQ(RunPasteWindow()->PasteFigImage.PenColor(),
            static_cast<platform::TColor>(Host.Display.RoiColor));
}

TEST_F(PasteFormTest, ClickModePastesOneCopyIntoEachOtherCtImage) {
  TOvRoiInfo *Source = AddEllipse(0, true, uitest::TEllipseGeometry{40, 25, 200, 210, 30});
  // The extension is in capitals here and in small letters in the next test, so both spellings
  // must be recognized.
  NameImage(3, "scout.BMP");
  OpenWith(Source);

  Press(1);
  Press(1);
  Press(0);
  Press(3);
  EXPECT_EQ(Rois(0), 1) << "the source image gets no copy";
  EXPECT_EQ(Rois(1), 1) << "a second press on the same image pastes nothing";
  EXPECT_EQ(Rois(3), 0) << "a .bmp picture takes no ROI";
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{1, 1, 0}))
      << "every press on a CT image is redrawn, pasted or not";

  auto *Copy = AsOvRoi(static_cast<TObject *>(Host.Objects(1).Item(0)));
  ASSERT_NE(Copy, nullptr);
  EXPECT_NE(Copy, Source);
  EXPECT_EQ(Copy->Image, &Host.Image(1));
  EXPECT_EQ(Copy->CenterX, 200);
  EXPECT_EQ(Copy->CenterY, 210);
  EXPECT_EQ(Copy->RadiusX, 40);
  EXPECT_EQ(Copy->RadiusY, 25);
  EXPECT_EQ(Copy->Angle, 30);
  EXPECT_FALSE(Copy->Selected);
  EXPECT_EQ(Copy->RecalcRequest, kRecalcAll) << "statistics from the target image's pixels";
  EXPECT_EQ(Copy->AnaKind, RunController()->AnaKind());
  EXPECT_EQ(Copy->AnaParam, RunController()->AnaParam());
  EXPECT_EQ(Copy->LetterIndex, 0);
  EXPECT_TRUE(Source->Selected);
}

TEST_F(PasteFormTest, SelectedModePastesOnlyWithTheExecuteButton) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  // Of the selected images, 0 holds the source and 4 becomes a .bmp picture, which leaves 1 and 2
  // for the execute button. Image 3 is not selected; it gets its copy from a press before the mode
  // changes and must not get another.
  for (int32_t ImgNo : {0, 1, 2, 4}) Host.Image(ImgNo).ImgSelected = 1;
  NameImage(4, "photo.bmp");
  OpenWith(Source);
  Press(3);
  RunPasteWindow()->SelectImgRadioButton.Click();
  EXPECT_EQ(RunPasteWindow()->PasteMethod, 1);
  EXPECT_TRUE(RunPasteWindow()->PasteSelImgExecButton.Enabled());
  Host.ClearMessages();

  Press(1);
  EXPECT_EQ(Rois(1), 0) << "presses do nothing in this mode";
  EXPECT_TRUE(Host.Messages().empty());

  RunPasteWindow()->PasteSelImgExecButton.Click();
  EXPECT_EQ(Rois(0), 1);
  EXPECT_EQ(Rois(1), 1);
  EXPECT_EQ(Rois(2), 1);
  EXPECT_EQ(Rois(3), 1) << "the copy from click mode, and no other";
  EXPECT_EQ(Rois(4), 0);
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0, 1, 2}));

  RunPasteWindow()->PasteSelImgExecButton.Click();
  EXPECT_EQ(Rois(1), 1);
  EXPECT_EQ(Rois(2), 1) << "again: nothing more";

  RunPasteWindow()->ClickImgRadioButton.Click();
  EXPECT_FALSE(RunPasteWindow()->PasteSelImgExecButton.Enabled());
  Press(2);
  EXPECT_EQ(Rois(2), 1) << "switching modes keeps the record of the copies";
}

TEST_F(PasteFormTest, ClosingEndsThePasteAndReopeningAllowsAnotherCopy) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  OpenWith(Source);
  Press(1);
  RunPasteWindow()->CloseButton.Click();
  EXPECT_NE(RunPasteWindow(), nullptr) << "the window is freed after the current message";
  Host.Pump();
  EXPECT_EQ(RunPasteWindow(), nullptr);
  EXPECT_EQ(RunController()->PasteMode(), 0);
  EXPECT_TRUE(RunSettingsWindow()->Enabled());

  OpenWith(Source);
  Press(1);
  // The copy from the first opening is still there, and the new opening began with fresh flags: 1
  // + 1 = 2.
  EXPECT_EQ(Rois(1), 2);
}

TEST_F(PasteFormTest, APasteWindowThatCannotBeMadeBeginsNoPasteAndTheRunGoesOn) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  Host.ClearMessages();
  const size_t Forms = platform::Screen.Forms().size();
  // A quota equal to the number of existing windows makes the next creation fail. It is lifted
  // right after the click, so that the second attempt below can succeed.
  headless::SetWindowQuota(headless::WindowCount());
  RunSettingsWindow()->OvPasteButton.Click();
  headless::SetWindowQuota(headless::kNoWindowQuota);

  EXPECT_EQ(RunPasteWindow(), nullptr);
  EXPECT_EQ(platform::Screen.Forms().size(), Forms) << "no window without a handle is left";
  EXPECT_EQ(RunController()->PasteMode(), 0);
  EXPECT_TRUE(RunSettingsWindow()->Enabled());
  Host.Pump();
  EXPECT_TRUE(CursorsSent().empty()) << "the host's cursor stays the tool's";

  // Once windows can be made, the same ROI is pasted as ever.
  OpenWith(Source);
  EXPECT_FALSE(RunSettingsWindow()->Enabled());
  Press(1);
  EXPECT_EQ(Rois(1), 1);
  CloseAndPump();
  EXPECT_TRUE(RunSettingsWindow()->Enabled());
}

TEST_F(PasteFormTest, TheHostGetsTheCursorOfTheToolBackWhenTheWindowCloses) {
  const struct {
    int32_t Tool;
    int32_t Cursor;
  } Cases[] = {{kToolEllipse, 37}, {kToolFreehand, 25}, {kToolNone, 0}};
  TOvRoiInfo *Source = AddEllipse(0, true);
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Tool);
    TRoiProcAccess::ToolMode(*RunController()) = Case.Tool;
    OpenWith(Source);
    CloseAndPump();
    // OpenWith has already dropped the cursors sent on opening, so the single one left comes from
    // the closing.
    EXPECT_EQ(CursorsSent(), (std::vector<int32_t>{Case.Cursor}));
  }
}

TEST_F(PasteFormTest, FourCombinedObjectsPerImageAtMost) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  // Image 1 is filled to its limit of four: Oldest, Foreign and two more ellipses. The object of
  // another analysis counts as well. The paste then pushes out Oldest, which moves Foreign to
  // index 0 and keeps the count at 4.
  TOvRoiInfo *Oldest = AddEllipse(1, false);
  auto *Foreign = new testhost::TForeignObject("TDist2Info", kAnaKindDist);
  Foreign->Image = &Host.Image(1);
  AddToImage(*Foreign, true);
  AddEllipse(1, false);
  AddEllipse(1, false);
  ASSERT_EQ(Host.Image(1).CombiCount, 4);
  OpenWith(Source);
  Press(1);
  ASSERT_EQ(Host.Objects(1).Count, 4);
  for (int32_t I = 0; I < 4; ++I) EXPECT_NE(Host.Objects(1).Item(I), Oldest);
  EXPECT_EQ(Host.Objects(1).Item(0), Foreign);
  EXPECT_EQ(Host.Image(1).CombiCount, 4);
}

TEST_F(PasteFormTest, FreehandCopyArrivesUnselectedWithVertexEditingOff) {
  TMnRoiInfo *Source = AddFreehand(0, true, {{100, 100}, {200, 110}, {150, 200}});
  // The source is given a mode other than kVertexOff, so the copy's kVertexOff below proves a
  // reset and not a copied value.
  Source->VertexMode = kVertexDelete;
  RunSettingsWindow()->DispRoiInfo();
  // Freehand ROIs have a paste button of their own, so OpenWith, which clicks the one for
  // ellipses, cannot be used here.
  RunSettingsWindow()->MnPasteButton.Click();
  ASSERT_NE(RunPasteWindow(), nullptr);
  Press(2);
  auto *Copy = AsMnRoi(static_cast<TObject *>(Host.Objects(2).Item(0)));
  ASSERT_NE(Copy, nullptr);
  EXPECT_FALSE(Copy->Selected);
  EXPECT_EQ(Copy->VertexMode, kVertexOff);
  EXPECT_EQ(Copy->PointCount, Source->PointCount);
  for (int32_t I = 0; I < Source->PointCount; ++I) EXPECT_EQ(Copy->Points[I], Source->Points[I]);
  EXPECT_TRUE(Source->Selected);
  EXPECT_EQ(Source->VertexMode, kVertexDelete);
}

TEST_F(PasteFormTest, ImagesAddedWhileOpenCanReceiveACopy) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  OpenWith(Source);
  // The record starts as a copy of image 4 but needs its own object list, or the paste would land
  // in image 4's list. It is appended at index 5, past the five flags made on opening, so the
  // first press has to extend them to six.
  TImageRecord Added = Host.Image(4);
  hostcore::THostObjectList AddedObjects;
  Added.ObjList = &AddedObjects;
  Host.ImageList.Add(&Added);
  Press(5);
  Press(5);
  EXPECT_EQ(AddedObjects.Count, 1);
  EXPECT_EQ(RunSettingsWindow()->PastedFlags.size(), 6u);
  Press(6);
  EXPECT_EQ(RunSettingsWindow()->PastedFlags.size(), 6u) << "an index beyond the image list is ignored";
  // The run ends before the added image goes.
  Host.Close(true);
  Host.Pump();
  // The host's image list outlives the local record, so the pointer to it is taken out before the
  // record goes.
  Host.ImageList.Delete(5);
}

TEST_F(PasteFormTest, EndOfTheRunDestroysTheOpenPasteWindowFirst) {
  TOvRoiInfo *Source = AddEllipse(0, true);
  // With this tool the end of a paste sends cursor 25, which the check below looks for at the
  // front of the list.
  TRoiProcAccess::ToolMode(*RunController()) = kToolFreehand;
  OpenWith(Source);
  // Unlike the close button, the end of the run destroys the paste window at once: it is already
  // gone before Pump is called.
  Host.Close(false);
  EXPECT_EQ(RunPasteWindow(), nullptr);
  EXPECT_EQ(RunController(), nullptr);
  const std::vector<int32_t> Cursors = CursorsSent();
  ASSERT_FALSE(Cursors.empty());
  EXPECT_EQ(Cursors.front(), 25) << "the paste's end comes before the settings window hides";
  Host.Pump();
  EXPECT_EQ(Host.MessagesOf(UM_ANACLOSED).size(), 1u);
}

}  // namespace
