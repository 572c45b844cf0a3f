// One window of the library: the object creates its window and receives its messages through
// a virtual handler; the static window procedure finds the object through GWLP_USERDATA.
//
// A window is either of one of the library's own classes, whose procedure is this class's, or
// one of the system's controls (BUTTON, EDIT, STATIC), subclassed: its procedure is replaced by
// this class's, and the system's own is called for whatever the object passes on.
#pragma once

#include <windows.h>

namespace platform::win32 {

enum class TWindowProcedure {
  Own,         // a class of the library, registered with RegisterOwnClass
  Subclassed,  // a class of the system
};

// What CreateWindowExW is given.
struct TWindowSpec {
  const wchar_t *ClassName = nullptr;
  const wchar_t *Text = L"";
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  HWND Parent = nullptr;  // the owner of a top-level window
  INT_PTR Id = 0;         // a child window's ID
  TWindowProcedure Procedure = TWindowProcedure::Own;
};

class TWin32Window {
public:
  TWin32Window(const TWin32Window &) = delete;
  TWin32Window &operator=(const TWin32Window &) = delete;
  // Destroys the window; its messages no longer reach the object, and a subclassed control
  // gets its own procedure back for its last ones.
  virtual ~TWin32Window();

  // Null until the window is made, and when it could not be.
  HWND Handle() const { return Wnd_; }
  // The system's error code when the window could not be made; 0 otherwise.
  DWORD CreationError() const { return Error_; }

  // The object behind one of the library's windows; null for any other window.
  static TWin32Window *FromHandle(HWND Wnd);
  // Registers one of the library's window classes in this module. A class that is registered
  // already counts as registered. Returns the system's error code, 0 on success.
  static DWORD RegisterOwnClass(const wchar_t *Name, UINT Style, HBRUSH Background);

protected:
  TWin32Window() = default;

  // Creates the window. Its messages reach HandleMessage from the moment CreateWindowExW
  // returns; those of the creation itself get the default handling, as the object that asks
  // may not be complete yet. Returns false when it cannot be made: CreationError() says why.
  bool Create(const TWindowSpec &Spec);
  // Marks the window as not made, for a reason found before CreateWindowExW was called.
  void FailCreation(DWORD Error) { Error_ = Error; }

  virtual LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
  // The system control's own procedure for a subclassed window, DefWindowProcW otherwise.
  LRESULT DefaultHandling(UINT Msg, WPARAM WParam, LPARAM LParam);
  // A notification this window sent to its parent (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR...),
  // handed back to it by the parent. True when the window handled it; Result then holds the
  // answer for the parent to give.
  virtual bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result);

private:
  static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
  // Hands a child's notification to the child when it is one of the library's windows.
  static bool ReflectToChild(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result);
  // Ties a window just made to the object; false, with Error_ set, when the system refuses.
  bool Attach(HWND Wnd, TWindowProcedure Procedure);

  HWND Wnd_ = nullptr;
  WNDPROC SystemProc_ = nullptr;  // a subclassed control's own procedure
  DWORD Error_ = 0;
};

}  // namespace platform::win32
