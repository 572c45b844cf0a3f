#pragma once

#include "platform/WinControl.h"

namespace platform {

// A text with a window of its own and its own colours.
class TStaticText final : public TWinControl {
public:
  TStaticText(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment Alignment);
  TColor Color() const { return Color_; }
  TColor FontColor() const { return FontColor_; }
  void SetColors(TColor Color, TColor FontColor);

private:
  TAlignment Alignment_ = TAlignment::Left;
  TColor Color_ = kClBtnFace;
  TColor FontColor_ = kClWindowText;
};

}  // namespace platform
