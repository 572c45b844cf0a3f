// A large ROI's summing spread over the processors: how its runs are cut into slices, and that
// the slices' sums are those of one thread.
#include "objects/SpreadSums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct TSliceCountCase {
  int64_t Pixels;
  int32_t Processors;
  int32_t Slices;
};

TEST(SpreadSums, SlicesHoldEnoughValuesAndAreNoMoreThanTheProcessors) {
  const int64_t S = kSpreadSlicePixels;
  const TSliceCountCase Cases[] = {
      {0, 8, 1},         {2 * S - 1, 8, 1}, {2 * S, 8, 2},  {3 * S, 2, 2},
      {3 * S + 7, 8, 3}, {100 * S, 8, kMaxSpreadSlices},    {100 * S, 1, 1},
      {100 * S, 3, 3},
  };
  for (const TSliceCountCase &C : Cases) {
    EXPECT_EQ(SpreadSliceCount(C.Pixels, C.Processors), C.Slices)
        << C.Pixels << " values on " << C.Processors << " processors";
  }
}

TEST(SpreadSums, RunsAreCutIntoSlicesOfAboutEqualValuesInTheirOrder) {
  const std::vector<std::vector<int32_t>> RunLengths = {
      {},
      {5},
      {100, 100, 100, 100},
      {1, 1, 1, 1000, 1, 1, 1},
      {400, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 400},
      std::vector<int32_t>(999, 17),
  };
  for (const std::vector<int32_t> &Lengths : RunLengths) {
    std::vector<TValueRun> Runs;
    int64_t Total = 0;
    int32_t Longest = 0;
    for (const int32_t Length : Lengths) {
      Runs.push_back(TValueRun{nullptr, Length});
      Total += Length;
      Longest = std::max(Longest, Length);
    }
    for (int32_t Slices = 1; Slices <= kMaxSpreadSlices; ++Slices) {
      SCOPED_TRACE(testing::Message() << Lengths.size() << " runs in " << Slices << " slices");
      size_t Ends[kMaxSpreadSlices] = {};
      SliceRuns(Runs.data(), Runs.size(), Slices, Ends);
      EXPECT_EQ(Ends[Slices - 1], Runs.size());
      size_t Begin = 0;
      for (int32_t K = 0; K < Slices; ++K) {
        ASSERT_LE(Begin, Ends[K]) << "slice " << K;
        int64_t Values = 0;
        for (size_t I = Begin; I < Ends[K]; ++I) Values += Runs[I].Count;
        // A slice is its share of the values, give or take the run that crosses its end.
        EXPECT_LE(Values, Total / Slices + Longest) << "slice " << K;
        Begin = Ends[K];
      }
    }
  }
}

TEST(SpreadSums, TheSpreadSumsAreThoseOfOneThread) {
  // The rows of a large image, every value at an extreme in some rows, so that the sums exceed
  // 32 bits and the squares 53.
  const int32_t Width = 2048;
  const int32_t Height = 3000;
  std::vector<int16_t> Pixels(static_cast<size_t>(Width) * Height);
  std::mt19937 Random(5);
  std::uniform_int_distribution<int32_t> Value(-32768, 32767);
  for (size_t I = 0; I < Pixels.size(); ++I) {
    Pixels[I] = (I / Width) % 7 == 0 ? int16_t{-32768} : static_cast<int16_t>(Value(Random));
  }
  std::vector<TValueRun> Runs;
  // About 4.5 million values in all: as many slices as there are processors, up to the most.
  std::uniform_int_distribution<int32_t> Left(0, Width / 4);
  std::uniform_int_distribution<int32_t> Right(3 * Width / 4, Width);
  for (int32_t Y = 0; Y < Height; ++Y) {
    const int32_t X0 = Left(Random);
    Runs.push_back(TValueRun{Pixels.data() + static_cast<size_t>(Y) * Width + X0, Right(Random) - X0});
  }
  for (const size_t Count : {size_t{0}, size_t{1}, size_t{700}, Runs.size()}) {
    SCOPED_TRACE(Count);
    TRunSums One;
    AddRuns(Runs.data(), Count, One);
    TRunSums Spread;
    Spread.Sum = 11;  // what was there before is added to
    Spread.SumSq = 13;
    TTaskRunSpreader Spreader;
    Spreader.AddRuns(Runs.data(), Count, Spread);
    EXPECT_EQ(Spread.Sum, One.Sum + 11);
    EXPECT_EQ(Spread.SumSq, One.SumSq + 13);
  }
}

}  // namespace
