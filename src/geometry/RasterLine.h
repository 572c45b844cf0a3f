// One line of a one-pixel solid pen between two points, and the walks with which the polygon
// rasteriser steps through its lines and edges row by row.
#pragma once

#include <cstdint>

#include "geometry/Point.h"
#include "raster/IntDiv.h"
#include "raster/PenLine.h"

// Coordinates are limited to +-kRasterCoordLimit before rasterising: the pen line's own limit,
// so that the lines of a polygon are those of its limited points.
constexpr int32_t kRasterCoordLimit = kPenLineCoordLimit;

inline TPoint LimitRasterPoint(TPoint P) {
  return TPoint{LimitPenLineCoord(P.X), LimitPenLineCoord(P.Y)};
}

// The pen line from From to To; the ends are limited with LimitRasterPoint.
class TRasterLine : public TPenLine {
public:
  TRasterLine() = default;
  TRasterLine(TPoint From, TPoint To) : TPenLine(From.X, From.Y, To.X, To.Y) {}
};

namespace raster_detail {

// floor(Numerator / Divisor) for a positive divisor. Most edges of a ROI are a pixel or two
// long, and their quotients lie in -2 .. 1: those need no division.
inline int32_t FloorQuotient(int32_t Numerator, int32_t Divisor) {
  if (Numerator >= 0) {
    if (Numerator < Divisor) return 0;
    if (Numerator - Divisor < Divisor) return 1;
  } else {
    if (Numerator >= -Divisor) return -1;
    if (Numerator + Divisor >= -Divisor) return -2;
  }
  // One row up or down is a divisor of 1 (an edge's crossing) or 2 (a line's walk).
  if (Divisor == 1) return Numerator;
  // Division truncates; a negative remainder means the floor is one less.
  if (Divisor == 2) return Numerator / 2 - (Numerator % 2 < 0 ? 1 : 0);
  return Numerator / Divisor - (Numerator % Divisor < 0 ? 1 : 0);
}

}  // namespace raster_detail

// Base + floor((Slope * K + Offset) / Divisor) for K = K0, K0 + 1, K0 + 2, ...: at most two
// divisions when it starts, one addition and one comparison per step after that. Divisor is
// positive; Slope * K0 + Offset may need 64 bits, the values stepped through fit in 32, as they
// do for every edge and line between points limited with LimitRasterPoint.
class TFloorWalk {
public:
  TFloorWalk() = default;
  TFloorWalk(int32_t Slope, int32_t Offset, int32_t DivisorValue, int32_t K0, int32_t Base)
      : Divisor(DivisorValue) {
    const int64_t Numerator = int64_t{Slope} * K0 + Offset;
    int32_t First = 0;
    if (Numerator >= INT32_MIN && Numerator <= INT32_MAX) {
      First = raster_detail::FloorQuotient(static_cast<int32_t>(Numerator), Divisor);
    } else {
      First = static_cast<int32_t>(FloorDiv(Numerator, Divisor));
    }
    const int32_t Step = raster_detail::FloorQuotient(Slope, Divisor);
    Quotient = First + Base;
    Remainder = static_cast<int32_t>(Numerator - int64_t{First} * Divisor);
    StepQuotient = Step;
    StepRemainder = Slope - Step * Divisor;
  }

  // A walk that stays at Value.
  static TFloorWalk Constant(int32_t Value) {
    TFloorWalk Walk;
    Walk.Quotient = Value;
    return Walk;
  }

  int32_t Value() const { return Quotient; }
  int32_t Rest() const { return Remainder; }
  int32_t StepValue() const { return StepQuotient; }
  int32_t StepRest() const { return StepRemainder; }
  int32_t DivisorValue() const { return Divisor; }

  // The carry is taken without a branch: along a sloping edge it comes and goes with no
  // pattern a branch predictor could follow.
  void Step() {
    Remainder += StepRemainder;
    const int32_t Carry = Remainder >= Divisor ? 1 : 0;
    Quotient += StepQuotient + Carry;
    Remainder -= Carry != 0 ? Divisor : 0;
  }

private:
  int32_t Quotient = 0;
  int32_t Remainder = 0;  // 0 <= Remainder < Divisor
  int32_t StepQuotient = 0;
  int32_t StepRemainder = 0;  // 0 <= StepRemainder < Divisor
  int32_t Divisor = 1;
};

