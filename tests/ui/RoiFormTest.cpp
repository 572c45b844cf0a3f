// The settings window's logic, driven through its controls as the user drives them: the refresh
// from the selection, typed numbers, the tool buttons, the vertex controls, deletion, reset,
// the label background switch, activation and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoiProcAccess.h"
#include "ui/UiFixture.h"

namespace {

using platform::TBounds;
using uitest::TEllipseGeometry;

// Drives the settings window through headless controls and checks what reaches the ROI, the
// controls and the host. ROIs are put straight into an image's object list, and DispRoiInfo then
// brings the controls up to date with the selection. A number entered in an edit travels to the
// selected ROI, which limits it, and the limited value comes back as the edit's text. Shown
// coordinates count from the image's centre with Y upwards, so on a 512 by 512 image the pixel
// (356, 306) reads as 100 and -50. Redraw and cursor requests are read from the host's message
// list, which is cleared before a step whose messages are counted.
class RoiFormTest : public uitest::UiTest {};

// Compares the controls with a table of literal positions, so moving a control in the form means
// changing its row here as well. Bounds are left, top, width and height relative to the parent,
// and a null parent stands for a control placed directly on the form.
TEST_F(RoiFormTest, LayoutMatchesTheDesign) {
  TRoiForm &F = *RunSettingsWindow();
  struct TCase {
    const platform::TControl *Control;
    const platform::TControl *Parent;
    TBounds Bounds;
    const char *Caption;
  };
  const TCase Cases[] = {
      {&F.NoSetSpeedButton, nullptr, {16, 8, 25, 25}, ""},
      {&F.OvRoiSpeedButton, nullptr, {43, 8, 25, 25}, ""},
      {&F.MnRoiSpeedButton, nullptr, {68, 8, 25, 25}, ""},
      {&F.PosTitleLbl, nullptr, {156, 4, 84, 17}, "X.Pos , Y.Pos"},
      {&F.PosPanel, nullptr, {156, 20, 84, 18}, "+000 , +000"},
      {&F.PageControl1, nullptr, {4, 44, 240, 217}, ""},
      {&F.OvRoiCXLabel, &F.OvRoiTabSheet, {25, 20, 31, 12}, "中心X"},
      {&F.OvRoiCXEdit, &F.OvRoiTabSheet, {60, 16, 50, 20}, ""},
      {&F.OvRoiCYLabel, &F.OvRoiTabSheet, {141, 20, 31, 12}, "中心Y"},
      {&F.OvRoiCYEdit, &F.OvRoiTabSheet, {176, 16, 50, 20}, ""},
      {&F.OvRoiALabel, &F.OvRoiTabSheet, {25, 44, 31, 12}, "半径X"},
      {&F.OvRoiAEdit, &F.OvRoiTabSheet, {60, 40, 50, 20}, ""},
      {&F.OvRoiBLabel, &F.OvRoiTabSheet, {141, 44, 31, 12}, "半径Y"},
      {&F.OvRoiBEdit, &F.OvRoiTabSheet, {176, 40, 50, 20}, ""},
      {&F.OvRoiAngLabel, &F.OvRoiTabSheet, {104, 68, 68, 12}, "回転角度[度]"},
      {&F.OvRoiAngEdit, &F.OvRoiTabSheet, {176, 64, 50, 20}, ""},
      {&F.OvPreviewImage, &F.OvRoiTabSheet, {4, 108, 96, 96}, ""},
      {&F.OvPasteButton, &F.OvRoiTabSheet, {118, 172, 103, 25}, "貼り付け..."},
      {&F.MnRoiPosLabel, &F.MnRoiTabSheet, {34, 4, 24, 12}, "位置"},
      {&F.MnRoiPosXLabel, &F.MnRoiTabSheet, {8, 24, 7, 12}, "X"},
      {&F.MnRoiPosXEdit, &F.MnRoiTabSheet, {24, 20, 50, 20}, ""},
      {&F.MnRoiPosYLabel, &F.MnRoiTabSheet, {8, 48, 7, 12}, "Y"},
      {&F.MnRoiPosYEdit, &F.MnRoiTabSheet, {24, 44, 50, 20}, ""},
      {&F.VertexChgCheckBox, &F.MnRoiTabSheet, {92, 2, 82, 17}, "頂点の編集"},
      {&F.VertexChgGroupBox, &F.MnRoiTabSheet, {84, 4, 146, 100}, ""},
      {&F.VertexMovRadioButton, &F.VertexChgGroupBox, {8, 18, 136, 17}, "頂点の移動"},
      {&F.VertexDelRadioButton, &F.VertexChgGroupBox, {8, 34, 136, 17}, "頂点の削除"},
      {&F.VertexAddRadioButton, &F.VertexChgGroupBox, {8, 50, 136, 17}, "頂点の追加"},
      {&F.DelCrowdedVertexButton, &F.VertexChgGroupBox, {8, 70, 130, 25}, "密集頂点削除"},
      {&F.MnPreviewImage, &F.MnRoiTabSheet, {4, 108, 96, 96}, ""},
      {&F.MnPasteButton, &F.MnRoiTabSheet, {118, 172, 103, 25}, "貼り付け..."},
      {&F.BkStsCheckBox, nullptr, {16, 268, 225, 17}, "文字の背景を透過"},
      {&F.DeleteBtn, nullptr, {17, 292, 100, 25}, "削除"},
      {&F.JumpBtn, nullptr, {129, 292, 100, 25}, "ｼﾞｬﾝﾌﾟ"},
      {&F.ResetBtn, nullptr, {17, 324, 100, 25}, "ﾘｾｯﾄ"},
      {&F.CloseBtn, nullptr, {129, 324, 100, 25}, "閉じる"},
      {&F.DummyButton, nullptr, {0, 0, 9, 9}, "DummyButton"},
  };
  for (const TCase &Case : Cases) {
    // Several rows have an empty caption, so their trace names no control; the expected numbers in
    // the failure then tell which row it was.
    SCOPED_TRACE(Case.Caption);
    EXPECT_EQ(Case.Control->Parent(), Case.Parent);
    const TBounds &B = Case.Control->Bounds();
    EXPECT_EQ(B.Left, Case.Bounds.Left);
    EXPECT_EQ(B.Top, Case.Bounds.Top);
    EXPECT_EQ(B.Width, Case.Bounds.Width);
    EXPECT_EQ(B.Height, Case.Bounds.Height);
    EXPECT_EQ(Case.Control->Caption(), Case.Caption);
  }
  EXPECT_EQ(F.NoSetSpeedButton.Hint(), "描画状態解除");
  EXPECT_EQ(F.OvRoiSpeedButton.Hint(), "だ円");
  EXPECT_EQ(F.MnRoiSpeedButton.Hint(), "任意");
  // Buttons of one non-zero group release each other, while group 0 makes a plain push button.
  // That is why the no-tool button does not stay down after a click.
  EXPECT_EQ(F.OvRoiSpeedButton.GroupIndex(), 1);
  EXPECT_EQ(F.NoSetSpeedButton.GroupIndex(), 0);
  // The order of the pages is compared too, not just their presence: ellipse, freehand, then the
  // empty page.
  EXPECT_EQ(F.PageControl1.Pages(), (std::vector<platform::TTabSheet *>{
                                        &F.OvRoiTabSheet, &F.MnRoiTabSheet, &F.NoSetTabSheet}));
  // With no tab stop on the page control itself, Tab goes from the form's controls directly to the
  // edits of the shown page.
  EXPECT_FALSE(F.PageControl1.TabStop());
  EXPECT_FALSE(F.DummyButton.Visible());
}

// Tab order is numbered anew from 0 inside each parent, so the form, the two pages and the vertex
// group box are checked as four separate sequences. The loop limits 9, 6, 5 and 4 are the array
// lengths written out; a control added to an array needs its limit raised, or it goes unchecked.
TEST_F(RoiFormTest, TabOrderFollowsTheDesign) {
  TRoiForm &F = *RunSettingsWindow();
  const platform::TWinControl *Form[] = {&F.DummyButton,  &F.PosTitleLbl, &F.PosPanel,
                                         &F.PageControl1, &F.BkStsCheckBox, &F.DeleteBtn,
                                         &F.JumpBtn,      &F.ResetBtn,    &F.CloseBtn};
  for (int32_t I = 0; I < 9; ++I) EXPECT_EQ(Form[I]->TabOrder(), I);
  const platform::TWinControl *Ellipse[] = {&F.OvRoiCXEdit, &F.OvRoiCYEdit, &F.OvRoiAEdit,
                                            &F.OvRoiBEdit,  &F.OvRoiAngEdit, &F.OvPasteButton};
  for (int32_t I = 0; I < 6; ++I) EXPECT_EQ(Ellipse[I]->TabOrder(), I);
  // The group box takes place 3 among the controls of the page, and the buttons inside it start
  // again at 0.
  const platform::TWinControl *Freehand[] = {&F.MnRoiPosXEdit, &F.MnRoiPosYEdit,
                                             &F.VertexChgCheckBox, &F.VertexChgGroupBox,
                                             &F.MnPasteButton};
  for (int32_t I = 0; I < 5; ++I) EXPECT_EQ(Freehand[I]->TabOrder(), I);
  const platform::TWinControl *Box[] = {&F.VertexMovRadioButton, &F.VertexDelRadioButton,
                                        &F.VertexAddRadioButton, &F.DelCrowdedVertexButton};
  for (int32_t I = 0; I < 4; ++I) EXPECT_EQ(Box[I]->TabOrder(), I);
}

TEST_F(RoiFormTest, StartsOnTheEmptyPageWithEveryEditAtZero) {
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_TRUE(F.Visible());
  EXPECT_EQ(F.PageControl1.ActivePage(), &F.NoSetTabSheet);
  EXPECT_FALSE(F.JumpBtn.Enabled());
  // The ellipse tool is already selected when a run starts. The tool button test below depends on
  // this: its first click releases the button instead of pressing it.
  EXPECT_TRUE(F.OvRoiSpeedButton.Down());
  for (const platform::TEdit *Edit : {&F.OvRoiCXEdit, &F.OvRoiCYEdit, &F.OvRoiAEdit,
                                      &F.OvRoiBEdit, &F.OvRoiAngEdit, &F.MnRoiPosXEdit,
                                      &F.MnRoiPosYEdit}) {
    EXPECT_EQ(Edit->Text(), "0");
    // Four characters leave room for a sign and three digits, such as -256. A longer entry loses
    // its tail before it is read as a number.
    EXPECT_EQ(Edit->MaxLength(), 4);
    EXPECT_TRUE(Edit->ImeOff());
  }
  EXPECT_TRUE(F.BkStsCheckBox.Checked()) << "no settings file: transparent labels";
}

TEST_F(RoiFormTest, OneEllipseShowsItsCentredGeometryAndTakesTypedNumbers) {
  TOvRoiInfo *Roi = AddEllipse(0, true);
  // The ROI was added behind the window's back, so the refresh is asked for explicitly.
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_EQ(F.PageControl1.ActivePage(), &F.OvRoiTabSheet);
  EXPECT_EQ(F.CurRoi, Roi);
  // Besides the ROI, the window remembers the index of the image that holds it; here that is image
  // 0.
  EXPECT_EQ(F.CurImgNo, 0);
  EXPECT_EQ(F.OvRoiCXEdit.Text(), "0");
  EXPECT_EQ(F.OvRoiCYEdit.Text(), "0");
  // The radii are shown as they are stored. Only the centre is converted, 256 - 256 = 0 in both
  // directions.
  EXPECT_EQ(F.OvRoiAEdit.Text(), "30");
  EXPECT_EQ(F.OvRoiBEdit.Text(), "20");
  EXPECT_EQ(F.OvRoiAngEdit.Text(), "0");
  EXPECT_TRUE(F.JumpBtn.Enabled());
  EXPECT_TRUE(F.OvPasteButton.Enabled());
  // The vertex controls belong to freehand outlines and stay disabled while an ellipse is
  // selected.
  EXPECT_FALSE(F.VertexChgCheckBox.Enabled());
  EXPECT_FALSE(F.DelCrowdedVertexButton.Enabled());

  // Half the width is added back to the typed number: 100 + 256 = 356.
  Enter(F.OvRoiCXEdit, "100");
  EXPECT_EQ(Roi->CenterX, 356);
  EXPECT_EQ(Roi->RecalcRequest, kRecalcAll);
  // Exactly one redraw of the ROI's own image: a second request, or one for another image, would
  // make the vectors differ.
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0}));
  EXPECT_EQ(F.OvRoiCXEdit.Text(), "100");
  EXPECT_TRUE(F.OvRoiCXEdit.Focused()) << "the focus stays in the edit";

  Host.ClearMessages();
  Enter(F.OvRoiCYEdit, "-50");
  // The typed Y is subtracted from half the height: 256 - (-50) = 306, which is lower on the
  // image.
  EXPECT_EQ(Roi->CenterY, 306) << "the shown Y points up";
  EXPECT_EQ(F.OvRoiCYEdit.Text(), "-50");
}

