// The library's arithmetic in full extended precision whatever x87 precision the host runs
// with: a Visual C++ host (and every 64-bit Windows process at its start) keeps 53 bits, a
// mingw-w64 or Delphi host 64, and both must read the same statistics.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "objects/RoiFixture.h"
#include "platform/ExtendedPrecision.h"

#if defined(__i386__) || defined(__x86_64__)

namespace {

uint16_t ControlWord() {
  uint16_t Word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(Word));
  return Word;
}

void SetControlWord(uint16_t Word) { __asm__ volatile("fldcw %0" : : "m"(Word)); }

// A host's control word for the length of a test.
class THostControlWord {
public:
  explicit THostControlWord(uint16_t Word) : Saved_(ControlWord()) { SetControlWord(Word); }
  ~THostControlWord() { SetControlWord(Saved_); }

private:
  uint16_t Saved_;
};

struct TControlCase {
  const char *Name;
  uint16_t Word;
};

// Precision 24, 53 and 64 bits, with the rounding modes a host might leave set.
constexpr TControlCase kHostWords[] = {
    {"single, to nearest", 0x007F}, {"double, to nearest", 0x027F},
    {"extended, to nearest", 0x037F}, {"double, toward zero", 0x0E7F},
    {"double, downward", 0x067F},
};

TEST(ExtendedPrecision, SetsTheFullPrecisionOnlyAndGivesTheHostItsWordBack) {
  for (const TControlCase &Case : kHostWords) {
    SCOPED_TRACE(Case.Name);
    const THostControlWord Host(Case.Word);
    {
      const platform::TExtendedPrecision Precision;
      EXPECT_EQ(ControlWord(), Case.Word | 0x0300);
      {
        const platform::TExtendedPrecision Nested;
        EXPECT_EQ(ControlWord(), Case.Word | 0x0300);
      }
      EXPECT_EQ(ControlWord(), Case.Word | 0x0300);
    }
    EXPECT_EQ(ControlWord(), Case.Word);
  }
}

// The mean and deviation of a ROI drawn under the host's precision, as their ten bytes.
struct TResults {
  uint8_t Mean[10];
  uint8_t StdDev[10];
};

TResults DrawnUnder(uint16_t HostWord) {
  objtest::TTestImage Image(64, 64, 0);
  // Values whose mean and deviation need more than 53 bits: a third of the pixels 1, the
  // others 0, give a mean of about 1/3.
  for (int32_t Y = 0; Y < 64; ++Y) {
    for (int32_t X = 0; X < 64; ++X) Image.Pixel(X, Y) = static_cast<int16_t>((X + Y) % 3 == 0);
  }
  TOvRoiInfo *Roi = objtest::AddEllipse(Image, 20, 13, 31, 30);
  Roi->RecalcRequest = kRecalcAll;
  {
    const THostControlWord Host(HostWord);
    Roi->Draw();
  }
  TResults Results;
  std::memcpy(Results.Mean, &Roi->Mean, sizeof(Results.Mean));
  std::memcpy(Results.StdDev, &Roi->StdDev, sizeof(Results.StdDev));
  return Results;
}

TEST(ExtendedPrecision, StatisticsAreTheSameBitForBitUnderAHostThatKeeps53Bits) {
  const TResults Extended = DrawnUnder(0x037F);
  // Bits below the 53 of a double are set, so a 53-bit computation could not give this mean.
  uint64_t Significand = 0;
  std::memcpy(&Significand, Extended.Mean, sizeof(Significand));
  ASSERT_NE(Significand & 0x7FF, 0u) << "the case does not tell the precisions apart";
  for (uint16_t Host : {static_cast<uint16_t>(0x027F), static_cast<uint16_t>(0x007F)}) {
    const TResults Got = DrawnUnder(Host);
    EXPECT_EQ(std::memcmp(Got.Mean, Extended.Mean, sizeof(Got.Mean)), 0) << std::hex << Host;
    EXPECT_EQ(std::memcmp(Got.StdDev, Extended.StdDev, sizeof(Got.StdDev)), 0)
        << std::hex << Host;
  }
}

}  // namespace

#endif
