// What the Win32 form and control peers share: the user interface font, the keyboard state,
// the colours and the loading of the system libraries that are not linked.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/ControlTypes.h"

namespace platform::win32 {

// "ＭＳ Ｐゴシック", 12 pixels high, Shift-JIS character set; the system's dialog font when
// it cannot be made.
HFONT UiFont();

// The shift state of the keyboard as the form layer's key events carry it.
uint8_t ShiftState();

// A colour of the form layer (RGB or system colour) as GDI's colour.
COLORREF ToColorRef(TColor Color);

}  // namespace platform::win32
