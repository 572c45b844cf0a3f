#include "stress/StressDriver.h"

#include <vector>

#include "controller/RoiProc.h"
#include "core/HostEvents.h"
#include "core/WindowLevel.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "platform/headless/HeadlessControls.h"
#include "stress/StressHost.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace stress {
namespace {

std::string PointText(TPoint P) { return "(" + std::to_string(P.X) + ", " + std::to_string(P.Y) + ")"; }

// Picks one of the actions by its weight.
struct TChoice {
  int32_t Weight;
  TAction Action;
};

TAction Choose(TStressRandom &Random, std::initializer_list<TChoice> Choices) {
  int32_t Total = 0;
  for (const TChoice &Choice : Choices) Total += Choice.Weight;
  int32_t Pick = Random.Below(Total);
  for (const TChoice &Choice : Choices) {
    if (Pick < Choice.Weight) return Choice.Action;
    Pick -= Choice.Weight;
  }
  return Choices.begin()->Action;
}

bool Usable(const platform::TControl &Control) {
  return Control.Showing() && Control.EnabledInForm();
}

}  // namespace

TStressDriver::TStressDriver(TStressHost &Host, uint64_t Seed) : Host_(Host), Random_(Seed) {
  // The jump's questions: mostly confirmed, sometimes closed without OK.
  headless::SetMessageBoxHandler([this](const std::string &, const std::string &) {
    return Random_.Chance(75) ? platform::TModalResult::Ok : platform::TModalResult::Cancel;
  });
}

TStressDriver::~TStressDriver() { headless::SetMessageBoxHandler(nullptr); }

std::string TStressDriver::Step() {
  std::string Done;
  if (RoiProc == nullptr) {
    Done = StepWithoutRun();
  } else if (PasteForm != nullptr) {
    Done = StepInPaste();
  } else {
    Done = StepInRun();
  }
  // The host's message loop runs between its input events.
  Host_.Pump();
  return Done;
}

std::string TStressDriver::StepWithoutRun() {
  ButtonDown_ = false;
  PendingClicks_ = 0;
  return Perform(Choose(Random_, {{70, TAction::Reopen},
                                  {10, TAction::Press},
                                  {5, TAction::Release},
                                  {5, TAction::DoubleClick},
                                  {5, TAction::HostChange},
                                  {5, TAction::DeleteKey}}));
}

std::string TStressDriver::StepInPaste() {
  return Perform(Choose(Random_, {{30, TAction::Press},
                                  {10, TAction::Move},
                                  {10, TAction::Release},
                                  {12, TAction::PasteControl},
                                  {3, TAction::DeleteKey},
                                  {2, TAction::ToolButton},
                                  {2, TAction::Close}}));
}

std::string TStressDriver::StepInRun() {
  if (PendingClicks_ > 0) {
    // What the host sends after a double-click: the second press and its release.
    --PendingClicks_;
    return PendingClicks_ == 1 ? Press(Panel_) : Release();
  }
  if (ButtonDown_) {
    // A press while the button is down: the host lost the release.
    return Perform(Choose(Random_, {{70, TAction::Move},
                                    {20, TAction::Release},
                                    {1, TAction::Press},
                                    {2, TAction::DoubleClick},
                                    {2, TAction::DeleteKey},
                                    {2, TAction::ToolButton},
                                    {1, TAction::Close}}));
  }
  const bool OutlineOpen = RoiProc->ToolMode == kToolFreehand && RoiProc->EditImgNo != -1;
  const bool FreehandShown =
      RoiForm != nullptr && AsMnRoi(RoiForm->CurRoi) != nullptr;
  return Perform(Choose(Random_, {{24, TAction::Press},
                                  {12, TAction::Move},
                                  {OutlineOpen ? 20 : 3, TAction::DoubleClick},
                                  {1, TAction::Release},
                                  {7, TAction::ToolButton},
                                  {9, TAction::EditNumber},
                                  {FreehandShown ? 16 : 3, TAction::VertexControl},
                                  {3, TAction::DeleteKey},
                                  {2, TAction::Jump},
                                  {3, TAction::OpenPaste},
                                  {2, TAction::Activate},
                                  {2, TAction::Close},
                                  {1, TAction::Reset},
                                  {1, TAction::LabelBox},
                                  {3, TAction::HostChange}}));
}

