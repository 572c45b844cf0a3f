// The statistics of a ROI, computed four ways on the same shapes and images:
//   Raster  SumPolygonPixels: the polygon's rows swept, sums accumulated as the runs come.
//   Mask    the straightforward method, step by step as a whole-image mask does it. For each
//           computation: a W x H mask of one byte per pixel is created cleared and a buffer of
//           1,048,576 16-bit values is created uninitialised (on the 4096 x 4096 image, where a
//           ROI can cover more pixels than that, one of W x H values); the pixel set is filled
//           into the mask with our own span fill, a row at a time with memset, which is kinder
//           to this method than any polygon fill of a library; the whole mask is scanned row by row
//           from the top, each row from the left, and the value of every set pixel is appended
//           to the buffer; then one pass over the collected values forms the sum in a 32-bit
//           integer (carried into 64 bits every 32,768 values, so that the 10-million-pixel
//           case cannot overflow; a 32-bit addition all the same) and adds each square, formed
//           in 32 bits, to an extended-precision accumulator. Both buffers are released at the
//           end of the computation.
//   OpenCV  what one would write with OpenCV: fillPoly and a one-pixel polylines into a
//           whole-image mask, then meanStdDev with that mask.
//   Floor   a bare pass over the same pixel set handed over as precomputed runs, with the
//           summing loop Raster uses: what is left when the rasteriser costs nothing.
// Raster, Mask and Floor cover the same pixels (GDI's) and must give identical sums; the
// program checks that before timing. OpenCV's pixel rules differ a little from GDI's; its
// pixel count is shown beside ours. The closing table gives the ratios of the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "RoiShapes.h"
#include "SummingFloor.h"
#include "geometry/PolygonRaster.h"
#include "geometry/RunSums.h"

#ifdef TAMRIVEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

struct TImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<int16_t> Pixels;
};

// CT-like values: -1024 .. 3071, random, so that no summing shortcut pays off.
TImage MakeImage(int32_t Size) {
  TImage Image;
  Image.Width = Image.Height = Size;
  Image.Pixels.resize(static_cast<size_t>(Size) * static_cast<size_t>(Size));
  std::mt19937 Random(static_cast<uint32_t>(Size));
  std::uniform_int_distribution<int32_t> Value(-1024, 3071);
  for (int16_t &P : Image.Pixels) P = static_cast<int16_t>(Value(Random));
  return Image;
}

struct TCase {
  std::string Name;
  int32_t ImageSize;
  std::vector<TPoint> Points;
  bench::TSummingFloor Floor;
  TPixelSums Sums;
  int32_t OpenCvCount = -1;  // OpenCV's pixel count, for comparison
};

std::vector<TCase> Cases() {
  std::vector<TCase> Result;
  for (const bench::TStatisticsCase &C : bench::StatisticsCases()) {
    Result.push_back({C.Name, C.ImageSize, C.Points, {}, {}, -1});
  }
  return Result;
}

bool SameSums(const TPixelSums &A, const TPixelSums &B) {
  return A.Count == B.Count && A.Sum == B.Sum && A.SumSq == B.SumSq;
}

// The value buffer of one computation holds this many values.
constexpr size_t kValueBufferSize = 1048576;

// The sum of the collected values is carried from its 32-bit accumulator into 64 bits after
// this many values, which cannot overflow 32 bits.
constexpr size_t kMaskSumBlock = 32768;

TPixelSums MaskSums(const std::vector<TPoint> &Points, const TImage &Image) {
  const int32_t Width = Image.Width;
  const size_t PixelCount = Image.Pixels.size();
  std::unique_ptr<uint8_t[]> Mask(new uint8_t[PixelCount]());
  std::unique_ptr<int16_t[]> Values(new int16_t[std::max(kValueBufferSize, PixelCount)]);
  ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Width, Image.Height,
                     [&Mask, Width](int32_t Y, int32_t X0, int32_t X1) {
                       std::memset(Mask.get() + static_cast<size_t>(Y) * Width + X0, 1,
                                   static_cast<size_t>(X1 - X0));
                     });

  // Row by row from the top, each row from the left: the order of mask and pixels in memory.
  const int16_t *Pixels = Image.Pixels.data();
  size_t Count = 0;
  for (size_t I = 0; I < PixelCount; ++I) {
    if (Mask[I] != 0) Values[Count++] = Pixels[I];
  }

  int64_t Sum = 0;
  long double SumSq = 0;
  for (size_t Start = 0; Start < Count; Start += kMaskSumBlock) {
    const size_t End = std::min(Count, Start + kMaskSumBlock);
    int32_t BlockSum = 0;
    for (size_t I = Start; I < End; ++I) {
      const int32_t Value = Values[I];
      BlockSum += Value;
      SumSq += Value * Value;
    }
    Sum += BlockSum;
  }
  TPixelSums Sums;
  Sums.Count = static_cast<int32_t>(Count);
  Sums.Sum = Sum;
  Sums.SumSq = SumSq;
  return Sums;
}

#ifdef TAMRIVEL_BENCH_OPENCV
struct TOpenCvResult {
  double Mean = 0;
  double StdDev = 0;
  int32_t Count = 0;
};

