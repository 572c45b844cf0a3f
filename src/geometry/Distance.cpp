#include "geometry/Distance.h"

#include <cmath>

namespace {

// The arithmetic is done in doubles: exact for every coordinate a display can hold, and free of
// integer overflow for points far off it.
double Length(double X, double Y) { return std::sqrt(X * X + Y * Y); }

int32_t TruncateDistance(double Distance) {
  if (!(Distance < 2147483647.0)) return INT32_MAX;
  return static_cast<int32_t>(Distance);
}

}  // namespace

int32_t SegmentDist(TPoint P, TPoint A, TPoint B) {
  const double PX = static_cast<double>(P.X) - A.X;
  const double PY = static_cast<double>(P.Y) - A.Y;
  const double BX = static_cast<double>(B.X) - A.X;
  const double BY = static_cast<double>(B.Y) - A.Y;
  if (PX * BX + PY * BY <= 0) return TruncateDistance(Length(PX, PY));
  if ((PX - BX) * BX + (PY - BY) * BY >= 0) return TruncateDistance(Length(PX - BX, PY - BY));
  return TruncateDistance(std::fabs(PX * BY - PY * BX) / Length(BX, BY));
}

double LineDist(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t PX, int32_t PY) {
  if (X1 == X2 && Y1 == Y2) return kLineDistMiss;
  const double DX = static_cast<double>(X2) - X1;
  const double DY = static_cast<double>(Y2) - Y1;
  // The foot beyond the second end, then before the first.
  if (-DX * (static_cast<double>(PX) - X2) - DY * (static_cast<double>(PY) - Y2) < 0) {
    return kLineDistMiss;
  }
  const double QX = static_cast<double>(PX) - X1;
  const double QY = static_cast<double>(PY) - Y1;
  if (DX * QX + DY * QY < 0) return kLineDistMiss;
  return std::fabs(DY * QX - DX * QY) / Length(DX, DY);
}
