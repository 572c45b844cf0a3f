/*
 * Maps cursor numbers to shapes and draws the host's own shapes into a small three-valued pixel
 * grid. MakeCursorImage draws the cross, adds a badge if the shape has one, and finishes with the
 * rim. All black pixels go through Line and Put, and AddRim derives the white ones from them. The
 * badge coordinates leave room for the rim inside the grid and keep it clear of the rim of the
 * cross.
 */
#include "core/HostCursor.h"

#include <cmath>
#include <cstdlib>

#include "tamrivel/HostMessages.h"

namespace hostcore {
namespace {

constexpr int kArm = 11;  // the cross reaches this far from the hot spot

// Points outside the grid are dropped, because the index formula would otherwise land in another
// row or outside the array.
void Put(TCursorImage &Image, int X, int Y) {
  if (X < 0 || Y < 0 || X >= kCursorSize || Y >= kCursorSize) return;
  Image.Pixels[static_cast<size_t>(Y * kCursorSize + X)] = TCursorPixel::Black;
}

// Bresenham's algorithm in integers, both end points included. Error tracks the distance from the
// ideal line and decides whether X, Y or both step. From (0, 0) to (2, 1), DX is 2, DY is -1 and
// Error starts at 1; the pixels are (0, 0), (1, 1) and (2, 1).
void Line(TCursorImage &Image, int X0, int Y0, int X1, int Y1) {
  const int DX = std::abs(X1 - X0);
  const int DY = -std::abs(Y1 - Y0);
  const int SX = X0 < X1 ? 1 : -1;
  const int SY = Y0 < Y1 ? 1 : -1;
  int Error = DX + DY;
  while (true) {
    Put(Image, X0, Y0);
    if (X0 == X1 && Y0 == Y1) return;
    const int Twice = 2 * Error;
    if (Twice >= DY) {
      Error += DY;
      X0 += SX;
    }
    if (Twice <= DX) {
      Error += DX;
      Y0 += SY;
    }
  }
}

// The small picture of the tool, below and to the right of the hot spot, so the cross stays
// free where the user aims.
void EllipseBadge(TCursorImage &Image) {
  constexpr double CX = 24;
  constexpr double CY = 24.5;
  constexpr double RX = 5.5;
  constexpr double RY = 3.5;
  constexpr int Steps = 64;
  int LastX = 0;
  int LastY = 0;
  // Step 64 comes back to the point of step 0, which closes the outline. Rounding gives columns 19
  // to 30 and rows 21 to 28.
  for (int Step = 0; Step <= Steps; ++Step) {
    const double T = 2 * 3.14159265358979323846 * Step / Steps;
    const int X = static_cast<int>(std::lround(CX + RX * std::cos(T)));
    const int Y = static_cast<int>(std::lround(CY + RY * std::sin(T)));
    if (Step > 0) Line(Image, LastX, LastY, X, Y);
    LastX = X;
    LastY = Y;
  }
}

void PolygonBadge(TCursorImage &Image) {
  constexpr int Points[][2] = {{19, 20}, {27, 18}, {30, 25}, {24, 29}, {20, 26}};
  constexpr int Count = 5;
  for (int Index = 0; Index < Count; ++Index) {
    const int *From = Points[Index];
    // The remainder leads from the last corner back to the first.
    const int *To = Points[(Index + 1) % Count];
    Line(Image, From[0], From[1], To[0], To[1]);
  }
}

// A white rim around every black pixel keeps the cursor visible on dark and on light images.
void AddRim(TCursorImage &Image) {
  const TCursorImage Black = Image;
  for (int Y = 0; Y < kCursorSize; ++Y) {
    for (int X = 0; X < kCursorSize; ++X) {
      // Black pixels are skipped, so the rim only fills clear ones and never thins a line.
      // Diagonal neighbours count too.
      if (Black.At(X, Y) != TCursorPixel::Clear) continue;
      bool NextToBlack = false;
      for (int DY = -1; DY <= 1; ++DY) {
        for (int DX = -1; DX <= 1; ++DX) {
          const int NX = X + DX;
          const int NY = Y + DY;
          if (NX < 0 || NY < 0 || NX >= kCursorSize || NY >= kCursorSize) continue;
          NextToBlack = NextToBlack || Black.At(NX, NY) == TCursorPixel::Black;
        }
      }
      if (NextToBlack) Image.Pixels[static_cast<size_t>(Y * kCursorSize + X)] = TCursorPixel::White;
    }
  }
}

}  // namespace

TCursorShape CursorShapeOf(int32_t Cursor) {
  switch (Cursor) {
    case kCursorEllipseTool:
    case kCursorEllipsePaste:
      return TCursorShape::CrossEllipse;
    case kCursorFreehandTool:
      return TCursorShape::CrossPolygon;
    case kCursorNone:
      return TCursorShape::Hidden;
    case kCursorSizeAll:
      return TCursorShape::SizeAll;
    case kCursorSizeNWSE:
      return TCursorShape::SizeNWSE;
    case kCursorSizeNESW:
      return TCursorShape::SizeNESW;
    case kCursorSizeNS:
      return TCursorShape::SizeNS;
    case kCursorSizeWE:
      return TCursorShape::SizeWE;
    case kCursorHandPoint:
      return TCursorShape::Hand;
    // Only unlisted numbers get here, so the sign alone separates the host's tool cursors from the
    // standard ones.
    default:
      // The default cursor (0), the arrow (-2) and numbers nobody sends.
      return Cursor > 0 ? TCursorShape::Cross : TCursorShape::Arrow;
  }
}

bool IsHostDrawnCursor(TCursorShape Shape) {
  return Shape == TCursorShape::Cross || Shape == TCursorShape::CrossEllipse ||
         Shape == TCursorShape::CrossPolygon;
}

TCursorImage MakeCursorImage(TCursorShape Shape) {
  TCursorImage Image;
  // Each arm runs from 4 to 26, which is 23 pixels with the hot spot in the middle.
  Line(Image, kCursorHotSpot - kArm, kCursorHotSpot, kCursorHotSpot + kArm, kCursorHotSpot);
  Line(Image, kCursorHotSpot, kCursorHotSpot - kArm, kCursorHotSpot, kCursorHotSpot + kArm);
  if (Shape == TCursorShape::CrossEllipse) EllipseBadge(Image);
  if (Shape == TCursorShape::CrossPolygon) PolygonBadge(Image);
  // The rim comes last because it surrounds only what is already black; a badge drawn later would
  // have none.
  AddRim(Image);
  return Image;
}

}  // namespace hostcore
