// The small marks drawn on a ROI's handles, as geometry: what a mark consists of and whether a
// point hits it. Drawing them is left to the canvas, which draws what MarkShape describes.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/Point.h"

// Mark styles.
constexpr int32_t kMarkCross = 0;
constexpr int32_t kMarkSquare = 1;
constexpr int32_t kMarkCircle = 2;

// A line of a mark, drawn with the current pen like MoveTo(From) followed by LineTo(To): the
// pixel at To is not drawn.
struct TMarkLine {
  TPoint From;
  TPoint To;
};

// What one mark consists of: LineCount lines and, for the circle, an ellipse inscribed in the
// box from BoxTopLeft to BoxBottomRight (right and bottom edges exclusive) drawn as two full
// arcs, the first starting and ending at ArcStart[0], the second at ArcStart[1]. With a copying
// pen the two arcs coincide; drawing both keeps what an inverting pen shows.
struct TMarkShape {
  std::array<TMarkLine, 4> Lines{};
  int32_t LineCount = 0;
  bool HasEllipse = false;
  TPoint BoxTopLeft;
  TPoint BoxBottomRight;
  std::array<TPoint, 2> ArcStart{};
};

// The mark of a style centred on (X, Y): a cross of two 7-pixel lines, a 7 x 7 square outline,
// or a circle in the 7 x 7 box. Any other style consists of nothing.
TMarkShape MarkShape(int32_t Style, int32_t X, int32_t Y);

// Is (PX, PY) on the mark of that style centred on (HX, HY)? Only squares and circles can be
// hit.
bool HitMark(int32_t Style, int32_t PX, int32_t PY, int32_t HX, int32_t HY);