// Text that does not parse as a whole number is dropped and the edit falls back to the ROI's
// value. The centre (300, 200) is shown as 300 - 256 = 44 and 256 - 200 = 56. The cases cover
// letters, an empty edit, a lone sign, a digit followed by a letter and a doubled sign.
TEST_F(RoiFormTest, WhatIsNotANumberLeavesTheRoiAsItWas) {
  TOvRoiInfo *Roi = AddEllipse(0, true, TEllipseGeometry{30, 20, 300, 200, 15});
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  struct TCase {
    platform::TEdit *Edit;
    const char *Typed;
    const char *Shown;
  };
  const TCase Cases[] = {{&F.OvRoiCXEdit, "abc", "44"}, {&F.OvRoiCYEdit, "", "56"},
                         {&F.OvRoiAEdit, "-", "30"},    {&F.OvRoiBEdit, "+", "20"},
                         {&F.OvRoiAngEdit, "1a", "15"}, {&F.OvRoiAngEdit, "--5", "15"}};
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    // Leaving the previous edit applies its number once more; only the Enter is watched.
    Case.Edit->SetFocus();
    Host.ClearMessages();
    // The request left by an earlier case is reset; otherwise the check for kRecalcAll would pass
    // without the Enter having done anything.
    Roi->RecalcRequest = kRecalcNone;
    Enter(*Case.Edit, Case.Typed);
    EXPECT_EQ(Case.Edit->Text(), Case.Shown);
    EXPECT_EQ(Roi->CenterX, 300);
    EXPECT_EQ(Roi->CenterY, 200);
    EXPECT_EQ(Roi->RadiusX, 30);
    EXPECT_EQ(Roi->RadiusY, 20);
    EXPECT_EQ(Roi->Angle, 15);
    EXPECT_EQ(Roi->RecalcRequest, kRecalcAll) << "the ROI is still recomputed";
    EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0})) << "and redrawn";
  }
}

