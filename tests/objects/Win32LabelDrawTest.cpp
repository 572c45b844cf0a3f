// The label block drawn with real GDI: the text appears at the label position and the device
// context gets back its brush, background mode and background colour.
#include <windows.h>

#include <gtest/gtest.h>

#include "objects/CombiBase.h"
#include "support/GdiBitmap.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiLabel.h"

namespace {

// Draws a label of two blanks and a "W" onto a bitmap and counts pixels by colour. Pen, brush,
// text and host background each have a colour of their own, so a colour found on the bitmap tells
// which setting produced it. Each test draws once, counts, and then checks that the context has
// its old settings back.
class Win32LabelDraw : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Host.Ready());
    DC = Host.DC();
    Image->DispBitmap = &Host;
    Image->LabelPos[0].X = 20;
    Image->LabelPos[0].Y = 30;
    Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &*Image;
    AddToImage(*Roi, true);
    SetLabelLine(Roi->Lines[0], "  W");
  }
  int Count(COLORREF Color, int Left, int Right) const {
    // GDI may hold drawing calls back in a batch, so they must be finished before the bitmap's
    // memory is read directly.
    objtest::TGdiBitmap::Sync();
    int N = 0;
    for (int Y = 0; Y < kSize; ++Y) {
      for (int X = Left; X < Right; ++X) N += Host.At(X, Y) == Color ? 1 : 0;
    }
    return N;
  }
  void ExpectRestored() {
    EXPECT_EQ(GetCurrentObject(DC, OBJ_BRUSH), Host.Brush());
    EXPECT_EQ(GetBkMode(DC), OPAQUE);
    EXPECT_EQ(GetBkColor(DC), kRed);
  }

  static constexpr int kSize = 128;
  static constexpr COLORREF kWhite = RGB(255, 255, 255);
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kRed = RGB(255, 0, 0);
  objtest::TGdiBitmap Host{kSize, kSize, {RGB(0, 255, 0), kBlue, kWhite, kRed}};
  HDC DC = nullptr;
  objtest::TTestImage Image{64, 64};
  TOvRoiInfo *Roi = nullptr;
};

TEST_F(Win32LabelDraw, TransparentTextIsIndentedAndTheContextRestored) {
  SIZE W = {};
  ASSERT_TRUE(GetTextExtentPoint32A(DC, "W", 1, &W));
  Roi->BkSts = 0;
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  // Nothing left of the two indents, the letter after them.
  EXPECT_EQ(Count(kWhite, 0, 20 + 2 * W.cx), 0);
  EXPECT_GT(Count(kWhite, 20 + 2 * W.cx, kSize), 0);
  EXPECT_EQ(Count(kBlue, 0, kSize) + Count(kRed, 0, kSize), 0);
  ExpectRestored();
}

TEST_F(Win32LabelDraw, OpaqueTextIsFilledWithTheBrushColour) {
  Roi->BkSts = 1;
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  EXPECT_GT(Count(kBlue, 0, kSize), 0);
  // Red would mean that the text was filled with the host's background colour instead of the
  // brush's.
  EXPECT_EQ(Count(kRed, 0, kSize), 0);
  ExpectRestored();
}

}  // namespace
