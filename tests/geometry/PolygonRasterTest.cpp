// The statistics rasteriser: its pixel set on tiny images checked by hand, against a direct
// per-pixel statement of the rules over thousands of random shapes, and its sums.
#include "geometry/PolygonRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RandomShapes.h"
#include "RasterOracle.h"
#include "SumLoops.h"
#include "geometry/RasterLine.h"

namespace {

struct TSpan {
  int32_t Y;
  int32_t X0;
  int32_t X1;
};

std::vector<TSpan> Spans(const std::vector<TPoint> &Points, int32_t Width, int32_t Height) {
  std::vector<TSpan> Result;
  ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Width, Height,
                     [&](int32_t Y, int32_t X0, int32_t X1) { Result.push_back({Y, X0, X1}); });
  return Result;
}

oracle::TMask SpanMask(const std::vector<TSpan> &SpanList, int32_t Width, int32_t Height) {
  oracle::TMask Mask(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  for (const TSpan &S : SpanList) {
    for (int32_t X = S.X0; X < S.X1; ++X) Mask[static_cast<size_t>(S.Y * Width + X)] = 1;
  }
  return Mask;
}

// The mask drawn as text, one line per row, '#' for a covered pixel.
std::string Picture(const oracle::TMask &Mask, int32_t Width, int32_t Height) {
  std::string Text;
  for (int32_t Y = 0; Y < Height; ++Y) {
    for (int32_t X = 0; X < Width; ++X) {
      Text += Mask[static_cast<size_t>(Y * Width + X)] != 0 ? '#' : '.';
    }
    Text += '\n';
  }
  return Text;
}

struct TPictureCase {
  const char *Name;
  std::vector<TPoint> Points;
  int32_t Width;
  int32_t Height;
  const char *Expected;
};

void PrintTo(const TPictureCase &C, std::ostream *Out) { *Out << C.Name; }

class PolygonPictureTest : public testing::TestWithParam<TPictureCase> {};

TEST_P(PolygonPictureTest, CoversExactlyThesePixels) {
  const TPictureCase &C = GetParam();
  const oracle::TMask Mask = SpanMask(Spans(C.Points, C.Width, C.Height), C.Width, C.Height);
  EXPECT_EQ(Picture(Mask, C.Width, C.Height), C.Expected) << C.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonPictureTest,
    testing::Values(
        // The fill stops short of the right and bottom edges; the pen's lines and the last
        // point complete the box with its corners.
        TPictureCase{"rectangle", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 6, 5,
                     "......\n"
                     ".####.\n"
                     ".####.\n"
                     ".####.\n"
                     "......\n"},
        TPictureCase{"triangle", {{0, 0}, {4, 0}, {0, 4}}, 6, 6,
                     "#####.\n"
                     "####..\n"
                     "###...\n"
                     "##....\n"
                     "#.....\n"
                     "......\n"},
        // A bow tie crosses itself at its centre: both loops are filled.
        TPictureCase{"bow tie", {{0, 0}, {6, 4}, {6, 0}, {0, 4}}, 7, 5,
                     "#.....#\n"
                     "###.###\n"
                     "#######\n"
                     "###.###\n"
                     "#.....#\n"},
        // Winding, not alternation: the doubly wound centre of a pentagram is inside.
        TPictureCase{"pentagram", {{5, 0}, {8, 9}, {0, 3}, {10, 3}, {2, 9}}, 11, 10,
                     ".....#.....\n"
                     ".....#.....\n"
                     "....###....\n"
                     "###########\n"
                     ".#########.\n"
                     "...#####...\n"
                     "...#####...\n"
                     "...#####...\n"
                     "..##...##..\n"
                     "..#.....#..\n"},
        TPictureCase{"one point", {{2, 1}}, 4, 3,
                     "....\n"
                     "..#.\n"
                     "....\n"},
        TPictureCase{"one point outside", {{4, 1}}, 4, 3,
                     "....\n"
                     "....\n"
                     "....\n"},
        // Two points: the line there and back, no interior.
        TPictureCase{"two points", {{0, 0}, {5, 2}}, 6, 3,
                     "##....\n"
                     "..##..\n"
                     "....##\n"},
        TPictureCase{"repeated points", {{1, 1}, {1, 1}, {3, 1}, {3, 1}, {3, 1}}, 5, 3,
                     ".....\n"
                     ".###.\n"
                     ".....\n"},
        // Only the part inside the image counts.
        TPictureCase{"partly outside", {{-3, -3}, {2, -3}, {2, 2}, {-3, 2}}, 4, 4,
                     "###.\n"
                     "###.\n"
                     "###.\n"
                     "....\n"}));

TEST(PolygonRasterTest, PictureCasesAgreeWithTheOracle) {
  // The hand-drawn pictures above also hold for the direct statement of the rules, so the two
  // checks support each other.
  for (const TPictureCase &C : {TPictureCase{"bow tie", {{0, 0}, {6, 4}, {6, 0}, {0, 4}}, 7, 5, ""},
                                TPictureCase{"pentagram", {{5, 0}, {8, 9}, {0, 3}, {10, 3}, {2, 9}}, 11, 10, ""}}) {
    EXPECT_EQ(SpanMask(Spans(C.Points, C.Width, C.Height), C.Width, C.Height),
              oracle::PolygonMask(C.Points, C.Width, C.Height))
        << C.Name;
  }
}

struct TImageSize {
  int32_t Width;
  int32_t Height;
};

// Thousands of random shapes of every kind, on small images and degenerate ones: the spans are
// well formed and cover exactly the oracle's pixels.
TEST(PolygonRasterTest, RandomShapesMatchTheOracle) {
  std::mt19937 Random(20240601);
  const TImageSize Sizes[] = {{40, 32}, {17, 23}, {1, 1}, {1, 9}, {9, 1}, {64, 8}};
  int32_t Failures = 0;
  for (int Run = 0; Run < 6000 && Failures < 5; ++Run) {
    const TImageSize Size = Sizes[Run % 5 == 0 ? static_cast<size_t>(Run / 5 % 6) : 0];
    const auto Kind = static_cast<shapes::TShapeKind>(Run % static_cast<int>(shapes::TShapeKind::Count));
    std::vector<TPoint> Points = shapes::RandomShape(Random, Kind, Size.Width, Size.Height);
    if (Kind == shapes::TShapeKind::Freehand && Points.size() > 150) Points.resize(150);
    const std::vector<TSpan> SpanList = Spans(Points, Size.Width, Size.Height);

    bool WellFormed = true;
    for (size_t I = 0; I < SpanList.size(); ++I) {
      const TSpan &S = SpanList[I];
      WellFormed = WellFormed && S.Y >= 0 && S.Y < Size.Height && S.X0 >= 0 && S.X0 < S.X1 &&
                   S.X1 <= Size.Width;
      if (I > 0) {
        const TSpan &P = SpanList[I - 1];
        WellFormed = WellFormed && (P.Y < S.Y || (P.Y == S.Y && P.X1 < S.X0));
      }
    }
    const oracle::TMask Expected = oracle::PolygonMask(Points, Size.Width, Size.Height);
    const oracle::TMask Actual = SpanMask(SpanList, Size.Width, Size.Height);
    if (!WellFormed || Actual != Expected) {
      ++Failures;
      ADD_FAILURE() << (WellFormed ? "" : "badly formed spans; ")
                    << shapes::Describe(Points, Size.Width, Size.Height) << "\nexpected\n"
                    << Picture(Expected, Size.Width, Size.Height) << "got\n"
                    << Picture(Actual, Size.Width, Size.Height);
    }
  }
}

// Rows crossed by more edges than a merged row puts in order one by one, in no order, and
// polygons of a few long edges of every slope on a larger image, running past its edges: rows
// found the general way and edges walked row by row, within the visited rows.
TEST(PolygonRasterTest, ManyCrossingsAndLongEdgesMatchTheOracle) {
  struct TKind {
    const char *Name;
    int32_t Width;
    int32_t Height;
    int32_t MinPoints;
    int32_t MaxPoints;
    int32_t Margin;  // of the points beyond the image on every side
    int32_t Shapes;
  };
  const TKind Kinds[] = {
      {"rows crossed many times", 40, 32, 40, 90, 4, 300},
      {"long edges", 160, 120, 3, 8, 60, 200},
  };
  std::mt19937 Random(20261225);
  for (const TKind &K : Kinds) {
    int32_t Failures = 0;
    for (int32_t Shape = 0; Shape < K.Shapes && Failures < 3; ++Shape) {
      std::vector<TPoint> Points(static_cast<size_t>(shapes::Uniform(Random, K.MinPoints, K.MaxPoints)));
      for (TPoint &P : Points) {
        P = TPoint{shapes::Uniform(Random, -K.Margin, K.Width + K.Margin),
                   shapes::Uniform(Random, -K.Margin, K.Height + K.Margin)};
      }
      const oracle::TMask Expected = oracle::PolygonMask(Points, K.Width, K.Height);
      const oracle::TMask Actual = SpanMask(Spans(Points, K.Width, K.Height), K.Width, K.Height);
      if (Actual != Expected) {
        ++Failures;
        ADD_FAILURE() << K.Name << "\n" << shapes::Describe(Points, K.Width, K.Height);
      }
    }
  }
}

// Edges of every shape up to seven rows down and seven columns to either side, the ones looked
// up and the ones just too long for that, going down and going up, between steps to a
// neighbouring pixel and level edges, with the outline cut by the image's top or bottom at every
// row of its edges. An entry of the table that disagrees with the walks, or a crossing listed
// with the wrong pen run, shows here edge by edge.
TEST(PolygonRasterTest, EveryShortAndMediumEdgeMatchesTheOracle) {
  constexpr int32_t kWidth = 40;
  constexpr int32_t kHeight = 24;
  int32_t Failures = 0;
  for (int32_t Dy = 0; Dy <= 7 && Failures < 5; ++Dy) {
    for (int32_t Dx = -7; Dx <= 7 && Failures < 5; ++Dx) {
      for (int32_t Top = -3 * Dy - 2; Top <= kHeight - Dy + 1 && Failures < 5; Top += 3) {
        // Down the left side in edges (Dx, Dy), a step and a level edge between them, across,
        // and up the right side in the mirrored edges.
        std::vector<TPoint> Points;
        TPoint P{12, Top};
        auto Add = [&Points, &P](int32_t StepX, int32_t StepY) {
          P.X += StepX;
          P.Y += StepY;
          Points.push_back(P);
        };
        Points.push_back(P);
        Add(Dx, Dy);
        Add(1, 1);
        Add(Dx, Dy);
        Add(-1, 0);
        Add(Dx, Dy);
        Add(8, 0);
        Add(Dx, -Dy);
        Add(1, 0);
        Add(Dx, -Dy);
        Add(-1, -1);
        Add(Dx, -Dy);
        const oracle::TMask Expected = oracle::PolygonMask(Points, kWidth, kHeight);
        const oracle::TMask Actual = SpanMask(Spans(Points, kWidth, kHeight), kWidth, kHeight);
        if (Actual != Expected) {
          ++Failures;
          ADD_FAILURE() << "edges " << Dx << ", " << Dy << " from row " << Top << "\n"
                        << shapes::Describe(Points, kWidth, kHeight) << "\nexpected\n"
                        << Picture(Expected, kWidth, kHeight) << "got\n"
                        << Picture(Actual, kWidth, kHeight);
        }
      }
    }
  }
}

// Outlines as a hand draws them, larger than the random shapes: wavering loops whose every
// point is moved by a tremor, so that the pen turns up and down within a row or two all along
// them and rows are crossed two, four or a dozen times, and loops drawn twice round or looping
// back over themselves, whose windings reach 2 and do not pair up.
TEST(PolygonRasterTest, JitteryAndSelfCrossingLoopsMatchTheOracle) {
  struct TLoop {
    const char *Name;
    int32_t Points;
    double Radius;
    double Jitter;
    double Turns;    // times round the centre
    double Wobble;   // depth of the loop's waver, as a share of the radius
    int32_t Height;  // of the image; the loop's centre is 48 pixels down
  };
  // The last two run past the image's edges: their edges go on, short edge after short edge,
  // beyond the rows that are visited.
  const TLoop Loops[] = {
      {"jittery loop", 400, 40, 1.5, 1, 0.1, 96},
      {"jittery loop, strong tremor", 400, 40, 3.0, 1, 0.1, 96},
      {"smooth loop", 300, 40, 0, 1, 0.1, 96},
      {"drawn twice round", 500, 38, 1.0, 2, 0.15, 96},
      {"looping back over itself", 500, 36, 1.0, 1, 0.6, 96},
      {"jittery loop cut by the image's lower edge", 400, 40, 1.5, 1, 0.1, 60},
      {"jittery loop cut by every edge of the image", 500, 60, 1.5, 1, 0.1, 96},
  };
  constexpr int32_t kSize = 96;
  for (const TLoop &L : Loops) {
    for (uint32_t Seed = 1; Seed <= 3; ++Seed) {
      std::mt19937 Random(Seed);
      std::uniform_real_distribution<double> Shake(-L.Jitter, L.Jitter);
      std::vector<TPoint> Points;
      for (int32_t K = 0; K < L.Points; ++K) {
        const double Phi = 2 * 3.14159265358979323846 * L.Turns * K / L.Points;
        const double R = L.Radius * (1 + L.Wobble * std::sin(3 * Phi + Seed));
        const double X = kSize / 2.0 + R * std::cos(Phi) + Shake(Random);
        const double Y = kSize / 2.0 + R * std::sin(Phi) + Shake(Random);
        Points.push_back(TPoint{static_cast<int32_t>(std::lround(X)),
                                static_cast<int32_t>(std::lround(Y))});
      }
      const oracle::TMask Expected = oracle::PolygonMask(Points, kSize, L.Height);
      const oracle::TMask Actual = SpanMask(Spans(Points, kSize, L.Height), kSize, L.Height);
      EXPECT_EQ(Actual, Expected) << L.Name << ", seed " << Seed << "\n"
                                  << shapes::Describe(Points, kSize, L.Height);
    }
  }
}

// Count pixel values drawn from the whole 16-bit range.
std::vector<int16_t> RandomPixels(std::mt19937 &Random, int32_t Count) {
  std::vector<int16_t> Pixels(static_cast<size_t>(Count));
  std::uniform_int_distribution<int32_t> Value(-32768, 32767);
  for (int16_t &P : Pixels) P = static_cast<int16_t>(Value(Random));
  return Pixels;
}

TEST(PolygonRasterTest, SumsAreThoseOfTheCoveredPixelsWithEitherSummingLoop) {
  const int32_t Width = 48;
  const int32_t Height = 40;
  for (const TSumLoop Loop : sumloops::Available()) {
    SCOPED_TRACE(sumloops::Name(Loop));
    const sumloops::TScope Scope(Loop);
    std::mt19937 Random(77);
    const std::vector<int16_t> Pixels = RandomPixels(Random, Width * Height);
    for (int Run = 0; Run < 500; ++Run) {
      const auto Kind = static_cast<shapes::TShapeKind>(Run % static_cast<int>(shapes::TShapeKind::Count));
      const std::vector<TPoint> Points = shapes::RandomShape(Random, Kind, Width, Height);
      const oracle::TMask Mask = oracle::PolygonMask(Points, Width, Height);
      int32_t Count = 0;
      int64_t Sum = 0;
      long double SumSq = 0;
      for (size_t I = 0; I < Mask.size(); ++I) {
        if (Mask[I] == 0) continue;
        ++Count;
        Sum += Pixels[I];
        SumSq += static_cast<int32_t>(Pixels[I]) * static_cast<int32_t>(Pixels[I]);
      }
      const TPixelSums Sums = SumPolygonPixels(Points.data(), static_cast<int32_t>(Points.size()),
                                               Pixels.data(), Width, Height);
      ASSERT_EQ(Sums.Count, Count) << shapes::Describe(Points, Width, Height);
      ASSERT_EQ(Sums.Sum, Sum);
      ASSERT_EQ(Sums.SumSq, SumSq);
    }
  }
}

TEST(PolygonRasterTest, SumsOfAWholeLargeImageAreExactWithEitherSummingLoop) {
  // Every pixel at the extreme value: the sums exceed 32 bits and, squared, 53 bits, and every
  // pair of neighbours is the one whose squares overflow a signed 32-bit lane.
  const int32_t Width = 2048;
  const int32_t Height = 2048;
  const std::vector<int16_t> Pixels(static_cast<size_t>(Width * Height), -32768);
  const std::vector<TPoint> Box = {{0, 0}, {Width - 1, 0}, {Width - 1, Height - 1}, {0, Height - 1}};
  for (const TSumLoop Loop : sumloops::Available()) {
    SCOPED_TRACE(sumloops::Name(Loop));
    const sumloops::TScope Scope(Loop);
    const TPixelSums Sums = SumPolygonPixels(Box.data(), 4, Pixels.data(), Width, Height);
    const int64_t N = static_cast<int64_t>(Width) * Height;
    EXPECT_EQ(Sums.Count, N);
    EXPECT_EQ(Sums.Sum, -32768 * N);
    EXPECT_EQ(Sums.SumSq, static_cast<long double>(int64_t{32768} * 32768 * N));
  }
}

// Keeps the runs a spread sum hands over and adds them up as one thread would.
class TRecordingSpreader final : public TRunSpreader {
public:
  explicit TRecordingSpreader(int64_t Least) : MinPixels(Least) {}
  int64_t MinBoxPixels() const override { return MinPixels; }
  void AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums) override {
    ++Calls;
    Handed.assign(Runs, Runs + Count);
    ::AddRuns(Runs, Count, Sums);
  }

  int64_t MinPixels;
  int32_t Calls = 0;
  std::vector<TValueRun> Handed;
};

