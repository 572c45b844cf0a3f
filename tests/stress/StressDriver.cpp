/*
 * Plays a random user and host against the plug-in, one action per call of Step. Step looks at
 * which of the plug-in's parts exist (no controller, a paste window, a run), draws an action from
 * that state's weights and lets Perform hand it to the method that carries it out through Host_ or
 * by a click in a window. Panel_, Pointer_, Button_, Shift_, ButtonDown_ and PendingClicks_ carry
 * a gesture from one step to the next, so that a press, its moves and its release fit together
 * unless chance breaks them. Every draw comes from the one seeded Random_, and the returned text
 * tells what was done.
 */
#include "stress/StressDriver.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "controller/RoiProc.h"
#include "core/HostEvents.h"
#include "core/WindowLevel.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "platform/headless/HeadlessControls.h"
#include "stress/StressHost.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace stress {
namespace {

std::string PointText(TPoint P) { return "(" + std::to_string(P.X) + ", " + std::to_string(P.Y) + ")"; }

// Picks one of the actions by its weight.
struct TChoice {
  // A share of the sum of the weights, not a percentage; an action with weight 0 is not drawn,
  // which is how Hostile() takes its changes away from a polite host.
  int32_t Weight;
  TAction Action;
};

// Draws a number below the sum of the weights and walks the list, subtracting each weight passed.
// With the polite weights of StepInPaste (sum 69) a pick of 45 becomes 15 after Press, 5 after
// Move, and 5 is below 10, so it is Release. The sum must be positive.
TAction Choose(TStressRandom &Random, std::initializer_list<TChoice> Choices) {
  int32_t Total = 0;
  for (const TChoice &Choice : Choices) Total += Choice.Weight;
  int32_t Pick = Random.Below(Total);
  for (const TChoice &Choice : Choices) {
    if (Pick < Choice.Weight) return Choice.Action;
    Pick -= Choice.Weight;
  }
  // A pick below the sum has already returned from the loop; this only gives the function a value
  // on its last path.
  return Choices.begin()->Action;
}

// A user can only type into a control that is visible and enabled, so EditNumber leaves the others
// out.
bool Usable(const platform::TControl &Control) {
  return Control.Showing() && Control.EnabledInForm();
}

}  // namespace

TStressDriver::TStressDriver(TStressHost &Host, uint64_t Seed, THostMode Mode)
    : Host_(Host), Random_(Seed), Mode_(Mode) {
  // The jump's questions: mostly confirmed, sometimes closed without OK.
  headless::SetMessageBoxHandler([this](const std::string &, const std::string &) {
    // The answer comes from the same generator as the steps, so a question asked in the middle of
    // an action shifts every later draw.
    return Random_.Chance(75) ? platform::TModalResult::Ok : platform::TModalResult::Cancel;
  });
}

// The handler holds a pointer to this driver and must go before the driver does, or a later
// message box would call into a destroyed object.
TStressDriver::~TStressDriver() { headless::SetMessageBoxHandler(nullptr); }

// The state is looked up afresh on each step, so whatever the last action opened or closed decides
// which weights apply now.
std::string TStressDriver::Step() {
  std::string Done;
  // The controller is tested first because StepInRun uses RunController() without a null test of
  // its own.
  if (RunController() == nullptr) {
    Done = StepWithoutRun();
  } else if (RunPasteWindow() != nullptr) {
    Done = StepInPaste();
  } else {
    Done = StepInRun();
  }
  // The host's message loop runs between its input events.
  Host_.Pump();
  return Done;
}

// Both gesture fields are cleared on every step here. A Press or DoubleClick drawn without a run
// sets them again, but the step that reopens the run clears them first, so the new run starts with
// no button held and no clicks pending.
std::string TStressDriver::StepWithoutRun() {
  ButtonDown_ = false;
  PendingClicks_ = 0;
  return Perform(Choose(Random_, {{70, TAction::Reopen},
                                  {10, TAction::Press},
                                  {5, TAction::Release},
                                  {5, TAction::DoubleClick},
                                  {5, TAction::HostChange},
                                  {5, TAction::DeleteKey},
                                  {Hostile(10), TAction::HostileChange}}));
}