// The edit hands over what was typed and then shows what the ROI made of it, so the shown text
// proves the limit. Radii end at 1 and 256, the centre stays on a pixel of the image, and angles
// are brought into the range above -180 up to 180.
TEST_F(RoiFormTest, OutOfRangeNumbersAreClampedByTheRoiAndShownClamped) {
  TOvRoiInfo *Roi = AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  struct TCase {
    platform::TEdit *Edit;
    const char *Typed;
    const char *Shown;
  };
  // Angles wrap instead of stopping at a limit: 270 - 360 = -90, and -180 becomes 180. The last
  // case is cut to 1234 by the four-character limit and then wraps to 1234 - 3 * 360 = 154.
  const TCase Cases[] = {{&F.OvRoiAEdit, "0", "1"},       {&F.OvRoiAEdit, "999", "256"},
                         {&F.OvRoiBEdit, "-5", "1"},      {&F.OvRoiAngEdit, "270", "-90"},
                         {&F.OvRoiAngEdit, "-180", "180"}, {&F.OvRoiCXEdit, "9999", "255"},
                         {&F.OvRoiCYEdit, "9999", "256"}, {&F.OvRoiAngEdit, "12345", "154"}};
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    Enter(*Case.Edit, Case.Typed);
    EXPECT_EQ(Case.Edit->Text(), Case.Shown);
  }
  // The limits look uneven because an even size has no middle pixel. The last column 511 is shown
  // as 511 - 256 = 255, while the top row 0 is shown as 256 - 0 = 256.
  EXPECT_EQ(Roi->CenterX, 511);
  EXPECT_EQ(Roi->CenterY, 0);
}

