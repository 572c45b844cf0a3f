/*
 * Builds the paste window from its design table and turns its buttons and presses on host images
 * into copies of one ROI. The constructor makes the controls at the table's bounds, gives them
 * captions and tab orders, attaches the handlers and then sets the starting state. Both ways of
 * pasting call the settings window's PasteRoi and then redraw the image. The settings window holds
 * the source and the record of images that have their copy, so this window keeps only the chosen
 * method. Its destruction is what ends a paste.
 */
#include "ui/PasteForm.h"

#include <cassert>

#include "controller/ImageFile.h"
#include "controller/RoiProc.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteFormLayout.h"
#include "ui/RoiForm.h"

namespace {

using platform::TControl;

// Must not be asked for Form: the table has no row for the window itself, and the lookup subtracts
// one from the enumerator, giving index -1.
platform::TBounds BoundsOf(TPasteFormControl Control) { return PasteFormDesignOf(Control).Bounds; }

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
      PasteFigImage(*this, nullptr, BoundsOf(TPasteFormControl::PasteFigImage)),
      PasteMethodGroupBox(*this, nullptr, BoundsOf(TPasteFormControl::PasteMethodGroupBox)),
      ClickImgRadioButton(*this, &PasteMethodGroupBox,
                          BoundsOf(TPasteFormControl::ClickImgRadioButton)),
      Bevel1(*this, &PasteMethodGroupBox, BoundsOf(TPasteFormControl::Bevel1)),
      SelectImgRadioButton(*this, &PasteMethodGroupBox,
                           BoundsOf(TPasteFormControl::SelectImgRadioButton)),
      PasteSelImgExecButton(*this, &PasteMethodGroupBox,
                            BoundsOf(TPasteFormControl::PasteSelImgExecButton)),
      CloseButton(*this, nullptr, BoundsOf(TPasteFormControl::CloseButton)),
      Controller_(Controller),
      Settings_(Settings),
      Run_(Run) {
  ApplyDesign();

  ClickImgRadioButton.OnClick = [this](TControl &) { ClickImgRadioButtonClick(); };
  SelectImgRadioButton.OnClick = [this](TControl &) { ClickImgRadioButtonClick(); };
  PasteSelImgExecButton.OnClick = [this](TControl &) { PasteSelImgExecButtonClick(); };
  CloseButton.OnClick = [this](TControl &) { CloseButtonClick(); };
  FormCreate();
}

// Null for Form agrees with the null parent the constructor gives controls on the client area, so
// ApplyDesign can compare parents directly.
platform::TControl *TPasteForm::ControlOf(TPasteFormControl Control) {
  switch (Control) {
    case TPasteFormControl::Form:
      return nullptr;
    case TPasteFormControl::PasteFigImage:
      return &PasteFigImage;
    case TPasteFormControl::PasteMethodGroupBox:
      return &PasteMethodGroupBox;
    case TPasteFormControl::ClickImgRadioButton:
      return &ClickImgRadioButton;
    case TPasteFormControl::Bevel1:
      return &Bevel1;
    case TPasteFormControl::SelectImgRadioButton:
      return &SelectImgRadioButton;
    case TPasteFormControl::PasteSelImgExecButton:
      return &PasteSelImgExecButton;
    case TPasteFormControl::CloseButton:
      return &CloseButton;
  }
  return nullptr;
}

void TPasteForm::ApplyDesign() {
  for (const TPasteFormControlDesign &Row : kPasteFormDesign) {
    platform::TControl &Control = *ControlOf(Row.Control);
    assert(Control.Kind() == Row.Kind && "the member of a row is of the row's kind");
    assert(Control.Parent() == ControlOf(Row.Parent) && "the member lies on the row's parent");
    // The picture and the bevel have neither caption nor tab order, so AsWinControl is asked only
    // of rows that take part in the tab order.
    if (Row.Caption[0] != 0) Control.SetCaption(Row.Caption);
    if (Row.TabOrder != kNoTabOrder) Control.AsWinControl()->SetTabOrder(Row.TabOrder);
  }
}

void TPasteForm::FormCreate() {
  PasteMethod = 0;
  ClickImgRadioButton.SetChecked(true);
  // DrawPreview fills with the picture's own brush and does not set colours, so pen and brush must
  // be given before it is called.
  PasteFigImage.SetPenColor(static_cast<platform::TColor>(Controller_.DisplayRecord()->RoiColor));
  PasteFigImage.SetBrushColor(0);
  PasteFigImage.FillAll();
  Settings_.DrawPreview(PasteFigImage);
}

// Serves both radio buttons, so it reads the resulting state instead of asking which one was
// pressed.
void TPasteForm::ClickImgRadioButtonClick() {
  // Switching the mode keeps the record of the images that already got a copy.
  PasteMethod = SelectImgRadioButton.Checked() ? 1 : 0;
  PasteSelImgExecButton.SetEnabled(PasteMethod == 1);
}

bool TPasteForm::PasteClickImg(int32_t ImgNo) {
  if (PasteMethod != 0) return true;
  if (ImgNo < 0 || ImgNo >= Controller_.ImageCount()) return true;
  if (IsBmpImage(*Controller_.ImageAt(ImgNo))) return true;
  Settings_.PasteRoi(ImgNo);
  // Also when nothing was pasted (the source image, or one that has its copy).
  Controller_.RedrawImage(ImgNo, TLevel::Same);
  return true;
}

// PasteRoi passes over images that have their copy, so a second press adds copies only to newly
// selected images. With 0, 2 and 3 selected, none the source and 2 already done, 0 and 3 get a
// copy and all three are redrawn.
void TPasteForm::PasteSelImgExecButtonClick() {
  for (int32_t ImgNo = 0; ImgNo < Controller_.ImageCount(); ++ImgNo) {
    const TImageRecord &Image = *Controller_.ImageAt(ImgNo);
    if (Image.ImgSelected == 0 || IsBmpImage(Image)) continue;
    Settings_.PasteRoi(ImgNo);
    Controller_.RedrawImage(ImgNo, TLevel::Same);
  }
}

void TPasteForm::FormClose(platform::TCloseAction &Action) {
  // Freeing the window leads to FormDestroy, which gives the settings window back to the user.
  Action = platform::TCloseAction::Free;
}

void TPasteForm::FormDestroy() {
  Run_.PasteWindowGone();
  // A window that could not be made is freed before any paste began: there is none to end.
  if (CreationError() == 0) Settings_.EndPaste();
}