TEST(PolygonRasterTest, ASpreadSumIsHandedExactlyTheSweptRuns) {
  const int32_t Width = 48;
  const int32_t Height = 40;
  std::mt19937 Random(91);
  const std::vector<int16_t> Pixels = RandomPixels(Random, Width * Height);
  for (int Run = 0; Run < 300; ++Run) {
    const auto Kind = static_cast<shapes::TShapeKind>(Run % static_cast<int>(shapes::TShapeKind::Count));
    const std::vector<TPoint> Points = shapes::RandomShape(Random, Kind, Width, Height);
    const int32_t N = static_cast<int32_t>(Points.size());
    const TPixelSums Swept = SumPolygonPixels(Points.data(), N, Pixels.data(), Width, Height);
    TRecordingSpreader Spreader(0);
    const TPixelSums Spread =
        SumPolygonPixels(Points.data(), N, Pixels.data(), Width, Height, &Spreader);
    ASSERT_EQ(Spread.Count, Swept.Count) << shapes::Describe(Points, Width, Height);
    ASSERT_EQ(Spread.Sum, Swept.Sum);
    ASSERT_EQ(Spread.SumSq, Swept.SumSq);
    std::vector<TValueRun> Expected;
    for (const TSpan &S : Spans(Points, Width, Height)) {
      Expected.push_back(TValueRun{Pixels.data() + S.Y * Width + S.X0, S.X1 - S.X0});
    }
    ASSERT_EQ(Spreader.Handed.size(), Expected.size()) << shapes::Describe(Points, Width, Height);
    for (size_t I = 0; I < Expected.size(); ++I) {
      ASSERT_EQ(Spreader.Handed[I].Values, Expected[I].Values) << "run " << I;
      ASSERT_EQ(Spreader.Handed[I].Count, Expected[I].Count) << "run " << I;
    }
  }
}

