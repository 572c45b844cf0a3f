#include "win32/Win32Window.h"

namespace hostwin32 {

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

void ShowOnTop(HWND Wnd) {
  if (Wnd == nullptr) return;
  ShowWindow(Wnd, SW_SHOWNA);
  // Shown without being activated, a window that is already first in the window order is not
  // moved, and under Wine's X11 driver it then stays where the X server stacked it when it
  // was made: below the main window, raised since. A real move through the always-on-top
  // band and back puts it first among the ordinary windows on the screen as well.
  SetWindowPos(Wnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(Wnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWin32Window::~TWin32Window() {
  if (Wnd_ == nullptr) return;
  // The derived part of the object is already gone, so the link is cut first and the messages sent
  // by DestroyWindow get default handling.
  SetWindowLongPtrW(Wnd_, GWLP_USERDATA, 0);
  DestroyWindow(Wnd_);
}

bool TWin32Window::Create(const wchar_t *ClassName, UINT ClassStyle, HCURSOR Cursor, DWORD ExStyle,
                          DWORD Style, int Left, int Top, int Width, int Height, HWND Parent,
                          const wchar_t *Title) {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof(Class);
  if (!GetClassInfoExW(ProgramInstance(), ClassName, &Class)) {
    Class = {};
    Class.cbSize = sizeof(Class);
    Class.style = ClassStyle;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = ProgramInstance();
    Class.hCursor = Cursor;
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    Class.lpszClassName = ClassName;
    if (RegisterClassExW(&Class) == 0) return false;
  }
  MadeWidth_ = Width;
  MadeHeight_ = Height;
  Wnd_ = CreateWindowExW(ExStyle, ClassName, Title, Style, Left, Top, Width, Height, Parent,
                         nullptr, ProgramInstance(), this);
  return Wnd_ != nullptr;
}

LRESULT TWin32Window::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  return DefaultHandling(Msg, WParam, LParam);
}

LRESULT TWin32Window::DefaultHandling(UINT Msg, WPARAM WParam, LPARAM LParam) {
  return DefWindowProcW(Wnd_, Msg, WParam, LParam);
}

LRESULT CALLBACK TWin32Window::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg == WM_NCCREATE) {
    auto *Create = reinterpret_cast<CREATESTRUCTW *>(LParam);
    auto *Window = static_cast<TWin32Window *>(Create->lpCreateParams);
    // Set before CreateWindowExW returns, because handlers of creation messages already need the
    // handle.
    Window->Wnd_ = Wnd;
    SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Window));
  }
  auto *Window = reinterpret_cast<TWin32Window *>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE.
  if (Window == nullptr) return DefWindowProcW(Wnd, Msg, WParam, LParam);
  return Window->HandleMessage(Msg, WParam, LParam);
}

}  // namespace hostwin32
