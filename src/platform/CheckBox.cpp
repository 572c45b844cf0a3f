/*
 * Keeps the checked state and passes each change to the peer, then to OnClick.
 */
#include "platform/CheckBox.h"

#include "platform/Forms.h"

namespace platform {

TCheckBox::TCheckBox(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::CheckBox, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer(CreateControlPeer(*this));
}

void TCheckBox::SetChecked(bool Checked) {
  // Setting the present state again runs no handler. The new state is stored before OnClick runs,
  // so the handler reads it.
  if (Checked == Checked_) return;
  Checked_ = Checked;
  NotifyPeer(TControlChange::Checked);
  if (OnClick) OnClick(*this);
}

void TCheckBox::Click() {
  if (!EnabledInForm()) return;
  SetChecked(!Checked_);
}

}  // namespace platform