TOpenCvResult OpenCvStats(const std::vector<cv::Point> &Points, const cv::Mat &Image,
                          bool WithCount) {
  cv::Mat Mask = cv::Mat::zeros(Image.rows, Image.cols, CV_8UC1);
  const cv::Point *First = Points.data();
  const int Count = static_cast<int>(Points.size());
  cv::fillPoly(Mask, &First, &Count, 1, cv::Scalar(255), cv::LINE_8);
  cv::polylines(Mask, &First, &Count, 1, true, cv::Scalar(255), 1, cv::LINE_8);
  cv::Scalar Mean;
  cv::Scalar StdDev;
  cv::meanStdDev(Image, Mean, StdDev, Mask);
  TOpenCvResult Result;
  Result.Mean = Mean[0];
  Result.StdDev = StdDev[0];
  if (WithCount) Result.Count = cv::countNonZero(Mask);
  return Result;
}
#endif

// The medians of a run, one "name median" line each, for a run of the other build to show
// beside its own (scripts/bench.sh passes the file from one build to the other).
void WriteMedians(const char *Path, const std::vector<TCase> &AllCases,
                  const bench::TMedianReporter &Reporter) {
  std::FILE *Out = std::fopen(Path, "w");
  if (Out == nullptr) return;
  for (const TCase &Case : AllCases) {
    for (const char *Method : {"Raster/", "Floor/"}) {
      double Time = 0;
      const std::string Name = Method + Case.Name;
      if (Reporter.Time(Name, Time)) std::fprintf(Out, "%s %.6f\n", Name.c_str(), Time);
    }
  }
  std::fclose(Out);
}

std::map<std::string, double> ReadMedians(const char *Path) {
  std::map<std::string, double> Medians;
  std::FILE *In = Path != nullptr ? std::fopen(Path, "r") : nullptr;
  if (In == nullptr) return Medians;
  char Name[128];
  double Time = 0;
  while (std::fscanf(In, "%127s %lf", Name, &Time) == 2) Medians[Name] = Time;
  std::fclose(In);
  return Medians;
}

void PrintTable(const std::vector<TCase> &AllCases, const bench::TMedianReporter &Reporter,
                const std::map<std::string, double> &Second, const char *SecondLabel) {
  std::printf("\nBuilt with: %s\n", TAMRIVEL_BENCH_BUILD);
  std::printf("Medians in microseconds; ratios from the same run.\n");
  std::printf("%-26s %6s %9s %9s %9s %9s %9s %9s | %9s %9s %9s\n", "case", "chains", "pixels",
              "ocv px", "raster", "mask", "opencv", "floor", "mask/ras", "ocv/ras", "ras/floor");
  auto Column = [](bool Has, const char *Format, double Value) {
    if (Has) {
      std::printf(Format, Value);
    } else {
      std::printf(" %9s", "-");
    }
  };
  for (const TCase &Case : AllCases) {
    double Raster = 0;
    double Mask = 0;
    double OpenCv = 0;
    double Floor = 0;
    if (!Reporter.Time("Raster/" + Case.Name, Raster)) continue;
    const bool HasMask = Reporter.Time("Mask/" + Case.Name, Mask);
    const bool HasOpenCv = Reporter.Time("OpenCV/" + Case.Name, OpenCv);
    const bool HasFloor = Reporter.Time("Floor/" + Case.Name, Floor);
    std::printf("%-26s %6d %9d", Case.Name.c_str(), bench::ChainCount(Case.Points),
                Case.Sums.Count);
    if (Case.OpenCvCount >= 0) {
      std::printf(" %9d", Case.OpenCvCount);
    } else {
      std::printf(" %9s", "-");
    }
    std::printf(" %9.2f", Raster);
    Column(HasMask, " %9.1f", Mask);
    Column(HasOpenCv, " %9.1f", OpenCv);
    Column(HasFloor, " %9.2f", Floor);
    std::printf(" |");
    Column(HasMask, " %8.1fx", Mask / Raster);
    Column(HasOpenCv, " %8.1fx", OpenCv / Raster);
    Column(HasFloor, " %8.2fx", Raster / Floor);
    std::printf("\n");
  }
  std::printf("Targets: mask/ras >= 50x for 512/ellipse_r30x20; ocv/ras >= 2x everywhere; "
              "ras/floor <= 1.5x on the large cases (250 x 250 and 256 x 256 ellipses, the "
              "freehand, jittery and star outlines).\n");
  if (Second.empty()) return;
  std::printf("\nBeside it, the same cases of the run before, built with: %s\n", SecondLabel);
  std::printf("%-26s %9s %9s %9s | %9s %9s %9s\n", "case", "raster", "floor", "ras/floor",
              "raster 2", "floor 2", "ras/floor");
  for (const TCase &Case : AllCases) {
    double Raster = 0;
    double Floor = 0;
    if (!Reporter.Time("Raster/" + Case.Name, Raster) || !Reporter.Time("Floor/" + Case.Name, Floor)) {
      continue;
    }
    const auto R2 = Second.find("Raster/" + Case.Name);
    const auto F2 = Second.find("Floor/" + Case.Name);
    if (R2 == Second.end() || F2 == Second.end()) continue;
    std::printf("%-26s %9.2f %9.2f %8.2fx | %9.2f %9.2f %8.2fx\n", Case.Name.c_str(), Raster,
                Floor, Raster / Floor, R2->second, F2->second, R2->second / F2->second);
  }
}

}  // namespace

