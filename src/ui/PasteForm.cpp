/*
 * Lets the user put copies of one ROI into other images, either by clicking an image or by a
 * button that goes through the selected ones. Both ways end in the settings window's PasteRoi,
 * followed by a redraw of the image, so they share its record of finished images. The settings
 * window must outlive this one, since destruction calls back into it to end the paste and enable
 * it again.
 */
#include "ui/PasteForm.h"

#include "controller/ImageFile.h"
#include "controller/RoiProc.h"
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"

namespace {

using platform::TControl;

platform::TFormStyle PasteFormStyle() {
  platform::TFormStyle Style;
  Style.Caption = "貼り付け";
  Style.Border = platform::TBorderStyle::ToolWindow;
  Style.Position = platform::TPosition::ScreenCenter;
  Style.StayOnTop = true;
  Style.ClientWidth = 392;
  Style.ClientHeight = 111;
  return Style;
}

}  // namespace

TPasteForm::TPasteForm(TRoiProc &Controller, TRoiForm &Settings, TAnalysisRun &Run)
    : TForm(PasteFormStyle()),
      PasteFigImage(*this, nullptr, {8, 8, 96, 96}),
      PasteMethodGroupBox(*this, nullptr, {112, 8, 196, 97}),
      ClickImgRadioButton(*this, &PasteMethodGroupBox, {8, 16, 185, 17}),
      Bevel1(*this, &PasteMethodGroupBox, {2, 35, 192, 2}),
      SelectImgRadioButton(*this, &PasteMethodGroupBox, {8, 40, 185, 17}),
      PasteSelImgExecButton(*this, &PasteMethodGroupBox, {80, 64, 73, 25}),
      CloseButton(*this, nullptr, {312, 80, 73, 25}),
      Controller_(Controller),
      Settings_(Settings),
      Run_(Run) {
  PasteMethodGroupBox.SetCaption("方法");
  PasteMethodGroupBox.SetTabOrder(0);
  ClickImgRadioButton.SetCaption("クリックする画像に貼り付け");
  ClickImgRadioButton.SetTabOrder(0);
  SelectImgRadioButton.SetCaption("選択画像に貼り付け");
  SelectImgRadioButton.SetTabOrder(1);
  PasteSelImgExecButton.SetCaption("実行");
  PasteSelImgExecButton.SetTabOrder(2);
  CloseButton.SetCaption("閉じる");
  CloseButton.SetTabOrder(1);

  ClickImgRadioButton.OnClick = [this](TControl &) { ClickImgRadioButtonClick(); };
  // Both radio buttons share one handler, which reads the state instead of the sender, so it does
  // not matter which was pressed.
  SelectImgRadioButton.OnClick = [this](TControl &) { ClickImgRadioButtonClick(); };
  PasteSelImgExecButton.OnClick = [this](TControl &) { PasteSelImgExecButtonClick(); };
  CloseButton.OnClick = [this](TControl &) { CloseButtonClick(); };
  FormCreate();
}

void TPasteForm::FormCreate() {
  PasteMethod = 0;
  ClickImgRadioButton.SetChecked(true);
  // The colours are set before DrawPreview, which sets none itself and only fills the picture and
  // has the ROI painted.
  PasteFigImage.SetPenColor(static_cast<platform::TColor>(Controller_.DisplayRecord()->RoiColor));
  PasteFigImage.SetBrushColor(0);
  PasteFigImage.FillAll();
  Settings_.DrawPreview(PasteFigImage);
}

void TPasteForm::ClickImgRadioButtonClick() {
  // Switching the mode keeps the record of the images that already got a copy.
  PasteMethod = SelectImgRadioButton.Checked() ? 1 : 0;
  PasteSelImgExecButton.SetEnabled(PasteMethod == 1);
}

bool TPasteForm::PasteClickImg(int32_t ImgNo) {
  if (PasteMethod != 0) return true;
  // The number indexes the controller's images, so it is checked before ImageAt.
  if (ImgNo < 0 || ImgNo >= Controller_.ImageCount()) return true;
  if (IsBmpImage(*Controller_.ImageAt(ImgNo))) return true;
  Settings_.PasteRoi(ImgNo);
  // Also when nothing was pasted (the source image, or one that has its copy).
  Controller_.RedrawImage(ImgNo, TLevel::Same);
  return true;
}

void TPasteForm::PasteSelImgExecButtonClick() {
  for (int32_t ImgNo = 0; ImgNo < Controller_.ImageCount(); ++ImgNo) {
    const TImageRecord &Image = *Controller_.ImageAt(ImgNo);
    if (Image.ImgSelected == 0 || IsBmpImage(Image)) continue;
    // PasteRoi skips the source image and those already holding a copy: with 0, 1 and 2 selected
    // and the source in 0, a first press copies into 1 and 2, a second only redraws.
    Settings_.PasteRoi(ImgNo);
    Controller_.RedrawImage(ImgNo, TLevel::Same);
  }
}

void TPasteForm::FormClose(platform::TCloseAction &Action) {
  // Freeing the window on close leads to FormDestroy, where the paste ends.
  Action = platform::TCloseAction::Free;
}

void TPasteForm::FormDestroy() {
  Run_.PasteWindowGone();
  // A window that could not be made is freed before any paste began: there is none to end.
  if (CreationError() == 0) Settings_.EndPaste();
}