std::string TStressDriver::Perform(TAction Action) {
  switch (Action) {
    case TAction::Press: return Press(PickPanel());
    case TAction::Move: return Move();
    case TAction::Release: return Release();
    case TAction::DoubleClick: return DoubleClick();
    case TAction::ToolButton: return ClickToolButton();
    case TAction::EditNumber: return EditNumber();
    case TAction::VertexControl: return ClickVertexControl();
    case TAction::DeleteKey: return DeleteKey();
    case TAction::Jump: return Jump();
    case TAction::OpenPaste: return OpenPaste();
    case TAction::PasteControl: return PasteControl();
    case TAction::Activate: return Activate();
    case TAction::Close: return Close();
    case TAction::Reopen: return Reopen();
    case TAction::Reset:
      if (RoiForm == nullptr) return "no settings window";
      RoiForm->ResetBtn.Click();
      return "reset";
    case TAction::LabelBox:
      if (RoiForm == nullptr) return "no settings window";
      RoiForm->BkStsCheckBox.Click();
      return "label background box";
    case TAction::HostChange: return HostChange();
  }
  return "nothing";
}

int32_t TStressDriver::PickPanel() {
  // While a ROI is in vertex editing, mostly the panel of its image, as a user would.
  const auto *Edited = RoiForm != nullptr ? AsMnRoi(RoiForm->CurRoi) : nullptr;
  if (Edited != nullptr && Edited->VertexMode != kVertexOff && Random_.Chance(70)) {
    for (int32_t Panel = 0; Panel < Host_.PanelCount(); ++Panel) {
      const int32_t ImgNo = Host_.PanelImage(Panel);
      if (ImgNo >= 0 && &Host_.Record(ImgNo) == Edited->Image) return Panel;
    }
  }
  // Mostly panels that show an image; the empty one too, now and then.
  return Random_.Chance(95) ? Random_.Below(kStressImages + 1) : Host_.PanelCount() - 1;
}

