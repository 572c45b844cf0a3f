// The paste window "貼り付け": copies the ROI shown in the settings window into the images
// the user then clicks, or into every image selected in the host at the press of "実行".
//
// While it is open the controller is pasting and the settings window is disabled. The run
// opens it at the settings window's "貼り付け..."; it lives to its own closing (or the end of
// the run), frees itself and tells the run. One that cannot be made is freed at once, before
// the paste begins.
#pragma once

#include <cstdint>

#include "platform/Bevel.h"
#include "platform/Button.h"
#include "platform/Forms.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/RadioButton.h"

class TAnalysisRun;
class TRoiProc;
enum class TPasteFormControl : int32_t;
class TRoiForm;

class TPasteForm final : public platform::TForm {
public:
  TPasteForm(TRoiProc &Controller, TRoiForm &Settings, TAnalysisRun &Run);

  // A press on image ImgNo: in click mode the ROI is pasted into it unless it is a ".bmp"
  // picture, and the image is redrawn. Always true.
  bool PasteClickImg(int32_t ImgNo);

  TImage PasteFigImage;
  platform::TGroupBox PasteMethodGroupBox;
  platform::TRadioButton ClickImgRadioButton;
  platform::TBevel Bevel1;
  platform::TRadioButton SelectImgRadioButton;
  platform::TButton PasteSelImgExecButton;
  platform::TButton CloseButton;

  // 0: paste into the clicked image; 1: paste into the selected images.
  int32_t PasteMethod = 0;

protected:
  void FormClose(platform::TCloseAction &Action) override;
  void FormDestroy() override;

private:
  // The member a row of the paste window's table names; null for the window itself.
  platform::TControl *ControlOf(TPasteFormControl Control);
  // The captions and tab orders of the table's rows.
  void ApplyDesign();
  void FormCreate();
  void ClickImgRadioButtonClick();
  void PasteSelImgExecButtonClick();
  void CloseButtonClick() { Close(); }

  TRoiProc &Controller_;
  TRoiForm &Settings_;
  TAnalysisRun &Run_;
};
