/*
 * Ties a Win32 window to a C++ object in two steps: Create makes the window, then Attach stores
 * the object's pointer in its user data and, for a system control, swaps in WindowProc. From then
 * on WindowProc looks up the pointer for each message, offers child notifications to the child
 * first, and passes what remains to the virtual HandleMessage, which ends in DefaultHandling
 * unless overridden. The destructor undoes the ties before it destroys the window.
 */
#include "platform/win32/Win32Window.h"

#include "platform/ExtendedPrecision.h"
#include "platform/win32/Win32Module.h"

namespace platform::win32 {
namespace {

// A creation that failed without saying why still counts as failed.
DWORD ErrorOrGeneric(DWORD Error) { return Error != 0 ? Error : ERROR_GEN_FAILURE; }

}  // namespace

TWin32Window::~TWin32Window() {
  if (Wnd_ == nullptr) return;
  // The control's procedure must be back before the user data is cleared: with WindowProc still in
  // place, the destruction messages would go to DefWindowProcW and the control could not free its
  // own state.
  if (SystemProc_ != nullptr) {
    SetWindowLongPtrW(Wnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SystemProc_));
  }
  // DestroyWindow sends messages synchronously; with a null pointer here, WindowProc gives them
  // default handling instead of calling into a half-destroyed object.
  SetWindowLongPtrW(Wnd_, GWLP_USERDATA, 0);
  DestroyWindow(Wnd_);
}

TWin32Window *TWin32Window::FromHandle(HWND Wnd) {
  if (Wnd == nullptr) return nullptr;
  // Only a window whose procedure is ours holds one of our objects in its user data.
  if (GetWindowLongPtrW(Wnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<TWin32Window *>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
}

DWORD TWin32Window::RegisterOwnClass(const wchar_t *Name, UINT Style, HBRUSH Background) {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof(Class);
  Class.style = Style;
  Class.lpfnWndProc = WindowProc;
  Class.hInstance = ThisModule();
  Class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  Class.hbrBackground = Background;
  Class.lpszClassName = Name;
  if (RegisterClassExW(&Class) != 0) return 0;
  const DWORD Error = GetLastError();
  return Error == ERROR_CLASS_ALREADY_EXISTS ? 0 : ErrorOrGeneric(Error);
}

bool TWin32Window::Create(const TWindowSpec &Spec) {
  HWND Wnd = CreateWindowExW(Spec.ExStyle, Spec.ClassName, Spec.Text, Spec.Style, Spec.Left,
                             Spec.Top, Spec.Width, Spec.Height, Spec.Parent,
                             reinterpret_cast<HMENU>(Spec.Id), ThisModule(), nullptr);
  if (Wnd == nullptr) {
    Error_ = ErrorOrGeneric(GetLastError());
    return false;
  }
  // Wnd_ is set only after this succeeds, so after a failure the destructor has no window to
  // destroy a second time.
  if (!Attach(Wnd, Spec.Procedure)) {
    DestroyWindow(Wnd);
    return false;
  }
  Wnd_ = Wnd;
  Error_ = 0;
  return true;
}

bool TWin32Window::Attach(HWND Wnd, TWindowProcedure Procedure) {
  // SetWindowLongPtrW answers the previous value, which may be 0: only the error code tells a
  // failure apart.
  SetLastError(0);
  if (SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this)) == 0 &&
      GetLastError() != 0) {
    Error_ = GetLastError();
    return false;
  }
  if (Procedure == TWindowProcedure::Own) return true;
  SetLastError(0);
  const LONG_PTR Old =
      SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  // Unlike user data, a window's procedure is never 0, so 0 alone means failure here.
  if (Old == 0) {
    Error_ = ErrorOrGeneric(GetLastError());
    SetWindowLongPtrW(Wnd, GWLP_USERDATA, 0);
    return false;
  }
  SystemProc_ = reinterpret_cast<WNDPROC>(Old);
  return true;
}

LRESULT TWin32Window::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  return DefaultHandling(Msg, WParam, LParam);
}

LRESULT TWin32Window::DefaultHandling(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // The saved value may be a handle rather than a plain address, so it must go through
  // CallWindowProcW.
  if (SystemProc_ != nullptr) return CallWindowProcW(SystemProc_, Wnd_, Msg, WParam, LParam);
  return DefWindowProcW(Wnd_, Msg, WParam, LParam);
}

bool TWin32Window::HandleNotification(UINT, WPARAM, LPARAM, LRESULT &) { return false; }

bool TWin32Window::ReflectToChild(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result) {
  HWND Child = nullptr;
  switch (Msg) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // Zero for a WM_COMMAND from a menu or accelerator; FromHandle then answers null and the
      // message stays with the parent.
      Child = reinterpret_cast<HWND>(LParam);
      break;
    case WM_DRAWITEM:
      if (LParam == 0) return false;
      Child = reinterpret_cast<const DRAWITEMSTRUCT *>(LParam)->hwndItem;
      break;
    default:
      return false;
  }
  TWin32Window *Window = FromHandle(Child);
  if (Window == nullptr) return false;
  return Window->HandleNotification(Msg, WParam, LParam, Result);
}

LRESULT CALLBACK TWin32Window::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  const TExtendedPrecision Precision;
  auto *Window = reinterpret_cast<TWin32Window *>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
  if (Window == nullptr) return DefWindowProcW(Wnd, Msg, WParam, LParam);
  // The notifications of the library's controls go back to them, whichever of the library's
  // windows (the form, a container) they lie on.
  LRESULT Reflected = 0;
  // When the child declines, the parent's own handler still gets the message.
  if (ReflectToChild(Msg, WParam, LParam, Reflected)) return Reflected;
  return Window->HandleMessage(Msg, WParam, LParam);
}

}  // namespace platform::win32
