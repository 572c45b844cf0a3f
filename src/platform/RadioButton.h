#pragma once

#include "platform/WinControl.h"

namespace platform {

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