// One image of 511 by 300 pixels. The odd width exposes how the half is rounded, and the differing
// height would show width and height being mixed up.
class OddWidthTest : public uitest::UiTest {
protected:
  OddWidthTest() : UiTest(1, 511, 300) {}
};

// 511 / 2 gives 255 in integer division, so column 0 is shown as -255 and a typed 255 leads to
// 510, the last column. Were the half rounded up to 256, both numbers would be off by one. The
// height of 300 puts row 150 exactly at 0.
TEST_F(OddWidthTest, HalfTheWidthTruncates) {
  TOvRoiInfo *Roi = AddEllipse(0, true, TEllipseGeometry{5, 5, 0, 150, 0});
  RunSettingsWindow()->DispRoiInfo();
  EXPECT_EQ(RunSettingsWindow()->OvRoiCXEdit.Text(), "-255");
  Enter(RunSettingsWindow()->OvRoiCXEdit, "255");
  EXPECT_EQ(Roi->CenterX, 510);
  EXPECT_EQ(RunSettingsWindow()->OvRoiCYEdit.Text(), "0");
}

TEST_F(RoiFormTest, PreviewIsClearedToBlackThenDrawnByTheRoiInThePenColour) {
  auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &Host.Image(0);
  Roi->SetGeometry(30, 20, 256, 256, 0);
  Roi->DrawState = kDrawComplete;
  AddToImage(*Roi, true);
  Roi->Selected = true;
  TImage &Picture = RunSettingsWindow()->OvPreviewImage;
  // White everywhere first: whatever is not black afterwards was drawn, not left over.
  Picture.SetBrushColor(0xFFFFFF);
  Picture.FillAll();
  // The brush is set back to black before the refresh, so the white used for the test's own fill
  // does not remain as the brush colour.
  Picture.SetBrushColor(0);
  RunSettingsWindow()->DispRoiInfo();
  // The expected colour is taken from the host's display settings, not written as a number, so the
  // test follows whatever colour the test host sets.
  const auto Pen = static_cast<platform::TColor>(Host.Display.RoiColor);
  int Black = 0;
  int Drawn = 0;
  for (int32_t Y = 0; Y < Picture.Height(); ++Y) {
    for (int32_t X = 0; X < Picture.Width(); ++X) {
      const platform::TColor Pixel = Picture.PixelAt(X, Y);
      // A pixel may count for both colours if the pen is black. The sum would then exceed the
      // number of pixels, so the equality below also shows that the two colours differ.
      Black += Pixel == 0 ? 1 : 0;
      Drawn += Pixel == Pen ? 1 : 0;
    }
  }
  EXPECT_EQ(Black + Drawn, Picture.Width() * Picture.Height()) << "only black and the pen colour";
  // A low bar on purpose of scale: an outline covers far more than 8 pixels of a 96 by 96 picture,
  // while a few stray dots do not pass.
  EXPECT_GT(Drawn, 8) << "the outline is drawn";
  // The corner lies outside the outline. It also catches a white pen, with which the leftover
  // white fill would otherwise be counted as drawn.
  EXPECT_EQ(Picture.PixelAt(0, 0), 0u) << "filled black before the ROI draws";
  EXPECT_EQ(Picture.PixelAt(48, 48), 0u) << "the centre of the outline stays black";
}