// The rows of the line from From to To, top to bottom: the same pixels as TRasterLine::Row,
// without a division per row. Every kind of line has the same form here: in the rows FirstY ..
// LastY its run starts at the larger of a fixed column and a walked one and ends at the smaller
// of another fixed column and another walked one. The two walks are floor walks with the same
// step, one row apart or one column apart, so a row costs two steps and no branch on the kind.
class TRasterLineWalk {
public:
  // Positions the walk at FirstRow, a row between the two ends' rows. The ends are limited
  // with LimitRasterPoint.
  void Start(TPoint From, TPoint To, int32_t FirstRow) {
    const int32_t Dx = To.X - From.X;
    const int32_t Dy = To.Y - From.Y;
    const int32_t AbsDx = Dx < 0 ? -Dx : Dx;
    const int32_t AbsDy = Dy < 0 ? -Dy : Dy;
    LeftLimit = INT32_MIN;
    RightLimit = INT32_MAX;
    if (Dy == 0) {
      // Horizontal: one run in the start's row, the end's pixel left out.
      FirstY = From.Y;
      LastY = Dx == 0 ? From.Y - 1 : From.Y;
      SetConstant(Dx > 0 ? From.X : To.X + 1, Dx > 0 ? To.X : From.X + 1);
      return;
    }
    if (AbsDy == 1 && AbsDx <= 1) {
      // A step to a neighbouring pixel, as most steps of a ROI's outline are: the start's
      // pixel alone.
      FirstY = LastY = From.Y;
      SetConstant(From.X, From.X + 1);
      return;
    }
    // Rows counted from the start, K = y - From.Y; the walk's steps along y are YStep * K.
    const int32_t YStep = Dy < 0 ? -1 : 1;
    const int32_t K0 = FirstRow - From.Y;
    const int32_t Slope = 2 * AbsDx * YStep;
    if (AbsDx <= AbsDy) {
      // Steep and vertical lines: one pixel in each of the AbsDy rows from the start, the
      // end's row left out, at From.X + XStep * ceil((2 dx j + bias - dy) / 2 dy) after j
      // steps; From.X - ceil(n / d) is From.X + floor(-n / d).
      FirstY = YStep > 0 ? From.Y : From.Y - AbsDy + 1;
      LastY = YStep > 0 ? From.Y + AbsDy - 1 : From.Y;
      const int32_t Bias = PenLineBias(Dx, Dy, false);
      const TFloorWalk Walk = Dx >= 0 ? TFloorWalk(Slope, Bias + AbsDy - 1, 2 * AbsDy, K0, From.X)
                                      : TFloorWalk(-Slope, AbsDy - Bias, 2 * AbsDy, K0, From.X);
      SetWalks(Walk, 1, false);
      return;
    }
    // Flat lines: walk index i reaches row ceil((2 i dy + bias - dx) / 2 dx) from the start, so
    // the first index beyond j rows is G(j) = floor((2 dx j + dx - bias) / 2 dy) + 1, and row j
    // holds the indices G(j - 1) .. G(j) - 1 of the AbsDx drawn. Leftwards the indices count
    // down from From.X: From.X + 1 - G(j). Downwards the walk one row behind gives the row's
    // first index, upwards the walk one row ahead does; mirrored leftwards.
    FirstY = Dy > 0 ? From.Y : To.Y;
    LastY = Dy > 0 ? To.Y : From.Y;
    const int32_t Bias = PenLineBias(Dx, Dy, true);
    const int32_t Behind = YStep > 0 ? 1 : 0;
    if (Dx > 0) {
      LeftLimit = From.X;
      RightLimit = From.X + AbsDx;
      SetWalks(TFloorWalk(Slope, AbsDx - Bias, 2 * AbsDy, K0 - Behind, From.X + 1), 0, YStep < 0);
    } else {
      LeftLimit = From.X - AbsDx + 1;
      RightLimit = From.X + 1;
      SetWalks(TFloorWalk(-Slope, 2 * AbsDy - 1 - AbsDx + Bias, 2 * AbsDy, K0 - Behind, From.X),
               0, YStep > 0);
    }
  }

  // The line's pixels in row Y, the walk's current row.
  TRowRun Run(int32_t Y) const {
    if (Y < FirstY || Y > LastY) return TRowRun{};
    return InnerRun();
  }
  // The line's pixels in the walk's current row, a row strictly between its ends' rows, where
  // every line has pixels.
  TRowRun InnerRun() const {
    const int32_t X0 = Left > LeftLimit ? Left : LeftLimit;
    const int32_t X1 = Right < RightLimit ? Right : RightLimit;
    return TRowRun{X0, X1};
  }
  // To the next row; never past the lower end's row. The carries are taken without a branch,
  // as in TFloorWalk::Step.
  void Step() {
    LeftRest += StepRemainder;
    const int32_t LeftCarry = LeftRest >= Divisor ? 1 : 0;
    Left += StepQuotient + LeftCarry;
    LeftRest -= LeftCarry != 0 ? Divisor : 0;
    RightRest += StepRemainder;
    const int32_t RightCarry = RightRest >= Divisor ? 1 : 0;
    Right += StepQuotient + RightCarry;
    RightRest -= RightCarry != 0 ? Divisor : 0;
  }

private:
  void SetConstant(int32_t X0, int32_t X1) {
    Left = X0;
    Right = X1;
    LeftRest = RightRest = StepQuotient = StepRemainder = 0;
    Divisor = 1;
  }
  // One end follows Walk; the other is Walk moved Columns to the right, or with Columns 0 the
  // walk one step further on. With LeftAhead the left end is the one further on.
  void SetWalks(const TFloorWalk &Walk, int32_t Columns, bool LeftAhead) {
    StepQuotient = Walk.StepValue();
    StepRemainder = Walk.StepRest();
    Divisor = Walk.DivisorValue();
    int32_t Near = Walk.Value();
    int32_t NearRest = Walk.Rest();
    int32_t Far = Near + StepQuotient;
    int32_t FarRest = NearRest + StepRemainder;
    if (FarRest >= Divisor) {
      FarRest -= Divisor;
      ++Far;
    }
    if (Columns != 0) {
      Far = Near + Columns;
      FarRest = NearRest;
    }
    Left = LeftAhead ? Far : Near;
    LeftRest = LeftAhead ? FarRest : NearRest;
    Right = LeftAhead ? Near : Far;
    RightRest = LeftAhead ? NearRest : FarRest;
  }

  int32_t FirstY = 0;  // the rows with pixels
  int32_t LastY = -1;
  int32_t LeftLimit = INT32_MIN;
  int32_t RightLimit = INT32_MAX;
  int32_t Left = 0;  // the walked ends of the current row's run
  int32_t LeftRest = 0;
  int32_t Right = 0;
  int32_t RightRest = 0;
  int32_t StepQuotient = 0;  // shared by both walks
  int32_t StepRemainder = 0;
  int32_t Divisor = 1;
};
