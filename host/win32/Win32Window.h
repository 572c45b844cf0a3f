// A window of the Win32 host: the object creates its window and receives its messages through
// a virtual handler; the static window procedure finds the object through GWLP_USERDATA.
#pragma once

#include <windows.h>

namespace hostwin32 {

class TWin32Window {
public:
  TWin32Window() = default;
  TWin32Window(const TWin32Window &) = delete;
  TWin32Window &operator=(const TWin32Window &) = delete;
  // Destroys the window; its messages no longer reach the object.
  virtual ~TWin32Window();

  HWND Handle() const { return Wnd_; }

protected:
  // Registers ClassName once (with Style and Cursor) and creates the window. Returns false
  // when it cannot be created; Handle() is then null.
  bool Create(const wchar_t *ClassName, UINT ClassStyle, HCURSOR Cursor, DWORD ExStyle, DWORD Style,
              int Left, int Top, int Width, int Height, HWND Parent, const wchar_t *Title);
  virtual LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
  LRESULT DefaultHandling(UINT Msg, WPARAM WParam, LPARAM LParam);

private:
  static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

  HWND Wnd_ = nullptr;
};

HINSTANCE ProgramInstance();

}  // namespace hostwin32