// A freehand ROI has no centre to show, so its position is that of vertex 0: 100 - 256 = -156 and
// 256 - 100 = 156.
TEST_F(RoiFormTest, FreehandShowsItsFirstVertexAndMovesWithTypedNumbers) {
  TMnRoiInfo *Roi = AddFreehand(0, true, {{100, 100}, {200, 110}, {150, 200}});
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_EQ(F.PageControl1.ActivePage(), &F.MnRoiTabSheet);
  EXPECT_EQ(F.MnRoiPosXEdit.Text(), "-156");
  EXPECT_EQ(F.MnRoiPosYEdit.Text(), "156");
  Enter(F.MnRoiPosXEdit, "-150");
  // The typed -150 means column 106, which is 6 to the right of the old one. The same 6 is added
  // to the other vertices, so vertex 1 goes from 200 to 206.
  EXPECT_EQ(Roi->Points[0].X, 106);
  EXPECT_EQ(Roi->Points[1].X, 206) << "the polygon moves as a whole";
  Enter(F.MnRoiPosYEdit, "abc");
  // Unreadable text leaves the outline in place, and the edit returns to the number of the current
  // first vertex.
  EXPECT_EQ(Roi->Points[0].Y, 100);
  EXPECT_EQ(F.MnRoiPosYEdit.Text(), "156");
}

// The check box and the radio buttons together stand for a single mode of the ROI. The test goes
// both ways: clicks must set the mode, and a mode set from elsewhere must appear in the controls
// after a refresh.
TEST_F(RoiFormTest, VertexControlsFollowAndSetTheVertexMode) {
  TMnRoiInfo *Roi = AddFreehand(0, true, {{100, 100}, {200, 110}, {150, 200}});
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_FALSE(F.VertexChgCheckBox.Checked());
  EXPECT_TRUE(F.VertexMovRadioButton.Checked());
  EXPECT_TRUE(F.VertexChgCheckBox.Enabled());
  // The group box stays enabled while the buttons in it are disabled one by one; they come on when
  // the check box is ticked.
  EXPECT_TRUE(F.VertexChgGroupBox.Enabled());
  for (const platform::TControl *C : {static_cast<const platform::TControl *>(
                                          &F.VertexMovRadioButton),
                                      static_cast<const platform::TControl *>(
                                          &F.VertexDelRadioButton),
                                      static_cast<const platform::TControl *>(
                                          &F.VertexAddRadioButton),
                                      static_cast<const platform::TControl *>(
                                          &F.DelCrowdedVertexButton)}) {
    EXPECT_FALSE(C->Enabled());
  }
  // Setting Checked from code could run the click handlers. The refresh has to keep them quiet, or
  // merely showing a ROI would change its mode.
  EXPECT_TRUE(Host.Messages().empty()) << "the refresh itself sets no mode and redraws nothing";

  struct TStep {
    const char *Name;
    platform::TControl *Clicked;
    int32_t Mode;
  };
  // The steps build on each other and must keep this order. Unticking switches the mode off but
  // leaves the radio buttons alone, so ticking again brings back "add", the last choice, and not
  // "move".
  const TStep Steps[] = {{"tick", &F.VertexChgCheckBox, kVertexMove},
                         {"delete", &F.VertexDelRadioButton, kVertexDelete},
                         {"add", &F.VertexAddRadioButton, kVertexInsert},
                         {"untick", &F.VertexChgCheckBox, kVertexOff},
                         {"tick again", &F.VertexChgCheckBox, kVertexInsert}};
  for (const TStep &Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Host.ClearMessages();
    Step.Clicked->Click();
    EXPECT_EQ(Roi->VertexMode, Step.Mode);
    EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0}));
    EXPECT_EQ(F.DelCrowdedVertexButton.Enabled(), Step.Mode != kVertexOff);
  }

  // Now the other direction: the mode is written to the ROI directly, and the refresh has to tick
  // the box and pick the matching radio button.
  Roi->VertexMode = kVertexDelete;
  RunSettingsWindow()->DispRoiInfo();
  EXPECT_TRUE(F.VertexChgCheckBox.Checked());
  EXPECT_TRUE(F.VertexDelRadioButton.Checked());
  EXPECT_TRUE(F.VertexDelRadioButton.Enabled());
}

