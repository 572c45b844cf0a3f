// The host's application window: the frame with the menu around the image panels. It owns
// the plug-in's windows during a run, takes the keyboard and asks before closing.
#pragma once

#include <string>

#include "win32/PanelInput.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

class TMainWindow final : public TWin32Window {
public:
  TMainWindow();

  void SetInput(TPanelInput *Input) { Input_ = Input; }
  // Sizes the window so its client area is Width x Height.
  void SetClientSize(int Width, int Height);
  void EnableCommand(int Id, bool Enabled);
  void SetTitle(const std::string &Title);

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  void MakeMenu();

  TPanelInput *Input_ = nullptr;
};

}  // namespace hostwin32