int main(int argc, char **argv) {
  static std::map<int32_t, TImage> Images;
  static std::vector<TCase> AllCases = Cases();
#ifdef TAMRIVEL_BENCH_OPENCV
  // The plug-in computes on the host's one user-interface thread; OpenCV gets one thread too.
  cv::setNumThreads(1);
  static std::map<int32_t, cv::Mat> CvImages;
  static std::map<std::string, std::vector<cv::Point>> CvPoints;
#endif

  for (TCase &Case : AllCases) {
    if (Images.count(Case.ImageSize) == 0) Images[Case.ImageSize] = MakeImage(Case.ImageSize);
    TImage &Image = Images[Case.ImageSize];
    const int32_t PointCount = static_cast<int32_t>(Case.Points.size());
    Case.Floor = bench::TSummingFloor(Case.Points, Image.Width, Image.Height);
    Case.Sums = SumPolygonPixels(Case.Points.data(), PointCount, Image.Pixels.data(), Image.Width,
                                 Image.Height);
    if (!SameSums(Case.Sums, MaskSums(Case.Points, Image)) ||
        !SameSums(Case.Sums, Case.Floor.Sum(Image.Pixels.data()))) {
      std::fprintf(stderr, "%s: the methods disagree\n", Case.Name.c_str());
      return 1;
    }
    const TCase *C = &Case;
    const TImage *I = &Image;
    benchmark::RegisterBenchmark(("Raster/" + Case.Name).c_str(), [C, I](benchmark::State &State) {
      for (auto _ : State) {
        benchmark::DoNotOptimize(SumPolygonPixels(C->Points.data(),
                                                  static_cast<int32_t>(C->Points.size()),
                                                  I->Pixels.data(), I->Width, I->Height));
      }
      State.counters["pixels"] = C->Sums.Count;
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Mask/" + Case.Name).c_str(), [C, I](benchmark::State &State) {
      for (auto _ : State) benchmark::DoNotOptimize(MaskSums(C->Points, *I));
      State.counters["pixels"] = C->Sums.Count;
    })->Unit(benchmark::kMicrosecond);
#ifdef TAMRIVEL_BENCH_OPENCV
    if (CvImages.count(Case.ImageSize) == 0) {
      CvImages[Case.ImageSize] = cv::Mat(Image.Height, Image.Width, CV_16SC1, Image.Pixels.data());
    }
    std::vector<cv::Point> &Points = CvPoints[Case.Name];
    for (const TPoint &P : Case.Points) Points.push_back(cv::Point(P.X, P.Y));
    const cv::Mat *CvImage = &CvImages[Case.ImageSize];
    const std::vector<cv::Point> *CvPoly = &Points;
    Case.OpenCvCount = OpenCvStats(Points, *CvImage, true).Count;
    auto OpenCv = [CvImage, CvPoly](benchmark::State &State) {
      for (auto _ : State) benchmark::DoNotOptimize(OpenCvStats(*CvPoly, *CvImage, false));
      State.counters["pixels"] = OpenCvStats(*CvPoly, *CvImage, true).Count;
    };
    benchmark::RegisterBenchmark(("OpenCV/" + Case.Name).c_str(), OpenCv)
        ->Unit(benchmark::kMicrosecond);
#endif
    benchmark::RegisterBenchmark(("Floor/" + Case.Name).c_str(), [C, I](benchmark::State &State) {
      for (auto _ : State) benchmark::DoNotOptimize(C->Floor.Sum(I->Pixels.data()));
      State.counters["pixels"] = C->Sums.Count;
    })->Unit(benchmark::kMicrosecond);
  }
#ifndef TAMRIVEL_BENCH_OPENCV
  std::printf("OpenCV was not found when this program was built: no OpenCV figures.\n");
#endif

  std::printf("Summing loop: %s\n", CurrentSumLoop() == TSumLoop::Sse2 ? "SSE2" : "scalar");
  bench::TMedianReporter Reporter;
  bench::RunAll(argc, argv, Reporter);
  // TAMRIVEL_BENCH_MEDIANS_OUT keeps this run's medians; TAMRIVEL_BENCH_SECOND_MEDIANS shows
  // another build's beside them, labelled TAMRIVEL_BENCH_SECOND_LABEL.
  if (const char *Out = std::getenv("TAMRIVEL_BENCH_MEDIANS_OUT")) {
    WriteMedians(Out, AllCases, Reporter);
  }
  const char *SecondLabel = std::getenv("TAMRIVEL_BENCH_SECOND_LABEL");
  PrintTable(AllCases, Reporter, ReadMedians(std::getenv("TAMRIVEL_BENCH_SECOND_MEDIANS")),
             SecondLabel != nullptr ? SecondLabel : "another build");
  return 0;
}
