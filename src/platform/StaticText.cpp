/*
 * Builds a text control whose alignment and colours are stored first and then announced to its
 * peer.
 */
#include "platform/StaticText.h"

namespace platform {

TStaticText::TStaticText(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::StaticText, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TStaticText::SetAlignment(TAlignment Alignment) {
  Alignment_ = Alignment;
  NotifyPeer(TControlChange::Alignment);
}

void TStaticText::SetColors(TColor Color, TColor FontColor) {
  Color_ = Color;
  FontColor_ = FontColor;
  // One notice covers both colours, so both are set before it.
  NotifyPeer(TControlChange::Color);
}

}  // namespace platform
