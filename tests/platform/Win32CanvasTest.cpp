// The canvas on a real GDI memory device context: it reads the selected objects' colours, draws
// with GDI's end-pixel rules and gives back every object it selects.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "support/GdiBitmap.h"

namespace {

using platform::TBkMode;
using platform::TCanvas;
using platform::TCanvasPoint;

// A COLORREF keeps red in its low byte, so kRed is 0x0000FF and kBlue is 0xFF0000.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Win32Canvas : public testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test draws on a null device
    // context. The three handles copied below are borrowed from Host, and the tests never delete
    // them.
    ASSERT_TRUE(Host.Ready());
    DC = Host.DC();
    Pen = Host.Pen();
    Brush = Host.Brush();
  }
  COLORREF PixelAt(int X, int Y) const {
    // GDI batches drawing calls, so pending ones are synced before the pixel is read.
    objtest::TGdiBitmap::Sync();
    return Host.At(X, Y);
  }
  int CountColor(COLORREF Color) const { return Host.Count(Color); }

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 32;
  // GDI's defaults for text and background, a red pen and a blue brush.
  objtest::TGdiBitmap Host{kWidth, kHeight, {kRed, kBlue, RGB(0, 0, 0), RGB(255, 255, 255)}};
  HDC DC = nullptr;
  HPEN Pen = nullptr;
  HBRUSH Brush = nullptr;
};

TEST_F(Win32Canvas, ReadsTheColoursOfTheSelectedObjects) {
  TCanvas Canvas(DC);
  EXPECT_EQ(Canvas.PenColor(), kRed);
  EXPECT_EQ(Canvas.BrushColor(), kBlue);
  LOGBRUSH Log = {BS_SOLID, RGB(0, 128, 0), 0};
  // GDI describes a pen from ExtCreatePen by an EXTLOGPEN, not by the LOGPEN of a simple pen, so
  // its colour has to be read in another way.
  HPEN Wide = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &Log, 0, nullptr);
  ASSERT_NE(Wide, nullptr);
  SelectObject(DC, Wide);
  EXPECT_EQ(Canvas.PenColor(), RGB(0, 128, 0));
  // The stock DC_PEN has no colour of its own; the device context holds it, as set by
  // SetDCPenColor.
  SelectObject(DC, GetStockObject(DC_PEN));
  SetDCPenColor(DC, RGB(1, 2, 3));
  EXPECT_EQ(Canvas.PenColor(), RGB(1, 2, 3));
  // A pen must be out of the device context before it is deleted, so the fixture's pen goes back
  // in first.
  SelectObject(DC, Pen);
  DeleteObject(Wide);
}

TEST_F(Win32Canvas, LinesLeaveOutTheirEndPixel) {
  TCanvas Canvas(DC);
  ASSERT_TRUE(Canvas.MoveTo(2, 3));
  ASSERT_TRUE(Canvas.LineTo(12, 3));
  // The pixels run from x = 2 to x = 11, which makes 10.
  EXPECT_EQ(CountColor(kRed), 10);
  EXPECT_EQ(PixelAt(2, 3), kRed);
  EXPECT_EQ(PixelAt(12, 3), RGB(0, 0, 0));
  const TCanvasPoint Square[] = {{20, 10}, {26, 10}, {26, 16}, {20, 16}, {20, 10}};
  ASSERT_TRUE(Canvas.Polyline(Square, 5));
  // Each of the four sides adds 6 pixels. A corner left out by one side is the start of the next,
  // and the last side ends on the pixel the first began with, so the outline has no gap.
  EXPECT_EQ(CountColor(kRed), 10 + 24);
  EXPECT_FALSE(Canvas.Polyline(Square, 1));
  ASSERT_TRUE(Canvas.SetPixelInPenColor(40, 20));
  EXPECT_EQ(PixelAt(40, 20), kRed);
}

TEST_F(Win32Canvas, BrushesAndBackgroundAreGivenBack) {
  TCanvas Canvas(DC);
  platform::TBrushHandle Green = Canvas.MakeSolidBrush(RGB(0, 255, 0));
  ASSERT_NE(Green, nullptr);
  platform::TBrushHandle Old = Canvas.SelectBrushObject(Green);
  EXPECT_EQ(reinterpret_cast<HBRUSH>(Old), Brush);
  EXPECT_EQ(Canvas.BrushColor(), RGB(0, 255, 0));
  ASSERT_TRUE(Canvas.FillRect(1, 1, 5, 4));
  // The right and bottom edges are left out: x runs from 1 to 4 and y from 1 to 3.
  EXPECT_EQ(CountColor(RGB(0, 255, 0)), 4 * 3);
  // The old brush goes back in before the green one is freed, since a brush still selected cannot
  // be deleted.
  EXPECT_EQ(Canvas.SelectBrushObject(Old), Green);
  EXPECT_EQ(GetCurrentObject(DC, OBJ_BRUSH), Brush);
  EXPECT_TRUE(Canvas.DeleteBrushObject(Green));

  EXPECT_EQ(Canvas.SetBkMode(TBkMode::Transparent), TBkMode::Opaque);
  EXPECT_EQ(Canvas.BkMode(), TBkMode::Transparent);
  EXPECT_EQ(GetBkMode(DC), TRANSPARENT);
  const platform::TColor OldBk = Canvas.SetBkColor(kBlue);
  EXPECT_EQ(Canvas.BkColor(), kBlue);
  Canvas.SetBkColor(OldBk);
}

TEST_F(Win32Canvas, MeasuresAndDrawsText) {
  TCanvas Canvas(DC);
  const platform::TTextExtent W = Canvas.TextExtent("W");
  EXPECT_GT(W.Width, 0);
  EXPECT_GT(W.Height, 0);
  EXPECT_GT(Canvas.TextExtent("WW").Width, W.Width);
  SetTextColor(DC, RGB(255, 255, 255));
  // The default background is white like the text set here. In opaque mode the filled cell alone
  // would satisfy the count below.
  Canvas.SetBkMode(TBkMode::Transparent);
  ASSERT_TRUE(Canvas.TextOutAt(2, 2, "W"));
  EXPECT_GT(CountColor(RGB(255, 255, 255)), 0);
  // Equal start and end points ask GDI for the whole ellipse. Font and curve shapes are the
  // system's, so only the presence of pixels is checked.
  ASSERT_TRUE(Canvas.Arc(40, 4, 47, 11, 40, 4, 40, 4));
  EXPECT_GT(CountColor(kRed), 0);
}

}  // namespace