// The draw does not look at ButtonDown_, so a press can follow a press with no release between
// them. PasteControl is offered in this state only.
std::string TStressDriver::StepInPaste() {
  return Perform(Choose(Random_, {{30, TAction::Press},
                                  {10, TAction::Move},
                                  {10, TAction::Release},
                                  {12, TAction::PasteControl},
                                  {3, TAction::DeleteKey},
                                  {2, TAction::ToolButton},
                                  {2, TAction::Close},
                                  {Hostile(8), TAction::HostileChange}}));
}

// The rest of a double-click comes first, then a held button, then the free choice; the first that
// applies decides the step.
std::string TStressDriver::StepInRun() {
  if (PendingClicks_ > 0) {
    // What the host sends after a double-click: the second press and its release.
    --PendingClicks_;
    // DoubleClick sets the count to 2. The first step brings it to 1 and presses on the same panel
    // again, the next brings it to 0 and releases.
    return PendingClicks_ == 1 ? Press(Panel_) : Release();
  }
  // Moves hold 70 of the polite host's 98 shares here, so a drag usually lasts several steps
  // before something ends or disturbs it.
  if (ButtonDown_) {
    // A press while the button is down: the host lost the release.
    return Perform(Choose(Random_, {{70, TAction::Move},
                                    {20, TAction::Release},
                                    {1, TAction::Press},
                                    {2, TAction::DoubleClick},
                                    {2, TAction::DeleteKey},
                                    {2, TAction::ToolButton},
                                    {1, TAction::Close},
                                    {Hostile(12), TAction::HostileChange}}));
  }
  // EditImgNo() is -1 while nothing is being drawn. With a freehand drawing open, double-clicks
  // weigh 20 instead of 3.
  const bool OutlineOpen = RunController()->ToolMode() == kToolFreehand && RunController()->EditImgNo() != -1;
  // The vertex controls weigh 16 instead of 3 while a freehand ROI is shown, since the vertex
  // modes belong to that kind of ROI.
  const bool FreehandShown = AsMnRoi(ShownRoi()) != nullptr;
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
                                  {3, TAction::HostChange},
                                  {Hostile(10), TAction::HostileChange}}));
}

// Actions that need the settings window test for it themselves and return a text when it is
// missing, so the weights need not know whether it is open. Press gets a newly picked panel here,
// unlike the second press of a double-click.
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
      if (RunSettingsWindow() == nullptr) return "no settings window";
      RunSettingsWindow()->ResetBtn.Click();
      return "reset";
    case TAction::LabelBox:
      if (RunSettingsWindow() == nullptr) return "no settings window";
      RunSettingsWindow()->BkStsCheckBox.Click();
      return "label background box";
    case TAction::HostChange: return HostChange();
    case TAction::HostileChange: return HostileChange();
  }
  return "nothing";
}

// Chooses a panel number, not an image. In the usual draw the first panels are equally likely,
// among them the second view of image 0 in panel 4; the remaining 5 in 100 go to the last panel,
// which is empty. The panel chosen may also show an image that has been closed.
int32_t TStressDriver::PickPanel() {
  // While a ROI is in vertex editing, mostly the panel of its image, as a user would.
  const auto *Edited = AsMnRoi(ShownRoi());
  if (Edited != nullptr && Edited->VertexMode != kVertexOff && Random_.Chance(70)) {
    for (int32_t Panel = 0; Panel < Host_.PanelCount(); ++Panel) {
      const int32_t ImgNo = ShownImage(Panel);
      // Only addresses are compared. The first match wins, so for image 0 this gives panel 0 and
      // not panel 4.
      if (ImgNo >= 0 && &Host_.Record(ImgNo) == Edited->Image) return Panel;
    }
  }
  // Mostly panels that show an image; the empty one too, now and then.
  return Random_.Chance(95) ? Random_.Below(kStressImages + 1) : Host_.PanelCount() - 1;
}

