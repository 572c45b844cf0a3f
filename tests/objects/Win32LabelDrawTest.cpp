// The label block drawn with real GDI: the text appears at the label position and the device
// context gets back its brush, background mode and background colour.
#include <windows.h>

#include <gtest/gtest.h>

#include "objects/CombiBase.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiLabel.h"

namespace {

class TGdiBitmap final : public THostBitmap {
public:
  HDC CanvasDC() override { return DC; }
  HDC DC = nullptr;
};

class Win32LabelDraw : public testing::Test {
protected:
  void SetUp() override {
    DC = CreateCompatibleDC(nullptr);
    ASSERT_NE(DC, nullptr);
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof(Info.bmiHeader);
    Info.bmiHeader.biWidth = kSize;
    Info.bmiHeader.biHeight = -kSize;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void *Pixels = nullptr;
    Bitmap = CreateDIBSection(DC, &Info, DIB_RGB_COLORS, &Pixels, nullptr, 0);
    ASSERT_NE(Bitmap, nullptr);
    Bits = static_cast<uint32_t *>(Pixels);
    OldBitmap = SelectObject(DC, Bitmap);
    Brush = CreateSolidBrush(RGB(0, 0, 255));
    OldBrush = SelectObject(DC, Brush);
    OldFont = SelectObject(DC, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(DC, RGB(255, 255, 255));
    SetBkColor(DC, RGB(255, 0, 0));
    SetBkMode(DC, OPAQUE);
    Host.DC = DC;
    Image->DispBitmap = &Host;
    Image->LabelPos[0].X = 20;
    Image->LabelPos[0].Y = 30;
    Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &*Image;
    AddToImage(*Roi, true);
    SetLabelLine(Roi->Lines[0], "  W");
  }
  void TearDown() override {
    if (DC == nullptr) return;
    SelectObject(DC, OldFont);
    SelectObject(DC, OldBrush);
    SelectObject(DC, OldBitmap);
    DeleteObject(Brush);
    DeleteObject(Bitmap);
    DeleteDC(DC);
  }
  int Count(uint32_t Value, int Left, int Right) const {
    int N = 0;
    for (int Y = 0; Y < kSize; ++Y) {
      for (int X = Left; X < Right; ++X) N += (Bits[Y * kSize + X] & 0xFFFFFF) == Value ? 1 : 0;
    }
    return N;
  }
  void ExpectRestored() {
    EXPECT_EQ(GetCurrentObject(DC, OBJ_BRUSH), Brush);
    EXPECT_EQ(GetBkMode(DC), OPAQUE);
    EXPECT_EQ(GetBkColor(DC), RGB(255, 0, 0));
  }

  static constexpr int kSize = 128;
  static constexpr uint32_t kWhite = 0xFFFFFF;
  static constexpr uint32_t kBlueInDib = 0x0000FF;
  static constexpr uint32_t kRedInDib = 0xFF0000;
  HDC DC = nullptr;
  HBITMAP Bitmap = nullptr;
  uint32_t *Bits = nullptr;
  HBRUSH Brush = nullptr;
  HGDIOBJ OldBitmap = nullptr, OldBrush = nullptr, OldFont = nullptr;
  TGdiBitmap Host;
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
  EXPECT_EQ(Count(kBlueInDib, 0, kSize) + Count(kRedInDib, 0, kSize), 0);
  ExpectRestored();
}

TEST_F(Win32LabelDraw, OpaqueTextIsFilledWithTheBrushColour) {
  Roi->BkSts = 1;
  EXPECT_TRUE(DrawCombiLabel(*Roi));
  EXPECT_GT(Count(kBlueInDib, 0, kSize), 0);
  EXPECT_EQ(Count(kRedInDib, 0, kSize), 0);
  ExpectRestored();
}

}  // namespace