TEST_F(RoiFormTest, CrowdedVerticesAreThinnedAndTheWindowRefreshed) {
  // Ten vertices 3 pixels apart along a line, then the way back far apart.
  TMnRoiInfo *Roi = AddFreehand(0, true,
                                {{100, 100}, {103, 100}, {106, 100}, {109, 100}, {112, 100},
                                 {115, 100}, {118, 100}, {121, 100}, {124, 100}, {200, 300}});
  // The thinning button works in a vertex mode only, so the mode is set before the refresh that
  // enables it.
  Roi->VertexMode = kVertexMove;
  RunSettingsWindow()->DispRoiInfo();
  const int32_t Before = Roi->PointCount;
  Host.ClearMessages();
  RunSettingsWindow()->DelCrowdedVertexButton.Click();
  // Only a drop in the count is required. Which vertices go, and how many, is left to the ROI.
  EXPECT_LT(Roi->PointCount, Before);
  EXPECT_EQ(Roi->RecalcRequest, kRecalcAll);
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0}));
}

// While an outline is being clicked the window follows its moving end but locks the page. The ROI
// is built by hand here, since AddFreehand would close the outline and mark it complete.
TEST_F(RoiFormTest, RoiBeingDrawnIsShownButCannotBeChanged) {
  auto *Roi = new TMnRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &Host.Image(1);
  Roi->AddVertex(100, 100, TAddVertex::IfNew);
  Roi->AddVertex(150, 120, TAddVertex::IfNew);
  Roi->SetRubberPoint(170, 140);
  Roi->DrawState = kDrawClicking;
  // The controller has to know which object is being drawn, because this ROI is not selected.
  // AddToImage returns the index that HoldDrawn takes.
  RunController()->HoldDrawn(1, AddToImage(*Roi, true));
  TRoiProcAccess::ToolMode(*RunController()) = kToolFreehand;
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_EQ(F.PageControl1.ActivePage(), &F.MnRoiTabSheet);
  EXPECT_FALSE(F.PageControl1.Enabled());
  EXPECT_FALSE(F.MnRoiPosXEdit.CanFocus());
  // The position follows the rubber-band point (170, 140), not vertex 0: 170 - 256 = -86 and 256 -
  // 140 = 116.
  EXPECT_EQ(F.MnRoiPosXEdit.Text(), "-86") << "the rubber-band end";
  EXPECT_EQ(F.MnRoiPosYEdit.Text(), "116");
  EXPECT_FALSE(F.JumpBtn.Enabled());
  EXPECT_FALSE(F.MnPasteButton.Enabled());
  EXPECT_FALSE(F.VertexChgCheckBox.Enabled());
  // Delete and reset stay available, so an unfinished outline can still be abandoned.
  EXPECT_TRUE(F.DeleteBtn.Enabled());
  EXPECT_TRUE(F.ResetBtn.Enabled());

  Roi->CloseOutline();
  Roi->DrawState = kDrawComplete;
  Roi->Selected = true;
  // An image index of -1 means that nothing is being drawn. The refresh then goes by the
  // selection, which is why Selected is set as well.
  TRoiProcAccess::EditImgNo(*RunController()) = -1;
  RunSettingsWindow()->DispRoiInfo();
  EXPECT_TRUE(F.PageControl1.Enabled());
  EXPECT_EQ(F.MnRoiPosXEdit.Text(), "-156") << "the first vertex";
  EXPECT_TRUE(F.VertexChgCheckBox.Enabled());
  EXPECT_TRUE(F.JumpBtn.Enabled());
  EXPECT_TRUE(F.MnPasteButton.Enabled());
}

// The pages describe a single ROI, so two selected ones leave nothing to show and CurRoi stays
// null. Deletion does not depend on CurRoi: it goes through the images and takes what is selected,
// and the unselected ellipse in image 3 survives without a redraw.
TEST_F(RoiFormTest, TwoSelectedRoisShowTheEmptyPageAndDeleteTakesBoth) {
  AddEllipse(0, true);
  AddFreehand(2, true, {{10, 10}, {50, 10}, {30, 40}});
  AddEllipse(3, false);
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  EXPECT_EQ(F.PageControl1.ActivePage(), &F.NoSetTabSheet);
  EXPECT_EQ(F.CurRoi, nullptr);
  EXPECT_FALSE(F.JumpBtn.Enabled());
  F.DeleteBtn.Click();
  EXPECT_EQ(Host.Objects(0).Count, 0);
  EXPECT_EQ(Host.Objects(2).Count, 0);
  EXPECT_EQ(Host.Objects(3).Count, 1);
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0, 2}));
}

