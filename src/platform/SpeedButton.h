#pragma once

#include <cstdint>

#include "platform/Control.h"

namespace platform {

// A tool button without a window of its own: it never takes the focus. Buttons with the same
// non-zero group index on the same parent work together: at most one of them is down, and
// with AllowAllUp a click on the one that is down releases it. A button of group 0 never
// stays down.
class TSpeedButton final : public TControl {
public:
  TSpeedButton(TForm &Form, TWinControl *Parent, TBounds Bounds);

  int32_t GroupIndex() const { return GroupIndex_; }
  void SetGroupIndex(int32_t GroupIndex) { GroupIndex_ = GroupIndex; }
  bool AllowAllUp() const { return AllowAllUp_; }
  void SetAllowAllUp(bool AllowAllUp) { AllowAllUp_ = AllowAllUp; }
  bool Down() const { return Down_; }
  // Pressing one button of a group releases the others; a button of group 0 ignores it.
  void SetDown(bool Down);
  TGlyphKind Glyph() const { return Glyph_; }
  void SetGlyph(TGlyphKind Glyph);

  // Presses or releases the button by the group rules, then runs OnClick.
  void Click() override;

  TNotifyEvent OnClick;

private:
  void SetDownState(bool Down);

  int32_t GroupIndex_ = 0;
  bool AllowAllUp_ = false;
  bool Down_ = false;
  TGlyphKind Glyph_ = TGlyphKind::None;
};

}  // namespace platform
