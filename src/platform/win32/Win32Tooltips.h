// The hints of the controls: one tooltip window per form, made when its first hint is set,
// owned by the form and destroyed with it.
#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

// The tool of one control in its form's tooltip window.
class TTooltipTool {
public:
  // Explains the control Wnd, which lies on the form FormWnd, with Text (UTF-8) instead of
  // what it said before.
  void Set(HWND FormWnd, HWND Wnd, const std::string &Text);
  void Remove(HWND FormWnd, HWND Wnd);
  // The tooltip learns where the mouse is from the messages of the controls it explains.
  void Relay(HWND FormWnd, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) const;

private:
  bool Added_ = false;
};

}  // namespace platform::win32