TPoint TStressDriver::PickPoint(int32_t Panel) {
  const int32_t ImgNo = Host_.PanelImage(Panel);
  if (ImgNo < 0) return TPoint{Random_.Range(0, 100), Random_.Range(0, 100)};
  const TImageRecord &Record = Host_.Record(ImgNo);
  const int32_t Width = Record.CurGeom.Width;
  const int32_t Height = Record.CurGeom.Height;
  if (Random_.Chance(2)) return TPoint{Random_.Range(-3000, 3000), Random_.Range(-3000, 3000)};
  // The ROI in vertex editing: its vertices, or its edges when adding one.
  const auto *Edited = RoiForm != nullptr ? AsMnRoi(RoiForm->CurRoi) : nullptr;
  if (Edited != nullptr && Edited->VertexMode != kVertexOff && Edited->PointCount > 1 &&
      Edited->Image == &Record && Random_.Chance(70)) {
    const int32_t Vertex = Random_.Below(Edited->PointCount - 1);
    const TPoint A = Edited->Points[Vertex];
    if (Edited->VertexMode != kVertexInsert) return Host_.ToDisplay(ImgNo, A);
    const TPoint B = Edited->Points[Vertex + 1];
    const int32_t Part = Random_.Range(1, 9);
    return Host_.ToDisplay(ImgNo, TPoint{A.X + (B.X - A.X) * Part / 10, A.Y + (B.Y - A.Y) * Part / 10});
  }
  std::vector<TRoiInfo *> Rois = Host_.Rois(ImgNo);
  if (Rois.empty() || Random_.Chance(30)) {
    return TPoint{Random_.Range(-10, Width + 10), Random_.Range(-10, Height + 10)};
  }
  // The selected ROIs first, now and then: their handles answer only while they are selected.
  std::vector<TRoiInfo *> Selected;
  for (TRoiInfo *Roi : Rois) {
    if (Roi->Selected) Selected.push_back(Roi);
  }
  if (!Selected.empty() && Random_.Chance(40)) Rois = Selected;
  const TRoiInfo *Roi = Rois[static_cast<size_t>(Random_.Below(static_cast<int32_t>(Rois.size())))];
  TPoint Target;
  if (const auto *Ellipse = AsOvRoi(Roi)) {
    if (Ellipse->OutlineCount == 0) return TPoint{Random_.Range(0, Width), Random_.Range(0, Height)};
    if (Random_.Chance(40)) {
      Target = Ellipse->DisplayHandles[Random_.Below(kEllipseHandleCount)];
    } else {
      Target = Host_.ToDisplay(ImgNo, Ellipse->Outline[Random_.Below(Ellipse->OutlineCount)]);
    }
  } else if (const auto *Freehand = AsMnRoi(Roi)) {
    if (Freehand->PointCount == 0) return TPoint{Random_.Range(0, Width), Random_.Range(0, Height)};
    const int32_t Vertex = Random_.Below(Freehand->PointCount);
    const int32_t Next = (Vertex + 1) % Freehand->PointCount;
    const TPoint A = Host_.ToDisplay(ImgNo, Freehand->Points[Vertex]);
    const TPoint B = Host_.ToDisplay(ImgNo, Freehand->Points[Next]);
    switch (Random_.Below(3)) {
      case 0: Target = Freehand->DisplayHandles[Random_.Below(kFreehandHandleCount)]; break;
      case 1: Target = A; break;
      default: Target = TPoint{(A.X + B.X) / 2, (A.Y + B.Y) / 2}; break;
    }
  }
  const int32_t Jitter = Random_.Below(3);
  return TPoint{Target.X + Random_.Range(-Jitter, Jitter), Target.Y + Random_.Range(-Jitter, Jitter)};
}

std::string TStressDriver::Press(int32_t Panel) {
  Panel_ = Panel;
  Pointer_ = PickPoint(Panel);
  Button_ = Random_.Chance(90) ? kButtonLeft : (Random_.Chance(70) ? kButtonMiddle : kButtonRight);
  Shift_ = Random_.Chance(15) ? kShiftBit : 0;
  ButtonDown_ = true;
  Host_.MouseDown(Panel_, Button_, Shift_, Pointer_.X, Pointer_.Y);
  return "press " + std::to_string(Button_) + (Shift_ ? " with Shift" : "") + " on panel " +
         std::to_string(Panel_) + " at " + PointText(Pointer_);
}

std::string TStressDriver::Move() {
  if (Random_.Chance(3)) {
    Pointer_ = TPoint{Random_.Range(-5000, 5000), Random_.Range(-5000, 5000)};
  } else if (!ButtonDown_ && Random_.Chance(50)) {
    Panel_ = PickPanel();
    Pointer_ = PickPoint(Panel_);
  } else {
    Pointer_.X += Random_.Range(-12, 12);
    Pointer_.Y += Random_.Range(-12, 12);
  }
  const uint8_t Shift = Random_.Chance(10) ? kShiftBit : 0;
  Host_.MouseMove(Panel_, Shift, Pointer_.X, Pointer_.Y);
  return "move on panel " + std::to_string(Panel_) + " to " + PointText(Pointer_);
}

std::string TStressDriver::Release() {
  // Mostly where the pointer is; a release the host reports on another panel now and then.
  if (!ButtonDown_ || Random_.Chance(5)) Panel_ = PickPanel();
  ButtonDown_ = false;
  Host_.MouseUp(Panel_, Button_, Shift_, Pointer_.X, Pointer_.Y);
  return "release on panel " + std::to_string(Panel_) + " at " + PointText(Pointer_);
}

std::string TStressDriver::DoubleClick() {
  Host_.DblClick();
  PendingClicks_ = Random_.Chance(80) ? 2 : 0;
  return "double-click";
}

