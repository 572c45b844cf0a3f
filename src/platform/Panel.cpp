/*
 * Builds a coloured box and tells its peer of a new colour once it is stored.
 */
#include "platform/Panel.h"

namespace platform {

TPanel::TPanel(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::Panel, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TPanel::SetColor(TColor Color) {
  Color_ = Color;
  NotifyPeer(TControlChange::Color);
}

}  // namespace platform
