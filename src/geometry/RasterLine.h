// One line of a one-pixel solid pen, pixel for pixel as GDI draws it.
#pragma once

#include <cstdint>

#include "geometry/Point.h"

// Coordinates are limited to +-kRasterCoordLimit before rasterising, which keeps every product
// of the integer walks within 64 bits; no image comes near that size.
constexpr int32_t kRasterCoordLimit = 1 << 24;

inline TPoint LimitRasterPoint(TPoint P) {
  auto Limit = [](int32_t V) {
    return V < -kRasterCoordLimit ? -kRasterCoordLimit
                                  : (V > kRasterCoordLimit ? kRasterCoordLimit : V);
  };
  return TPoint{Limit(P.X), Limit(P.Y)};
}

// A run of pixels in one row: columns X0 up to but not including X1. Empty when X1 <= X0.
struct TRowRun {
  int32_t X0 = 0;
  int32_t X1 = 0;

  bool Empty() const { return X1 <= X0; }
};

// The pixels of LineTo from From to To: a Bresenham walk that starts at From, steps along the
// major axis and leaves out the pixel at To. GDI breaks the ties of the walk with a bias that
// depends on the octant, so that a line covers the same pixels whichever way it is drawn; the
// walk here uses the same bias. A line whose ends coincide has no pixels.
//
// Each row's pixels are computed directly from the row number, so a caller can ask for any row
// without walking the line, and a line far outside the image costs nothing per row.
class TRasterLine {
public:
  friend class TRasterLineWalk;

  TRasterLine() = default;
  TRasterLine(TPoint From, TPoint To);

  // The ends are limited with LimitRasterPoint.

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
  int64_t AbsDx = 0;
  int64_t AbsDy = 0;
  int32_t XStep = 1;  // +1 or -1
  int32_t YStep = 1;
  int64_t Bias = 0;   // 0 or 1
  int32_t EndX = 0;   // for horizontal lines
  int32_t Top = 0;
  int32_t Bottom = -1;
};

// floor((Slope * K + Offset) / Divisor) for K = K0, K0 + 1, K0 + 2, ...: one division when it
// starts, one addition and one comparison per step after that. Divisor is positive. The values
// stepped through, the slope and the divisor must fit in 32 bits, as they do for every quantity
// of a line or an edge between points limited with LimitRasterPoint.
class TFloorWalk {
public:
  TFloorWalk() = default;
  TFloorWalk(int64_t Slope, int64_t Offset, int64_t Divisor, int64_t K0);

  int32_t Value() const { return Quotient; }
  void Step() {
    Quotient += StepQuotient;
    Remainder += StepRemainder;
    if (Remainder >= Divisor) {
      Remainder -= Divisor;
      ++Quotient;
    }
  }

private:
  int32_t Quotient = 0;
  int32_t Remainder = 0;  // 0 <= Remainder < Divisor
  int32_t StepQuotient = 0;
  int32_t StepRemainder = 0;  // 0 <= StepRemainder < Divisor
  int32_t Divisor = 1;
};

// The rows of a TRasterLine from top to bottom: the same pixels as TRasterLine::Row, without a
// division per row. It starts at a row of the line's TopRow() .. BottomRow() and is stepped one
// row at a time, never past BottomRow().
class TRasterLineWalk {
public:
  TRasterLineWalk() = default;
  TRasterLineWalk(const TRasterLine &Line, int32_t FirstRow);

  // The line's pixels in the current row.
  TRowRun Run() const;
  void Step();

private:
  TRasterLine::TKind Kind = TRasterLine::TKind::Empty;
  int32_t Y = 0;
  int32_t StartX = 0;
  int32_t XStep = 1;
  int32_t EndX = 0;       // horizontal lines: the run's end
  int32_t FirstY = 0;     // the rows that hold pixels, for horizontal, vertical and steep
  int32_t LastY = -1;     // lines
  int32_t Length = 0;     // the walk's length along x, for flat lines
  TFloorWalk Across;      // steep lines: the column of the row's pixel; flat lines: the walk
  TFloorWalk AcrossPrev;  // index that reaches the next row, and the one of the row before
};
