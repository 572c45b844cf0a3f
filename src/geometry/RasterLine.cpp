#include "geometry/RasterLine.h"

#include <algorithm>

#include "geometry/IntDiv.h"

TRasterLine::TRasterLine(TPoint From, TPoint To) {
  From = LimitRasterPoint(From);
  To = LimitRasterPoint(To);
  StartX = From.X;
  StartY = From.Y;
  EndX = To.X;
  Top = std::min(From.Y, To.Y);
  Bottom = std::max(From.Y, To.Y);

  const int64_t Dx = static_cast<int64_t>(To.X) - From.X;
  const int64_t Dy = static_cast<int64_t>(To.Y) - From.Y;
  AbsDx = Dx < 0 ? -Dx : Dx;
  AbsDy = Dy < 0 ? -Dy : Dy;
  XStep = Dx < 0 ? -1 : 1;
  YStep = Dy < 0 ? -1 : 1;

  if (Dy == 0) {
    Kind = Dx == 0 ? TKind::Empty : TKind::Horizontal;
    return;
  }
  if (Dx == 0) {
    Kind = TKind::Vertical;
    return;
  }
  Kind = AbsDx > AbsDy ? TKind::XMajor : TKind::YMajor;
  // The tie-breaking bias: set for lines going up and to the left, for steep lines going down
  // and to the left and for flat lines going up and to the right. Together with the plain walk
  // of the other directions this makes a line and its reverse cover the same pixels.
  const bool Flat = Kind == TKind::XMajor;
  const bool Biased = (Dx < 0 && Dy < 0) || (Dx < 0 && Dy > 0 && !Flat) ||
                      (Dx > 0 && Dy < 0 && Flat);
  Bias = Biased ? 1 : 0;
}

TRowRun TRasterLine::Row(int32_t Y) const {
  // Steps from the start along y, counted in the direction of the line.
  const int64_t Along = (static_cast<int64_t>(Y) - StartY) * YStep;
  switch (Kind) {
    case TKind::Empty:
      return TRowRun{};
    case TKind::Horizontal:
      if (Y != StartY) return TRowRun{};
      return EndX > StartX ? TRowRun{StartX, EndX} : TRowRun{EndX + 1, StartX + 1};
    case TKind::Vertical:
      if (Along < 0 || Along >= AbsDy) return TRowRun{};
      return TRowRun{StartX, StartX + 1};
    case TKind::YMajor: {
      // Pixel j of the walk lies Along = j rows from the start and
      // ceil((2 j dx + bias - dy) / 2 dy) columns across.
      if (Along < 0 || Along >= AbsDy) return TRowRun{};
      const int64_t Across = CeilDiv(2 * Along * AbsDx + Bias - AbsDy, 2 * AbsDy);
      const int32_t X = static_cast<int32_t>(StartX + XStep * Across);
      return TRowRun{X, X + 1};
    }
    case TKind::XMajor: {
      // Pixel i of the walk lies ceil((2 i dy + bias - dx) / 2 dx) rows from the start; the
      // pixels of row Along are those from the first i that reaches it to the first that
      // reaches the next row, of the dx pixels drawn.
      if (Along < 0) return TRowRun{};
      const int64_t First =
          std::max<int64_t>(0, FloorDiv(2 * AbsDx * (Along - 1) + AbsDx - Bias, 2 * AbsDy) + 1);
      const int64_t Next =
          std::min<int64_t>(AbsDx, FloorDiv(2 * AbsDx * Along + AbsDx - Bias, 2 * AbsDy) + 1);
      if (First >= Next) return TRowRun{};
      if (XStep > 0) {
        return TRowRun{static_cast<int32_t>(StartX + First), static_cast<int32_t>(StartX + Next)};
      }
      return TRowRun{static_cast<int32_t>(StartX - Next + 1),
                     static_cast<int32_t>(StartX - First + 1)};
    }
  }
  return TRowRun{};
}

TFloorWalk::TFloorWalk(int64_t Slope, int64_t Offset, int64_t DivisorValue, int64_t K0) {
  const int64_t Numerator = Slope * K0 + Offset;
  const int64_t First = FloorDiv(Numerator, DivisorValue);
  const int64_t Step = FloorDiv(Slope, DivisorValue);
  Quotient = static_cast<int32_t>(First);
  Remainder = static_cast<int32_t>(Numerator - First * DivisorValue);
  StepQuotient = static_cast<int32_t>(Step);
  StepRemainder = static_cast<int32_t>(Slope - Step * DivisorValue);
  Divisor = static_cast<int32_t>(DivisorValue);
}

TRasterLineWalk::TRasterLineWalk(const TRasterLine &Line, int32_t FirstRow)
    : Kind(Line.Kind), Y(FirstRow), StartX(Line.StartX), XStep(Line.XStep), EndX(Line.EndX) {
  using TKind = TRasterLine::TKind;
  // The same pixels as Row: steep and vertical lines have one pixel in each of the AbsDy rows
  // from the start, the end's row left out; a flat line's walk index i reaches row
  // ceil((2 i dy + bias - dx) / 2 dx), so each row holds the indices from the first that
  // reaches it to the first that reaches the next.
  const int64_t K0 = int64_t{FirstRow} - Line.StartY;
  switch (Kind) {
    case TKind::Empty:
      return;
    case TKind::Horizontal:
      FirstY = LastY = Line.StartY;
      return;
    case TKind::Vertical:
    case TKind::YMajor:
      if (Line.YStep > 0) {
        FirstY = Line.StartY;
        LastY = static_cast<int32_t>(Line.StartY + Line.AbsDy - 1);
      } else {
        FirstY = static_cast<int32_t>(Line.StartY - Line.AbsDy + 1);
        LastY = Line.StartY;
      }
      if (Kind == TKind::YMajor) {
        Across = TFloorWalk(2 * Line.AbsDx * Line.YStep, Line.Bias + Line.AbsDy - 1,
                            2 * Line.AbsDy, K0);
      }
      return;
    case TKind::XMajor:
      Length = static_cast<int32_t>(Line.AbsDx);
      Across = TFloorWalk(2 * Line.AbsDx * Line.YStep, Line.AbsDx - Line.Bias, 2 * Line.AbsDy, K0);
      AcrossPrev =
          TFloorWalk(2 * Line.AbsDx * Line.YStep, -Line.AbsDx - Line.Bias, 2 * Line.AbsDy, K0);
      return;
  }
}

TRowRun TRasterLineWalk::Run() const {
  using TKind = TRasterLine::TKind;
  switch (Kind) {
    case TKind::Empty:
      return TRowRun{};
    case TKind::Horizontal:
      if (Y != FirstY) return TRowRun{};
      return EndX > StartX ? TRowRun{StartX, EndX} : TRowRun{EndX + 1, StartX + 1};
    case TKind::Vertical:
      if (Y < FirstY || Y > LastY) return TRowRun{};
      return TRowRun{StartX, StartX + 1};
    case TKind::YMajor: {
      if (Y < FirstY || Y > LastY) return TRowRun{};
      const int32_t X = StartX + XStep * Across.Value();
      return TRowRun{X, X + 1};
    }
    case TKind::XMajor: {
      const int32_t First = std::max(0, AcrossPrev.Value() + 1);
      const int32_t Next = std::min(Length, Across.Value() + 1);
      if (First >= Next) return TRowRun{};
      if (XStep > 0) return TRowRun{StartX + First, StartX + Next};
      return TRowRun{StartX - Next + 1, StartX - First + 1};
    }
  }
  return TRowRun{};
}

void TRasterLineWalk::Step() {
  ++Y;
  Across.Step();
  AcrossPrev.Step();
}
