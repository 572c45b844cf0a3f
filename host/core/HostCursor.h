// The pointer shapes the host shows over its image panels for the cursor numbers the plug-in
// sends with UM_SETCURSOR. Zero and the negative numbers are the platform's standard screen
// cursors; the positive numbers are the host's own tool cursors, which it draws itself: a
// cross with a small ellipse for the ellipse tool (38, and 37 after pasting), a cross with a
// small polygon for the freehand tool (25), a plain cross for any other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hostcore {

enum class TCursorShape {
  Arrow,
  Hidden,
  Cross,
  CrossEllipse,
  CrossPolygon,
  SizeAll,
  SizeNWSE,
  SizeNESW,
  SizeNS,
  SizeWE,
  Hand,
};

TCursorShape CursorShapeOf(int32_t Cursor);
// Whether the host draws the shape itself (the others are the platform's).
bool IsHostDrawnCursor(TCursorShape Shape);

// A host-drawn cursor: 32 x 32 pixels, each transparent, black or white, with the hot spot at
// the centre of the cross.
enum class TCursorPixel : uint8_t { Clear, Black, White };
constexpr int kCursorSize = 32;
constexpr int kCursorHotSpot = 15;

struct TCursorImage {
  std::array<TCursorPixel, kCursorSize * kCursorSize> Pixels = {};
  TCursorPixel At(int X, int Y) const { return Pixels[static_cast<size_t>(Y * kCursorSize + X)]; }
};

// The picture of a host-drawn shape; a plain cross for any other shape.
TCursorImage MakeCursorImage(TCursorShape Shape);

}  // namespace hostcore
