#include "win32/PluginWindows.h"

#include <string>
#include <vector>

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr wchar_t kSpeedButtonClass[] = L"TamrivelSpeedButton";

std::wstring ClassOf(HWND Wnd) {
  wchar_t Name[64] = {};
  const int Length = GetClassNameW(Wnd, Name, 64);
  return std::wstring(Name, static_cast<size_t>(Length > 0 ? Length : 0));
}

std::wstring TextOf(HWND Wnd) {
  const int Length = GetWindowTextLengthW(Wnd);
  std::wstring Text(static_cast<size_t>(Length > 0 ? Length : 0) + 1, L'\0');
  const int Copied = GetWindowTextW(Wnd, &Text[0], Length + 1);
  Text.resize(static_cast<size_t>(Copied > 0 ? Copied : 0));
  return Text;
}

struct TSearch {
  const hostcore::TControlClick *Click = nullptr;
  std::wstring Caption;
  std::vector<HWND> Found;
};

BOOL CALLBACK MatchChild(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TSearch *>(Param);
  const std::wstring Class = ClassOf(Wnd);
  bool Match = false;
  if (Search.Click->ToolButton >= 0) {
    Match = Class == kSpeedButtonClass && GetDlgCtrlID(Wnd) == Search.Click->ToolButton;
  } else {
    const bool Button = Class == kSpeedButtonClass || _wcsicmp(Class.c_str(), L"BUTTON") == 0;
    Match = Button && TextOf(Wnd) == Search.Caption;
  }
  if (Match) Search.Found.push_back(Wnd);
  return TRUE;
}

struct TPasteSearch {
  std::wstring Caption;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchPasteWindow(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TPasteSearch *>(Param);
  if (TextOf(Wnd) != Search.Caption) return TRUE;
  Search.Found = Wnd;
  return FALSE;
}

}  // namespace

HWND FindPasteWindow() {
  TPasteSearch Search;
  Search.Caption = Utf8ToWide(hostcore::kPasteWindowCaption);
  EnumThreadWindows(GetCurrentThreadId(), MatchPasteWindow, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

void KeepPluginWindowsOnTop(HWND SettingsWindow) {
  // The settings window first, so the paste window, which works on it, ends up above it.
  const HWND Windows[] = {SettingsWindow, FindPasteWindow()};
  for (HWND Wnd : Windows) {
    if (Wnd == nullptr || !IsWindow(Wnd) || !IsWindowVisible(Wnd)) continue;
    SetWindowPos(Wnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

namespace {

// The user can press a control only when it and every window above it are enabled.
bool EnabledUpwards(HWND Wnd) {
  for (HWND At = Wnd; At != nullptr; At = GetAncestor(At, GA_PARENT)) {
    if (!IsWindowEnabled(At)) return false;
    if (At == GetAncestor(Wnd, GA_ROOT)) break;
  }
  return true;
}

}  // namespace

HWND FindPluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click,
                       hostcore::TClickResult &Result) {
  HWND Form = SettingsWindow;
  if (Click.InPasteWindow) Form = FindPasteWindow();
  if (Form == nullptr || !IsWindow(Form)) {
    Result = hostcore::TClickResult::NoWindow;
    return nullptr;
  }
  TSearch Search;
  Search.Click = &Click;
  Search.Caption = Utf8ToWide(Click.Caption);
  EnumChildWindows(Form, MatchChild, reinterpret_cast<LPARAM>(&Search));
  if (Search.Found.empty()) {
    Result = hostcore::TClickResult::NotFound;
    return nullptr;
  }
  // Controls of the same caption lie on different pages ("貼り付け..." is on the ellipse's and
  // on the freehand's): the one the user sees is the one meant.
  HWND Shown = nullptr;
  for (HWND Wnd : Search.Found) {
    if (!IsWindowVisible(Wnd)) continue;
    if (EnabledUpwards(Wnd)) {
      Result = hostcore::TClickResult::Clicked;
      return Wnd;
    }
    if (Shown == nullptr) Shown = Wnd;
  }
  if (Shown != nullptr) {
    Result = hostcore::TClickResult::Disabled;
    return Shown;
  }
  Result = hostcore::TClickResult::Hidden;
  return Search.Found.front();
}

hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                          const hostcore::TControlClick &Click) {
  hostcore::TClickResult Result = hostcore::TClickResult::NotFound;
  HWND Control = FindPluginControl(SettingsWindow, Click, Result);
  if (Result != hostcore::TClickResult::Clicked) return Result;
  SendMessageW(Control, BM_CLICK, 0, 0);
  return hostcore::TClickResult::Clicked;
}

}  // namespace hostwin32
