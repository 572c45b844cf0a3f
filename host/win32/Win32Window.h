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
  // The size the window was made with, frame included.
  int MadeWidth() const { return MadeWidth_; }
  int MadeHeight() const { return MadeHeight_; }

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
  int MadeWidth_ = 0;
  int MadeHeight_ = 0;
};

HINSTANCE ProgramInstance();

// Shows Wnd, one of the viewer's windows owned by its main window, on top of the other
// windows of the screen, below only those that stay on top, without taking the keyboard from
// the viewer.
void ShowOnTop(HWND Wnd);

}  // namespace hostwin32
