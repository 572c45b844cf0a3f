// Draw of one ROI with its label on the headless host's 512 x 512 display bitmap, a software
// device context (DrawCases.h has the cases). The program counts heap allocations, so each
// benchmark also reports those of one drawing; the closing table counts them again around
// exactly the draws, the first draw of a case apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "BenchHost.h"
#include "BenchRun.h"
#include "CountingAllocator.h"
#include "DrawCases.h"
#include "headless/SoftBitmap.h"

namespace {

// The pen, brush, text colour and font size a host sets on its display bitmap.
constexpr hostcore::TCanvasStyle kDisplayStyle = {0x0000FF, 0x000000, 0x00FFFF, 12};

}  // namespace

int main(int argc, char **argv) {
  static bench::TBenchImage Image(512);
  static hostheadless::TSoftBitmap Display(512, 512, kDisplayStyle);
  Image->DispBitmap = &Display;
  static const std::vector<bench::TDrawCase> Cases = bench::DrawCases(Image);

  for (const bench::TDrawCase &Case : Cases) {
    const bench::TDrawCase *C = &Case;
    benchmark::RegisterBenchmark(("Draw/" + Case.Name).c_str(), [C](benchmark::State &State) {
      bench::PrepareDraw(*C);
      const int64_t Before = bench::AllocationCount();
      for (auto _ : State) benchmark::DoNotOptimize(bench::DrawOnce(*C));
      const double Made = static_cast<double>(bench::AllocationCount() - Before);
      State.counters["allocs/draw"] = Made / static_cast<double>(State.iterations());
    })->Unit(benchmark::kMicrosecond);
  }

  bench::TMedianReporter Reporter;
  bench::RunAll(argc, argv, Reporter);

  std::printf("\nDraw of one ROI with its label, 512 x 512 software device context: medians.\n");
  std::printf("%-26s %12s %12s %12s\n", "case", "draw (us)", "allocs/draw", "first draw");
  for (const bench::TDrawCase &Case : Cases) {
    double Micros = 0;
    if (!Reporter.Time("Draw/" + Case.Name, Micros)) continue;
    bench::PrepareDraw(Case);
    int64_t Before = bench::AllocationCount();
    bench::DrawOnce(Case);
    const int64_t First = bench::AllocationCount() - Before;
    constexpr int32_t kDraws = 16;
    Before = bench::AllocationCount();
    for (int32_t I = 0; I < kDraws; ++I) bench::DrawOnce(Case);
    const double PerDraw = static_cast<double>(bench::AllocationCount() - Before) / kDraws;
    std::printf("%-26s %12.2f %12g %12lld\n", Case.Name.c_str(), Micros, PerDraw,
                static_cast<long long>(First));
  }
  return 0;
}
