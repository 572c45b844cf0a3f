// The four results of a ROI and the label lines that show them.
#include "objects/RoiStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiLabel.h"

namespace {

// Checks the calculation of a ROI's pixel count, mean, deviation and area, and the label lines
// made from them. The number formatters are tested first, alone, since the label tests rely on
// their rounding and cutting. The later tests place an ellipse or freehand outline on a small
// synthetic image, run CalcStatistics and then MakeLabelText, and read the lines back as strings.
// That order matters: the label shows the results stored in the ROI at the time it is made. Tests
// of damaged image records first obtain good results, so that a zero afterwards must come from the
// new calculation.
std::string LineOf(const TRoiInfo &Roi, int Index) {
  return std::string(Roi.Lines[Index].Text, Roi.Lines[Index].Length);
}

// The whole text of a number, in a buffer larger than any the tables need.
std::string Decimal(long double Value, int32_t Decimals, TSignStyle Sign) {
  // FormatDecimal answers the full length even when the text was cut, so the length is limited to
  // the buffer before the string is built. Without the limit a long number would read past Text.
  char Text[64];
  const size_t Length = FormatDecimal(Value, Decimals, Sign, Text, sizeof(Text));
  return std::string(Text, Length < sizeof(Text) ? Length : sizeof(Text));
}

// Limits the answered length in the same way as Decimal; 16 characters hold the longest int32_t,
// "-2147483648", which has 11.
std::string CentredCoord(int32_t Value) {
  char Text[16];
  const size_t Length = FormatCentredCoord(Value, Text, sizeof(Text));
  return std::string(Text, Length < sizeof(Text) ? Length : sizeof(Text));
}

struct TFormatCase {
  long double Value;
  int32_t Decimals;
  TSignStyle Sign;
  const char *Text;
};

// googletest finds this overload by the argument's type and uses it to print a failing case as its
// expected text instead of raw bytes.
void PrintTo(const TFormatCase &Case, std::ostream *Out) { *Out << '"' << Case.Text << '"'; }

class LabelNumber : public testing::TestWithParam<TFormatCase> {};

TEST_P(LabelNumber, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Decimal(GetParam().Value, GetParam().Decimals, GetParam().Sign), GetParam().Text);
}

constexpr TSignStyle kPlus = TSignStyle::PlusOrMinus;
constexpr TSignStyle kMinus = TSignStyle::MinusOnly;

// The sign is chosen after rounding: -0.05 becomes "-0.1", but -0.04 rounds to zero and shows
// "+0.0". A carry may lengthen the number, as 99.95 gives "+100.0". Large values keep 18
// significant digits and are filled up with zeros, so 123456789012345678901 ends in 679000. NaN
// and infinity are shown as zero.
INSTANTIATE_TEST_SUITE_P(
    Formats, LabelNumber,
    testing::Values(
        TFormatCase{-12.34L, 1, kPlus, "-12.3"}, TFormatCase{0, 1, kPlus, "+0.0"},
        TFormatCase{100, 1, kPlus, "+100.0"}, TFormatCase{-0.04L, 1, kPlus, "+0.0"},
        TFormatCase{0.05L, 1, kPlus, "+0.1"}, TFormatCase{-0.05L, 1, kPlus, "-0.1"},
        TFormatCase{12.25L, 1, kPlus, "+12.3"}, TFormatCase{-12.25L, 1, kPlus, "-12.3"},
        TFormatCase{1.0L / 3, 1, kPlus, "+0.3"}, TFormatCase{99.95L, 1, kPlus, "+100.0"},
        TFormatCase{-32768, 1, kPlus, "-32768.0"}, TFormatCase{5, 2, kMinus, "5.00"},
        TFormatCase{2.345L, 2, kMinus, "2.35"}, TFormatCase{0.004999L, 2, kMinus, "0.00"},
        TFormatCase{-0.001L, 2, kMinus, "0.00"}, TFormatCase{9.96L, 1, kMinus, "10.0"},
        TFormatCase{1234567.25L, 1, kMinus, "1234567.3"},
        TFormatCase{1e30L, 1, kMinus, "1000000000000000000000000000000.0"},
        TFormatCase{123456789012345678901.0L, 1, kMinus, "123456789012345679000.0"},
        TFormatCase{std::numeric_limits<long double>::quiet_NaN(), 1, kPlus, "+0.0"},
        TFormatCase{std::numeric_limits<long double>::infinity(), 2, kMinus, "0.00"}));

