#include "geometry/HandleMark.h"

#include <cstdlib>

TMarkShape MarkShape(int32_t Style, int32_t X, int32_t Y) {
  X = LimitDispCoord(X);
  Y = LimitDispCoord(Y);
  TMarkShape Shape;
  switch (Style) {
    case kMarkCross:
      // Each line leaves out its end pixel, so it covers 7 pixels centred on the point.
      Shape.Lines[0] = TMarkLine{TPoint{X - 3, Y}, TPoint{X + 4, Y}};
      Shape.Lines[1] = TMarkLine{TPoint{X, Y - 3}, TPoint{X, Y + 4}};
      Shape.LineCount = 2;
      break;
    case kMarkSquare: {
      // A closed polyline: every corner is drawn once, as the start of the next side.
      const TPoint Corners[4] = {TPoint{X - 3, Y - 3}, TPoint{X + 3, Y - 3}, TPoint{X + 3, Y + 3},
                                 TPoint{X - 3, Y + 3}};
      for (int32_t I = 0; I < 4; ++I) {
        Shape.Lines[static_cast<size_t>(I)] = TMarkLine{Corners[I], Corners[(I + 1) % 4]};
      }
      Shape.LineCount = 4;
      break;
    }
    case kMarkCircle:
      Shape.HasEllipse = true;
      Shape.BoxTopLeft = TPoint{X - 3, Y - 3};
      Shape.BoxBottomRight = TPoint{X + 4, Y + 4};
      Shape.ArcStart[0] = Shape.BoxTopLeft;
      Shape.ArcStart[1] = Shape.BoxBottomRight;
      break;
    default:
      break;
  }
  return Shape;
}

bool HitMark(int32_t Style, int32_t PX, int32_t PY, int32_t HX, int32_t HY) {
  const int64_t DX = static_cast<int64_t>(PX) - HX;
  const int64_t DY = static_cast<int64_t>(PY) - HY;
  switch (Style) {
    case kMarkSquare:
      return std::llabs(DX) <= 3 && std::llabs(DY) <= 3;
    case kMarkCircle:
      // dx^2/9 + dy^2/9 <= 1 in integers; the differences are first limited so that the
      // squares cannot overflow.
      return std::llabs(DX) <= 3 && std::llabs(DY) <= 3 && DX * DX + DY * DY <= 9;
    default:
      return false;
  }
}
