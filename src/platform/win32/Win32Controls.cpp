// What the Win32 form and control peers share: the user interface font, the keyboard state
// and the colours.
#include "platform/win32/Win32Controls.h"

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

}  // namespace platform::win32
