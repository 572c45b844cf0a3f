// A check box of the form layer.
#pragma once

#include "platform/WinControl.h"

namespace platform {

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

}  // namespace platform