// In an edit the Delete key belongs to the text. From other controls, or with the form itself
// receiving the key, it deletes the selected ROI.
TEST_F(RoiFormTest, DeleteKeyDeletesFromButtonsAndTheFormButNotFromEdits) {
  TRoiForm &F = *RunSettingsWindow();
  struct TCase {
    const char *Name;
    platform::TWinControl *Focused;
    bool Deletes;
  };
  const TCase Cases[] = {{"button", &F.ResetBtn, true},
                         {"check box", &F.BkStsCheckBox, true},
                         {"edit", &F.OvRoiCXEdit, false},
                         {"form", nullptr, true}};
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    AddEllipse(0, true);
    RunSettingsWindow()->DispRoiInfo();
    uint16_t Key = platform::kKeyDelete;
    if (Case.Focused != nullptr) {
      Case.Focused->KeyDown(Key, 0);
    } else {
      F.KeyDown(Key, 0);
    }
    EXPECT_EQ(Host.Objects(0).Count, Case.Deletes ? 0 : 1);
    while (Host.Objects(0).Count > 0) Host.Objects(0).Delete(0);
  }
}

// Reset ignores the selection and removes ROIs from the images by kind, while an object of another
// analysis stays even when it shares an image with them.
TEST_F(RoiFormTest, ResetRemovesEveryRoiAndLeavesOtherObjects) {
  AddEllipse(0, true);
  AddEllipse(0, false);
  AddFreehand(1, false, {{10, 10}, {50, 10}, {30, 40}});
  auto *Foreign = new testhost::TForeignObject("TDist2Info", kAnaKindDist);
  Foreign->Image = &Host.Image(1);
  AddToImage(*Foreign, true);
  AddEllipse(3, false);
  // A drawing in progress and a locked host are set up as well, because reset must also end those
  // states.
  RunController()->HoldDrawn(3, 0);
  TRoiProcAccess::HostLocked(*RunController()) = true;
  RunSettingsWindow()->ResetBtn.Click();
  EXPECT_EQ(Host.Objects(0).Count, 0);
  ASSERT_EQ(Host.Objects(1).Count, 1);
  EXPECT_EQ(Host.Objects(1).Item(0), Foreign);
  EXPECT_EQ(Host.Objects(3).Count, 0);
  // Image 0 loses two ROIs but is redrawn once, so the redraw belongs to the image and not to the
  // object.
  EXPECT_EQ(RedrawnImages(), (std::vector<int32_t>{0, 1, 3})) << "once each, image 2 not at all";
  EXPECT_EQ(RunController()->EditImgNo(), -1);
  EXPECT_EQ(RunController()->EditObjNo(), 0) << "only the image index is cleared";
  EXPECT_FALSE(RunController()->HostLocked());
  // Unlocking is reported to the host in a single message whose WParam is 0.
  ASSERT_EQ(Host.MessagesOf(UM_HOSTOPS).size(), 1u);
  EXPECT_EQ(Host.MessagesOf(UM_HOSTOPS)[0].WParam, 0);
  EXPECT_EQ(RunSettingsWindow()->PageControl1.ActivePage(), &RunSettingsWindow()->NoSetTabSheet);
}

// The two tool buttons form a group in which none has to be down. The steps run in order, starting
// from the pressed ellipse button, and a click on the pressed button selects no tool.
TEST_F(RoiFormTest, ToolButtonsSelectTheToolAndReleaseEachOther) {
  TRoiForm &F = *RunSettingsWindow();
  struct TStep {
    const char *Name;
    platform::TSpeedButton *Clicked;
    int32_t Mode;
    int32_t Cursor;
    bool OvDown;
    bool MnDown;
  };
  const TStep Steps[] = {{"pressed ellipse again", &F.OvRoiSpeedButton, kToolNone, 0, false, false},
                         {"freehand", &F.MnRoiSpeedButton, kToolFreehand, 25, false, true},
                         {"ellipse", &F.OvRoiSpeedButton, kToolEllipse, 38, true, false},
                         {"no tool", &F.NoSetSpeedButton, kToolNone, 0, false, false},
                         {"no tool again", &F.NoSetSpeedButton, kToolNone, 0, false, false}};
  for (const TStep &Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Host.ClearMessages();
    Step.Clicked->Click();
    EXPECT_EQ(RunController()->ToolMode(), Step.Mode);
    // A cursor is sent on each of these clicks, even on the last one, where the tool does not
    // change.
    EXPECT_EQ(CursorsSent(), (std::vector<int32_t>{Step.Cursor}));
    EXPECT_EQ(F.OvRoiSpeedButton.Down(), Step.OvDown);
    EXPECT_EQ(F.MnRoiSpeedButton.Down(), Step.MnDown);
    EXPECT_FALSE(F.NoSetSpeedButton.Down());
  }
}

