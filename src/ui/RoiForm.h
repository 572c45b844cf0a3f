// The settings window "ROI設定": a small always-on-top window owned by the host application.
//
// It holds no ROI data of its own: each refresh reads the selection (or the ROI being drawn)
// afresh from the image lists and the controller, and every change goes through the ROI's own
// operations or the controller's named operations. The controls are public, as the form
// library's published controls are, so that tests can drive them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/BitBtn.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Forms.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/StaticText.h"
#include "platform/TabSheet.h"
#include "tamrivel/AnaObjects.h"
#include "ui/PasteState.h"

class TAnalysisRun;
class TRoiProc;
enum class TRoiFormControl : int32_t;
struct TRoiKindInfo;

// The paste state is the window's own: the paste window makes each copy through it.
class TRoiForm final : public platform::TForm, public TPasteState {
public:
  TRoiForm(TRoiProc &Controller, TAnalysisRun &Run);

  // Refreshes the window from the selection or from the ROI being drawn and shows it if it is
  // hidden.
  void DispRoiInfo();
  void HideForm();
  // Fills the whole picture with its brush and lets the shown ROI draw its outline into it.
  void DrawPreview(TImage &Picture);

  // The two shape tool buttons: Mode 40 is the ellipse, 50 the freehand tool.
  void SetToolButtonDown(int32_t Mode, bool Down);
  bool ToolButtonDown(int32_t Mode) const;
  void ReleaseToolButtons();

  // The pointer-position readout, written by the controller on every move over an image and
  // shown at once.
  void SetPosText(const std::string &Text);
  const std::string &PosText() const { return PosPanel.Caption(); }

  // Paste support for the paste window: one copy of the shown ROI into image ImgNo, and the end
  // of a paste when the paste window goes.
  void PasteRoi(int32_t ImgNo);
  // Refreshes the window when the host has deleted the ROI it shows.
  void CheckShownRoi() { ShownRoi(TRefresh::Yes); }
  void EndPaste();

  // The window is being activated: a number typed but not applied is dropped, and the window
  // is refreshed.
  void WMActivate(bool Active) override;

  // The controls, in the order they are made (RoiFormLayout.h): parents first, and where two
  // overlap the later one lies above.
  platform::TSpeedButton NoSetSpeedButton;
  platform::TSpeedButton OvRoiSpeedButton;
  platform::TSpeedButton MnRoiSpeedButton;
  platform::TStaticText PosTitleLbl;
  platform::TPanel PosPanel;
  platform::TPageControl PageControl1;
  platform::TTabSheet OvRoiTabSheet;
  platform::TLabel OvRoiCXLabel;
  platform::TEdit OvRoiCXEdit;
  platform::TLabel OvRoiCYLabel;
  platform::TEdit OvRoiCYEdit;
  platform::TLabel OvRoiALabel;
  platform::TEdit OvRoiAEdit;
  platform::TLabel OvRoiBLabel;
  platform::TEdit OvRoiBEdit;
  platform::TLabel OvRoiAngLabel;
  platform::TEdit OvRoiAngEdit;
  TImage OvPreviewImage;
  platform::TButton OvPasteButton;
  platform::TTabSheet MnRoiTabSheet;
  platform::TLabel MnRoiPosLabel;
  platform::TLabel MnRoiPosXLabel;
  platform::TEdit MnRoiPosXEdit;
  platform::TLabel MnRoiPosYLabel;
  platform::TEdit MnRoiPosYEdit;
  platform::TGroupBox VertexChgGroupBox;
  platform::TRadioButton VertexMovRadioButton;
  platform::TRadioButton VertexDelRadioButton;
  platform::TRadioButton VertexAddRadioButton;
  platform::TButton DelCrowdedVertexButton;
  platform::TCheckBox VertexChgCheckBox;
  TImage MnPreviewImage;
  platform::TButton MnPasteButton;
  platform::TTabSheet NoSetTabSheet;
  platform::TCheckBox BkStsCheckBox;
  platform::TBitBtn DeleteBtn;
  platform::TBitBtn JumpBtn;
  platform::TBitBtn ResetBtn;
  platform::TBitBtn CloseBtn;
  platform::TButton DummyButton;

  // The two preview pictures have their pen, brush and black background.
  bool PreviewReady = false;
  // Set while the controls are filled and while the window is being activated; the edits'
  // exit handler does nothing meanwhile.
  bool Updating = false;
  // Set while the refresh sets the vertex-editing controls; their handler does nothing then.
  bool ChkSetting = false;
  // The ROI shown when the window was last filled, or null. The host may delete it from its
  // image's list at any time: it is used only after that list has been asked whether it still
  // holds it.
  TRoiInfo *CurRoi = nullptr;
  // Image index of CurRoi, set anew wherever the ROI is found again; kept when CurRoi becomes
  // null.
  int32_t CurImgNo = 0;

protected:
  void FormHide() override;
  void FormClose(platform::TCloseAction &Action) override;
  void FormKeyDown(uint16_t &Key, uint8_t Shift) override;

private:
  void FormCreate();
  void ProcSpeedButtonClick(platform::TControl &Sender);
  void EditKeyPress(platform::TControl &Sender, char &Key);
  void EditExit(platform::TControl &Sender);
  void VertexChgCheckBoxClick();
  void VertexMovRadioButtonClick() { VertexChgCheckBoxClick(); }
  void DelCrowdedVertexButtonClick();
  void JumpBtnClick();
  void DeleteBtnClick();
  void ResetBtnClick();
  void BkStsCheckBoxClick();
  void PasteButtonClick();
  void CloseBtnClick() { Close(); }

  // The layout (RoiFormLayout.cpp): the control of a row of the window's table (null for the
  // form itself), the parent and place a control is made with, and the settings of the table
  // and beside it, given once the controls are made.
  platform::TControl *ControlOf(TRoiFormControl Control);
  platform::TWinControl *ParentOf(TRoiFormControl Control);
  static platform::TBounds BoundsOf(TRoiFormControl Control);
  void ApplyDesign();
  void SetUpEdit(platform::TEdit &Edit);

  // A kind's tool button and page, and the kind whose page holds Control (null for none).
  const platform::TSpeedButton *ToolButtonOf(const TRoiKindInfo &Kind) const;
  platform::TSpeedButton *ToolButtonOf(const TRoiKindInfo &Kind);
  platform::TTabSheet *PageOf(const TRoiKindInfo &Kind) const;
  const TRoiKindInfo *KindOfPageHolding(const platform::TControl &Control) const;

  // The handlers, attached to the controls (RoiFormEvents.cpp).
  void AttachHandlers();

  // The six vertex-editing controls made unusable.
  void DisableVertexControls();
  // The three mode buttons and the thinning button, usable exactly when Enabled.
  void EnableVertexModes(bool Enabled);
  // CurRoi while it is still in its image's list, or null. Without Refresh only asks; with it a
  // ROI that is gone makes the window show the selection as it now is.
  enum class TRefresh { No, Yes };
  TRoiInfo *ShownRoi(TRefresh Refresh);
  void ShowEllipse(const TRoiInfo &Roi, int32_t Hw, int32_t Hh);
  void ShowFreehand(const TRoiInfo &Roi, int32_t Hw, int32_t Hh);

  TRoiProc &Controller_;
  TAnalysisRun &Run_;
};