// Returns display coordinates: stored points go through ToDisplay, while DisplayHandles are used
// as they are. The special cases are tried in order, and each one that does not return leaves the
// choice to the next.
TPoint TStressDriver::PickPoint(int32_t Panel) {
  const int32_t ImgNo = ShownImage(Panel);
  // Without a usable image there is no record to measure, so any small point will do for the
  // event.
  if (ImgNo < 0) return TPoint{Random_.Range(0, 100), Random_.Range(0, 100)};
  const TImageRecord &Record = Host_.Record(ImgNo);
  const int32_t Width = Record.CurGeom.Width;
  const int32_t Height = Record.CurGeom.Height;
  if (Random_.Chance(2)) return TPoint{Random_.Range(-3000, 3000), Random_.Range(-3000, 3000)};
  // The ROI in vertex editing: its vertices, or its edges when adding one.
  const auto *Edited = AsMnRoi(ShownRoi());
  if (Edited != nullptr && Edited->VertexMode != kVertexOff && Edited->PointCount > 1 &&
      Edited->Image == &Record && Random_.Chance(70)) {
    // The last point is left out so that Vertex + 1 stays inside the array: with 5 points Vertex
    // is 0 to 3. The test for more than one point keeps the bound of this draw at 1 or above.
    const int32_t Vertex = Random_.Below(Edited->PointCount - 1);
    const TPoint A = Edited->Points[Vertex];
    // In the other vertex modes the vertex itself is the target, not a place on the edge.
    if (Edited->VertexMode != kVertexInsert) return Host_.ToDisplay(ImgNo, A);
    const TPoint B = Edited->Points[Vertex + 1];
    // Aims at one to nine tenths of the way along the edge. From X 10 to X 30 with Part 3 this
    // gives 10 + 20 * 3 / 10 = 16; on a very short edge the whole-number division can still end on
    // a vertex.
    const int32_t Part = Random_.Range(1, 9);
    return Host_.ToDisplay(ImgNo, TPoint{A.X + (B.X - A.X) * Part / 10, A.Y + (B.Y - A.Y) * Part / 10});
  }
  std::vector<TRoiInfo *> Rois = Host_.Rois(ImgNo);
  // The empty list is tested before the chance, since the draw of a ROI further down needs at
  // least one entry. The margin of 10 lets some points fall just outside the image.
  if (Rois.empty() || Random_.Chance(30)) {
    return TPoint{Random_.Range(-10, Width + 10), Random_.Range(-10, Height + 10)};
  }
  // The selected ROIs first, now and then: their handles answer only while they are selected.
  std::vector<TRoiInfo *> Selected;
  for (TRoiInfo *Roi : Rois) {
    if (Roi->Selected) Selected.push_back(Roi);
  }
  // Narrows the list instead of choosing at once, so that the draw below serves both cases.
  if (!Selected.empty() && Random_.Chance(40)) Rois = Selected;
  const TRoiInfo *Roi = Rois[static_cast<size_t>(Random_.Below(static_cast<int32_t>(Rois.size())))];
  TPoint Target;
  if (const auto *Ellipse = AsOvRoi(Roi)) {
    // With no outline points there is nothing to index, so a point within the image's size stands
    // in; the freehand branch does the same.
    if (Ellipse->OutlineCount == 0) return TPoint{Random_.Range(0, Width), Random_.Range(0, Height)};
    if (Random_.Chance(40)) {
      Target = Ellipse->DisplayHandles[Random_.Below(kEllipseHandleCount)];
    } else {
      Target = Host_.ToDisplay(ImgNo, Ellipse->Outline[Random_.Below(Ellipse->OutlineCount)]);
    }
  } else if (const auto *Freehand = AsMnRoi(Roi)) {
    if (Freehand->PointCount == 0) return TPoint{Random_.Range(0, Width), Random_.Range(0, Height)};
    const int32_t Vertex = Random_.Below(Freehand->PointCount);
    // The outline closes on itself: with 5 points the one after vertex 4 is vertex 0, so the
    // closing edge is a target too.
    const int32_t Next = (Vertex + 1) % Freehand->PointCount;
    const TPoint A = Host_.ToDisplay(ImgNo, Freehand->Points[Vertex]);
    const TPoint B = Host_.ToDisplay(ImgNo, Freehand->Points[Next]);
    // One third each for a handle, a vertex and the middle of an edge, the middle being taken
    // between the display points.
    switch (Random_.Below(3)) {
      case 0: Target = Freehand->DisplayHandles[Random_.Below(kFreehandHandleCount)]; break;
      case 1: Target = A; break;
      default: Target = TPoint{(A.X + B.X) / 2, (A.Y + B.Y) / 2}; break;
    }
  }
  // Up to 2 pixels off in each direction, and exactly on target whenever Jitter is 0, so that hit
  // tests are tried at the edge of their reach as well as at its centre.
  const int32_t Jitter = Random_.Below(3);
  return TPoint{Target.X + Random_.Range(-Jitter, Jitter), Target.Y + Random_.Range(-Jitter, Jitter)};
}