struct TSpreadBoxCase {
  const char *Name;
  std::vector<TPoint> Points;
  int64_t BoxPixels;  // of the box within the 40 x 30 image
};

TEST(PolygonRasterTest, OnlyPolygonsWhoseBoxHoldsTheSpreadersLeastPixelsAreSpread) {
  const int32_t Width = 40;
  const int32_t Height = 30;
  const std::vector<int16_t> Pixels(static_cast<size_t>(Width * Height), 3);
  const TSpreadBoxCase Cases[] = {
      {"inside", {{5, 4}, {14, 4}, {14, 10}, {5, 10}}, 10 * 7},
      {"beyond the left and top", {{-7, -3}, {14, -3}, {14, 10}, {-7, 10}}, 15 * 11},
      {"beyond the right and bottom", {{30, 20}, {52, 20}, {52, 41}, {30, 41}}, 10 * 10},
      {"a diagonal", {{2, 3}, {21, 25}}, 20 * 23},
  };
  for (const TSpreadBoxCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    const int32_t N = static_cast<int32_t>(C.Points.size());
    const TPixelSums Swept = SumPolygonPixels(C.Points.data(), N, Pixels.data(), Width, Height);
    for (const int64_t Least : {C.BoxPixels, C.BoxPixels + 1}) {
      TRecordingSpreader Spreader(Least);
      const TPixelSums Sums =
          SumPolygonPixels(C.Points.data(), N, Pixels.data(), Width, Height, &Spreader);
      EXPECT_EQ(Spreader.Calls, Least <= C.BoxPixels ? 1 : 0) << "least " << Least;
      EXPECT_EQ(Sums.Count, Swept.Count);
      EXPECT_EQ(Sums.Sum, Swept.Sum);
    }
  }
}