TEST(LabelNumber, CentredCoordinatesHaveASignAndThreeDigits) {
  EXPECT_EQ(CentredCoord(0), "+000");
  EXPECT_EQ(CentredCoord(44), "+044");
  EXPECT_EQ(CentredCoord(-120), "-120");
  EXPECT_EQ(CentredCoord(12345), "+12345");
  // The smallest int32_t has no positive counterpart in 32 bits, so a formatter that simply
  // negated the value would overflow here.
  EXPECT_EQ(CentredCoord(INT32_MIN), "-2147483648");
}

// A number is written into a fixed buffer, so a long one is cut there; its whole length is
// still answered, and nothing beyond the buffer is touched.
TEST(LabelNumber, ATextLongerThanItsBufferIsCutAndItsLengthAnswered) {
  // Guard lies directly behind Text, because char arrays need no padding between them. A write
  // past the eight characters would therefore replace a '#'.
  struct {
    char Text[8];
    char Guard[8];
  } Buffer;
  std::memset(&Buffer, '#', sizeof(Buffer));
  // The whole text "-1234567890.25" has 14 characters, of which the first 8 are stored. No
  // terminating zero takes up a place.
  EXPECT_EQ(FormatDecimal(-1234567890.25L, 2, kMinus, Buffer.Text, sizeof(Buffer.Text)), 14u);
  EXPECT_EQ(std::string(Buffer.Text, 8), "-1234567");
  EXPECT_EQ(std::string(Buffer.Guard, 8), "########");
  EXPECT_EQ(FormatCentredCoord(-120, Buffer.Text, 2), 4u);
  EXPECT_EQ(std::string(Buffer.Text, 3), "-12");
  // A null buffer of size 0 only asks for the length, here that of "+1.0".
  EXPECT_EQ(FormatDecimal(1, 1, kPlus, nullptr, 0), 4u);
  EXPECT_EQ(std::string(Buffer.Guard, 8), "########");
}

// Each test starts with a 32 by 32 image whose pixels are all 100 and one ellipse added to it.
// Tests that need other values or shapes change the image or add a ROI of their own.
class Statistics : public testing::Test {
protected:
  Statistics() {
    Ellipse = new TOvRoiInfo(kAnaKindRoi, 0);
    Ellipse->Image = &*Image;
    AddToImage(*Ellipse, true);
  }
  objtest::TTestImage Image{32, 32, 100};
  TOvRoiInfo *Ellipse = nullptr;
};

TEST_F(Statistics, ASmallCircleOnAUniformImage) {
  Ellipse->SetGeometry(1, 1, 10, 12, 0);
  Ellipse->CalcStatistics();
  EXPECT_EQ(Ellipse->Mean, 100);
  EXPECT_EQ(Ellipse->StdDev, 0);
  // The number of pixels in so small a circle depends on how its outline is rounded, so it is only
  // bounded here, at most by a 3 by 3 block. The next check compares it with a direct sum over the
  // same outline.
  EXPECT_GE(Ellipse->PixelCount, 1);
  EXPECT_LE(Ellipse->PixelCount, 9);
  EXPECT_EQ(Ellipse->PixelCount,
            SumPolygonPixels(Ellipse->Outline, Ellipse->OutlineCount, Image->Pixels, 32, 32).Count);
  // p = 1 * 1000 * 32 / (512 * 512)
  const long double Pixel = 1000.0L * 32 / (512.0L * 512);
  // Here p is 32000 / 262144 = 0.1220703125, and the area is p squared times the pixel count.
  EXPECT_DOUBLE_EQ(static_cast<double>(Ellipse->Area),
                   static_cast<double>(Pixel * Pixel * Ellipse->PixelCount));
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 1), " MN=+100.0");
  EXPECT_EQ(LineOf(*Ellipse, 2), " SD=0.00");
}

