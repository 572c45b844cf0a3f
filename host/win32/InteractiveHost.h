// The viewer a user sees: a phantom image in an analysis run, the mouse and keys of the main
// window going to the plug-in, until the main window is closed.
#pragma once

#include "core/HostSession.h"
#include "win32/PanelInput.h"
#include "win32/Win32Platform.h"

namespace hostwin32 {

class TInteractiveHost final : public TPanelInput {
public:
  explicit TInteractiveHost(TWin32Platform &Platform);

  // Opens and starts the run and runs the message loop until the window is closed. Returns
  // the process exit code.
  int Run();

  void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) override;
  void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void KeyDown(uint16_t Key, uint8_t Shift) override;
  void Wheel() override;
  void CloseRequested() override;

private:
  TWin32Platform &Platform_;
  hostcore::THostSession Session_;
};

}  // namespace hostwin32
