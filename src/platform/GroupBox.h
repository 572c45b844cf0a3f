#pragma once

#include "platform/WinControl.h"

namespace platform {

// An etched frame with its caption on the top edge.
class TGroupBox final : public TWinControl {
public:
  TGroupBox(TForm &Form, TWinControl *Parent, TBounds Bounds);
};

}  // namespace platform