TEST_F(Statistics, EqualNumbersOfTwoValuesGiveThePopulationDeviation) {
  for (int32_t Y = 0; Y < 32; ++Y) {
    // Even columns hold 0 and odd ones 10. The rectangle from (10, 10) to (13, 11) includes its
    // edges, so it has 4 * 2 = 8 pixels, four of each value. The mean is 5 and the population
    // deviation sqrt(200 / 8) = 5; dividing by 7 would give about 5.35.
    for (int32_t X = 0; X < 32; ++X) Image.Pixel(X, Y) = X % 2 == 0 ? 0 : 10;
  }
  auto *Freehand = new TMnRoiInfo(kAnaKindRoi, 0);
  Freehand->Image = &*Image;
  for (TPoint P : {TPoint{10, 10}, TPoint{13, 10}, TPoint{13, 11}, TPoint{10, 11}}) {
    Freehand->AddVertex(P.X, P.Y, TAddVertex::IfNew);
  }
  Freehand->CloseOutline();
  Freehand->DrawState = kDrawComplete;
  AddToImage(*Freehand, true);
  Freehand->CalcStatistics();
  Freehand->MakeLabelText();
  EXPECT_EQ(Freehand->PixelCount, 8);
  EXPECT_EQ(Freehand->Mean, 5);
  EXPECT_EQ(Freehand->StdDev, 5);
  // Centred coordinates count from pixel (16, 16) of this image with Y upwards: the first vertex
  // (10, 10) gives 10 - 16 = -6 and 16 - 10 = +6.
  EXPECT_EQ(LineOf(*Freehand, 0), "B:-006,+006");
  EXPECT_EQ(LineOf(*Freehand, 1), " MN=+5.0");
  EXPECT_EQ(LineOf(*Freehand, 2), " SD=5.00");
  EXPECT_EQ(LineOf(*Freehand, 3), " #P=8");
  EXPECT_EQ(LineOf(*Freehand, 5), "");
}

TEST_F(Statistics, ResultsFromSums) {
  TPixelSums Sums;
  Sums.Count = 100;
  Sums.Sum = -1234;
  // The sum of squares is the count times (mean squared + variance). With a mean of -12.34 and a
  // variance of 4, the deviation must come back as 2.
  Sums.SumSq = 100 * 12.34L * 12.34L + 100 * 4;  // deviation 2
  CalcPixelStats(*Ellipse, Sums, 0.5L);
  EXPECT_EQ(Ellipse->PixelCount, 100);
  EXPECT_NEAR(static_cast<double>(Ellipse->StdDev), 2.0, 1e-12);
  // The last argument is the side of a pixel, so the area is 100 * 0.5 * 0.5 = 25.
  EXPECT_EQ(Ellipse->Area, 25);
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 1), " MN=-12.3");
  EXPECT_EQ(LineOf(*Ellipse, 2), " SD=2.00");
  EXPECT_EQ(LineOf(*Ellipse, 4), " AR=25.0");
  // Rounding never makes the deviation of equal values undefined.
  Sums.Count = 3;
  Sums.Sum = 1;
  // The exact value would be 1/3, the same as the squared sum divided by the count. This one is
  // slightly smaller, so the variance comes out just below zero, and its plain square root would
  // be NaN.
  Sums.SumSq = 0.3333333333333L;
  CalcPixelStats(*Ellipse, Sums, 1);
  EXPECT_EQ(Ellipse->StdDev, 0);
  // No pixels: every result is 0.
  CalcPixelStats(*Ellipse, TPixelSums{}, 1);
  EXPECT_EQ(Ellipse->PixelCount, 0);
  EXPECT_EQ(Ellipse->Mean, 0);
  EXPECT_EQ(Ellipse->StdDev, 0);
  EXPECT_EQ(Ellipse->Area, 0);
}

