/*
 * Applies the group rules of tool buttons: a click goes through SetDown, which checks the rules
 * and releases the siblings, and SetDownState stores the state and tells the peer.
 */
#include "platform/SpeedButton.h"

#include "platform/Forms.h"
#include "platform/WinControl.h"

namespace platform {

TSpeedButton::TSpeedButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(TControlKind::SpeedButton, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TSpeedButton::SetDown(bool Down) {
  if (GroupIndex_ == 0) Down = false;
  if (Down == Down_) return;
  // Without AllowAllUp a group always keeps one button down.
  if (!Down && !AllowAllUp_) return;
  SetDownState(Down);
  if (!Down) return;
  const TControlChildren &Siblings =
      Parent() != nullptr ? Parent()->Children() : Form().Children();
  for (TControl *Other : Siblings.Controls) {
    if (Other == this || Other->Kind() != TControlKind::SpeedButton) continue;
    auto *Button = static_cast<TSpeedButton *>(Other);
    // SetDownState skips the AllowAllUp test in SetDown, which would refuse to release the old
    // button.
    if (Button->GroupIndex_ == GroupIndex_ && Button->Down_) Button->SetDownState(false);
  }
}

void TSpeedButton::SetDownState(bool Down) {
  Down_ = Down;
  NotifyPeer(TControlChange::Down);
}

void TSpeedButton::SetGlyph(TGlyphKind Glyph) {
  Glyph_ = Glyph;
  NotifyPeer(TControlChange::Glyph);
}

void TSpeedButton::Click() {
  if (!EnabledInForm()) return;
  if (GroupIndex_ != 0) {
    if (!Down_) {
      SetDown(true);
    } else if (AllowAllUp_) {
      SetDown(false);
    }
  }
  // Runs even when the state did not change, as for group 0 or a button that must stay down.
  if (OnClick) OnClick(*this);
}

}  // namespace platform
