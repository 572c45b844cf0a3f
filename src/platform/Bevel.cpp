/*
 * Builds a bevel and attaches its peer once the base is complete.
 */
#include "platform/Bevel.h"

namespace platform {

TBevel::TBevel(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(TControlKind::Bevel, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

}  // namespace platform
