// What the user does on the Win32 host's windows, handed to whoever drives the plug-in.
#pragma once

#include <cstdint>

namespace hostwin32 {

class TPanelInput {
public:
  virtual ~TPanelInput() = default;
  virtual void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  virtual void MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) = 0;
  virtual void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  // The second press of a double-click: the double-click, then that press.
  virtual void DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  virtual void KeyDown(uint16_t Key, uint8_t Shift) = 0;
  virtual void Wheel() = 0;
  // The user closes the main window.
  virtual void CloseRequested() = 0;
};

}  // namespace hostwin32