TEST(PolygonRasterTest, FarAwayPointsAreLimitedWithoutOverflow) {
  // A triangle far larger than any image covers the whole image.
  const int32_t Width = 30;
  const int32_t Height = 20;
  const std::vector<int16_t> Pixels(static_cast<size_t>(Width * Height), 1);
  const std::vector<TPoint> Huge = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  const TPixelSums Sums = SumPolygonPixels(Huge.data(), 3, Pixels.data(), Width, Height);
  EXPECT_EQ(Sums.Count, Width * Height);
  EXPECT_EQ(Sums.Sum, Width * Height);
}

struct TEmptyCase {
  const char *Name;
  int32_t PointCount;
  bool HasPixels;
  int32_t Width;
  int32_t Height;
};

class EmptyInputTest : public testing::TestWithParam<TEmptyCase> {};

TEST_P(EmptyInputTest, GivesZeroSums) {
  const std::vector<TPoint> Points = {{1, 1}, {5, 1}, {5, 5}};
  const std::vector<int16_t> Pixels(100, 7);
  const TEmptyCase &C = GetParam();
  const TPixelSums Sums = SumPolygonPixels(Points.data(), C.PointCount,
                                           C.HasPixels ? Pixels.data() : nullptr, C.Width, C.Height);
  EXPECT_EQ(Sums.Count, 0) << C.Name;
  EXPECT_EQ(Sums.Sum, 0) << C.Name;
  EXPECT_EQ(Sums.SumSq, 0) << C.Name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, EmptyInputTest,
                         testing::Values(TEmptyCase{"no points", 0, true, 10, 10},
                                         TEmptyCase{"negative count", -3, true, 10, 10},
                                         TEmptyCase{"no pixels", 3, false, 10, 10},
                                         TEmptyCase{"zero width", 3, true, 0, 10},
                                         TEmptyCase{"negative height", 3, true, 10, -1}));