// Keeps the panel, point, button and Shift state in the driver, because Move and Release go on
// from them in later steps.
std::string TStressDriver::Press(int32_t Panel) {
  Panel_ = Panel;
  Pointer_ = PickPoint(Panel);
  // Works out at 90% left, 7% middle and 3% right: the second draw divides only the remaining
  // tenth.
  Button_ = Random_.Chance(90) ? kButtonLeft : (Random_.Chance(70) ? kButtonMiddle : kButtonRight);
  Shift_ = Random_.Chance(15) ? kShiftBit : 0;
  ButtonDown_ = true;
  Host_.MouseDown(Panel_, Button_, Shift_, Pointer_.X, Pointer_.Y);
  return "press " + std::to_string(Button_) + (Shift_ ? " with Shift" : "") + " on panel " +
         std::to_string(Panel_) + " at " + PointText(Pointer_);
}

// While a button is held the panel stays the same, so a drag goes on where it began; with no
// button down, half of the moves that are not far jumps go to a newly picked panel.
std::string TStressDriver::Move() {
  if (Random_.Chance(3)) {
    // The far point is kept in Pointer_, so the small steps that follow go on from out there until
    // a new point is picked.
    Pointer_ = TPoint{Random_.Range(-5000, 5000), Random_.Range(-5000, 5000)};
  } else if (!ButtonDown_ && Random_.Chance(50)) {
    Panel_ = PickPanel();
    Pointer_ = PickPoint(Panel_);
  } else {
    Pointer_.X += Random_.Range(-12, 12);
    Pointer_.Y += Random_.Range(-12, 12);
  }
  // Drawn for this move alone; Shift_ keeps the state of the press for the release to report.
  const uint8_t Shift = Random_.Chance(10) ? kShiftBit : 0;
  Host_.MouseMove(Panel_, Shift, Pointer_.X, Pointer_.Y);
  return "move on panel " + std::to_string(Panel_) + " to " + PointText(Pointer_);
}

// A change of panel keeps Pointer_, so the coordinates may mean a quite different place on the
// other image. The button and Shift state are those of the last press, or 0 when there has been
// none.
std::string TStressDriver::Release() {
  // Mostly where the pointer is; a release the host reports on another panel now and then.
  if (!ButtonDown_ || Random_.Chance(5)) Panel_ = PickPanel();
  ButtonDown_ = false;
  Host_.MouseUp(Panel_, Button_, Shift_, Pointer_.X, Pointer_.Y);
  return "release on panel " + std::to_string(Panel_) + " at " + PointText(Pointer_);
}

std::string TStressDriver::DoubleClick() {
  Host_.DblClick();
  // Usually two more events follow, spent by StepInRun one per step; in one case of five the host
  // sends nothing after the double-click. ButtonDown_ is left as it was.
  PendingClicks_ = Random_.Chance(80) ? 2 : 0;
  return "double-click";
}

std::string TStressDriver::ClickToolButton() {
  if (RunSettingsWindow() == nullptr) return "no settings window";
  platform::TSpeedButton *Buttons[] = {&RunSettingsWindow()->NoSetSpeedButton, &RunSettingsWindow()->OvRoiSpeedButton,
                                       &RunSettingsWindow()->MnRoiSpeedButton};
  // The number in the returned text is the index into Buttons: 0 for NoSetSpeedButton, 1 for
  // OvRoiSpeedButton, 2 for MnRoiSpeedButton.
  const int32_t Which = Random_.Below(3);
  Buttons[Which]->Click();
  return "tool button " + std::to_string(Which);
}

// Four of the nine cases give whole numbers, three of them small and one with up to four digits.
// The other five give what an edit must cope with: letters, nothing, a lone sign, a digit followed
// by a letter, and a leading blank.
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

// The old text is selected so that the first key replaces it. An empty text sends no key at all,
// so the old contents stay, selected.
void TStressDriver::Type(platform::TEdit &Edit, const std::string &Text) {
  Edit.SetFocus();
  Edit.SelectAll();
  for (char Key : Text) Edit.TypeChar(Key);
}

