// A slow, direct statement of the pixel set a polygon covers, for checking the rasteriser: every
// pixel is tested against every edge, and the lines are walked step by step the way GDI walks
// them, with its octant numbering and its error term.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "geometry/Point.h"

namespace oracle {

using TMask = std::vector<uint8_t>;  // Width x Height, row by row, 1 for a covered pixel

// Octants numbered clockwise on screen from the positive x axis, as GDI numbers them.
inline int32_t Octant(int64_t Dx, int64_t Dy) {
  if (Dy > 0) {
    if (Dx > 0) return Dx > Dy ? 1 : 2;
    return -Dx > Dy ? 4 : 3;
  }
  if (Dx < 0) return -Dx > -Dy ? 5 : 6;
  return Dx > -Dy ? 8 : 7;
}

inline void Plot(TMask &Mask, int32_t Width, int32_t Height, int64_t X, int64_t Y) {
  if (X >= 0 && Y >= 0 && X < Width && Y < Height) {
    Mask[static_cast<size_t>(Y * Width + X)] = 1;
  }
}

// LineTo from A to B: the walk starts at A and leaves out B.
inline void WalkLine(TMask &Mask, int32_t Width, int32_t Height, TPoint A, TPoint B) {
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

inline TMask PolygonMask(const std::vector<TPoint> &Points, int32_t Width, int32_t Height) {
  TMask Mask(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  const size_t Count = Points.size();
  if (Count == 0) return Mask;
  if (Count >= 2) {
    for (int32_t Y = 0; Y < Height; ++Y) {
      for (int32_t X = 0; X < Width; ++X) {
        // The edge from an upper end (x1, y1) to a lower end (x2, y2) crosses row y, for
        // y1 <= y < y2, at or left of pixel x when (y - y1)(x2 - x1) <= (x - x1)(y2 - y1).
        int32_t Winding = 0;
        for (size_t I = 0; I < Count; ++I) {
          const TPoint From = Points[I];
          const TPoint To = Points[(I + 1) % Count];
          if (From.Y == To.Y) continue;
          const TPoint Upper = From.Y < To.Y ? From : To;
          const TPoint Lower = From.Y < To.Y ? To : From;
          if (Y < Upper.Y || Y >= Lower.Y) continue;
          const int64_t Left = (static_cast<int64_t>(Y) - Upper.Y) * (static_cast<int64_t>(Lower.X) - Upper.X);
          const int64_t Right = (static_cast<int64_t>(X) - Upper.X) * (static_cast<int64_t>(Lower.Y) - Upper.Y);
          if (Left <= Right) Winding += From.Y < To.Y ? 1 : -1;
        }
        if (Winding != 0) Mask[static_cast<size_t>(Y * Width + X)] = 1;
      }
    }
    for (size_t I = 0; I < Count; ++I) {
      WalkLine(Mask, Width, Height, Points[I], Points[(I + 1) % Count]);
    }
  }
  Plot(Mask, Width, Height, Points.back().X, Points.back().Y);
  return Mask;
}

}  // namespace oracle
