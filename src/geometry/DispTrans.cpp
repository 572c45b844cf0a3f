#include "geometry/DispTrans.h"

#include <cmath>

#include "raster/Pi.h"
#include "geometry/Rounding.h"

namespace {

// Quarter-turn angle of an orientation code, degrees; codes 4..7 are the mirrored 0..3.
double QuarterTurn(int32_t Orient) {
  switch (Orient) {
    case 1:
    case 5:
      return 90;
    case 2:
    case 6:
      return 180;
    case 3:
    case 7:
      return -90;
    default:
      return 0;
  }
}

int32_t MirrorSign(int32_t Orient) { return Orient >= 4 && Orient <= 7 ? -1 : 1; }

// The current view's rotation. A free rotation of a mirrored view is stored against the
// mirrored axes, so its sign and range depend on which mirror the code selects.
double CurrentRotation(double RotAngle, int32_t Orient, int32_t MirrorB) {
  if (RotAngle == 0) return QuarterTurn(Orient);
  if (RotAngle > 180) {
    if (MirrorB == 1) return std::fabs(RotAngle - 360);
    if (Orient == 5) return RotAngle - 360;
    if (Orient == 7) return -RotAngle;
    return RotAngle;
  }
  return MirrorB == -1 ? RotAngle - 360 : -RotAngle;
}

// A transform built by hand may carry Zoom 0; it is then read as 1 rather than divided by.
double SafeZoom(double Zoom) { return Zoom != 0 && std::isfinite(Zoom) ? Zoom : 1; }

// The two mappings of one point, in extended precision. The x86 build evaluates every double
// expression on the x87, in extended precision, and rounds only where a result is stored as a
// double; the x64 build would round every step, and a point that lies a hair off a half in
// extended precision (a quarter turn's cosine is not quite 0) would become an exact half there
// and round the other way. Written in long double, both builds compute the same values:
// ImgToDisp rounds the unstored value of MapImgToDisp, DispToImg the stored result of
// DispToImgF, as the x86 build always has. The transform and the mapper's turn are worked out
// so for the same reason.
struct TExactPoint {
  long double X;
  long double Y;
};

TExactPoint MapImgToDisp(double X, double Y, const TDispTrans &Trans, double Cos, double Sin) {
  const long double U = Trans.Flip * static_cast<long double>(Trans.Zoom) *
                        (X - static_cast<long double>(Trans.CenterX));
  const long double V = Trans.Zoom * (Y - static_cast<long double>(Trans.CenterY));
  TExactPoint Result;
  Result.X = Cos * U - Sin * V + (Trans.DispWidth - 1) / 2.0L;
  Result.Y = Sin * U + Cos * V + (Trans.DispHeight - 1) / 2.0L;
  return Result;
}

TExactPoint MapDispToImg(int32_t X, int32_t Y, const TDispTrans &Trans, double Cos, double Sin) {
  const double Zoom = SafeZoom(Trans.Zoom);
  const long double A = X - (Trans.DispWidth - 1) / 2.0L;
  const long double B = Y - (Trans.DispHeight - 1) / 2.0L;
  TExactPoint Result;
  Result.X = Trans.CenterX + Trans.Flip * (Cos * A + Sin * B) / Zoom;
  Result.Y = Trans.CenterY + (-Sin * A + Cos * B) / Zoom;
  return Result;
}

TPointF Stored(TExactPoint P) {
  return TPointF{static_cast<double>(P.X), static_cast<double>(P.Y)};
}

}  // namespace

long double PixelEdgeLength(const TViewGeom &Org) {
  const long double Base = Org.PixelBase;
  const long double Width = Org.Width;
  const long double Scale = Org.Scale;
  if (Scale == 0) return 0;
  const long double Edge = Base * 1000 * Width / (Scale * 512);
  if (!std::isfinite(Edge)) return 0;
  return Edge;
}

TDispTrans DispTransOf(int32_t ImgW, int32_t ImgH, const TViewGeom &Org, int32_t DispW,
                       int32_t DispH, const TViewGeom &Cur) {
  TDispTrans Trans;
  Trans.ImgWidth = ImgW;
  Trans.ImgHeight = ImgH;
  Trans.DispWidth = DispW;
  Trans.DispHeight = DispH;

  const int32_t MirrorA = MirrorSign(Org.Orient);
  const int32_t MirrorB = MirrorSign(Cur.Orient);
  Trans.Flip = MirrorA * MirrorB;

  double RotationA = 0;
  double CurRotAngle = 0;
  if (Org.RotAngle == 0) {
    RotationA = QuarterTurn(Org.Orient);
    CurRotAngle = Cur.RotAngle;
  }
  const double RotationB = CurrentRotation(CurRotAngle, Cur.Orient, MirrorB);
  Trans.Angle = RotationB - Trans.Flip * RotationA;

  Trans.Zoom = Org.Scale != 0 && Cur.Scale != 0
                   ? static_cast<double>(Cur.Scale) / static_cast<double>(Org.Scale)
                   : 1.0;

  // The pan is measured in the stored view's axes: turned by its rotation and mirrored by its
  // mirror only.
  // A view without a pixel size pans in image pixels, so that nothing divides by zero.
  const long double Size = PixelEdgeLength(Org);
  const double Edge = static_cast<double>(Size != 0 ? Size : 1);
  const long double PanX = MirrorA * (static_cast<long double>(Cur.PosX) - Org.PosX) / Edge;
  const long double PanY = -(static_cast<long double>(Cur.PosY) - Org.PosY) / Edge;
  const double T = RotationA * kPi / 180;
  Trans.CenterX =
      static_cast<double>(std::cos(T) * PanX - std::sin(T) * PanY + (ImgW - 1) / 2.0L);
  Trans.CenterY =
      static_cast<double>(std::sin(T) * PanX + std::cos(T) * PanY + (ImgH - 1) / 2.0L);
  return Trans;
}

TPointF ImgToDispF(double X, double Y, TDispTrans Trans) {
  return TDispMapper(Trans).ImgToDispF(X, Y);
}

TPoint ImgToDisp(int32_t X, int32_t Y, TDispTrans Trans) {
  return TDispMapper(Trans).ImgToDisp(X, Y);
}

TPointF DispToImgF(int32_t X, int32_t Y, TDispTrans Trans) {
  return TDispMapper(Trans).DispToImgF(X, Y);
}

TPoint DispToImg(int32_t X, int32_t Y, TDispTrans Trans) {
  return TDispMapper(Trans).DispToImg(X, Y);
}

TDispMapper::TDispMapper(TDispTrans Trans) : Trans_(Trans) {
  const double T = static_cast<double>(Trans.Angle * static_cast<long double>(kPi) / 180);
  Cos_ = std::cos(T);
  Sin_ = std::sin(T);
}

TPointF TDispMapper::ImgToDispF(double X, double Y) const {
  return Stored(MapImgToDisp(X, Y, Trans_, Cos_, Sin_));
}

TPoint TDispMapper::ImgToDisp(int32_t X, int32_t Y) const {
  const TExactPoint Exact = MapImgToDisp(X, Y, Trans_, Cos_, Sin_);
  return TPoint{RoundHalfEven(Exact.X), RoundHalfEven(Exact.Y)};
}

TPointF TDispMapper::DispToImgF(int32_t X, int32_t Y) const {
  return Stored(MapDispToImg(X, Y, Trans_, Cos_, Sin_));
}

TPoint TDispMapper::DispToImg(int32_t X, int32_t Y) const {
  const TPointF Exact = DispToImgF(X, Y);
  return TPoint{RoundHalfEven(Exact.X), RoundHalfEven(Exact.Y)};
}
