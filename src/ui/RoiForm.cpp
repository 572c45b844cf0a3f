#include "ui/RoiForm.h"

#include "controller/RoiProc.h"

TRoiForm *RoiForm = nullptr;

namespace {

platform::TFormStyle RoiFormStyle() {
  platform::TFormStyle Style;
  Style.Caption = "ROI設定";
  Style.Border = platform::TBorderStyle::Dialog;
  Style.StayOnTop = true;
  Style.Left = 200;
  Style.Top = 200;
  Style.ClientWidth = 248;
  Style.ClientHeight = 354;
  return Style;
}

}  // namespace

TRoiForm::TRoiForm(TRoiProc &Controller) : TForm(RoiFormStyle()), Controller_(Controller) {}

void TRoiForm::DispRoiInfo() {
  // FIXME: the window's pages and controls are filled here once they exist.
  if (!Visible()) Show();
}

void TRoiForm::HideForm() {
  // The run may end without the window ever having been shown; the hide handler still runs,
  // so an ROI drawn meanwhile is not left unfinished in its image.
  bool WasVisible = Visible();
  Hide();
  if (!WasVisible) FormHide();
}

void TRoiForm::SetToolButtonDown(int32_t Mode, bool Down) {
  if (Mode == kToolEllipse) OvRoiDown_ = Down;
  if (Mode == kToolFreehand) MnRoiDown_ = Down;
}

bool TRoiForm::ToolButtonDown(int32_t Mode) const {
  if (Mode == kToolEllipse) return OvRoiDown_;
  if (Mode == kToolFreehand) return MnRoiDown_;
  return false;
}

void TRoiForm::ReleaseToolButtons() {
  OvRoiDown_ = false;
  MnRoiDown_ = false;
}

void TRoiForm::FormHide() {
  if (Controller_.CloseQuiet) return;
  ReleaseToolButtons();
  Controller_.SetToolMode(kToolNone);
}

void TRoiForm::FormClose(platform::TCloseAction &Action) {
  (void)Action;
  // CloseProc may free the controller: nothing touches it afterwards.
  Controller_.FreeOnClose = true;
  Controller_.CloseProc();
}
