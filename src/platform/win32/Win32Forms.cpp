// Native top-level windows for the forms: each peer is one of the library's windows and
// passes on the messages the form layer cares about.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Monitors.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Module.h"
#include "platform/win32/Win32Window.h"

namespace platform {

HINSTANCE ThisModule() {
  HMODULE Module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &Module);
  return Module;
}

namespace {

static_assert(kFormReleaseMessage >= WM_APP && kFormReleaseMessage < 0xC000,
              "the release message lies in the application's own range");
constexpr wchar_t kFormClass[] = L"TamrivelForm";

// Returns the system's error code, 0 once the class is registered. A failed registration is
// tried again with the next form.
DWORD RegisterFormClass() {
  static bool Registered = false;
  if (Registered) return 0;
  const DWORD Error = win32::TWin32Window::RegisterOwnClass(
      kFormClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  Registered = Error == 0;
  return Error;
}

class TWin32FormPeer final : public win32::TWin32Window, public TFormPeer {
public:
  TWin32FormPeer(TForm &Form, const TFormStyle &Style)
      : Form_(Form), StayOnTop_(Style.StayOnTop) {
    const DWORD Error = RegisterFormClass();
    if (Error != 0) {
      FailCreation(Error);
      return;
    }
    DWORD ExStyle = Style.StayOnTop ? WS_EX_TOPMOST : 0;
    DWORD WinStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
    if (Style.Border == TBorderStyle::ToolWindow) {
      ExStyle |= WS_EX_TOOLWINDOW;
      WinStyle |= WS_SYSMENU;  // the close box, the only title-bar button
    } else {
      ExStyle |= WS_EX_DLGMODALFRAME;
    }
    RECT Frame = {0, 0, Style.ClientWidth, Style.ClientHeight};
    AdjustWindowRectEx(&Frame, WinStyle, FALSE, ExStyle);
    const std::wstring Caption = Utf8ToWide(Style.Caption);
    win32::TWindowSpec Spec;
    Spec.ClassName = kFormClass;
    Spec.Text = Caption.c_str();
    Spec.Style = WinStyle;
    Spec.ExStyle = ExStyle;
    Spec.Left = Style.Left;
    Spec.Top = Style.Top;
    Spec.Width = Frame.right - Frame.left;
    Spec.Height = Frame.bottom - Frame.top;
    FrameWidth_ = Spec.Width;
    FrameHeight_ = Spec.Height;
    if (Style.Position == TPosition::ScreenCenter) {
      Spec.Left = (GetSystemMetrics(SM_CXSCREEN) - Spec.Width) / 2;
      Spec.Top = (GetSystemMetrics(SM_CYSCREEN) - Spec.Height) / 2;
    }
    Spec.Parent = Application.MainHandle();
    if (!Create(Spec)) return;
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(win32::UiFont()), FALSE);
  }

  HWND Handle() const override { return TWin32Window::Handle(); }
  uint32_t CreationError() const override { return TWin32Window::CreationError(); }
  int FrameWidth() const override { return FrameWidth_; }
  int FrameHeight() const override { return FrameHeight_; }

  // A form whose window could not be made is never shown; these do nothing then, as the
  // system's calls do on a null handle.
  void SetPosition(int Left, int Top) override {
    if (Handle() == nullptr) return;
    SetWindowPos(Handle(), nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // ShowWindow places an owned window in the z-order right above its owner, by the handle of
  // the window that lies there, which may be another program's (under Wine the test programs
  // beside this one share the display, and their forms and tooltips lie there). When that
  // window is destroyed between the two steps, Wine refuses the whole change
  // (ERROR_INVALID_WINDOW_HANDLE) and the window keeps its state: shown, it stays hidden. An
  // always-on-top form is therefore shown at HWND_TOPMOST, which names no other window; and a
  // change that was refused all the same is made again without touching the z-order, which
  // neither a show nor a hide needs. A hide goes through ShowWindow first: it also hands the
  // activation to another window, which a hide by SetWindowPos does not.
  bool SetVisible(bool Visible) override {
    HWND Wnd = Handle();
    // A form without a window keeps the state it is given, as for every other change.
    if (Wnd == nullptr) return true;
    if (Visible && StayOnTop_) {
      SetWindowPos(Wnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    } else {
      ShowWindow(Wnd, Visible ? SW_SHOW : SW_HIDE);
    }
    if (IsShown(Wnd) != Visible) {
      SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                       (Visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW | SWP_NOACTIVATE));
    }
    return IsShown(Wnd) == Visible;
  }
  void SetEnabled(bool Enabled) override {
    if (Handle() != nullptr) EnableWindow(Handle(), Enabled ? TRUE : FALSE);
  }
  void SetCaption(const std::string &Caption) override {
    if (Handle() != nullptr) SetWindowTextW(Handle(), Utf8ToWide(Caption).c_str());
  }
  void PostRelease() override {
    // A null window would make this a message to the host's thread.
    if (Handle() != nullptr) PostMessageW(Handle(), kFormReleaseMessage, 0, 0);
  }

  void DefaultActivation(bool) override {
    if (InActivate_) DefWindowProcW(Handle(), WM_ACTIVATE, ActivateWParam_, ActivateLParam_);
  }

  void FocusForm() override {
    // Only a focus that is inside this window moves; another application's stays where it is.
    HWND Focus = GetFocus();
    if (Focus != nullptr && IsChild(Handle(), Focus)) SetFocus(Handle());
  }

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override {
    switch (Msg) {
      case kFormReleaseMessage:
        Form_.Destroy();  // destroys this peer and the window
        return 0;
      case WM_CLOSE:
        Form_.Close();
        return 0;
      case WM_ACTIVATE: {
        // The form's handler decides when the system's own activation work is done.
        InActivate_ = true;
        ActivateWParam_ = WParam;
        ActivateLParam_ = LParam;
        Form_.WMActivate(LOWORD(WParam) != WA_INACTIVE);
        InActivate_ = false;
        return 0;
      }
      case WM_KEYDOWN: {
        uint16_t Key = static_cast<uint16_t>(WParam);
        const uint8_t Shift = win32::ShiftState();
        HWND Wnd = Handle();
        Form_.KeyDown(Key, Shift);
        if (!IsWindow(Wnd) || Key == 0) return 0;
        if (Key == VK_TAB) Form_.SelectNext(nullptr, (Shift & kShiftDown) == 0);
        return 0;
      }
      default:
        return DefaultHandling(Msg, WParam, LParam);
    }
  }

private:
  // The window's own WS_VISIBLE, whatever its owner's state.
  static bool IsShown(HWND Wnd) { return (GetWindowLongW(Wnd, GWL_STYLE) & WS_VISIBLE) != 0; }

  TForm &Form_;
  const bool StayOnTop_;
  int FrameWidth_ = 0;
  int FrameHeight_ = 0;
  bool InActivate_ = false;
  WPARAM ActivateWParam_ = 0;
  LPARAM ActivateLParam_ = 0;
};

TScreenRect ScreenRectOf(const RECT &Rect) {
  return {Rect.left, Rect.top, Rect.right, Rect.bottom};
}

BOOL CALLBACK AddMonitor(HMONITOR Monitor, HDC, LPRECT, LPARAM Into) {
  MONITORINFO Info = {};
  Info.cbSize = sizeof(Info);
  if (!GetMonitorInfoW(Monitor, &Info)) return TRUE;
  auto &List = *reinterpret_cast<std::vector<TMonitor> *>(Into);
  const TMonitor Found{ScreenRectOf(Info.rcMonitor), ScreenRectOf(Info.rcWork)};
  // The system lists the monitors in an order of its own; the primary one leads here, so
  // that it wins among equally near ones.
  if ((Info.dwFlags & MONITORINFOF_PRIMARY) != 0) {
    List.insert(List.begin(), Found);
  } else {
    List.push_back(Found);
  }
  return TRUE;
}

}  // namespace

std::vector<TMonitor> Monitors() {
  std::vector<TMonitor> List;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&List));
  return List;
}

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &Form, const TFormStyle &Style) {
  return std::make_unique<TWin32FormPeer>(Form, Style);
}

TModalResult ShowInformation(HWND Owner, const std::string &Text) {
  const int Answer = MessageBoxW(Owner, Utf8ToWide(Text).c_str(),
                                 Utf8ToWide(kInformationTitle).c_str(),
                                 MB_OK | MB_ICONINFORMATION);
  return Answer == IDOK ? TModalResult::Ok : TModalResult::Cancel;
}

}  // namespace platform
