// Random polygons for the rasteriser tests: the outlines the ROIs hand over (ellipse outlines,
// freehand strokes) and the awkward ones (self-intersecting, repeated points, one or two points,
// points outside the image).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rounding.h"

namespace shapes {

enum class TShapeKind {
  Ellipse,         // an ellipse ROI outline, limited to the image as the ROI limits it
  EllipseOutside,  // the same outline not limited: a copy pasted into a smaller image
  RandomPolygon,   // random vertices: mostly self-intersecting
  Star,            // a star polygon whose edges cross many times
  Repeated,        // random vertices, each possibly repeated
  Freehand,        // a closed random walk as a freehand stroke draws it
  Rectangle,       // axis-parallel boxes, open or closed
  Thin,            // slivers, collinear and horizontal runs
  TwoPoints,
  OnePoint,
  Count
};

inline int32_t Uniform(std::mt19937 &Random, int32_t Low, int32_t High) {
  return std::uniform_int_distribution<int32_t>(Low, High)(Random);
}

// The outline an ellipse ROI builds: parameter steps of 3 degrees (121 points), 2 degrees
// (181 points) for radii below 5, rounded halves away from zero, last point equal to the first.
inline std::vector<TPoint> EllipseOutline(double CX, double CY, double RX, double RY,
                                          int32_t AngleDeg, bool LimitToImage, int32_t Width,
                                          int32_t Height) {
  const int32_t Step = RX < 5 || RY < 5 ? 2 : 3;
  const int32_t Count = 360 / Step + 1;
  const long double Theta = AngleDeg * 3.14159265358979323846L / 180;
  std::vector<TPoint> Points;
  for (int32_t K = 0; K < Count - 1; ++K) {
    const long double Phi = K * Step * 3.14159265358979323846L / 180;
    const long double LX = RX * std::cos(Phi);
    const long double LY = RY * std::sin(Phi);
    int32_t X = RoundHalfAway(CX + LX * std::cos(Theta) - LY * std::sin(Theta));
    int32_t Y = RoundHalfAway(CY + LX * std::sin(Theta) + LY * std::cos(Theta));
    if (LimitToImage) {
      X = X < 0 ? 0 : (X > Width - 1 ? Width - 1 : X);
      Y = Y < 0 ? 0 : (Y > Height - 1 ? Height - 1 : Y);
    }
    Points.push_back(TPoint{X, Y});
  }
  Points.push_back(Points.front());
  return Points;
}

// A point anywhere within Margin pixels around the image.
inline TPoint AnyPoint(std::mt19937 &Random, int32_t Width, int32_t Height, int32_t Margin) {
  return TPoint{Uniform(Random, -Margin, Width - 1 + Margin),
                Uniform(Random, -Margin, Height - 1 + Margin)};
}

inline std::vector<TPoint> RandomShape(std::mt19937 &Random, TShapeKind Kind, int32_t Width,
                                       int32_t Height) {
  const int32_t Margin = Uniform(Random, 0, 3) == 0 ? std::max(Width, Height) : 8;
  std::vector<TPoint> Points;
  switch (Kind) {
    case TShapeKind::Ellipse:
    case TShapeKind::EllipseOutside: {
      const int32_t Largest = std::max(2, std::max(Width, Height) / 2);
      const int32_t RX = Uniform(Random, 0, 5) == 0 ? Uniform(Random, 1, 4) : Uniform(Random, 1, Largest);
      const int32_t RY = Uniform(Random, 0, 2) == 0 ? RX : Uniform(Random, 1, Largest);
      const bool Limit = Kind == TShapeKind::Ellipse;
      const int32_t CX = Limit ? Uniform(Random, 0, Width - 1) : Uniform(Random, -Width / 2, Width + Width / 2);
      const int32_t CY = Limit ? Uniform(Random, 0, Height - 1) : Uniform(Random, -Height / 2, Height + Height / 2);
      const int32_t Angle = Uniform(Random, 0, 3) == 0 ? 0 : Uniform(Random, -179, 180);
      return EllipseOutline(CX, CY, RX, RY, Angle, Limit, Width, Height);
    }
    case TShapeKind::RandomPolygon: {
      const int32_t Count = Uniform(Random, 3, 24);
      for (int32_t I = 0; I < Count; ++I) Points.push_back(AnyPoint(Random, Width, Height, Margin));
      break;
    }
    case TShapeKind::Star: {
      const int32_t Count = Uniform(Random, 5, 31);
      const int32_t Skip = Uniform(Random, 2, Count / 2);
      const double CX = Uniform(Random, 0, Width - 1);
      const double CY = Uniform(Random, 0, Height - 1);
      const double R = Uniform(Random, 2, std::max(2, std::max(Width, Height)));
      for (int32_t I = 0; I < Count; ++I) {
        const double Phi = 2 * 3.14159265358979323846 * ((I * Skip) % Count) / Count;
        Points.push_back(TPoint{static_cast<int32_t>(std::lround(CX + R * std::cos(Phi))),
                                static_cast<int32_t>(std::lround(CY + R * std::sin(Phi)))});
      }
      break;
    }
    case TShapeKind::Repeated: {
      const int32_t Count = Uniform(Random, 2, 12);
      for (int32_t I = 0; I < Count; ++I) {
        const TPoint P = AnyPoint(Random, Width, Height, Margin);
        const int32_t Copies = Uniform(Random, 1, 3);
        for (int32_t C = 0; C < Copies; ++C) Points.push_back(P);
      }
      if (Uniform(Random, 0, 1) == 0) Points.push_back(Points.front());
      break;
    }
    case TShapeKind::Freehand: {
      const int32_t Count = Uniform(Random, 0, 9) == 0 ? Uniform(Random, 600, 1200) : Uniform(Random, 10, 200);
      TPoint P = AnyPoint(Random, Width, Height, 0);
      for (int32_t I = 0; I < Count; ++I) {
        Points.push_back(P);
        P.X = std::max(-2, std::min(Width + 1, P.X + Uniform(Random, -4, 4)));
        P.Y = std::max(-2, std::min(Height + 1, P.Y + Uniform(Random, -4, 4)));
      }
      if (Uniform(Random, 0, 3) != 0) Points.push_back(Points.front());
      break;
    }
    case TShapeKind::Rectangle: {
      const TPoint A = AnyPoint(Random, Width, Height, Margin);
      const TPoint B = AnyPoint(Random, Width, Height, Margin);
      if (Uniform(Random, 0, 1) == 0) {
        Points = {A, TPoint{B.X, A.Y}, B, TPoint{A.X, B.Y}};
      } else {
        Points = {A, TPoint{A.X, B.Y}, B, TPoint{B.X, A.Y}};
      }
      if (Uniform(Random, 0, 1) == 0) Points.push_back(A);
      break;
    }
    case TShapeKind::Thin: {
      const TPoint A = AnyPoint(Random, Width, Height, Margin);
      const TPoint B = AnyPoint(Random, Width, Height, Margin);
      const int32_t Count = Uniform(Random, 3, 8);
      for (int32_t I = 0; I < Count; ++I) {
        const int32_t Jitter = Uniform(Random, 0, 2) == 0 ? Uniform(Random, -1, 1) : 0;
        TPoint P{A.X + (B.X - A.X) * I / (Count - 1), A.Y + (B.Y - A.Y) * I / (Count - 1) + Jitter};
        if (Uniform(Random, 0, 3) == 0) P.Y = A.Y;
        Points.push_back(P);
      }
      break;
    }
    case TShapeKind::TwoPoints:
      Points.push_back(AnyPoint(Random, Width, Height, Margin));
      Points.push_back(Uniform(Random, 0, 4) == 0 ? Points.front()
                                                   : AnyPoint(Random, Width, Height, Margin));
      break;
    case TShapeKind::OnePoint:
    case TShapeKind::Count:
      Points.push_back(AnyPoint(Random, Width, Height, Margin));
      break;
  }
  return Points;
}

inline std::string Describe(const std::vector<TPoint> &Points, int32_t Width, int32_t Height) {
  std::ostringstream Out;
  Out << Points.size() << " points on " << Width << " x " << Height << ":";
  for (const TPoint &P : Points) Out << " (" << P.X << "," << P.Y << ")";
  return Out.str();
}

}  // namespace shapes
