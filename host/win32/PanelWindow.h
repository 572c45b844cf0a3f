// One image panel of the main window: shows its display bitmap and forwards the mouse.
#pragma once

#include <cstdint>

#include "core/HostDisplayBitmap.h"
#include "win32/PanelInput.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

class TPanelWindow final : public TWin32Window {
public:
  TPanelWindow(HWND Parent, int32_t Panel, hostcore::THostDisplayBitmap *Bitmap, int Left, int Top,
               int Width, int Height);

  int32_t Panel() const { return Panel_; }
  void SetInput(TPanelInput *Input) { Input_ = Input; }
  void SetCursorShape(HCURSOR Cursor) { Cursor_ = Cursor; }
  // Shows the bitmap as it is now.
  void Refresh();

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  void Paint();
  void Button(UINT Msg, WPARAM WParam, LPARAM LParam);

  int32_t Panel_;
  hostcore::THostDisplayBitmap *Bitmap_;
  TPanelInput *Input_ = nullptr;
  HCURSOR Cursor_ = nullptr;
};

}  // namespace hostwin32