std::string TStressDriver::ClickToolButton() {
  if (RoiForm == nullptr) return "no settings window";
  platform::TSpeedButton *Buttons[] = {&RoiForm->NoSetSpeedButton, &RoiForm->OvRoiSpeedButton,
                                       &RoiForm->MnRoiSpeedButton};
  const int32_t Which = Random_.Below(3);
  Buttons[Which]->Click();
  return "tool button " + std::to_string(Which);
}

std::string TStressDriver::TypedText() {
  switch (Random_.Below(9)) {
    case 0:
    case 1:
    case 2: return std::to_string(Random_.Range(-150, 150));
    case 3: return std::to_string(Random_.Range(-9999, 9999));
    case 4: return "ab";
    case 5: return "";
    case 6: return Random_.Chance(50) ? "-" : "+";
    case 7: return "1a";
    default: return " 12";
  }
}

void TStressDriver::Type(platform::TEdit &Edit, const std::string &Text) {
  Edit.SetFocus();
  Edit.SelectAll();
  for (char Key : Text) Edit.TypeChar(Key);
}

std::string TStressDriver::EditNumber() {
  if (RoiForm == nullptr) return "no settings window";
  std::vector<platform::TEdit *> Edits;
  for (platform::TEdit *Edit : {&RoiForm->OvRoiCXEdit, &RoiForm->OvRoiCYEdit, &RoiForm->OvRoiAEdit,
                                &RoiForm->OvRoiBEdit, &RoiForm->OvRoiAngEdit,
                                &RoiForm->MnRoiPosXEdit, &RoiForm->MnRoiPosYEdit}) {
    if (Usable(*Edit)) Edits.push_back(Edit);
  }
  if (Edits.empty()) return "no edit to type into";
  platform::TEdit &Edit = *Edits[static_cast<size_t>(Random_.Below(static_cast<int32_t>(Edits.size())))];
  const std::string Text = TypedText();
  Type(Edit, Text);
  std::string How;
  switch (Random_.Below(10)) {
    case 0:
    case 1:
      // Leaving the edit applies the number too.
      RoiForm->DeleteBtn.SetFocus();
      How = " and left the edit";
      break;
    case 2:
      How = " and nothing more";
      break;
    default:
      Edit.TypeChar('\r');
      How = " and Enter";
      break;
  }
  return "typed \"" + Text + "\" into edit " + std::to_string(Edit.Tag()) + How;
}

std::string TStressDriver::ClickVertexControl() {
  if (RoiForm == nullptr) return "no settings window";
  // Mostly what a user does next: ticks the box when vertex editing is off, picks a mode
  // when it is on.
  const auto *Shown = AsMnRoi(RoiForm->CurRoi);
  const bool Editing = Shown != nullptr && Shown->VertexMode != kVertexOff;
  const int32_t Pick = Random_.Below(100);
  if (Editing ? Pick < 10 : Pick < 70) {
    RoiForm->VertexChgCheckBox.Click();
    return "vertex editing box";
  }
  if (Pick < 40) {
    RoiForm->VertexDelRadioButton.Click();
    return "vertex delete button";
  }
  if (Pick < 65) {
    RoiForm->VertexAddRadioButton.Click();
    return "vertex add button";
  }
  if (Pick < 85) {
    RoiForm->VertexMovRadioButton.Click();
    return "vertex move button";
  }
  RoiForm->DelCrowdedVertexButton.Click();
  return "crowded vertices button";
}

std::string TStressDriver::DeleteKey() {
  const uint16_t Key = Random_.Chance(85) ? kVkDelete : static_cast<uint16_t>(Random_.Range(8, 90));
  if (RoiForm != nullptr && Random_.Chance(30)) {
    if (Key == kVkDelete && Random_.Chance(50)) {
      RoiForm->DeleteBtn.Click();
      return "delete button";
    }
    // A key on a focused button of the settings window.
    uint16_t Pressed = Key;
    RoiForm->ResetBtn.KeyDown(Pressed, 0);
    return "key " + std::to_string(Key) + " in the settings window";
  }
  Host_.KeyDown(Key, 0);
  return "key " + std::to_string(Key);
}

