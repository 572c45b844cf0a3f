// A push button of the form layer.
#pragma once

#include "platform/WinControl.h"

namespace platform {

class TButton : public TWinControl {
public:
  TButton(TForm &Form, TWinControl *Parent, TBounds Bounds);

  void Click() override;

  TNotifyEvent OnClick;

protected:
  TButton(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds);
};

}  // namespace platform
