// The statistics rasteriser on arbitrary polygons over arbitrary small images, against the host's
// own statement of the pixel set GDI's Polygon covers: the spans must be well formed and cover
// exactly its pixels, and the statistics must count them. Points come mostly near the image,
// now and then far beyond it (not so far that the oracle, which walks every line pixel by
// pixel, slows the fuzzing; points beyond the rasteriser's coordinate limits are the unit
// tests' business); the image's height and width may be one pixel. The sanitizers catch
// everything else.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry/PolygonRaster.h"
#include "geometry/RasterOracle.h"

namespace {

constexpr int32_t kMaxSide = 48;
constexpr int32_t kMaxPoints = 200;

[[noreturn]] void Broken(const char *What) {
  std::fprintf(stderr, "polygon_raster_fuzzer: %s\n", What);
  __builtin_trap();
}

int32_t Coordinate(FuzzedDataProvider &Data, int32_t Side) {
  switch (Data.ConsumeIntegralInRange<int32_t>(0, 15)) {
    case 0:
      return Data.ConsumeIntegralInRange<int32_t>(-4096, 4096);
    case 1:
      return Data.ConsumeIntegralInRange<int32_t>(-4 * Side, 5 * Side);
    default:
      return Data.ConsumeIntegralInRange<int32_t>(-3, Side + 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Bytes, size_t Size) {
  FuzzedDataProvider Data(Bytes, Size);
  const int32_t Width = Data.ConsumeIntegralInRange<int32_t>(1, kMaxSide);
  const int32_t Height = Data.ConsumeIntegralInRange<int32_t>(1, kMaxSide);
  std::vector<TPoint> Points;
  // Each point is a step from the one before, as a drawn outline's are, or anywhere.
  TPoint Last{Width / 2, Height / 2};
  while (Data.remaining_bytes() > 0 && static_cast<int32_t>(Points.size()) < kMaxPoints) {
    if (Data.ConsumeBool()) {
      Last = TPoint{Coordinate(Data, Width), Coordinate(Data, Height)};
    } else {
      Last.X += Data.ConsumeIntegralInRange<int32_t>(-6, 6);
      Last.Y += Data.ConsumeIntegralInRange<int32_t>(-6, 6);
    }
    Points.push_back(Last);
  }
  if (Points.empty()) return 0;

  const oracle::TMask Expected = oracle::PolygonMask(Points, Width, Height);
  oracle::TMask Actual(Expected.size(), 0);
  int32_t PreviousY = -1;
  int32_t PreviousX1 = 0;
  int32_t Covered = 0;
  ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Width, Height,
                     [&](int32_t Y, int32_t X0, int32_t X1) {
                       if (Y < 0 || Y >= Height || X0 < 0 || X0 >= X1 || X1 > Width) {
                         Broken("a span outside the image or empty");
                       }
                       if (Y < PreviousY || (Y == PreviousY && X0 <= PreviousX1)) {
                         Broken("spans out of order, overlapping or touching");
                       }
                       PreviousY = Y;
                       PreviousX1 = X1;
                       for (int32_t X = X0; X < X1; ++X) {
                         Actual[static_cast<size_t>(Y) * static_cast<size_t>(Width) +
                                static_cast<size_t>(X)] = 1;
                       }
                       Covered += X1 - X0;
                     });
  if (Actual != Expected) Broken("the spans differ from the oracle's pixel set");

  const std::vector<int16_t> Pixels(Expected.size(), 1);
  const TPixelSums Sums = SumPolygonPixels(Points.data(), static_cast<int32_t>(Points.size()),
                                           Pixels.data(), Width, Height);
  if (Sums.Count != Covered || Sums.Sum != Covered) Broken("the statistics miscount the pixels");
  return 0;
}
