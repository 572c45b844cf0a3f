/*
 * Builds a text control and tells its peer of an alignment change once the new value is stored.
 */
#include "platform/Label.h"

namespace platform {

TLabel::TLabel(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(TControlKind::Label, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TLabel::SetAlignment(TAlignment Alignment) {
  Alignment_ = Alignment;
  NotifyPeer(TControlChange::Alignment);
}

}  // namespace platform
