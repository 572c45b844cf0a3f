// Draw of one ROI with its label on a 512 x 512 display bitmap under Wine: the Windows build of
// the library drawing with real GDI on a 32-bit DIB section in a memory device context, with
// the pen, brush and font a host selects (DrawCases.h has the cases). Google Benchmark is not
// built for Windows here, so this times rounds of draws itself and prints the median time of
// one draw per case. It asserts nothing: scripts/bench.sh runs it, ctest does not.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "BenchHost.h"
#include "DrawCases.h"
#include "support/GdiBitmap.h"
#include "tamrivel/HostContract.h"

namespace {

// The display as the host prepares it: red pen, black brush, yellow text on black, the UI
// font.
objtest::TGdiBitmap::TStyle DisplayStyle() {
  objtest::TGdiBitmap::TStyle Style;
  Style.Pen = RGB(255, 0, 0);
  Style.Brush = RGB(0, 0, 0);
  Style.Text = RGB(255, 255, 0);
  Style.Background = RGB(0, 0, 0);
  Style.FontFace = L"ＭＳ Ｐゴシック";
  return Style;
}

double Seconds() {
  LARGE_INTEGER Count;
  LARGE_INTEGER Frequency;
  QueryPerformanceCounter(&Count);
  QueryPerformanceFrequency(&Frequency);
  return static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

// Seconds for Draws draws of the case, GDI's batch flushed at the end.
double TimeDraws(const bench::TDrawCase &Case, int32_t Draws) {
  const double Start = Seconds();
  for (int32_t I = 0; I < Draws; ++I) bench::DrawOnce(Case);
  GdiFlush();
  return Seconds() - Start;
}

}  // namespace

int main() {
  bench::TBenchImage Image(512);
  objtest::TGdiBitmap Display(512, 512, DisplayStyle());
  if (!Display.Ready()) {
    std::printf("wine_draw_bench: the DIB section or its GDI objects could not be made\n");
    return 1;
  }
  Image->DispBitmap = &Display;
  const std::vector<bench::TDrawCase> Cases = bench::DrawCases(Image);

  constexpr int32_t kRounds = 7;
  constexpr double kRoundSeconds = 0.05;
  std::printf("Draw of one ROI with its label, 512 x 512 DIB section, real GDI under Wine.\n");
  std::printf("Median of %d rounds of at least %.0f ms each.\n", kRounds, kRoundSeconds * 1000);
  std::printf("%-26s %12s %12s\n", "case", "draw (us)", "draws/round");
  for (const bench::TDrawCase &Case : Cases) {
    bench::PrepareDraw(Case);
    // Enough draws that a round lasts long enough for the clock and the batching of GDI.
    int32_t Draws = 16;
    TimeDraws(Case, Draws);
    while (Draws < (1 << 20) && TimeDraws(Case, Draws) < kRoundSeconds) Draws *= 2;
    std::vector<double> PerDraw;
    for (int32_t Round = 0; Round < kRounds; ++Round) {
      PerDraw.push_back(TimeDraws(Case, Draws) / Draws * 1e6);
    }
    std::sort(PerDraw.begin(), PerDraw.end());
    std::printf("%-26s %12.2f %12d\n", Case.Name.c_str(), PerDraw[kRounds / 2], Draws);
  }
  return 0;
}
