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
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "geometry/PolygonRaster.h"
#include "geometry/Rounding.h"
#include "objects/EllipseOutline.h"

#ifdef TAMRIVEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;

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

// The outline an ellipse ROI hands to its statistics: 121 points, built by the ROI's own
// outline builder.
std::vector<TPoint> EllipseRoi(int32_t RadiusX, int32_t RadiusY, int32_t Size) {
  TDegreeTable SinTable;
  TDegreeTable CosTable;
  FillDegreeTables(SinTable, CosTable);
  TPoint Outline[kEllipseOutlineCapacity];
  TPoint Handles[kEllipseHandleCount];
  const int32_t Count = MakeEllipseOutline(RadiusX, RadiusY, Size / 2, Size / 2, 0, Size, Size,
                                           SinTable, CosTable, Outline, Handles);
  return std::vector<TPoint>(Outline, Outline + Count);
}

// A freehand ROI of 1,200 vertices, the closing one included: a wavering loop of the given
// mean radius about the image centre, inside the image as a freehand ROI always is.
std::vector<TPoint> FreehandRoi(double Radius, int32_t Size) {
  std::vector<TPoint> Points;
  const double C = Size / 2.0;
  for (int32_t K = 0; K < 1199; ++K) {
    const double Phi = 2 * kPi * K / 1199;
    const double R = Radius * (1 + 0.11 * std::sin(7 * Phi) + 0.045 * std::sin(23 * Phi));
    Points.push_back(
        TPoint{RoundHalfAway(C + R * std::cos(Phi)), RoundHalfAway(C + R * std::sin(Phi))});
  }
  Points.push_back(Points.front());
  return Points;
}

struct TSpan {
  int32_t Y;
  int32_t X0;
  int32_t X1;
};

struct TCase {
  std::string Name;
  int32_t ImageSize;
  std::vector<TPoint> Points;
  std::vector<TSpan> Spans;
  TPixelSums Sums;
  int32_t OpenCvCount = -1;  // OpenCV's pixel count, for comparison
};

std::vector<TCase> Cases() {
  std::vector<TCase> Result;
  Result.push_back({"512/ellipse_r30x20", 512, EllipseRoi(30, 20, 512), {}, {}, -1});
  Result.push_back({"512/ellipse_r250x250", 512, EllipseRoi(250, 250, 512), {}, {}, -1});
  Result.push_back({"512/freehand_1200", 512, FreehandRoi(220, 512), {}, {}, -1});
  Result.push_back({"4096/ellipse_r30x20", 4096, EllipseRoi(30, 20, 4096), {}, {}, -1});
  Result.push_back({"4096/freehand_1200_r1800", 4096, FreehandRoi(1800, 4096), {}, {}, -1});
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

TPixelSums FloorSums(const std::vector<TSpan> &Spans, const TImage &Image) {
  TPixelAccumulator Sums;
  for (const TSpan &S : Spans) {
    Sums.AddRun(Image.Pixels.data() + static_cast<ptrdiff_t>(S.Y) * Image.Width, S.X0, S.X1);
  }
  return Sums.Sums();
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

void PrintTable(const std::vector<TCase> &AllCases, const bench::TMedianReporter &Reporter) {
  std::printf("\nMedians in microseconds; ratios from the same run.\n");
  std::printf("%-26s %9s %9s %9s %9s %9s %9s | %9s %9s %9s\n", "case", "pixels", "ocv px",
              "raster", "mask", "opencv", "floor", "mask/ras", "ocv/ras", "ras/floor");
  for (const TCase &Case : AllCases) {
    double Raster = 0;
    double Mask = 0;
    double OpenCv = 0;
    double Floor = 0;
    if (!Reporter.Time("Raster/" + Case.Name, Raster)) continue;
    const bool HasMask = Reporter.Time("Mask/" + Case.Name, Mask);
    const bool HasOpenCv = Reporter.Time("OpenCV/" + Case.Name, OpenCv);
    const bool HasFloor = Reporter.Time("Floor/" + Case.Name, Floor);
    std::printf("%-26s %9d", Case.Name.c_str(), Case.Sums.Count);
    if (Case.OpenCvCount >= 0) {
      std::printf(" %9d", Case.OpenCvCount);
    } else {
      std::printf(" %9s", "-");
    }
    std::printf(" %9.2f", Raster);
    auto Column = [](bool Has, const char *Format, double Value) {
      if (Has) {
        std::printf(Format, Value);
      } else {
        std::printf(" %9s", "-");
      }
    };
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
              "ras/floor <= 1.5x on the large cases (250 x 250 ellipse, freehand).\n");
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
    ForEachPolygonSpan(
        Case.Points.data(), PointCount, Image.Width, Image.Height,
        [&Case](int32_t Y, int32_t X0, int32_t X1) { Case.Spans.push_back({Y, X0, X1}); });
    Case.Sums = SumPolygonPixels(Case.Points.data(), PointCount, Image.Pixels.data(), Image.Width,
                                 Image.Height);
    if (!SameSums(Case.Sums, MaskSums(Case.Points, Image)) ||
        !SameSums(Case.Sums, FloorSums(Case.Spans, Image))) {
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
      for (auto _ : State) benchmark::DoNotOptimize(FloorSums(C->Spans, *I));
      State.counters["pixels"] = C->Sums.Count;
    })->Unit(benchmark::kMicrosecond);
  }
#ifndef TAMRIVEL_BENCH_OPENCV
  std::printf("OpenCV was not found when this program was built: no OpenCV figures.\n");
#endif

  bench::TMedianReporter Reporter;
  bench::RunAll(argc, argv, Reporter);
  PrintTable(AllCases, Reporter);
  return 0;
}
