/*
 * Keeps a form's own state and forwards each change to the peer, which acts on the window. Closing
 * runs from Close through Hide and Release to a posted request, and Destroy then frees the object.
 * Focus moves meet in FocusChanged, which updates ActiveControl_ before it runs the exit and enter
 * handlers; the Tab search and reactivation go through the control's SetFocus.
 */
#include "platform/Forms.h"

#include <vector>

#include "platform/Monitors.h"
#include "platform/Screen.h"
#include "platform/WinControl.h"

namespace platform {
namespace {

// Every windowed control of the list in tab order, each container followed by its own
// controls, as the Tab key walks them.
void CollectTabOrder(const TControlChildren &Children, std::vector<TWinControl *> &List) {
  for (TWinControl *Control : Children.TabList) {
    List.push_back(Control);
    CollectTabOrder(Control->Children(), List);
  }
}

}  // namespace

// Peer_ is the last member declared, so the rest of TForm's state is already initialised when
// CreateFormPeer receives the form.
TForm::TForm(const TFormStyle &Style)
    : Style_(Style), Left_(Style.Left), Top_(Style.Top), Peer_(CreateFormPeer(*this, Style)) {
  CreationError_ = Peer_->CreationError();
  Screen.AddForm(*this);
}

TForm::~TForm() { Screen.RemoveForm(*this); }

void TForm::Destroy() {
  // From here on FocusChanged returns at once, so focus moves during the teardown run no control
  // handlers.
  Destroying_ = true;
  // Must run before the delete: inside ~TForm a virtual call would no longer reach the derived
  // class's override.
  FormDestroy();
  delete this;
}

void TForm::NoteCreationError(uint32_t Error) {
  if (CreationError_ == 0) CreationError_ = Error;
}

void TForm::Release() {
  // A second call posts nothing, so one form gets one release request.
  if (Releasing_) return;
  Releasing_ = true;
  Peer_->PostRelease();
}

void TForm::SetPosition(int Left, int Top) {
  Left_ = Left;
  Top_ = Top;
  Peer_->SetPosition(Left, Top);
}

void TForm::PlaceOnScreen(int Left, int Top) {
  const TWindowPlace Wanted{Left, Top, Peer_->FrameWidth(), Peer_->FrameHeight()};
  const TWindowPlace Placed = PlaceOnMonitors(Wanted, Monitors());
  SetPosition(Placed.Left, Placed.Top);
}

void TForm::Show() {
  if (Visible_) return;
  // Set before the window shows: the activation that comes with it runs the form's handlers,
  // which see the form shown.
  Visible_ = true;
  if (!Peer_->SetVisible(true)) Visible_ = false;
}

void TForm::Hide() {
  if (!Visible_) return;
  Visible_ = false;
  Peer_->SetVisible(false);
  FormHide();
}

void TForm::SetEnabled(bool Enabled) {
  Enabled_ = Enabled;
  Peer_->SetEnabled(Enabled);
}

void TForm::Close() {
  TCloseAction Action = TCloseAction::Hide;
  FormClose(Action);
  switch (Action) {
    case TCloseAction::None:
      return;
    case TCloseAction::Hide:
      Hide();
      return;
    case TCloseAction::Free:
      Hide();
      Release();
      return;
  }
}

void TForm::FocusChanged(TWinControl *Control) {
  // A repeated report of the same control is dropped, so its handlers run once per move.
  if (Destroying_ || Control == ActiveControl_) return;
  TWinControl *Old = ActiveControl_;
  ActiveControl_ = Control;
  if (Old != nullptr) Old->DoExit();
  // An exit handler may have moved the focus on already.
  if (Control != nullptr && ActiveControl_ == Control) Control->DoEnter();
}

void TForm::DefocusControl() {
  FocusChanged(nullptr);
  Peer_->FocusForm();
}

TWinControl *TForm::FindNextControl(TWinControl *Current, bool Forward) const {
  std::vector<TWinControl *> List;
  CollectTabOrder(Children_, List);
  const int Count = static_cast<int>(List.size());
  if (Count == 0) return nullptr;
  // Without a match for Current, the first step lands on index 0 going forward, or on Count - 1
  // going backward.
  int Start = Forward ? Count - 1 : 0;
  for (int I = 0; I < Count; ++I) {
    if (List[static_cast<size_t>(I)] == Current) Start = I;
  }
  int I = Start;
  do {
    // Adding Count - 1 steps back without going negative: with three controls, 0 becomes 2. Start
    // is tried last, so Current itself can be the result.
    I = Forward ? (I + 1) % Count : (I + Count - 1) % Count;
    TWinControl *Candidate = List[static_cast<size_t>(I)];
    if (Candidate->TabStop() && Candidate->CanFocus()) return Candidate;
  } while (I != Start);
  return nullptr;
}

void TForm::SelectNext(TWinControl *Current, bool Forward) {
  TWinControl *Next = FindNextControl(Current, Forward);
  if (Next != nullptr) Next->SetFocus();
}

void TForm::WMActivate(bool Active) {
  Peer_->DefaultActivation(Active);
  if (Active && ActiveControl_ != nullptr && ActiveControl_->CanFocus()) {
    ActiveControl_->SetFocus();
  }
}

void TForm::ForgetControl(const TWinControl *Control) {
  // Contains also covers a focused control lying deeper inside the one destroyed, which would
  // otherwise leave a dangling pointer.
  if (ActiveControl_ != nullptr && Control->Contains(ActiveControl_)) ActiveControl_ = nullptr;
}

}  // namespace platform
