/*
 * Keeps the state shared by all form-layer controls and passes changes on to the native half, the
 * peer. A control enters its container's list on construction and leaves it on destruction, so the
 * container must outlive it. Setters store the new value before notifying, so a peer reading the
 * control back sees the new state; without a peer the state still changes. Questions about use,
 * visibility and containment are answered by walking the parent chain.
 */
#include "platform/Control.h"

#include <algorithm>
#include <utility>

#include "platform/Forms.h"
#include "platform/WinControl.h"

namespace platform {

TControl::TControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : Kind_(Kind), Form_(Form), Parent_(Parent), Bounds_(Bounds) {
  Siblings().Controls.push_back(this);
}

TControl::~TControl() {
  // The native control goes first, while the control is still known to its parent.
  Peer_.reset();
  std::vector<TControl *> &Controls = Siblings().Controls;
  // Erasing by value keeps the remaining controls in creation order.
  Controls.erase(std::remove(Controls.begin(), Controls.end(), this), Controls.end());
}

TControlChildren &TControl::Siblings() const {
  return Parent_ != nullptr ? Parent_->Children() : Form_.Children();
}

HWND TControl::Handle() const { return Peer_ != nullptr ? Peer_->Handle() : nullptr; }

void TControl::AttachPeer(std::unique_ptr<TControlPeer> Peer) {
  // A peer whose native control failed is still kept; the form only learns the error code.
  Peer_ = std::move(Peer);
  if (Peer_ != nullptr && Peer_->CreationError() != 0) {
    Form_.NoteCreationError(Peer_->CreationError());
  }
}

void TControl::NotifyPeer(TControlChange What) {
  if (Peer_ != nullptr) Peer_->Changed(What);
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
  // Focus is given up while the control still counts as visible. With no active control, Contains
  // gets null and answers false.
  if (!Visible && Contains(Form_.ActiveControl())) Form_.DefocusControl();
  Visible_ = Visible;
  NotifyPeer(TControlChange::Visible);
}

bool TControl::EnabledInForm() const {
  // One disabled ancestor is enough: an enabled button on a disabled panel answers false, though
  // its own flag stays true.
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
  // The walk goes upwards from Other, so its cost depends on nesting depth, not on the number of
  // children.
  for (const TControl *C = Other; C != nullptr; C = C->Parent_) {
    if (C == this) return true;
  }
  return false;
}

void TControl::Repaint() {
  if (Peer_ != nullptr) Peer_->Repaint();
}

}  // namespace platform
