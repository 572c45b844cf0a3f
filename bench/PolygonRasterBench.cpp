// The statistics rasteriser against the straightforward method it replaces: a whole-image 8-bit
// mask, the polygon filled into it, and a full scan of the mask and the pixels. Both compute the
// same count, sum and sum of squares; the table at the end gives the speed-up per case.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "geometry/PolygonRaster.h"
#include "geometry/Rounding.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<int16_t> Pixels;
};

TImage MakeImage(int32_t Size) {
  TImage Image;
  Image.Width = Image.Height = Size;
  Image.Pixels.resize(static_cast<size_t>(Size) * static_cast<size_t>(Size));
  std::mt19937 Random(static_cast<uint32_t>(Size));
  std::uniform_int_distribution<int32_t> Value(-1024, 3071);
  for (int16_t &P : Image.Pixels) P = static_cast<int16_t>(Value(Random));
  return Image;
}

// An ellipse ROI's outline: 121 points, 3-degree steps, last equal to the first.
std::vector<TPoint> Ellipse(double CX, double CY, double RX, double RY) {
  std::vector<TPoint> Points;
  for (int32_t K = 0; K < 120; ++K) {
    const double Phi = K * 3 * kPi / 180;
    Points.push_back(TPoint{RoundHalfAway(CX + RX * std::cos(Phi)),
                            RoundHalfAway(CY + RY * std::sin(Phi))});
  }
  Points.push_back(Points.front());
  return Points;
}

// A freehand stroke of 1,200 vertices: a closed, wavering loop about 500 pixels across.
std::vector<TPoint> Freehand(double CX, double CY) {
  std::vector<TPoint> Points;
  for (int32_t K = 0; K < 1199; ++K) {
    const double Phi = 2 * kPi * K / 1199;
    const double R = 250 + 30 * std::sin(7 * Phi) + 12 * std::sin(23 * Phi);
    Points.push_back(TPoint{RoundHalfAway(CX + R * std::cos(Phi)),
                            RoundHalfAway(CY + R * std::sin(Phi))});
  }
  Points.push_back(Points.front());
  return Points;
}

TPixelSums ReferenceSums(const std::vector<TPoint> &Points, const TImage &Image) {
  std::vector<uint8_t> Mask(Image.Pixels.size(), 0);
  ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Image.Width,
                     Image.Height, [&](int32_t Y, int32_t X0, int32_t X1) {
                       uint8_t *Row = Mask.data() + static_cast<size_t>(Y) * Image.Width;
                       for (int32_t X = X0; X < X1; ++X) Row[X] = 1;
                     });
  TPixelSums Sums;
  int64_t SumSq = 0;
  for (size_t I = 0; I < Mask.size(); ++I) {
    if (Mask[I] == 0) continue;
    const int32_t Value = Image.Pixels[I];
    ++Sums.Count;
    Sums.Sum += Value;
    SumSq += Value * Value;
  }
  Sums.SumSq = static_cast<long double>(SumSq);
  return Sums;
}

struct TCase {
  std::string Name;
  int32_t ImageSize;
  std::vector<TPoint> Points;
};

std::vector<TCase> Cases() {
  std::vector<TCase> Result;
  for (const int32_t Size : {512, 4096}) {
    const double C = Size / 2.0;
    const std::string Prefix = std::to_string(Size) + "/";
    Result.push_back({Prefix + "ellipse_30x20", Size, Ellipse(C, C, 15, 10)});
    Result.push_back({Prefix + "ellipse_250x250", Size, Ellipse(C, C, 125, 125)});
    Result.push_back({Prefix + "polygon_1200", Size, Freehand(C, C)});
  }
  return Result;
}

// Keeps every run's time so that the ratio of the two methods can be shown per case.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  // Plain tables without colour codes, so that the output can be pasted into notes.
  TRatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run> &Runs) override {
    for (const Run &R : Runs) {
      if (R.run_type == Run::RT_Iteration) Times[R.benchmark_name()] = R.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(Runs);
  }

  std::map<std::string, double> Times;
};

}  // namespace

int main(int argc, char **argv) {
  static std::map<int32_t, TImage> Images;
  static const std::vector<TCase> AllCases = Cases();
  for (const TCase &Case : AllCases) {
    if (Images.count(Case.ImageSize) == 0) Images[Case.ImageSize] = MakeImage(Case.ImageSize);
    const TImage &Image = Images[Case.ImageSize];
    const TPixelSums Ours = SumPolygonPixels(Case.Points.data(),
                                             static_cast<int32_t>(Case.Points.size()),
                                             Image.Pixels.data(), Image.Width, Image.Height);
    const TPixelSums Reference = ReferenceSums(Case.Points, Image);
    if (Ours.Count != Reference.Count || Ours.Sum != Reference.Sum ||
        Ours.SumSq != Reference.SumSq) {
      std::fprintf(stderr, "%s: the two methods disagree\n", Case.Name.c_str());
      return 1;
    }
    benchmark::RegisterBenchmark(("Raster/" + Case.Name).c_str(),
                                 [&Case, &Image, Count = Ours.Count](benchmark::State &State) {
                                   for (auto _ : State) {
                                     benchmark::DoNotOptimize(SumPolygonPixels(
                                         Case.Points.data(),
                                         static_cast<int32_t>(Case.Points.size()),
                                         Image.Pixels.data(), Image.Width, Image.Height));
                                   }
                                   State.counters["pixels"] = Count;
                                 })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Reference/" + Case.Name).c_str(),
                                 [&Case, &Image, Count = Ours.Count](benchmark::State &State) {
                                   for (auto _ : State) {
                                     benchmark::DoNotOptimize(ReferenceSums(Case.Points, Image));
                                   }
                                   State.counters["pixels"] = Count;
                                 })
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::Initialize(&argc, argv);
  TRatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();

  std::printf("\n%-24s %14s %14s %10s\n", "case", "raster (us)", "reference (us)", "speed-up");
  for (const TCase &Case : AllCases) {
    const auto Ours = Reporter.Times.find("Raster/" + Case.Name);
    const auto Reference = Reporter.Times.find("Reference/" + Case.Name);
    if (Ours == Reporter.Times.end() || Reference == Reporter.Times.end()) continue;
    std::printf("%-24s %14.2f %14.2f %9.1fx\n", Case.Name.c_str(), Ours->second,
                Reference->second, Reference->second / Ours->second);
  }
  return 0;
}
