// The statistics' instructions, for callgrind: the machine's load moves times by a quarter or
// more between runs, an instruction count not at all. For one case it computes the statistics
// of the ROI, or sums its pixel set given as runs (the summing floor), a given number of times
// inside one function, which scripts/count-instructions.sh has callgrind count alone.
//
//   raster_instructions CASE raster|floor CALLS
//   raster_instructions --cases      the cases' names, one a line
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "RoiShapes.h"
#include "SummingFloor.h"
#include "geometry/PolygonRaster.h"

namespace {

// Counted by callgrind, so kept out of line.
__attribute__((noinline)) int64_t CountedRaster(const bench::TStatisticsCase &Case,
                                                const int16_t *Pixels, int32_t Calls) {
  int64_t Total = 0;
  for (int32_t K = 0; K < Calls; ++K) {
    Total += SumPolygonPixels(Case.Points.data(), static_cast<int32_t>(Case.Points.size()), Pixels,
                              Case.ImageSize, Case.ImageSize)
                 .Count;
  }
  return Total;
}

__attribute__((noinline)) int64_t CountedFloor(const bench::TSummingFloor &Floor,
                                               const int16_t *Pixels, int32_t Calls) {
  int64_t Total = 0;
  for (int32_t K = 0; K < Calls; ++K) Total += Floor.Sum(Pixels).Count;
  return Total;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--cases") == 0) {
    for (const bench::TStatisticsCase &Case : bench::StatisticsCases()) {
      std::printf("%s\n", Case.Name);
    }
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: raster_instructions CASE raster|floor CALLS\n");
    return 2;
  }
  const int32_t Calls = std::atoi(argv[3]);
  for (const bench::TStatisticsCase &Case : bench::StatisticsCases()) {
    if (std::strcmp(Case.Name, argv[1]) != 0) continue;
    std::vector<int16_t> Pixels(static_cast<size_t>(Case.ImageSize) * Case.ImageSize);
    std::mt19937 Random(static_cast<uint32_t>(Case.ImageSize));
    for (int16_t &P : Pixels) P = static_cast<int16_t>(Random() % 4096 - 1024);
    const bench::TSummingFloor Floor(Case.Points, Case.ImageSize, Case.ImageSize);
    const bool CountFloor = std::strcmp(argv[2], "floor") == 0;
    const int64_t Total = CountFloor ? CountedFloor(Floor, Pixels.data(), Calls)
                                     : CountedRaster(Case, Pixels.data(), Calls);
    std::printf("%lld\n", static_cast<long long>(Total));
    return 0;
  }
  std::fprintf(stderr, "no case %s\n", argv[1]);
  return 2;
}
