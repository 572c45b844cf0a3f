// The summing loops of the ROI statistics against plain 64-bit sums. The vector loop reads
// sixteen values at a time, then eight, then the run's last eight with those already added
// masked off, adds neighbours pairwise and goes to a fresh block every 32,768 values, so the
// cases sit on and beside those lengths, start at every offset from an aligned address, and use
// the values whose squares are largest: a pair (-32768, -32768) is the one whose two squares
// overflow a signed 32-bit lane.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "geometry/PolygonRaster.h"
#include "geometry/RunSums.h"

namespace {

TRunSums PlainSums(const int16_t *Values, int32_t Count) {
  TRunSums Sums;
  for (int32_t I = 0; I < Count; ++I) {
    Sums.Sum += Values[I];
    Sums.SumSq += static_cast<uint64_t>(static_cast<int64_t>(Values[I]) * Values[I]);
  }
  return Sums;
}

enum class TFill { Random, AllMinimum, AllMaximum, AlternatingExtremes };

std::vector<int16_t> Values(TFill Fill, size_t Count, std::mt19937 &Random) {
  std::vector<int16_t> Result(Count);
  std::uniform_int_distribution<int32_t> Value(-32768, 32767);
  for (size_t I = 0; I < Count; ++I) {
    switch (Fill) {
      case TFill::Random: Result[I] = static_cast<int16_t>(Value(Random)); break;
      case TFill::AllMinimum: Result[I] = -32768; break;
      case TFill::AllMaximum: Result[I] = 32767; break;
      case TFill::AlternatingExtremes: Result[I] = I % 2 == 0 ? -32768 : 32767; break;
    }
  }
  return Result;
}

class SumLoopTest : public testing::TestWithParam<TSumLoop> {
protected:
  void SetUp() override {
    if (!SumLoopAvailable(GetParam())) GTEST_SKIP() << "this processor has no such loop";
  }
};

TEST_P(SumLoopTest, GivesThePlainSumsOfEveryLengthOffsetAndValue) {
  const int32_t Lengths[] = {1,     2,     7,     8,     9,     15,    16,    17,    23,
                             24,    25,    31,    32,    33,    63,    512,   4095,  32767,
                             32768, 32769, 32775, 32783, 32784, 65536, 65543, 100003};
  const TFill Fills[] = {TFill::Random, TFill::AllMinimum, TFill::AllMaximum,
                         TFill::AlternatingExtremes};
  std::mt19937 Random(16);
  for (const TFill Fill : Fills) {
    const std::vector<int16_t> All = Values(Fill, 100003 + 8, Random);
    for (const int32_t Length : Lengths) {
      for (int32_t Offset = 0; Offset < 8; ++Offset) {
        SCOPED_TRACE(testing::Message() << "fill " << static_cast<int>(Fill) << ", length "
                                        << Length << ", offset " << Offset);
        const int16_t *Run = All.data() + Offset;
        TRunSums Sums;
        AddRunValuesWith(GetParam(), Run, Length, Sums);
        const TRunSums Expected = PlainSums(Run, Length);
        ASSERT_EQ(Sums.Sum, Expected.Sum);
        ASSERT_EQ(Sums.SumSq, Expected.SumSq);
      }
    }
  }
}

TEST_P(SumLoopTest, AddsToWhatTheSumsHoldAndIgnoresEmptyRuns) {
  const int16_t Run[9] = {-32768, -32768, 5, -7, 32767, 0, 1, -1, -32768};
  TRunSums Sums{-3, 11};
  AddRunValuesWith(GetParam(), Run, 0, Sums);
  AddRunValuesWith(GetParam(), Run, -4, Sums);
  EXPECT_EQ(Sums.Sum, -3);
  EXPECT_EQ(Sums.SumSq, 11u);
  AddRunValuesWith(GetParam(), Run, 9, Sums);
  const TRunSums Expected = PlainSums(Run, 9);
  EXPECT_EQ(Sums.Sum, Expected.Sum - 3);
  EXPECT_EQ(Sums.SumSq, Expected.SumSq + 11);
}

// The statistics of a polygon with the loop in force give the same sums whichever loop that
// is; the oracle and GDI tests check what the sums are.
TEST_P(SumLoopTest, IsWhatThePolygonSumsUseWhenChosen) {
  const TSumLoop Before = CurrentSumLoop();
  ASSERT_TRUE(UseSumLoop(GetParam()));
  EXPECT_EQ(CurrentSumLoop(), GetParam());
  const int32_t Size = 300;
  std::mt19937 Random(3);
  const std::vector<int16_t> Pixels = Values(TFill::Random, Size * Size, Random);
  const TPoint Square[4] = {{10, 10}, {289, 10}, {289, 289}, {10, 289}};
  const TPixelSums Sums = SumPolygonPixels(Square, 4, Pixels.data(), Size, Size);
  TRunSums Expected;
  for (int32_t Y = 10; Y <= 289; ++Y) {
    const TRunSums Row = PlainSums(Pixels.data() + Y * Size + 10, 280);
    Expected.Sum += Row.Sum;
    Expected.SumSq += Row.SumSq;
  }
  UseSumLoop(Before);
  EXPECT_EQ(Sums.Count, 280 * 280);
  EXPECT_EQ(Sums.Sum, Expected.Sum);
  EXPECT_EQ(Sums.SumSq, static_cast<long double>(Expected.SumSq));
}

INSTANTIATE_TEST_SUITE_P(Loops, SumLoopTest, testing::Values(TSumLoop::Scalar, TSumLoop::Sse2),
                         [](const testing::TestParamInfo<TSumLoop> &Info) {
                           return Info.param == TSumLoop::Scalar ? "Scalar" : "Sse2";
                         });

TEST(SumLoopChoiceTest, ScalarIsAlwaysThereAndSse2IsChosenWhereThereIsOne) {
  EXPECT_TRUE(SumLoopAvailable(TSumLoop::Scalar));
  if (SumLoopAvailable(TSumLoop::Sse2)) {
    // Every x86 processor of the last twenty years reports SSE2: the fast loop is the default.
    EXPECT_EQ(CurrentSumLoop(), TSumLoop::Sse2);
  } else {
    EXPECT_EQ(CurrentSumLoop(), TSumLoop::Scalar);
    EXPECT_FALSE(UseSumLoop(TSumLoop::Sse2));
    EXPECT_EQ(CurrentSumLoop(), TSumLoop::Scalar);
  }
}

}  // namespace
