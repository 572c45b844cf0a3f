// A window that shows a text to read and copy: the viewer's window for an image's ROI
// coordinates. One read-only edit control fills it.
#pragma once

#include <string>

#include "win32/Win32Window.h"

namespace hostwin32 {

class TTextWindow final : public TWin32Window {
public:
  // Hidden until Show; owned by Owner, so it stays above it and goes with it.
  explicit TTextWindow(HWND Owner);
  ~TTextWindow() override;

  // UTF-8; line ends are "\n".
  void Show(const std::string &Title, const std::string &Text);

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  HWND Edit_ = nullptr;
  HFONT Font_ = nullptr;
};

}  // namespace hostwin32
