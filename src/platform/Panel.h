#pragma once

#include "platform/WinControl.h"

namespace platform {

// A flat box in its own colour with its caption in the middle (no bevel).
class TPanel final : public TWinControl {
public:
  TPanel(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TColor Color() const { return Color_; }
  void SetColor(TColor Color);

private:
  TColor Color_ = kClBtnFace;
};

}  // namespace platform
