// What the Win32 form and control peers share: the user interface font, the routing of the
// notifications that native controls send to their parent window, and the keyboard state.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/Canvas.h"

namespace platform::win32 {

// "ＭＳ Ｐゴシック", 12 pixels high, Shift-JIS character set; the system's dialog font when
// it cannot be made.
HFONT UiFont();

// A form or container window got a message that one of the plug-in's controls lying on it
// sends to its parent (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR...): hands it to that control.
// True when the control handled it; Result then holds the answer.
bool RouteFromChild(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result);

// The shift state of the keyboard as the form layer's key events carry it.
uint8_t ShiftState();

// A colour of the form layer (RGB or system colour) as GDI's colour.
COLORREF ToColorRef(TColor Color);

}  // namespace platform::win32
