// The label block on the software canvas: where each line lands, what blanks become, and that
// the device context is given back as it was found.
#include <gtest/gtest.h>

#include "objects/CombiBase.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiLabel.h"
#include "platform/headless/HeadlessCanvas.h"

namespace {

// Draws a ROI's label lines into a bitmap in memory and checks the result by reading characters
// and pixels back. The fixture gives text, brush and host background a colour of their own, so a
// pixel's colour tells what painted it. Each test fills Lines and sets BkSts where it matters,
// calls DrawCombiLabel and then inspects the bitmap or its device context.
constexpr headless::TColor kBlack = 0x000000;
constexpr headless::TColor kText = 0x00FFFF;
constexpr headless::TColor kBrush = 0x808000;
constexpr headless::TColor kHostBk = 0x0000FF;
constexpr int kCellW = 6;
constexpr int kCellH = 12;

class LabelDraw : public testing::Test {
protected:
  void SetUp() override {
    Bitmap.DC().TextColor = kText;
    Bitmap.DC().BrushColor = kBrush;
    Bitmap.DC().BkColor = kHostBk;
    Bitmap.DC().BkMode = headless::TBkMode::Opaque;
    Image->DispBitmap = &Bitmap;
    Image->LabelPos[1].X = 30;
    Image->LabelPos[1].Y = 100;
    // The foreign object takes the first place among the combined objects, so the ROI gets
    // CombiIndex 1 and its label belongs at LabelPos[1], which is (30, 100). With index 0 a mix-up
    // of positions could go unnoticed.
    Image.Objects.Add(new objtest::TForeignObject("TDist2Info", kAnaKindDist));
    RenumberCombi(&*Image);
    Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &*Image;
    AddToImage(*Roi, true);
    ASSERT_EQ(Roi->CombiIndex, 1);
  }
  std::string Row(int Line, int Column, int Length) {
    return headless::ReadText(Bitmap.DC(), 30 + Column * kCellW, 100 + Line * kCellH, Length,
                              kText);
  }
  // Scans the whole bitmap, so a stray pixel far from the label is noticed too.
  int Count(headless::TColor Color) const {
    int N = 0;
    for (headless::TColor Pixel : Bitmap.DC().Pixels) N += Pixel == Color ? 1 : 0;
    return N;
  }

  objtest::TTestImage Image{64, 64};
  objtest::TSoftBitmap Bitmap{300, 300, {}};
  TOvRoiInfo *Roi = nullptr;
};

TEST_F(LabelDraw, LinesGoDownFromTheLabelPositionAndBlanksBecomeIndents) {
  SetLabelLine(Roi->Lines[0], "A:+044,-120");
  SetLabelLine(Roi->Lines[1], "  MN");
  SetLabelLine(Roi->Lines[2], "   ");
  SetLabelLine(Roi->Lines[3], "");
  SetLabelLine(Roi->Lines[4], "\tX");
  SetLabelLine(Roi->Lines[5], "Z");
  Roi->BkSts = 0;
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  EXPECT_EQ(Row(0, 0, 12), "A:+044,-120 ");
  EXPECT_EQ(Row(1, 0, 5), "  MN ");
  // The tab takes one cell like a blank, and the two blank lines above still use up their rows.
  EXPECT_EQ(Row(4, 0, 3), " X ");
  EXPECT_EQ(Row(5, 0, 2), "Z ");
  // Only the text's own pixels: the blank lines and the blanks drew nothing.
  int Marks = 0;
  for (const char *Text : {"A:+044,-120", "MN", "X", "Z"}) {
    for (const char *C = Text; *C != '\0'; ++C) {
      Marks += 2 * (kCellW - 1) + 2 * (kCellH - 4);  // the box outline
      // A character adds one pixel for each set bit of its code to an outline of 10 + 16 = 26: 'A'
      // is 0x41 with two bits set, which makes 28.
      for (int Bit = 0; Bit < 8; ++Bit) Marks += (static_cast<unsigned char>(*C) >> Bit) & 1;
    }
  }
  EXPECT_EQ(Count(kText), Marks);
}

TEST_F(LabelDraw, TransparentLeavesTheBackgroundAndRestoresTheMode) {
  SetLabelLine(Roi->Lines[0], "AB");
  Roi->BkSts = 0;
  DrawCombiLabel(*Roi);
  EXPECT_EQ(Count(kBrush) + Count(kHostBk), 0);
  EXPECT_EQ(Bitmap.DC().PixelAt(30, 100), kBlack);
  EXPECT_EQ(Bitmap.DC().BkMode, headless::TBkMode::Opaque);
}

TEST_F(LabelDraw, OpaqueFillsWithTheBrushColourAndGivesEverythingBack) {
  // Taken before drawing, so that a brush created for the fill and not released shows up as a
  // higher count.
  const int Brushes = headless::SoftBrushCount();
  SetLabelLine(Roi->Lines[2], " W");
  Roi->BkSts = 7;
  DrawCombiLabel(*Roi);
  EXPECT_EQ(Row(2, 0, 2), " W");
  // The cell of the text is filled, the indent is not drawn at all.
  EXPECT_EQ(Bitmap.DC().PixelAt(30 + kCellW, 100 + 2 * kCellH), kBrush);
  EXPECT_EQ(Bitmap.DC().PixelAt(30, 100 + 2 * kCellH), kBlack);
  // The fill must take the brush colour and not the background colour the host had set.
  EXPECT_EQ(Count(kHostBk), 0);
  EXPECT_EQ(Bitmap.DC().BkMode, headless::TBkMode::Opaque);
  EXPECT_EQ(Bitmap.DC().BkColor, kHostBk);
  EXPECT_EQ(Bitmap.DC().BrushColor, kBrush);
  EXPECT_EQ(Bitmap.DC().SelectedBrush, nullptr);
  EXPECT_EQ(headless::SoftBrushCount(), Brushes);
}

TEST_F(LabelDraw, ALengthByteBeyondTheLineIsCut) {
  std::memset(Roi->Lines[0].Text, 'Q', sizeof(Roi->Lines[0].Text));
  Roi->Lines[0].Length = 255;
  DrawCombiLabel(*Roi);
  // Reads one cell more than the 32 characters, so text running past the line would show in the
  // last cell.
  EXPECT_EQ(Row(0, 0, 33), std::string(32, 'Q') + " ");
}

TEST_F(LabelDraw, ObjectsWithoutLabelPositionOrBitmapDrawNothing) {
  // Never added to the image, so it has no place among the combined objects that could select a
  // label position.
  TOvRoiInfo Loose(kAnaKindRoi, 0);
  Loose.Image = &*Image;
  SetLabelLine(Loose.Lines[0], "A");
  EXPECT_TRUE(DrawCombiLabel(Loose));
  EXPECT_EQ(Count(kText), 0);
  Image->DispBitmap = nullptr;
  SetLabelLine(Roi->Lines[0], "A");
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  Roi->Image = nullptr;
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  // Bitmap is read directly here, so the check still works after the image has let go of it.
  EXPECT_EQ(Count(kText), 0);
}

}  // namespace
