#include "platform/win32/Win32Tooltips.h"

#include <commctrl.h>

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Module.h"

namespace platform::win32 {
namespace {

constexpr wchar_t kTipsProp[] = L"TamrivelTips";

// The tooltip control lives in comctl32, which is not linked: the library imports only the
// system's core DLLs, and loads it the first time a hint is needed.
bool TooltipsAvailable() {
  static const bool Available = [] {
    HMODULE Module = LoadSystemLibrary(L"comctl32.dll");
    if (Module == nullptr) return false;
    using TInit = BOOL(WINAPI *)(const INITCOMMONCONTROLSEX *);
    auto Init = reinterpret_cast<TInit>(
        reinterpret_cast<void *>(GetProcAddress(Module, "InitCommonControlsEx")));
    if (Init == nullptr) return true;
    INITCOMMONCONTROLSEX Classes = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    return Init(&Classes) != FALSE;
  }();
  return Available;
}

HWND ExistingTooltipsOf(HWND FormWnd) {
  if (FormWnd == nullptr) return nullptr;
  return static_cast<HWND>(GetPropW(FormWnd, kTipsProp));
}

// The form's tooltip window, made on first use; null when it cannot be made, and the hints
// are then not shown.
HWND TooltipsOf(HWND FormWnd) {
  if (FormWnd == nullptr) return nullptr;
  HWND Tips = ExistingTooltipsOf(FormWnd);
  if (Tips != nullptr || !TooltipsAvailable()) return Tips;
  Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, FormWnd, nullptr, ThisModule(), nullptr);
  if (Tips == nullptr) return nullptr;
  if (!SetPropW(FormWnd, kTipsProp, Tips)) {
    // A tooltip window the form cannot find again would be made anew for every hint.
    DestroyWindow(Tips);
    return nullptr;
  }
  return Tips;
}

}  // namespace

void TTooltipTool::Set(HWND FormWnd, HWND Wnd, const std::string &Text) {
  Remove(FormWnd, Wnd);
  if (Text.empty()) return;
  HWND Tips = TooltipsOf(FormWnd);
  if (Tips == nullptr) return;
  std::wstring Wide = Utf8ToWide(Text);
  TOOLINFOW Info = {};
  Info.cbSize = TTTOOLINFOW_V1_SIZE;
  Info.uFlags = TTF_IDISHWND;
  Info.hwnd = GetParent(Wnd);
  Info.uId = reinterpret_cast<UINT_PTR>(Wnd);
  Info.lpszText = Wide.data();
  Added_ = SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Info)) != 0;
}

void TTooltipTool::Remove(HWND FormWnd, HWND Wnd) {
  if (!Added_) return;
  Added_ = false;
  HWND Tips = ExistingTooltipsOf(FormWnd);
  if (Tips == nullptr || !IsWindow(Tips)) return;
  TOOLINFOW Info = {};
  Info.cbSize = TTTOOLINFOW_V1_SIZE;
  Info.hwnd = GetParent(Wnd);
  Info.uId = reinterpret_cast<UINT_PTR>(Wnd);
  SendMessageW(Tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&Info));
}

void TTooltipTool::Relay(HWND FormWnd, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) const {
  if (!Added_) return;
  HWND Tips = ExistingTooltipsOf(FormWnd);
  if (Tips == nullptr) return;
  MSG Message = {};
  Message.hwnd = Wnd;
  Message.message = Msg;
  Message.wParam = WParam;
  Message.lParam = LParam;
  Message.time = static_cast<DWORD>(GetMessageTime());
  SendMessageW(Tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&Message));
}

}  // namespace platform::win32