std::string TStressDriver::Jump() {
  if (RoiForm == nullptr) return "no settings window";
  RoiForm->JumpBtn.Click();
  return "jump";
}

std::string TStressDriver::OpenPaste() {
  if (RoiForm == nullptr) return "no settings window";
  if (Random_.Chance(50)) {
    RoiForm->OvPasteButton.Click();
  } else {
    RoiForm->MnPasteButton.Click();
  }
  return "paste button";
}

std::string TStressDriver::PasteControl() {
  TPasteForm &Paste = *PasteForm;
  switch (Random_.Below(7)) {
    case 0: Paste.ClickImgRadioButton.Click(); return "paste into clicked images";
    case 1: Paste.SelectImgRadioButton.Click(); return "paste into selected images";
    case 2:
    case 3: {
      const int32_t ImgNo = Random_.Below(kStressImages);
      Host_.Image(ImgNo).SetSelected(Random_.Chance(50));
      Paste.PasteSelImgExecButton.Click();
      return "paste execute";
    }
    case 4: Paste.CloseButton.Click(); return "paste window close button";
    case 5: Paste.Close(); return "paste window close box";
    default: {
      const int32_t ImgNo = Random_.Below(kStressImages);
      Host_.Image(ImgNo).SetSelected(Random_.Chance(50));
      return "image " + std::to_string(ImgNo) + " selection";
    }
  }
}

std::string TStressDriver::Activate() {
  if (RoiForm == nullptr) return "no settings window";
  const bool Active = Random_.Chance(50);
  RoiForm->WMActivate(Active);
  return Active ? "settings window activated" : "settings window deactivated";
}

std::string TStressDriver::Close() {
  ButtonDown_ = false;
  PendingClicks_ = 0;
  switch (Random_.Below(3)) {
    case 0: Host_.Close(true); return "quiet close";
    case 1: Host_.Close(false); return "close";
    default:
      if (RoiForm == nullptr) return "no settings window";
      RoiForm->CloseBtn.Click();
      return "settings window close button";
  }
}

std::string TStressDriver::Reopen() {
  Host_.Open();
  Host_.Start();
  return "open and start";
}

std::string TStressDriver::HostChange() {
  const int32_t ImgNo = Random_.Below(kStressImages);
  const std::string Image = " of image " + std::to_string(ImgNo);
  switch (Random_.Below(5)) {
    case 0: {
      // Calls a host may make at any time, with no effect on the run.
      TWheelEvent Wheel = hostcore::MakeWheelEvent();
      Host_.Wheel(Wheel);
      Host_.CallPlaceholders();
      return "host calls the wheel and placeholder exports";
    }
    case 1: {
      hostcore::TWindowLevel Window;
      Window.Mode = Random_.Below(3);
      Window.Level = Random_.Range(-2500, 4500);
      Window.Width = Random_.Range(1, 7000);
      Window.UpLevel = Random_.Range(0, 3000);
      Window.UpWidth = Random_.Range(1, 2000);
      Window.LowLevel = Random_.Range(-2000, 0);
      Window.LowWidth = Random_.Range(1, 2000);
      Host_.Image(ImgNo).SetWindow(Window);
      return "host sets the window level" + Image;
    }
    default:
      break;
  }
  const bool Drawing = RoiProc != nullptr && RoiProc->EditImgNo != -1;
  // The host keeps its views while its operations are disabled.
  if (!Host_.HostOpsEnabled() || Drawing || ButtonDown_) return "host waits";
  if (Random_.Chance(20)) {
    Host_.Rename(ImgNo, Random_);
    return "host renames image " + std::to_string(ImgNo);
  }
  Host_.ChangeView(ImgNo, Random_);
  return "host changes the view" + Image;
}

}  // namespace stress
