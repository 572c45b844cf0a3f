// What the Win32 form and control peers share: the user interface font, the keyboard state,
// the colours and the loading of the system libraries that are not linked.
#include "platform/win32/Win32Controls.h"

#include <string>

namespace platform::win32 {

HFONT UiFont() {
  static const HFONT Font = [] {
    HFONT Made = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック");
    return Made != nullptr ? Made : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }();
  return Font;
}

uint8_t ShiftState() {
  uint8_t State = 0;
  if (GetKeyState(VK_SHIFT) < 0) State |= kShiftDown;
  if (GetKeyState(VK_MENU) < 0) State |= kAltDown;
  if (GetKeyState(VK_CONTROL) < 0) State |= kCtrlDown;
  return State;
}

COLORREF ToColorRef(TColor Color) {
  if (IsSystemColor(Color)) return GetSysColor(static_cast<int>(Color & 0xFF));
  return static_cast<COLORREF>(Color & 0xFFFFFF);
}

HMODULE LoadSystemLibrary(const wchar_t *Name) {
  // Only the system directory is searched, so that a DLL of the same name beside the host or
  // in the current directory is never loaded in its place.
  HMODULE Module = LoadLibraryExW(Name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (Module != nullptr) return Module;
  // Systems without that search flag refuse it: the full path does the same.
  wchar_t Directory[MAX_PATH] = {};
  const UINT Length = GetSystemDirectoryW(Directory, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return nullptr;
  const std::wstring Path = std::wstring(Directory, Length) + L"\\" + Name;
  return LoadLibraryW(Path.c_str());
}

}  // namespace platform::win32
