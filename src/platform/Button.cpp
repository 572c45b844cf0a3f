/*
 * Builds a push button and turns clicks into OnClick calls.
 */
#include "platform/Button.h"

#include "platform/Forms.h"

namespace platform {

TButton::TButton(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::Button, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer(CreateControlPeer(*this));
}

// Leaves the peer to the derived constructor, whose own fields do not exist yet at this point.
TButton::TButton(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(Kind, Form, Parent, Bounds) {
  SetTabStop(true);
}

void TButton::Click() {
  // A disabled parent or form blocks the click too.
  if (!EnabledInForm()) return;
  if (OnClick) OnClick(*this);
}

}  // namespace platform
