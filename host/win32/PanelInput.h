// What the user does on the Win32 host's windows, handed to whoever drives the plug-in.
#pragma once

#include <cstdint>

namespace hostwin32 {

// The Ctrl key in the shift-state byte the panels hand on, beside bit 0 for Shift. The
// plug-in reads bit 0 only; the host uses Ctrl for its own mouse operations.
constexpr uint8_t kCtrlBit = 0x04;

class TPanelInput {
public:
  virtual ~TPanelInput() = default;
  virtual void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  virtual void MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) = 0;
  virtual void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  // The second press of a double-click: the double-click, then that press.
  virtual void DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) = 0;
  // The pointer left the panel's picture (to its caption strip or out of the window).
  virtual void PointerLeft(int32_t Panel) { (void)Panel; }
  // A press on the caption strip below a panel's picture.
  virtual void StripClicked(int32_t Panel) { (void)Panel; }
  virtual void KeyDown(uint16_t Key, uint8_t Shift) = 0;
  // The wheel turned by Delta (WHEEL_DELTA a notch, positive away from the user), with the
  // shift state of the message (kCtrlBit, bit 0 for Shift).
  virtual void Wheel(int Delta, uint8_t Shift) = 0;
  // A command of the main window's menu (win32/HostCommands.h).
  virtual void Command(int Id) { (void)Id; }
  // The user closes the main window.
  virtual void CloseRequested() = 0;
  // The host's state changed (run opened or ended, host operations disabled or enabled).
  virtual void HostStateChanged() {}
  // The user resized the main window; Width x Height is its new client area.
  virtual void Resized(int Width, int Height) {
    (void)Width;
    (void)Height;
  }
};

}  // namespace hostwin32
