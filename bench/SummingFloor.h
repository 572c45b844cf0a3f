// The summing floor of the ROI statistics: a polygon's pixel set, found once and kept as runs,
// summed by the loop the statistics use. It is what a statistics computation would cost if
// finding the pixels cost nothing; the benchmark programs set it beside the rasteriser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"
#include "geometry/PolygonRaster.h"

namespace bench {

class TSummingFloor {
public:
  TSummingFloor() = default;
  TSummingFloor(const std::vector<TPoint> &Points, int32_t Width, int32_t Height)
      : Width_(Width) {
    ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Width, Height,
                       [this](int32_t Y, int32_t X0, int32_t X1) { Runs_.push_back({Y, X0, X1}); });
  }

  // The sums of the pixel set in Pixels, an image of the width given.
  TPixelSums Sum(const int16_t *Pixels) const {
    TPixelAccumulator Sums;
    for (const TRun &R : Runs_) {
      Sums.AddRun(Pixels + static_cast<ptrdiff_t>(R.Y) * Width_, R.X0, R.X1);
    }
    return Sums.Sums();
  }

private:
  struct TRun {
    int32_t Y;
    int32_t X0;
    int32_t X1;
  };
  int32_t Width_ = 0;
  std::vector<TRun> Runs_;
};

}  // namespace bench
