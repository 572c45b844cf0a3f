// The button controls: speed buttons, push buttons, bitmap buttons, check boxes and radio
// buttons.
#pragma once

#include <cstdint>

#include "platform/Controls.h"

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

class TButton : public TWinControl {
public:
  TButton(TForm &Form, TWinControl *Parent, TBounds Bounds);

  void Click() override;

  TNotifyEvent OnClick;

protected:
  TButton(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds);
};

// A push button with a picture left of its caption.
class TBitBtn final : public TButton {
public:
  TBitBtn(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TGlyphKind Glyph() const { return Glyph_; }
  void SetGlyph(TGlyphKind Glyph);

private:
  TGlyphKind Glyph_ = TGlyphKind::None;
};

class TCheckBox final : public TWinControl {
public:
  TCheckBox(TForm &Form, TWinControl *Parent, TBounds Bounds);

  bool Checked() const { return Checked_; }
  // A change runs OnClick, whether the user or the code made it.
  void SetChecked(bool Checked);
  // Toggles the box.
  void Click() override;

  TNotifyEvent OnClick;

private:
  bool Checked_ = false;
};

// Radio buttons on the same parent form one group: checking one clears the others without
// running their handlers. Only the checked button of a group is a tab stop.
class TRadioButton final : public TWinControl {
public:
  TRadioButton(TForm &Form, TWinControl *Parent, TBounds Bounds);

  bool Checked() const { return Checked_; }
  // Checking runs OnClick of this button; clearing runs nothing.
  void SetChecked(bool Checked);
  // Checks the button.
  void Click() override;

  TNotifyEvent OnClick;

private:
  bool Checked_ = false;
};

}  // namespace platform
