// The outlines the statistics benchmarks measure, shared by the native program and the one
// that drives the DLL under Wine: ellipse outlines as the ellipse ROI builds them, a smooth
// freehand loop, a jittery one as a hand draws it, and one that crosses itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rounding.h"
#include "objects/EllipseOutline.h"

namespace bench {

constexpr double kPi = 3.14159265358979323846;

// The outline an ellipse ROI hands to its statistics: 121 points, built by the ROI's own
// outline builder.
inline std::vector<TPoint> EllipseRoi(int32_t RadiusX, int32_t RadiusY, int32_t Size) {
  TDegreeTable SinTable;
  TDegreeTable CosTable;
  FillDegreeTables(SinTable, CosTable);
  TPoint Outline[kEllipseOutlineCapacity];
  TPoint Handles[kEllipseHandleCount];
  const int32_t Count = MakeEllipseOutline(RadiusX, RadiusY, Size / 2, Size / 2, 0, Size, Size,
                                           SinTable, CosTable, Outline, Handles);
  return std::vector<TPoint>(Outline, Outline + Count);
}

// A freehand ROI of 1,200 vertices, the closing one included: a wavering closed loop of the
// given mean radius about the image centre, inside the image as a freehand ROI always is.
// Jitter, in pixels, moves each vertex by up to that much in x and y, as the tremor of a hand
// on a mouse does: the smooth loop has about 20 chains (runs of edges going one way), a jitter
// of 1.5 pixels makes it about 340, as a hand-drawn outline of that size has.
inline std::vector<TPoint> FreehandRoi(double Radius, int32_t Size, double Jitter = 0) {
  std::vector<TPoint> Points;
  const double C = Size / 2.0;
  // Drawn from the generator's raw output, so that every build gets the same outline.
  std::mt19937 Random(1200);
  auto Shake = [&Random, Jitter]() {
    return Jitter * (static_cast<double>(Random() % 20001) / 10000.0 - 1.0);
  };
  for (int32_t K = 0; K < 1199; ++K) {
    const double Phi = 2 * kPi * K / 1199;
    const double R = Radius * (1 + 0.11 * std::sin(7 * Phi) + 0.045 * std::sin(23 * Phi));
    const double X = C + R * std::cos(Phi) + Shake();
    const double Y = C + R * std::sin(Phi) + Shake();
    Points.push_back(TPoint{RoundHalfAway(X), RoundHalfAway(Y)});
  }
  Points.push_back(Points.front());
  return Points;
}

// A five-pointed star drawn in one stroke, {5/2}, of 1,200 vertices: its edges cross one
// another ten times and its centre has winding number 2.
inline std::vector<TPoint> StarRoi(double Radius, int32_t Size) {
  std::vector<TPoint> Points;
  const double C = Size / 2.0;
  constexpr int32_t kPerSide = 240;
  for (int32_t Side = 0; Side < 5; ++Side) {
    const double A = -kPi / 2 + 2 * kPi * (2 * Side) / 5;
    const double B = -kPi / 2 + 2 * kPi * (2 * Side + 2) / 5;
    for (int32_t K = 0; K < kPerSide; ++K) {
      const double T = static_cast<double>(K) / kPerSide;
      const double X = C + Radius * ((1 - T) * std::cos(A) + T * std::cos(B));
      const double Y = C + Radius * ((1 - T) * std::sin(A) + T * std::sin(B));
      Points.push_back(TPoint{RoundHalfAway(X), RoundHalfAway(Y)});
    }
  }
  Points.back() = Points.front();
  return Points;
}

// The outlines the native statistics programs measure, on images of their size.
struct TStatisticsCase {
  const char *Name;
  int32_t ImageSize;
  std::vector<TPoint> Points;
};

inline std::vector<TStatisticsCase> StatisticsCases() {
  return {
      {"512/ellipse_r30x20", 512, EllipseRoi(30, 20, 512)},
      {"512/ellipse_r250x250", 512, EllipseRoi(250, 250, 512)},
      {"512/freehand_1200", 512, FreehandRoi(220, 512)},
      {"512/jittery_1200", 512, FreehandRoi(220, 512, 1.5)},
      {"512/star_1200", 512, StarRoi(230, 512)},
      {"4096/ellipse_r30x20", 4096, EllipseRoi(30, 20, 4096)},
      {"4096/ellipse_r256x256", 4096, EllipseRoi(256, 256, 4096)},
      {"4096/freehand_1200_r1800", 4096, FreehandRoi(1800, 4096)},
  };
}

// The chains of a closed outline: the runs of its edges that go down or up, level edges
// joining the run they are in.
inline int32_t ChainCount(const std::vector<TPoint> &Points) {
  std::vector<int32_t> Directions;
  for (size_t I = 0; I < Points.size(); ++I) {
    const TPoint A = Points[I];
    const TPoint B = Points[(I + 1) % Points.size()];
    if (B.Y != A.Y) Directions.push_back(B.Y > A.Y ? 1 : -1);
  }
  int32_t Count = 0;
  for (size_t I = 0; I < Directions.size(); ++I) {
    if (Directions[I] != Directions[(I + Directions.size() - 1) % Directions.size()]) ++Count;
  }
  return Count;
}

}  // namespace bench
