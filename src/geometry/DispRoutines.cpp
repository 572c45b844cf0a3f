#include "geometry/DispRoutines.h"

#include <algorithm>
#include <cmath>

#include "raster/Pi.h"
#include "geometry/Rounding.h"

namespace {

TPoint LimitDispPoint(TPoint P) { return TPoint{LimitDispCoord(P.X), LimitDispCoord(P.Y)}; }

}  // namespace

TPoint RotateDisp(int32_t X, int32_t Y, TDispTrans Trans) {
  const double CX = (Trans.DispWidth - 1) / 2.0;
  const double CY = (Trans.DispHeight - 1) / 2.0;
  const double T = Trans.Angle * kPi / 180;
  const double DX = X - CX;
  const double DY = Y - CY;
  return TPoint{RoundHalfEven(std::cos(T) * DX - std::sin(T) * DY + CX),
                RoundHalfEven(std::sin(T) * DX + std::cos(T) * DY + CY)};
}

int32_t RotateCursorKind(int32_t Kind, int32_t AngleDeg) {
  if (AngleDeg == 0) return Kind;
  if (Kind < kCursorKindSizeNwse || Kind > kCursorKindSizeWe) return Kind;
  const double T = AngleDeg * kPi / 180;
  const double S = std::sin(T);
  const double C = std::cos(T);
  // Within 22.5 degrees of no turn or a half turn every resize direction stays as it is.
  if (std::fabs(C) >= 0.923879532) return Kind;
  // Within 22.5 degrees of a quarter turn the diagonals swap, and so do vertical and
  // horizontal.
  if (std::fabs(C) <= 0.382683432) {
    switch (Kind) {
      case kCursorKindSizeNwse: return kCursorKindSizeNesw;
      case kCursorKindSizeNesw: return kCursorKindSizeNwse;
      case kCursorKindSizeNs: return kCursorKindSizeWe;
      default: return kCursorKindSizeNs;
    }
  }
  // Near an odd multiple of 45 degrees each kind moves one step round the compass, the
  // direction of the step depending on the quadrant of the turn.
  if (S * C > 0) {
    switch (Kind) {
      case kCursorKindSizeNwse: return kCursorKindSizeNs;
      case kCursorKindSizeNesw: return kCursorKindSizeWe;
      case kCursorKindSizeNs: return kCursorKindSizeNesw;
      default: return kCursorKindSizeNwse;
    }
  }
  switch (Kind) {
    case kCursorKindSizeNwse: return kCursorKindSizeWe;
    case kCursorKindSizeNesw: return kCursorKindSizeNs;
    case kCursorKindSizeNs: return kCursorKindSizeNwse;
    default: return kCursorKindSizeNesw;
  }
}

TPoint PlaceLabel(int32_t W, int32_t H, int32_t X, int32_t Y, TDispTrans Trans) {
  W = std::min(std::max(W, 0), kDispCoordLimit / 4);
  H = std::min(std::max(H, 0), kDispCoordLimit / 4);
  X = LimitDispCoord(X);
  Y = LimitDispCoord(Y);
  const int32_t Side = std::max(W, H);
  const int32_t Half = Side / 2;
  int32_t CX = X - 2 - Half;
  int32_t CY = Y - 2 - Half;

  // The image is an axis-parallel box only in the unturned display, so the centre is kept on
  // the image there and turned back afterwards.
  TDispTrans Unturned = Trans;
  Unturned.Angle = 0;
  const TPoint InImage = DispToImg(CX, CY, Trans);
  const TPoint Centre = LimitDispPoint(ImgToDisp(InImage.X, InImage.Y, Unturned));
  CX = Centre.X;
  CY = Centre.Y;

  const TPoint CornerA = LimitDispPoint(ImgToDisp(0, 0, Unturned));
  const TPoint CornerB =
      LimitDispPoint(ImgToDisp(Trans.ImgWidth - 1, Trans.ImgHeight - 1, Unturned));
  const int32_t X1 = std::min(CornerA.X, CornerB.X);
  const int32_t X2 = std::max(CornerA.X, CornerB.X);
  const int32_t Y1 = std::min(CornerA.Y, CornerB.Y);
  const int32_t Y2 = std::max(CornerA.Y, CornerB.Y);

  // The far edge is tested last so that it wins when the image is narrower than the box.
  if (CX < X1 + Half) CX = X1 + Half;
  if (CX > X2 - Half) CX = X2 - Half;
  if (CY < Y1 + Half) CY = Y1 + Half;
  if (CY > Y2 - Half) CY = Y2 - Half;

  const TPoint Turned = LimitDispPoint(RotateDisp(CX, CY, Trans));
  return TPoint{Turned.X - W / 2, Turned.Y - H / 2};
}