TEST_F(Statistics, AHeaderWithoutPixelSizeGivesNoArea) {
  Ellipse->SetGeometry(3, 3, 16, 16, 0);
  Image->OrgGeom.Scale = 0;
  Ellipse->CalcStatistics();
  // The pixel count does not depend on the pixel size, so it stays valid when the area cannot be
  // given.
  EXPECT_GT(Ellipse->PixelCount, 0);
  EXPECT_EQ(Ellipse->Area, 0);
  // Scale is made valid again first, so that PixelBase alone is the cause of the zero area in the
  // next two cases.
  Image->OrgGeom.Scale = 512;
  Image->OrgGeom.PixelBase = 0;
  Ellipse->CalcStatistics();
  EXPECT_EQ(Ellipse->Area, 0);
  Image->OrgGeom.PixelBase = std::numeric_limits<float>::infinity();
  Ellipse->CalcStatistics();
  EXPECT_EQ(Ellipse->Area, 0);
}

TEST_F(Statistics, AnEnormousAreaIsCutToTheLineLength) {
  Ellipse->SetGeometry(3, 3, 16, 16, 0);
  // This is just below the largest float, about 3.4e38. The area stays finite in long double but
  // has far more digits than a line can hold.
  Image->OrgGeom.PixelBase = 3e38f;
  Image->OrgGeom.Scale = 1;
  Ellipse->CalcStatistics();
  ASSERT_TRUE(std::isfinite(Ellipse->Area));
  Ellipse->MakeLabelText();
  EXPECT_EQ(Ellipse->Lines[4].Length, 32);
  EXPECT_EQ(LineOf(*Ellipse, 4).substr(0, 4), " AR=");
  // After " AR=" only 28 characters remain, and all of them are digits before the decimal point.
  EXPECT_EQ(LineOf(*Ellipse, 4).find('.'), std::string::npos);
}

TEST_F(Statistics, LongResultsKeepTheirTextUpToTheLineLength) {
  Ellipse->Mean = -123456789012.25L;
  // 1e25 has 26 digits. With " SD=" and two decimals the line would need 33 characters, so the
  // limit of 32 removes the last zero and leaves ".0".
  Ellipse->StdDev = 1e25L;
  Ellipse->PixelCount = INT32_MAX;
  Ellipse->Area = 98765432109876.5L;
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 1), " MN=-123456789012.3");
  EXPECT_EQ(LineOf(*Ellipse, 2), " SD=10000000000000000000000000.0");
  EXPECT_EQ(LineOf(*Ellipse, 3), " #P=2147483647");
  EXPECT_EQ(LineOf(*Ellipse, 4), " AR=98765432109876.5");
}

TEST_F(Statistics, PositionIsShownInCentredCoordinates) {
  Ellipse->SetGeometry(3, 3, 16, 16, 0);
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 0), "A:+000,+000");
  Ellipse->SetGeometry(3, 3, 11, 19, 0);
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 0), "A:-005,-003");
  // With odd sizes the centre is rounded down: 33 / 2 = 16 and 21 / 2 = 10, so pixel (16, 10) is
  // the origin.
  objtest::TTestImage Odd(33, 21);
  Ellipse->Image = &*Odd;
  Ellipse->SetGeometry(3, 3, 16, 10, 0);
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 0), "A:+000,+000");
}

