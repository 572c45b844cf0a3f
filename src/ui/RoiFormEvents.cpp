// The settings window's event handlers: the tools, the typed numbers, the vertex controls,
// deletion, reset, the label background, the paste, activation, hiding and closing.
#include <initializer_list>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/RoiKinds.h"
#include "platform/MessageBox.h"
#include "tamrivel/HostMessages.h"
#include "ui/AnalysisRun.h"
#include "ui/JumpLevel.h"
#include "ui/NumberText.h"
#include "ui/RoiForm.h"
#include "ui/RoiFormLayout.h"
#include "ui/RoiFormShown.h"

using platform::TControl;

namespace {

// The kind whose tool button has the tag, or null.
const TRoiKindInfo *ButtonKind(int32_t Tag) {
  for (const TRoiKindInfo &Kind : kRoiKinds) {
    if (Kind.ButtonTag == Tag) return &Kind;
  }
  return nullptr;
}

}  // namespace

void TRoiForm::AttachHandlers() {
  for (platform::TEdit *Edit : {&OvRoiCXEdit, &OvRoiCYEdit, &OvRoiAEdit, &OvRoiBEdit,
                                &OvRoiAngEdit, &MnRoiPosXEdit, &MnRoiPosYEdit}) {
    Edit->OnExit = [this](TControl &Sender) { EditExit(Sender); };
    Edit->OnKeyPress = [this](TControl &Sender, char &Key) { EditKeyPress(Sender, Key); };
  }
  for (platform::TSpeedButton *Button :
       {&NoSetSpeedButton, &OvRoiSpeedButton, &MnRoiSpeedButton}) {
    Button->OnClick = [this](TControl &Sender) { ProcSpeedButtonClick(Sender); };
  }
  // Every button, check box and radio button passes its keys to the controller; the edits
  // keep theirs, so that Delete edits the text there.
  const platform::TKeyEvent Keys = [this](TControl &, uint16_t &Key, uint8_t Shift) {
    FormKeyDown(Key, Shift);
  };
  for (platform::TWinControl *Control :
       std::initializer_list<platform::TWinControl *>{
           &OvPasteButton, &VertexChgCheckBox, &VertexMovRadioButton, &VertexDelRadioButton,
           &VertexAddRadioButton, &DelCrowdedVertexButton, &MnPasteButton, &BkStsCheckBox,
           &DeleteBtn, &JumpBtn, &ResetBtn, &CloseBtn}) {
    Control->OnKeyDown = Keys;
  }
  OvPasteButton.OnClick = [this](TControl &) { PasteButtonClick(); };
  MnPasteButton.OnClick = [this](TControl &) { PasteButtonClick(); };
  VertexChgCheckBox.OnClick = [this](TControl &) { VertexChgCheckBoxClick(); };
  for (platform::TRadioButton *Radio :
       {&VertexMovRadioButton, &VertexDelRadioButton, &VertexAddRadioButton}) {
    Radio->OnClick = [this](TControl &) { VertexMovRadioButtonClick(); };
  }
  DelCrowdedVertexButton.OnClick = [this](TControl &) { DelCrowdedVertexButtonClick(); };
  BkStsCheckBox.OnClick = [this](TControl &) { BkStsCheckBoxClick(); };
  DeleteBtn.OnClick = [this](TControl &) { DeleteBtnClick(); };
  JumpBtn.OnClick = [this](TControl &) { JumpBtnClick(); };
  ResetBtn.OnClick = [this](TControl &) { ResetBtnClick(); };
  CloseBtn.OnClick = [this](TControl &) { CloseBtnClick(); };
}

void TRoiForm::FormCreate() {
  // The box shows the stored setting; storing it again is not a change.
  platform::TNotifyEvent Handler = std::move(BkStsCheckBox.OnClick);
  BkStsCheckBox.OnClick = nullptr;
  BkStsCheckBox.SetChecked(ReadBkSts() == 0);
  BkStsCheckBox.OnClick = std::move(Handler);
}

void TRoiForm::WMActivate(bool Active) {
  Updating = true;
  TForm::WMActivate(Active);
  Updating = false;
  if (!Active) return;
  // Taking the focus from every edit while the flag is set drops what was typed there but not
  // applied; the refresh then writes the ROI's values back.
  Updating = true;
  DummyButton.SetVisible(true);
  DummyButton.SetFocus();
  DummyButton.SetVisible(false);
  Updating = false;
  DispRoiInfo();
}

void TRoiForm::ProcSpeedButtonClick(TControl &Sender) {
  const auto &Button = static_cast<const platform::TSpeedButton &>(Sender);
  int32_t Mode = kToolNone;
  if (Button.Tag() == roiformdesign::kTagNoTool) {
    // The button without a tool never stays down; it releases the others.
    ReleaseToolButtons();
  } else {
    const TRoiKindInfo *Kind = ButtonKind(Button.Tag());
    if (Kind == nullptr) return;
    // The group lets the pressed button be released again: no tool then.
    if (Button.Down()) Mode = Kind->Tool;
  }
  Controller_.SetToolMode(Mode);
  DispRoiInfo();
}

void TRoiForm::EditKeyPress(TControl &Sender, char &Key) {
  if (Key != '\r') return;
  // Enter applies the number without the beep of an edit that has no use for it; the focus
  // stays.
  Key = 0;
  EditExit(Sender);
}

