#include "core/PolygonPixels.h"

#include <algorithm>
#include <cstdlib>

namespace hostcore {
namespace {

using TMask = std::vector<uint8_t>;

// Octants numbered clockwise on screen from the positive x axis, as GDI numbers them.
int32_t Octant(int64_t Dx, int64_t Dy) {
  if (Dy > 0) {
    if (Dx > 0) return Dx > Dy ? 1 : 2;
    return -Dx > Dy ? 4 : 3;
  }
  if (Dx < 0) return -Dx > -Dy ? 5 : 6;
  return Dx > -Dy ? 8 : 7;
}

void Plot(TMask &Mask, int32_t Width, int32_t Height, int64_t X, int64_t Y) {
  if (X >= 0 && Y >= 0 && X < Width && Y < Height) {
    Mask[static_cast<size_t>(Y * Width + X)] = 1;
  }
}

// LineTo from A to B: the walk starts at A and leaves out B.
void WalkLine(TMask &Mask, int32_t Width, int32_t Height, TRoiCoord A, TRoiCoord B) {
  const int64_t Dx = static_cast<int64_t>(B.X) - A.X;
  const int64_t Dy = static_cast<int64_t>(B.Y) - A.Y;
  const int64_t AbsDx = std::llabs(Dx);
  const int64_t AbsDy = std::llabs(Dy);
  const int32_t O = Octant(Dx, Dy);
  const bool XMajor = O == 1 || O == 4 || O == 5 || O == 8;
  const int64_t Bias = (O == 3 || O == 5 || O == 6 || O == 8) ? 1 : 0;
  const int64_t XStep = (O == 1 || O == 2 || O == 7 || O == 8) ? 1 : -1;
  const int64_t YStep = O <= 4 ? 1 : -1;
  const int64_t Major = XMajor ? AbsDx : AbsDy;
  const int64_t Minor = XMajor ? AbsDy : AbsDx;
  int64_t Error = 2 * Minor - Major;
  int64_t X = A.X;
  int64_t Y = A.Y;
  for (int64_t I = 0; I < Major; ++I) {
    Plot(Mask, Width, Height, X, Y);
    const bool MinorStep = Error + Bias > 0;
    Error += MinorStep ? 2 * Minor - 2 * Major : 2 * Minor;
    if (XMajor) {
      X += XStep;
      if (MinorStep) Y += YStep;
    } else {
      Y += YStep;
      if (MinorStep) X += XStep;
    }
  }
}

// An edge that crosses rows Upper.Y <= y < Lower.Y, with the sign it adds to the winding.
struct TEdge {
  TRoiCoord Upper;
  TRoiCoord Lower;
  int32_t Direction;
};

// The edge crosses row Y at or left of pixel X when (Y - y1)(x2 - x1) <= (X - x1)(y2 - y1),
// (x1, y1) being its upper end and (x2, y2) its lower one.
bool CrossesAtOrLeftOf(const TEdge &Edge, int64_t X, int64_t Y) {
  const int64_t Left = (Y - Edge.Upper.Y) * (static_cast<int64_t>(Edge.Lower.X) - Edge.Upper.X);
  const int64_t Right = (X - Edge.Upper.X) * (static_cast<int64_t>(Edge.Lower.Y) - Edge.Upper.Y);
  return Left <= Right;
}

void FillWinding(TMask &Mask, const std::vector<TRoiCoord> &Points, int32_t Width,
                 int32_t Height) {
  std::vector<TEdge> Edges;
  int64_t MinX = Points.front().X, MaxX = MinX;
  int64_t MinY = Points.front().Y, MaxY = MinY;
  for (size_t I = 0; I < Points.size(); ++I) {
    const TRoiCoord From = Points[I];
    const TRoiCoord To = Points[(I + 1) % Points.size()];
    MinX = std::min<int64_t>(MinX, From.X);
    MaxX = std::max<int64_t>(MaxX, From.X);
    MinY = std::min<int64_t>(MinY, From.Y);
    MaxY = std::max<int64_t>(MaxY, From.Y);
    if (From.Y == To.Y) continue;
    if (From.Y < To.Y) {
      Edges.push_back({From, To, 1});
    } else {
      Edges.push_back({To, From, -1});
    }
  }
  // Left of the leftmost corner no edge is crossed; right of the rightmost one every edge of
  // the row is, and those of a closed outline add up to no winding.
  const int64_t X0 = std::max<int64_t>(MinX, 0);
  const int64_t X1 = std::min<int64_t>(MaxX, Width - 1);
  const int64_t Y0 = std::max<int64_t>(MinY, 0);
  const int64_t Y1 = std::min<int64_t>(MaxY, Height - 1);
  std::vector<const TEdge *> Row;
  for (int64_t Y = Y0; Y <= Y1; ++Y) {
    Row.clear();
    for (const TEdge &Edge : Edges) {
      if (Y >= Edge.Upper.Y && Y < Edge.Lower.Y) Row.push_back(&Edge);
    }
    if (Row.empty()) continue;
    for (int64_t X = X0; X <= X1; ++X) {
      int32_t Winding = 0;
      for (const TEdge *Edge : Row) {
        if (CrossesAtOrLeftOf(*Edge, X, Y)) Winding += Edge->Direction;
      }
      if (Winding != 0) Mask[static_cast<size_t>(Y * Width + X)] = 1;
    }
  }
}

}  // namespace

std::vector<uint8_t> PolygonPixels(const std::vector<TRoiCoord> &Points, int32_t Width,
                                   int32_t Height) {
  if (Width <= 0 || Height <= 0) return {};
  TMask Mask(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  if (Points.empty()) return Mask;
  if (Points.size() >= 2) {
    FillWinding(Mask, Points, Width, Height);
    for (size_t I = 0; I < Points.size(); ++I) {
      WalkLine(Mask, Width, Height, Points[I], Points[(I + 1) % Points.size()]);
    }
  }
  Plot(Mask, Width, Height, Points.back().X, Points.back().Y);
  return Mask;
}

}  // namespace hostcore