TEST_F(Statistics, AClickDrawnRoiFollowsItsRubberPoint) {
  auto *Freehand = new TMnRoiInfo(kAnaKindRoi, 0);
  Freehand->Image = &*Image;
  AddToImage(*Freehand, true);
  Freehand->DrawState = kDrawDragging;
  Freehand->AddVertex(10, 10, TAddVertex::IfNew);
  Freehand->AddVertex(20, 10, TAddVertex::IfNew);
  Freehand->DrawState = kDrawClicking;
  // While the ROI is being clicked, the label shows the rubber point instead of the first vertex:
  // (20, 20) gives +4 and -4.
  Freehand->SetRubberPoint(20, 20);
  Freehand->MakeLabelText();
  EXPECT_EQ(LineOf(*Freehand, 0), "B:+004,-004");
  // The polygon runs on to the rubber point and back: a triangle, not a line of 11 pixels.
  Freehand->CalcStatistics();
  EXPECT_GT(Freehand->PixelCount, 50);
  // Once the outline is closed and complete, the rubber point no longer counts. The two vertices
  // leave a line from X = 10 to 20, which is 11 pixels, and the label returns to the first vertex.
  Freehand->CloseOutline();
  Freehand->DrawState = kDrawComplete;
  Freehand->MakeLabelText();
  EXPECT_EQ(LineOf(*Freehand, 0), "B:-006,+006");
  Freehand->CalcStatistics();
  EXPECT_EQ(Freehand->PixelCount, 11);
}

TEST_F(Statistics, ACopyWhollyOutsideASmallerImageHasNoPixels) {
  objtest::TTestImage Large(400, 300, 7);
  TOvRoiInfo Source(kAnaKindRoi, 0);
  Source.Image = &*Large;
  Source.SetGeometry(10, 10, 300, 200, 0);
  Source.CalcStatistics();
  // The source must have pixels on its own image, otherwise the zero expected of the copy would
  // prove nothing.
  ASSERT_GT(Source.PixelCount, 0);
  Ellipse->Assign(&Source);
  Ellipse->CalcStatistics();
  EXPECT_EQ(Ellipse->PixelCount, 0);
  EXPECT_EQ(Ellipse->Mean, 0);
  Ellipse->MakeLabelText();
  EXPECT_EQ(LineOf(*Ellipse, 1), " MN=+0.0");
  EXPECT_EQ(LineOf(*Ellipse, 3), " #P=0");
  // An image without pixels covers none: the last results do not stay.
  Source.PixelCount = 5;
  Large->Pixels = nullptr;
  Source.CalcStatistics();
  EXPECT_EQ(Source.PixelCount, 0);
}

}  // namespace

namespace {

// An image record that holds no pixel to read, whatever its other fields say.
struct TEmptyRecord {
  const char *Name;
  bool NoPixels;
  int16_t Width;
  int16_t Height;
};

void PrintTo(const TEmptyRecord &Case, std::ostream *Out) { *Out << Case.Name; }

class EmptyRecord : public testing::TestWithParam<TEmptyRecord> {};

TEST_P(EmptyRecord, GivesTheResultsOfNoPixels) {
  const TEmptyRecord &Case = GetParam();
  objtest::TTestImage Image(32, 32, 100);
  TOvRoiInfo Roi(kAnaKindRoi, 0);
  Roi.Image = &*Image;
  Roi.SetGeometry(5, 5, 16, 16, 0);
  Roi.CalcStatistics();
  ASSERT_GT(Roi.PixelCount, 0);
  ASSERT_EQ(Roi.Mean, 100);
  // The record is changed only after a good calculation. The ROI then holds old results that the
  // second calculation has to replace with zeros.
  if (Case.NoPixels) Image->Pixels = nullptr;
  Image->OrgGeom.Width = Case.Width;
  Image->OrgGeom.Height = Case.Height;
  Roi.CalcStatistics();
  EXPECT_EQ(Roi.PixelCount, 0);
  EXPECT_EQ(Roi.Mean, 0);
  EXPECT_EQ(Roi.StdDev, 0);
  EXPECT_EQ(Roi.Area, 0);
}

INSTANTIATE_TEST_SUITE_P(Records, EmptyRecord,
                         testing::Values(TEmptyRecord{"NoPixels", true, 32, 32},
                                         TEmptyRecord{"ZeroWidth", false, 0, 32},
                                         TEmptyRecord{"ZeroHeight", false, 32, 0},
                                         TEmptyRecord{"NegativeWidth", false, -32, 32},
                                         TEmptyRecord{"NegativeHeight", false, 32, -1}),
                         [](const testing::TestParamInfo<TEmptyRecord> &Info) {
                           // googletest makes this name part of the test's name, so it must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(Info.param.Name);
                         });

}  // namespace
