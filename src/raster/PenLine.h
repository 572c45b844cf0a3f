// One line of a one-pixel solid pen, pixel for pixel as GDI draws it. The statistics rasteriser
// counts a polygon's outline by this rule and the headless canvas draws its lines by it, so it
// stands on the standard library alone, below both of them, and the two cannot drift apart.
#pragma once

#include <cstdint>

// Line ends are limited to +-kPenLineCoordLimit before the walk, which keeps every product of
// the integer walks within 64 bits; no image or bitmap comes near that size.
constexpr int32_t kPenLineCoordLimit = 1 << 24;

inline int32_t LimitPenLineCoord(int32_t V) {
  return V < -kPenLineCoordLimit ? -kPenLineCoordLimit
                                 : (V > kPenLineCoordLimit ? kPenLineCoordLimit : V);
}

// A run of pixels in one row: columns X0 up to but not including X1. Empty when X1 <= X0.
struct TRowRun {
  int32_t X0 = 0;
  int32_t X1 = 0;

  bool Empty() const { return X1 <= X0; }
};

// GDI's tie-breaking bias of a line: set for lines going up and to the left, for steep lines
// going down and to the left and for flat lines going up and to the right. Together with the
// plain walk of the other directions it makes a line and its reverse cover the same pixels.
inline int32_t PenLineBias(int32_t Dx, int32_t Dy, bool Flat) {
  const bool Biased = (Dx < 0 && Dy < 0) || (Dx < 0 && Dy > 0 && !Flat) ||
                      (Dx > 0 && Dy < 0 && Flat);
  return Biased ? 1 : 0;
}

// The pixels of LineTo from (FromX, FromY) to (ToX, ToY): a Bresenham walk that starts at the
// first end, steps along the major axis and leaves out the pixel at the second. GDI breaks the
// ties of the walk with a bias that depends on the octant, so that a line covers the same
// pixels whichever way it is drawn; the walk here uses the same bias. A line whose ends
// coincide has no pixels.
//
// Each row's pixels are computed directly from the row number, so a caller can ask for any row
// without walking the line, and a line far outside the image costs nothing per row.
class TPenLine {
public:
  TPenLine() = default;
  // The ends are limited with LimitPenLineCoord.
  TPenLine(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);

  // The rows that can hold pixels of the line.
  int32_t TopRow() const { return Top; }
  int32_t BottomRow() const { return Bottom; }

  // The line's pixels in row Y; for a line that is steeper than 45 degrees at most one.
  TRowRun Row(int32_t Y) const;

private:
  enum class TKind { Empty, Horizontal, Vertical, XMajor, YMajor };

  TKind Kind = TKind::Empty;
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t AbsDx = 0;  // at most 2^25 between limited ends
  int32_t AbsDy = 0;
  int32_t XStep = 1;  // +1 or -1
  int32_t YStep = 1;
  int32_t Bias = 0;   // 0 or 1
  int32_t EndX = 0;   // for horizontal lines
  int32_t Top = 0;
  int32_t Bottom = -1;
};
