/*
 * Builds a captioned frame control and attaches its backend peer on construction.
 */
#include "platform/GroupBox.h"

namespace platform {

TGroupBox::TGroupBox(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::GroupBox, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

}  // namespace platform
