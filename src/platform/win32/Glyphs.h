// The pictures on the plug-in's buttons, drawn by the library itself.
#pragma once

#include <windows.h>

#include "platform/ControlTypes.h"

namespace platform::win32 {

// 0 x 0 for TGlyphKind::None.
SIZE GlyphSize(TGlyphKind Kind);

// Draws the glyph with its top-left corner at (X, Y). Its background is left out, so the
// button's face shows through; a disabled glyph is drawn embossed in the face's shadow colours.
void DrawGlyph(HDC DC, TGlyphKind Kind, int X, int Y, bool Enabled);

}  // namespace platform::win32