void TRoiForm::EditExit(TControl &Sender) {
  if (Updating || CurRoi == nullptr) return;
  TRoiInfo *Shown = ShownRoi(TRefresh::Yes);
  if (Shown == nullptr) return;
  const auto &Edit = static_cast<const platform::TEdit &>(Sender);
  int32_t Number = 0;
  const bool IsNumber = ParseWholeNumber(Edit.Text(), Number);
  const THalfSize Half = HalfSizeOf(*Controller_.ImageAt(CurImgNo));
  const int64_t Hw = Half.Hw;
  const int64_t Hh = Half.Hh;
  // The edit's page says the kind it edits, and its tag the value, as the code beyond the
  // kind's base. What is not a number sets the ROI to the value it has.
  const TRoiKindInfo *Kind = KindOfPageHolding(Edit);
  if (Kind == nullptr) return;
  const int32_t Code = Edit.Tag() - Kind->ValueTagBase;
  int64_t Value = 0;
  if (Kind->RoiKind == kRoiKindEllipse) {
    const TOvRoiInfo *Ellipse = AsEllipse(Shown);
    if (Ellipse == nullptr) return;
    switch (Code) {
      case kEllipseValueCenterX: Value = IsNumber ? Hw + Number : Ellipse->CenterX; break;
      case kEllipseValueCenterY: Value = IsNumber ? Hh - Number : Ellipse->CenterY; break;
      case kEllipseValueRadiusX: Value = IsNumber ? Number : Ellipse->RadiusX; break;
      case kEllipseValueRadiusY: Value = IsNumber ? Number : Ellipse->RadiusY; break;
      case kEllipseValueAngle: Value = IsNumber ? Number : Ellipse->Angle; break;
      default: return;
    }
  } else {
    const TMnRoiInfo *Freehand = AsFreehand(Shown);
    if (Freehand == nullptr) return;
    switch (Code) {
      case kFreehandValueFirstX:
        Value = IsNumber ? Hw + Number : Freehand->Points[0].X;
        break;
      case kFreehandValueFirstY:
        Value = IsNumber ? Hh - Number : Freehand->Points[0].Y;
        break;
      default: return;
    }
  }
  Shown->EditShape(kEditSetValue, Code, ClampToInt32(Value), 0, 0, 0);
  Shown->RecalcRequest = kRecalcAll;
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
  DispRoiInfo();
}

void TRoiForm::VertexChgCheckBoxClick() {
  if (ChkSetting) return;
  const bool Editing = VertexChgCheckBox.Checked();
  EnableVertexModes(Editing);
  TMnRoiInfo *Freehand = AsFreehand(ShownRoi(TRefresh::Yes));
  if (Freehand == nullptr) return;
  if (!Editing) {
    Freehand->VertexMode = kVertexOff;
  } else if (VertexMovRadioButton.Checked()) {
    Freehand->VertexMode = kVertexMove;
  } else if (VertexDelRadioButton.Checked()) {
    Freehand->VertexMode = kVertexDelete;
  } else {
    Freehand->VertexMode = kVertexInsert;
  }
  // The image shows the handles of the new mode.
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
}

void TRoiForm::DelCrowdedVertexButtonClick() {
  TMnRoiInfo *Freehand = AsFreehand(ShownRoi(TRefresh::Yes));
  if (Freehand == nullptr) return;
  Freehand->DeleteCrowdedVertices();
  Freehand->RecalcRequest = kRecalcAll;
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
  DispRoiInfo();
}

void TRoiForm::JumpBtnClick() {
  const TRoiInfo *Shown = ShownRoi(TRefresh::Yes);
  if (Shown == nullptr || Shown->Image == nullptr) return;
  HWND Owner = Handle();
  const bool Written = JumpToMeanLevel(*Shown->Image, Shown->Mean, [Owner](const char *Text) {
    return platform::ShowInformation(Owner, Text) == platform::TModalResult::Ok;
  });
  if (Written) Controller_.RedrawImage(CurImgNo, TLevel::Changed);
}

void TRoiForm::DeleteBtnClick() { Controller_.RoiKeyDown(platform::kKeyDelete, 0); }

void TRoiForm::FormKeyDown(uint16_t &Key, uint8_t Shift) { Controller_.RoiKeyDown(Key, Shift); }

void TRoiForm::ResetBtnClick() {
  Controller_.DeleteAllRois();
  DispRoiInfo();
  Controller_.UnlockHost();
}

void TRoiForm::BkStsCheckBoxClick() {
  SetBkSts(Controller_.ImageList(), BkStsCheckBox.Checked() ? 0 : 1);
  Controller_.RedrawImage(-1, TLevel::Same);
}

void TRoiForm::PasteButtonClick() {
  // The button was pressed for a ROI the host has deleted since: there is nothing to paste,
  // and the window now shows what is selected.
  PasteSource = ShownRoi(TRefresh::Yes);
  if (PasteSource == nullptr) return;
  // The paste window is made before anything of the paste begins: without it nothing could end
  // the paste, so a window that cannot be made begins none, and this window stays usable.
  if (!Run_.MakePasteWindow()) {
    PasteSource = nullptr;
    return;
  }
  PasteImgNo = CurImgNo;
  Controller_.BeginPaste();
  SetEnabled(false);
  Run_.ShowPasteWindow();
  RecordPasteStart(Controller_.ToolMode(), Controller_.ImageCount());
  Controller_.SetHostCursor(kCursorArrow);
  Controller_.SetHostCursor(kCursorDefault);
}

void TRoiForm::FormHide() {
  if (Controller_.ClosingQuietly()) return;
  ReleaseToolButtons();
  Controller_.SetToolMode(kToolNone);
}

void TRoiForm::FormClose(platform::TCloseAction &Action) {
  (void)Action;
  // The close button ends the run as the host's close would; the run hides this window and
  // releases it after the current message.
  Run_.Close(TCloseKind::Normal);
}
