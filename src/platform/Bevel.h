#pragma once

#include "platform/Control.h"

namespace platform {

// A sunken line or frame that only divides the face.
class TBevel final : public TControl {
public:
  TBevel(TForm &Form, TWinControl *Parent, TBounds Bounds);
};

}  // namespace platform
