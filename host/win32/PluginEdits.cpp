#include "win32/PluginEdits.h"

#include <windows.h>

namespace hostwin32 {
namespace {

struct TEditSearch {
  int32_t Tag = 0;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchEdit(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TEditSearch *>(Param);
  wchar_t Class[16] = {};
  GetClassNameW(Wnd, Class, 16);
  if (GetDlgCtrlID(Wnd) != Search.Tag || _wcsicmp(Class, L"EDIT") != 0) return TRUE;
  Search.Found = Wnd;
  return FALSE;
}

}  // namespace

hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag, const std::string &Text) {
  if (SettingsWindow == nullptr || !IsWindow(SettingsWindow)) return hostcore::TClickResult::NoWindow;
  TEditSearch Search;
  Search.Tag = Tag;
  EnumChildWindows(SettingsWindow, MatchEdit, reinterpret_cast<LPARAM>(&Search));
  if (Search.Found == nullptr) return hostcore::TClickResult::NotFound;
  if (!IsWindowVisible(Search.Found)) return hostcore::TClickResult::Hidden;
  if (!IsWindowEnabled(Search.Found)) return hostcore::TClickResult::Disabled;
  // As the user: the window is active, the edit has the focus and its text selected; the
  // plug-in drops numbers typed into a window that was not active when it is activated.
  SetForegroundWindow(SettingsWindow);
  SetActiveWindow(SettingsWindow);
  SetFocus(Search.Found);
  SendMessageW(Search.Found, EM_SETSEL, 0, -1);
  for (char Key : Text) SendMessageW(Search.Found, WM_CHAR, static_cast<WPARAM>(Key), 0);
  SendMessageW(Search.Found, WM_CHAR, L'\r', 0);
  return hostcore::TClickResult::Clicked;
}

}  // namespace hostwin32
