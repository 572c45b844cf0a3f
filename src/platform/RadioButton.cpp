/*
 * Keeps one button checked among radio siblings: checking stores the state, clears the others,
 * then runs OnClick.
 */
#include "platform/RadioButton.h"

#include "platform/Forms.h"

namespace platform {

TRadioButton::TRadioButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::RadioButton, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TRadioButton::SetChecked(bool Checked) {
  // Checking a checked button again does nothing, so OnClick is not repeated.
  if (Checked == Checked_) return;
  Checked_ = Checked;
  SetTabStop(Checked);
  NotifyPeer(TControlChange::Checked);
  if (!Checked) return;
  const TControlChildren &Siblings =
      Parent() != nullptr ? Parent()->Children() : Form().Children();
  for (TControl *Other : Siblings.Controls) {
    if (Other == this || Other->Kind() != TControlKind::RadioButton) continue;
    // This nested call returns before the sibling loop and OnClick, so clearing neither recurses
    // nor notifies.
    static_cast<TRadioButton *>(Other)->SetChecked(false);
  }
  if (OnClick) OnClick(*this);
}

void TRadioButton::Click() {
  if (!EnabledInForm()) return;
  SetChecked(true);
}

}  // namespace platform
