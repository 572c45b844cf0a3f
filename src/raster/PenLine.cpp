#include "raster/PenLine.h"

#include <algorithm>

#include "raster/IntDiv.h"

TPenLine::TPenLine(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  FromX = LimitPenLineCoord(FromX);
  FromY = LimitPenLineCoord(FromY);
  ToX = LimitPenLineCoord(ToX);
  ToY = LimitPenLineCoord(ToY);
  StartX = FromX;
  StartY = FromY;
  EndX = ToX;
  Top = std::min(FromY, ToY);
  Bottom = std::max(FromY, ToY);

  const int32_t Dx = ToX - FromX;
  const int32_t Dy = ToY - FromY;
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
  Bias = PenLineBias(Dx, Dy, Kind == TKind::XMajor);
}

TRowRun TPenLine::Row(int32_t Y) const {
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
