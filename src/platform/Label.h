#pragma once

#include "platform/Control.h"

namespace platform {

// A text drawn on the parent's face, without a window of its own in the library it replaces;
// it never takes the focus.
class TLabel final : public TControl {
public:
  TLabel(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment Alignment);

private:
  TAlignment Alignment_ = TAlignment::Left;
};

}  // namespace platform
