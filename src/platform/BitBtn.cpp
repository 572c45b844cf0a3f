/*
 * Builds on the button's protected constructor, which attaches no peer, and reports glyph changes
 * to its own.
 */
#include "platform/BitBtn.h"

namespace platform {

TBitBtn::TBitBtn(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TButton(TControlKind::BitBtn, Form, Parent, Bounds) {
  AttachPeer(CreateControlPeer(*this));
}

void TBitBtn::SetGlyph(TGlyphKind Glyph) {
  Glyph_ = Glyph;
  NotifyPeer(TControlChange::Glyph);
}

}  // namespace platform
