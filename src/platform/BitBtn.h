#pragma once

#include "platform/Button.h"

namespace platform {

// A push button with a picture left of its caption.
class TBitBtn final : public TButton {
public:
  TBitBtn(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TGlyphKind Glyph() const { return Glyph_; }
  void SetGlyph(TGlyphKind Glyph);

private:
  TGlyphKind Glyph_ = TGlyphKind::None;
};

}  // namespace platform
