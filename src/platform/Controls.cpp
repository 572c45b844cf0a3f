/*
 * Keeps the state the controls have in common, links each control into the child lists of its
 * parent or form, and tells the native half of changes. A setter stores the new value before it
 * calls NotifyPeer, which passes on only the kind of change. The child and tab lists hold plain
 * pointers that the constructors add and the destructors remove, so a control must be destroyed
 * before its parent and its form. The focus is recorded in the form's active control, not here;
 * SetFocus only asks the peer to move it.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Forms.h"

namespace platform {

TControl::TControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : Kind_(Kind), Form_(Form), Parent_(Parent), Bounds_(Bounds) {
  Siblings().Controls.push_back(this);
}

TControl::~TControl() {
  // The native control goes first, while the control is still known to its parent.
  Peer_.reset();
  std::vector<TControl *> &Controls = Siblings().Controls;
  Controls.erase(std::remove(Controls.begin(), Controls.end(), this), Controls.end());
}

TControlChildren &TControl::Siblings() const {
  return Parent_ != nullptr ? Parent_->Children() : Form_.Children();
}

HWND TControl::Handle() const { return Peer_ != nullptr ? Peer_->Handle() : nullptr; }

void TControl::AttachPeer() { Peer_ = CreateControlPeer(*this); }

void TControl::NotifyPeer(TControlChange What) {
  if (Peer_ != nullptr) Peer_->Changed(What);
}

void TControl::SetBounds(TBounds Bounds) {
  Bounds_ = Bounds;
  NotifyPeer(TControlChange::Bounds);
}

void TControl::SetCaption(const std::string &Caption) {
  if (Caption == Caption_) return;
  Caption_ = Caption;
  NotifyPeer(TControlChange::Caption);
}

void TControl::SetHint(const std::string &Hint) {
  Hint_ = Hint;
  NotifyPeer(TControlChange::Hint);
}

void TControl::SetShowHint(bool ShowHint) {
  ShowHint_ = ShowHint;
  NotifyPeer(TControlChange::Hint);
}

void TControl::SetTag(int32_t Tag) {
  Tag_ = Tag;
  NotifyPeer(TControlChange::Tag);
}

void TControl::SetEnabled(bool Enabled) {
  if (Enabled == Enabled_) return;
  // A control that is switched off, or holds the one that has the focus, gives the focus up
  // first, so that the focus never stays where the user cannot reach it.
  if (!Enabled && Contains(Form_.ActiveControl())) Form_.DefocusControl();
  Enabled_ = Enabled;
  NotifyPeer(TControlChange::Enabled);
}

void TControl::SetVisible(bool Visible) {
  if (Visible == Visible_) return;
  // This runs while Visible_ is still true, so an exit handler started by DefocusControl finds the
  // control still marked visible. With no active control, Contains gets null and returns false.
  if (!Visible && Contains(Form_.ActiveControl())) Form_.DefocusControl();
  Visible_ = Visible;
  NotifyPeer(TControlChange::Visible);
}

bool TControl::EnabledInForm() const {
  // A parent's change does not touch the flags of the controls on it, so the chain is walked on
  // each call: an enabled button on a disabled panel gives false.
  for (const TControl *C = this; C != nullptr; C = C->Parent_) {
    if (!C->Enabled_) return false;
  }
  return Form_.Enabled();
}

bool TControl::Showing() const {
  for (const TControl *C = this; C != nullptr; C = C->Parent_) {
    if (!C->Visible_) return false;
  }
  return Form_.Visible();
}

bool TControl::Contains(const TControl *Other) const {
  for (const TControl *C = Other; C != nullptr; C = C->Parent_) {
    if (C == this) return true;
  }
  return false;
}

void TControl::Repaint() {
  if (Peer_ != nullptr) Peer_->Repaint();
}

TWinControl::TWinControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(Kind, Form, Parent, Bounds) {
  TabSiblings().TabList.push_back(this);
}

TWinControl::~TWinControl() {
  // The form must drop its active control if that is this one or lies on it, or it would keep a
  // dangling pointer. No exit handler runs for it.
  Form().ForgetControl(this);
  std::vector<TWinControl *> &List = TabSiblings().TabList;
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
}

TControlChildren &TWinControl::TabSiblings() const {
  return Parent() != nullptr ? Parent()->Children() : Form().Children();
}

int32_t TWinControl::TabOrder() const {
  const std::vector<TWinControl *> &List = TabSiblings().TabList;
  auto It = std::find(List.begin(), List.end(), this);
  return static_cast<int32_t>(It - List.begin());
}

void TWinControl::SetTabOrder(int32_t TabOrder) {
  std::vector<TWinControl *> &List = TabSiblings().TabList;
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
  // Last is counted after the control has been taken out, so it is the place behind all the
  // others. With A, B, C in the list, A.SetTabOrder(5) leaves B, C, is clamped to 2 and gives B,
  // C, A; a negative order becomes 0.
  const int32_t Last = static_cast<int32_t>(List.size());
  const int32_t Place = std::clamp(TabOrder, int32_t{0}, Last);
  List.insert(List.begin() + Place, this);
}

bool TWinControl::Focused() const { return Form().ActiveControl() == this; }

bool TWinControl::CanFocus() const { return Showing() && EnabledInForm(); }

void TWinControl::SetFocus() {
  if (!CanFocus() || Peer() == nullptr) return;
  Peer()->SetFocus();
}

void TWinControl::KeyDown(uint16_t &Key, uint8_t Shift) {
  if (OnKeyDown) OnKeyDown(*this, Key, Shift);
}

void TWinControl::KeyPress(char &Key) {
  if (OnKeyPress) OnKeyPress(*this, Key);
}

void TWinControl::DoEnter() {
  Entered();
  if (OnEnter) OnEnter(*this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(*this);
}

}  // namespace platform
