// The settings window "ROI設定": a small always-on-top window owned by the host application.
#pragma once

#include <string>

#include "platform/Forms.h"

class TRoiProc;

class TRoiForm final : public platform::TForm {
public:
  explicit TRoiForm(TRoiProc &Controller);

  // Refreshes the window from the selection and shows it if it is hidden.
  void DispRoiInfo();
  void HideForm();

  // The two shape tool buttons: Mode 40 is the ellipse, 50 the freehand tool.
  void SetToolButtonDown(int32_t Mode, bool Down);
  bool ToolButtonDown(int32_t Mode) const;
  void ReleaseToolButtons();

  // The pointer-position readout, written by the controller on every move over an image.
  void SetPosText(const std::string &Text) { PosText_ = Text; }
  const std::string &PosText() const { return PosText_; }

protected:
  void FormHide() override;
  void FormClose(platform::TCloseAction &Action) override;

private:
  TRoiProc &Controller_;
  bool OvRoiDown_ = false;
  bool MnRoiDown_ = false;
  std::string PosText_ = "+000 , +000";
};

// The settings window of the open analysis run, or null.
extern TRoiForm *RoiForm;