TEST_F(RoiFormTest, ActivationDropsANumberTypedButNotApplied) {
  TOvRoiInfo *Roi = AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  F.OvRoiAEdit.SetFocus();
  F.OvRoiAEdit.SelectAll();
  for (char Key : std::string("77")) F.OvRoiAEdit.TypeChar(Key);
  // The window is left and entered again without the edit losing the focus to another control.
  // Leaving it must not apply the 77, and coming back restores the ROI's 30.
  F.WMActivate(false);
  F.WMActivate(true);
  EXPECT_EQ(Roi->RadiusX, 30);
  EXPECT_EQ(F.OvRoiAEdit.Text(), "30");
  EXPECT_EQ(F.ActiveControl(), nullptr) << "no edit keeps the focus";
  EXPECT_FALSE(F.DummyButton.Visible());
  // The updating flag and the dummy button are used only during the change; one left set would
  // show that the activation did not run to its end.
  EXPECT_FALSE(F.Updating);
  EXPECT_TRUE(RedrawnImages().empty());
}

TEST_F(RoiFormTest, ANumberIsAppliedWhenTheFocusMovesOnWithinTheWindow) {
  TOvRoiInfo *Roi = AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  TRoiForm &F = *RunSettingsWindow();
  F.OvRoiAEdit.SetFocus();
  F.OvRoiAEdit.SelectAll();
  for (char Key : std::string("77")) F.OvRoiAEdit.TypeChar(Key);
  // Moving the focus to another edit applies the number just as Enter does.
  F.OvRoiBEdit.SetFocus();
  EXPECT_EQ(Roi->RadiusX, 77);
  // From radius Y the next control in tab order is the angle, place 4 after place 3 on the page.
  F.SelectNext(&F.OvRoiBEdit, true);
  EXPECT_EQ(F.ActiveControl(), &F.OvRoiAngEdit);
}

// The controller and the window are gone as soon as the click returns, so the window is fetched
// anew and no reference to it is kept. The closing message arrives once the queue has been pumped.
// The ROIs remain in the host's lists, no longer selected.
TEST_F(RoiFormTest, CloseButtonEndsTheRun) {
  AddEllipse(0, true);
  AddEllipse(2, true);
  RunSettingsWindow()->CloseBtn.Click();
  EXPECT_EQ(RunController(), nullptr);
  EXPECT_EQ(RunSettingsWindow(), nullptr);
  Host.Pump();
  EXPECT_EQ(Host.MessagesOf(UM_ANACLOSED).size(), 1u);
  for (int32_t ImgNo : {0, 2}) {
    EXPECT_FALSE(static_cast<TRoiInfo *>(Host.Objects(ImgNo).Item(0))->Selected);
  }
}

TEST_F(RoiFormTest, LabelBackgroundSwitchIsStoredAndKeptForTheNextRun) {
  AddEllipse(0, false);
  TRoiForm &F = *RunSettingsWindow();
  ASSERT_TRUE(F.BkStsCheckBox.Checked());
  F.BkStsCheckBox.Click();
  // The stored number is the reverse of the tick: 1 for an opaque background, 0 for a transparent
  // one. The existing ROI takes it over at once.
  EXPECT_EQ(ReadBkSts(), 1) << "unticked: opaque";
  EXPECT_EQ(static_cast<TRoiInfo *>(Host.Objects(0).Item(0))->BkSts, 1);
  EXPECT_EQ(Host.MessagesOf(UM_REDRAWPANELS).size(), 1u) << "every image is redrawn";

  Host.Close(false);
  Host.Pump();
  ASSERT_TRUE(Host.Open());
  // F referred to the window of the closed run and must not be used from here on; the new window
  // is asked for instead.
  EXPECT_FALSE(RunSettingsWindow()->BkStsCheckBox.Checked()) << "the next run starts as it was left";
  Host.ClearMessages();
  RunSettingsWindow()->BkStsCheckBox.Click();
  EXPECT_EQ(ReadBkSts(), 0) << "ticked: transparent";
}

TEST_F(RoiFormTest, PositionReadoutIsWrittenByTheController) {
  // The text is passed through as it is; the window neither formats nor checks it.
  RunSettingsWindow()->SetPosText("+012 , -034");
  EXPECT_EQ(RunSettingsWindow()->PosPanel.Caption(), "+012 , -034");
  EXPECT_EQ(RunSettingsWindow()->PosText(), "+012 , -034");
}

}  // namespace