std::string TStressDriver::EditNumber() {
  if (RunSettingsWindow() == nullptr) return "no settings window";
  std::vector<platform::TEdit *> Edits;
  for (platform::TEdit *Edit : {&RunSettingsWindow()->OvRoiCXEdit, &RunSettingsWindow()->OvRoiCYEdit, &RunSettingsWindow()->OvRoiAEdit,
                                &RunSettingsWindow()->OvRoiBEdit, &RunSettingsWindow()->OvRoiAngEdit,
                                &RunSettingsWindow()->MnRoiPosXEdit, &RunSettingsWindow()->MnRoiPosYEdit}) {
    if (Usable(*Edit)) Edits.push_back(Edit);
  }
  // Which edits can be used depends on the window's state; with none there is nothing to draw
  // from.
  if (Edits.empty()) return "no edit to type into";
  platform::TEdit &Edit = *Edits[static_cast<size_t>(Random_.Below(static_cast<int32_t>(Edits.size())))];
  const std::string Text = TypedText();
  Type(Edit, Text);
  std::string How;
  // Seven in ten entries end with Enter, and two by moving the focus to DeleteBtn, which is not
  // clicked. The tenth stays as typed, so that the next actions meet an unfinished entry.
  switch (Random_.Below(10)) {
    case 0:
    case 1:
      // Leaving the edit applies the number too.
      RunSettingsWindow()->DeleteBtn.SetFocus();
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
  if (RunSettingsWindow() == nullptr) return "no settings window";
  // Mostly what a user does next: ticks the box when vertex editing is off, picks a mode
  // when it is on.
  const auto *Shown = AsMnRoi(ShownRoi());
  const bool Editing = Shown != nullptr && Shown->VertexMode != kVertexOff;
  const int32_t Pick = Random_.Below(100);
  // The same pick is used for all the tests. While editing, 0 to 9 clicks the box, 10 to 39
  // delete, 40 to 64 add, 65 to 84 move and 85 to 99 the crowded vertices button. Otherwise 0 to
  // 69 clicks the box, so delete and add cannot be reached and move keeps only 70 to 84.
  if (Editing ? Pick < 10 : Pick < 70) {
    RunSettingsWindow()->VertexChgCheckBox.Click();
    return "vertex editing box";
  }
  if (Pick < 40) {
    RunSettingsWindow()->VertexDelRadioButton.Click();
    return "vertex delete button";
  }
  if (Pick < 65) {
    RunSettingsWindow()->VertexAddRadioButton.Click();
    return "vertex add button";
  }
  if (Pick < 85) {
    RunSettingsWindow()->VertexMovRadioButton.Click();
    return "vertex move button";
  }
  RunSettingsWindow()->DelCrowdedVertexButton.Click();
  return "crowded vertices button";
}

std::string TStressDriver::DeleteKey() {
  // The other keys see to it that a key other than Delete is also tried on both ways in.
  const uint16_t Key = Random_.Chance(85) ? kVkDelete : static_cast<uint16_t>(Random_.Range(8, 90));
  if (RunSettingsWindow() != nullptr && Random_.Chance(30)) {
    if (Key == kVkDelete && Random_.Chance(50)) {
      RunSettingsWindow()->DeleteBtn.Click();
      return "delete button";
    }
    // A key on a focused button of the settings window.
    uint16_t Pressed = Key;
    // Pressed is a writable copy of the constant Key, so the text below still names the key that
    // was sent.
    RunSettingsWindow()->ResetBtn.KeyDown(Pressed, 0);
    return "key " + std::to_string(Key) + " in the settings window";
  }
  Host_.KeyDown(Key, 0);
  return "key " + std::to_string(Key);
}

// A question raised by the jump is answered during the click by the handler set in the
// constructor.
std::string TStressDriver::Jump() {
  if (RunSettingsWindow() == nullptr) return "no settings window";
  RunSettingsWindow()->JumpBtn.Click();
  return "jump";
}

// The click need not open anything; the next step asks RunPasteWindow() and chooses its weights by
// that.
std::string TStressDriver::OpenPaste() {
  if (RunSettingsWindow() == nullptr) return "no settings window";
  if (Random_.Chance(50)) {
    RunSettingsWindow()->OvPasteButton.Click();
  } else {
    RunSettingsWindow()->MnPasteButton.Click();
  }
  return "paste button";
}

std::string TStressDriver::PasteControl() {
  // Used without a null test: only StepInPaste offers this action, and Step goes there only while
  // the paste window exists.
  TPasteForm &Paste = *RunPasteWindow();
  switch (Random_.Below(7)) {
    case 0: Paste.ClickImgRadioButton.Click(); return "paste into clicked images";
    case 1: Paste.SelectImgRadioButton.Click(); return "paste into selected images";
    case 2:
    case 3: {
      const int32_t ImgNo = Random_.Below(Host_.ImageCount());
      // Only one image's selection is drawn again; the others keep theirs, so the selected set
      // changes bit by bit over the steps.
      Host_.Image(ImgNo).SetSelected(Random_.Chance(50));
      Paste.PasteSelImgExecButton.Click();
      return "paste execute";
    }
    case 4: Paste.CloseButton.Click(); return "paste window close button";
    case 5: Paste.Close(); return "paste window close box";
    default: {
      const int32_t ImgNo = Random_.Below(Host_.ImageCount());
      Host_.Image(ImgNo).SetSelected(Random_.Chance(50));
      return "image " + std::to_string(ImgNo) + " selection";
    }
  }
}

std::string TStressDriver::Activate() {
  if (RunSettingsWindow() == nullptr) return "no settings window";
  // Drawn without looking at the present state, so the window may be told twice running that it is
  // active.
  const bool Active = Random_.Chance(50);
  RunSettingsWindow()->WMActivate(Active);
  return Active ? "settings window activated" : "settings window deactivated";
}

// The gesture is forgotten whichever way of closing is drawn, so a button held until now may get
// no release.
std::string TStressDriver::Close() {
  ButtonDown_ = false;
  PendingClicks_ = 0;
  switch (Random_.Below(3)) {
    case 0: Host_.Close(true); return "quiet close";
    case 1: Host_.Close(false); return "close";
    default:
      if (RunSettingsWindow() == nullptr) return "no settings window";
      RunSettingsWindow()->CloseBtn.Click();
      return "settings window close button";
  }
}

// Opens before it starts, the order a run needs. Only StepWithoutRun draws this action.
std::string TStressDriver::Reopen() {
  Host_.Open();
  Host_.Start();
  return "open and start";
}

std::string TStressDriver::HostChange() {
  const int32_t ImgNo = Random_.Below(Host_.ImageCount());
  const std::string Image = " of image " + std::to_string(ImgNo);
  // One case in five calls exports, one sets the window level, and the remaining three go on to
  // the view or the name below.
  switch (Random_.Below(5)) {
    case 0: {
      // Calls a host may make at any time, with no effect on the run.
      TWheelEvent Wheel = hostcore::MakeWheelEvent();
      Host_.Wheel(Wheel);
      Host_.CallPlaceholders();
      return "host calls the wheel and placeholder exports";
    }
    case 1: {
      // The three widths are kept at 1 or more, while the levels may be negative.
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
  // The controller may be missing, since this action is also drawn without a run.
  const bool Drawing = RunController() != nullptr && RunController()->EditImgNo() != -1;
  // The host keeps its views while its operations are disabled.
  if (!Host_.HostOpsEnabled() || Drawing || ButtonDown_) return "host waits";
  if (Random_.Chance(20)) {
    Host_.Rename(ImgNo, Random_);
    return "host renames image " + std::to_string(ImgNo);
  }
  Host_.ChangeView(ImgNo, Random_);
  return "host changes the view" + Image;
}

// Closing an image does not change the panel table. With image 3 closed, panel 3 still names it,
// but 3 is no longer below the count, so the result is -1; an empty panel's -1 passes through
// unchanged.
int32_t TStressDriver::ShownImage(int32_t Panel) const {
  const int32_t ImgNo = Host_.PanelImage(Panel);
  return ImgNo < Host_.ImageCount() ? ImgNo : -1;
}

// The result may be read only until the host's lists change again, so callers fetch it anew
// instead of keeping it.
const TRoiInfo *TStressDriver::ShownRoi() {
  if (RunSettingsWindow() == nullptr || RunSettingsWindow()->CurRoi == nullptr) return nullptr;
  // Compared with the lists' entries only: the host may have freed it.
  const void *Shown = RunSettingsWindow()->CurRoi;
  for (int32_t ImgNo = 0; ImgNo < Host_.ImageCount(); ++ImgNo) {
    const THostList *Objects = Host_.Record(ImgNo).ObjList;
    for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
      if (Objects->Item(ObjNo) == Shown) return RunSettingsWindow()->CurRoi;
    }
  }
  return nullptr;
}

// Held pointers may be null or already freed, so they are kept as plain addresses and only
// compared with the lists' entries.
std::string TStressDriver::DeleteHeldOrAnyObject() {
  // Mostly what the plug-in holds: the ROI shown, drawn, dragged or pasted.
  std::vector<const void *> Held;
  if (RunSettingsWindow() != nullptr) Held.insert(Held.end(), {RunSettingsWindow()->CurRoi, RunSettingsWindow()->PasteSource});
  if (RunController() != nullptr) Held.insert(Held.end(), {RunController()->EditRoi(), RunController()->HitRoi()});
  Held.erase(std::remove(Held.begin(), Held.end(), nullptr), Held.end());
  const void *Wanted = nullptr;
  // In a quarter of the cases the held objects get no preference. A held address that is in none
  // of the lists also ends at the random choice below.
  if (!Held.empty() && Random_.Chance(75)) {
    Wanted = Held[static_cast<size_t>(Random_.Below(static_cast<int32_t>(Held.size())))];
  }
  for (int32_t ImgNo = 0; Wanted != nullptr && ImgNo < Host_.ImageCount(); ++ImgNo) {
    const THostList *Objects = Host_.Record(ImgNo).ObjList;
    for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
      if (Objects->Item(ObjNo) != Wanted) continue;
      Host_.DeleteObject(ImgNo, ObjNo);
      return "host deletes held object " + std::to_string(ObjNo) + " of image " +
             std::to_string(ImgNo);
    }
  }
  const int32_t ImgNo = Random_.Below(Host_.ImageCount());
  const int32_t Count = Host_.Record(ImgNo).ObjList->Count;
  // An empty list ends the action here, as the draw below needs at least one object.
  if (Count == 0) return "host finds no object to delete in image " + std::to_string(ImgNo);
  const int32_t ObjNo = Random_.Below(Count);
  Host_.DeleteObject(ImgNo, ObjNo);
  return "host deletes object " + std::to_string(ObjNo) + " of image " + std::to_string(ImgNo);
}

std::string TStressDriver::HostileChange() {
  const int32_t ImgNo = Random_.Below(Host_.ImageCount());
  const std::string Image = " of image " + std::to_string(ImgNo);
  // A third of the draws delete an object; two of the twelve cases send events on odd panel
  // numbers.
  switch (Random_.Below(12)) {
    case 0:
    case 1:
    case 2:
    case 3: return DeleteHeldOrAnyObject();
    case 4:
      Host_.AddHostObject(ImgNo, TStressHost::TObjectKind::Combined);
      return "host adds a combined object to image " + std::to_string(ImgNo);
    case 5:
      Host_.AddHostObject(ImgNo, TStressHost::TObjectKind::Plain);
      return "host adds a plain object to image " + std::to_string(ImgNo);
    case 6:
      // Whatever its lock says.
      Host_.ChangeView(ImgNo, Random_);
      return "host changes the view" + Image + " at once";
    case 7: {
      const auto Fault = static_cast<TRecordFault>(Random_.Below(3));
      Host_.RepaintWithFault(ImgNo, Fault);
      return "host repaints image " + std::to_string(ImgNo) + " with record fault " +
             std::to_string(static_cast<int>(Fault));
    }
    case 8:
      Host_.CloseLastImage();
      return "host closes its last image, " + std::to_string(Host_.ImageCount()) + " left";
    case 9:
      Host_.ReopenImage();
      return "host opens an image again, " + std::to_string(Host_.ImageCount()) + " now";
    default: {
      constexpr int32_t kPanels[] = {25, 26, 99, -1, 1 << 20, INT32_MAX, INT32_MIN};
      const int32_t Panel = kPanels[Random_.Below(7)];
      const TPoint P{Random_.Range(-10, 300), Random_.Range(-10, 300)};
      // Calls the host directly rather than through Press, Move or Release, so the driver's own
      // gesture continues undisturbed afterwards.
      switch (Random_.Below(3)) {
        case 0: Host_.MouseDown(Panel, kButtonLeft, 0, P.X, P.Y); break;
        case 1: Host_.MouseMove(Panel, 0, P.X, P.Y); break;
        default: Host_.MouseUp(Panel, kButtonLeft, 0, P.X, P.Y); break;
      }
      return "host sends an event on panel " + std::to_string(Panel);
    }
  }
}

}  // namespace stress
