/*
 * Turns clicks and code changes into button states and runs the OnClick handlers. Click stops at
 * once when the button, a parent or the form is disabled; the setters have no such check, so code
 * can change a disabled button. Speed buttons and radio buttons find their group by walking the
 * child list they share with their siblings, and update themselves before they release the others.
 */
#include "platform/ControlsButtons.h"

#include "platform/Forms.h"

namespace platform {

TSpeedButton::TSpeedButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(TControlKind::SpeedButton, Form, Parent, Bounds) {
  AttachPeer();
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
    // The Kind test above is what makes this cast valid, as the list mixes all kinds of controls.
    auto *Button = static_cast<TSpeedButton *>(Other);
    // SetDownState is used because SetDown(false) would refuse to release a button whose
    // AllowAllUp is off.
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
  // OnClick runs even when the state stayed the same, as for a click on a button that is already
  // down in a group without AllowAllUp.
  if (OnClick) OnClick(*this);
}

TButton::TButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::Button, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer();
}

// For derived buttons: it makes no peer, because the derived constructor must attach it once its
// own fields, such as the glyph, are set.
TButton::TButton(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(Kind, Form, Parent, Bounds) {
  SetTabStop(true);
}

void TButton::Click() {
  if (!EnabledInForm()) return;
  if (OnClick) OnClick(*this);
}

TBitBtn::TBitBtn(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TButton(TControlKind::BitBtn, Form, Parent, Bounds) {
  AttachPeer();
}

void TBitBtn::SetGlyph(TGlyphKind Glyph) {
  Glyph_ = Glyph;
  NotifyPeer(TControlChange::Glyph);
}

TCheckBox::TCheckBox(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::CheckBox, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer();
}

void TCheckBox::SetChecked(bool Checked) {
  if (Checked == Checked_) return;
  Checked_ = Checked;
  NotifyPeer(TControlChange::Checked);
  if (OnClick) OnClick(*this);
}

void TCheckBox::Click() {
  if (!EnabledInForm()) return;
  SetChecked(!Checked_);
}

TRadioButton::TRadioButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::RadioButton, Form, Parent, Bounds) {
  // A new radio button is unchecked and so no tab stop yet; SetChecked switches that along with
  // the state.
  AttachPeer();
}

void TRadioButton::SetChecked(bool Checked) {
  if (Checked == Checked_) return;
  Checked_ = Checked;
  SetTabStop(Checked);
  NotifyPeer(TControlChange::Checked);
  if (!Checked) return;
  const TControlChildren &Siblings =
      Parent() != nullptr ? Parent()->Children() : Form().Children();
  for (TControl *Other : Siblings.Controls) {
    if (Other == this || Other->Kind() != TControlKind::RadioButton) continue;
    // The nested call returns before its own sibling loop and before OnClick, so clearing neither
    // recurses nor runs a handler.
    static_cast<TRadioButton *>(Other)->SetChecked(false);
  }
  // Runs last, so the handler sees the group with only this button checked. A click on a button
  // that is already checked never gets here.
  if (OnClick) OnClick(*this);
}

void TRadioButton::Click() {
  if (!EnabledInForm()) return;
  SetChecked(true);
}

}  // namespace platform