TEST(RasterLineTest, ALineAndItsReverseCoverTheSamePixelsButTheirEnds) {
  std::mt19937 Random(5);
  for (int Run = 0; Run < 3000; ++Run) {
    const TPoint A{shapes::Uniform(Random, 0, 30), shapes::Uniform(Random, 0, 30)};
    const TPoint B{shapes::Uniform(Random, 0, 30), shapes::Uniform(Random, 0, 30)};
    if (A == B) continue;
    oracle::TMask Forward(32 * 32, 0);
    oracle::TMask Backward(32 * 32, 0);
    const TRasterLine There(A, B);
    const TRasterLine Back(B, A);
    for (int32_t Y = 0; Y < 32; ++Y) {
      const TRowRun R1 = There.Row(Y);
      const TRowRun R2 = Back.Row(Y);
      for (int32_t X = R1.X0; X < R1.X1; ++X) Forward[static_cast<size_t>(Y * 32 + X)] = 1;
      for (int32_t X = R2.X0; X < R2.X1; ++X) Backward[static_cast<size_t>(Y * 32 + X)] = 1;
    }
    Forward[static_cast<size_t>(B.Y * 32 + B.X)] = 1;
    Backward[static_cast<size_t>(A.Y * 32 + A.X)] = 1;
    ASSERT_EQ(Forward, Backward) << "(" << A.X << "," << A.Y << ") to (" << B.X << "," << B.Y << ")";
  }
}

}  // namespace
