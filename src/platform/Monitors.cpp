#include "platform/Monitors.h"

#include <algorithm>

namespace platform {
namespace {

// Edges in 64 bits: a window placed near the end of the 32-bit range has its right or bottom
// edge beyond it.
struct TEdges {
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;
};

TEdges EdgesOf(const TWindowPlace &Window) {
  return {Window.Left, Window.Top, int64_t{Window.Left} + Window.Width,
          int64_t{Window.Top} + Window.Height};
}

TEdges EdgesOf(const TScreenRect &Rect) { return {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}; }

// Whether the two share at least one pixel; rectangles that only touch share none.
bool Overlap(const TEdges &A, const TEdges &B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// The space between two spans of one axis; 0 when they overlap or touch.
int64_t Gap(int64_t ALow, int64_t AHigh, int64_t BLow, int64_t BHigh) {
  if (AHigh <= BLow) return BLow - AHigh;
  if (BHigh <= ALow) return ALow - BHigh;
  return 0;
}

// The square of the shortest distance between the two, in floating point: for windows near
// the ends of the 32-bit range it does not fit 64 bits.
double SquaredDistance(const TEdges &A, const TEdges &B) {
  const double X = static_cast<double>(Gap(A.Left, A.Right, B.Left, B.Right));
  const double Y = static_cast<double>(Gap(A.Top, A.Bottom, B.Top, B.Bottom));
  return X * X + Y * Y;
}

// The start of a span of Size moved as little as needed to lie within Low to High, or Low
// when the span is longer: the window's top-left corner, with its caption, is what must show.
int32_t FitInto(int32_t Start, int32_t Size, int32_t Low, int32_t High) {
  const int64_t Latest = int64_t{High} - Size;
  return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(Start, Latest), Low));
}

}  // namespace

TWindowPlace PlaceOnMonitors(const TWindowPlace &Window, const std::vector<TMonitor> &Monitors) {
  const TEdges Edges = EdgesOf(Window);
  const TMonitor *Nearest = nullptr;
  double NearestDistance = 0;
  for (const TMonitor &Monitor : Monitors) {
    const TEdges Bounds = EdgesOf(Monitor.Bounds);
    if (Overlap(Edges, Bounds)) return Window;
    const double Distance = SquaredDistance(Edges, Bounds);
    if (Nearest == nullptr || Distance < NearestDistance) {
      Nearest = &Monitor;
      NearestDistance = Distance;
    }
  }
  if (Nearest == nullptr) return Window;
  const TScreenRect &Work = Nearest->WorkArea;
  TWindowPlace Placed = Window;
  Placed.Left = FitInto(Window.Left, Window.Width, Work.Left, Work.Right);
  Placed.Top = FitInto(Window.Top, Window.Height, Work.Top, Work.Bottom);
  return Placed;
}

}  // namespace platform
