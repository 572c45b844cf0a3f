// The base of the controls with a window of their own.
#pragma once

#include <cstdint>

#include "platform/Control.h"

namespace platform {

// A control with a window of its own: it can hold the keyboard focus, takes part in the tab
// order and can hold other controls.
class TWinControl : public TControl {
public:
  ~TWinControl() override;

  TWinControl *AsWinControl() override { return this; }

  TControlChildren &Children() { return Children_; }
  const TControlChildren &Children() const { return Children_; }

  // Place in the parent's tab order, 0 first.
  int32_t TabOrder() const;
  void SetTabOrder(int32_t TabOrder);
  bool TabStop() const { return TabStop_; }
  void SetTabStop(bool TabStop) { TabStop_ = TabStop; }

  bool Focused() const;
  bool CanFocus() const;
  // Does nothing when the control cannot take the focus.
  void SetFocus();

  // The user's keys while the control has the focus, as the Win32 peer passes them on (and
  // tests headless). Key may come back 0: the control then ignores it.
  void KeyDown(uint16_t &Key, uint8_t Shift);
  void KeyPress(char &Key);

  // Called by the form when the focus moves: first Exit on the control that had it, then
  // Enter on the one that got it.
  void DoEnter();
  void DoExit();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

protected:
  TWinControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds);
  // The control's own reaction to getting the focus, before OnEnter.
  virtual void Entered() {}

private:
  TControlChildren &TabSiblings() const;

  TControlChildren Children_;
  bool TabStop_ = false;
};

}  // namespace platform
