// Native top-level windows for the forms. The window procedure finds its peer through
// GWLP_USERDATA and forwards the messages the form layer cares about.
#include <windows.h>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Module.h"

namespace platform {

HINSTANCE ThisModule() {
  HMODULE Module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &Module);
  return Module;
}

namespace {

constexpr UINT kReleaseMessage = WM_APP + 0x100;
constexpr wchar_t kFormClass[] = L"TamrivelForm";

class TWin32FormPeer;

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

bool RegisterFormClass() {
  static bool Registered = false;
  if (Registered) return true;
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = FormWndProc;
  Class.hInstance = ThisModule();
  Class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = kFormClass;
  Registered = RegisterClassExW(&Class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return Registered;
}

class TWin32FormPeer final : public TFormPeer {
public:
  TWin32FormPeer(TForm &Form, const TFormStyle &Style) : Form_(Form) {
    RegisterFormClass();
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
    int Width = Frame.right - Frame.left;
    int Height = Frame.bottom - Frame.top;
    int Left = Style.Left;
    int Top = Style.Top;
    if (Style.Position == TPosition::ScreenCenter) {
      Left = (GetSystemMetrics(SM_CXSCREEN) - Width) / 2;
      Top = (GetSystemMetrics(SM_CYSCREEN) - Height) / 2;
    }
    Wnd_ = CreateWindowExW(ExStyle, kFormClass, Utf8ToWide(Style.Caption).c_str(), WinStyle, Left,
                           Top, Width, Height, Application.MainHandle(), nullptr, ThisModule(),
                           nullptr);
    if (Wnd_ == nullptr) return;
    SetWindowLongPtrW(Wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(Wnd_, WM_SETFONT, reinterpret_cast<WPARAM>(win32::UiFont()), FALSE);
  }

  ~TWin32FormPeer() override {
    if (Wnd_ == nullptr) return;
    SetWindowLongPtrW(Wnd_, GWLP_USERDATA, 0);
    DestroyWindow(Wnd_);
  }

  HWND Handle() const override { return Wnd_; }

  void SetPosition(int Left, int Top) override {
    SetWindowPos(Wnd_, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void SetVisible(bool Visible) override { ShowWindow(Wnd_, Visible ? SW_SHOW : SW_HIDE); }
  void SetEnabled(bool Enabled) override { EnableWindow(Wnd_, Enabled ? TRUE : FALSE); }
  void SetCaption(const std::string &Caption) override {
    SetWindowTextW(Wnd_, Utf8ToWide(Caption).c_str());
  }
  void PostRelease() override { PostMessageW(Wnd_, kReleaseMessage, 0, 0); }

  void DefaultActivation(bool) override {
    if (InActivate_) DefWindowProcW(Wnd_, WM_ACTIVATE, ActivateWParam_, ActivateLParam_);
  }

  void FocusForm() override {
    // Only a focus that is inside this window moves; another application's stays where it is.
    HWND Focus = GetFocus();
    if (Focus != nullptr && IsChild(Wnd_, Focus)) SetFocus(Wnd_);
  }

  LRESULT Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam) {
    LRESULT Routed = 0;
    if (win32::RouteFromChild(Msg, WParam, LParam, Routed)) return Routed;
    switch (Msg) {
      case kReleaseMessage:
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
        HWND Wnd = Wnd_;
        Form_.KeyDown(Key, Shift);
        if (!IsWindow(Wnd) || Key == 0) return 0;
        if (Key == VK_TAB) Form_.SelectNext(nullptr, (Shift & kShiftDown) == 0);
        return 0;
      }
      default:
        return DefWindowProcW(Wnd_, Msg, WParam, LParam);
    }
  }

private:
  TForm &Form_;
  HWND Wnd_ = nullptr;
  bool InActivate_ = false;
  WPARAM ActivateWParam_ = 0;
  LPARAM ActivateLParam_ = 0;
};

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto *Peer = reinterpret_cast<TWin32FormPeer *>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
  if (Peer == nullptr) return DefWindowProcW(Wnd, Msg, WParam, LParam);
  return Peer->Dispatch(Msg, WParam, LParam);
}

}  // namespace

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
