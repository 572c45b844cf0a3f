// The pen line rule against GDI's LineTo with a one-pixel solid pen, under Wine, on the table of
// lines the native build holds the headless canvas to.
#include <windows.h>

#include <gtest/gtest.h>

#include "PenLineCases.h"
#include "support/GdiBitmap.h"

namespace {

penlines::TMask GdiPixels(objtest::TGdiBitmap &Bitmap, const penlines::TLine &Line) {
  Bitmap.Clear();
  MoveToEx(Bitmap.DC(), Line.X0, Line.Y0, nullptr);
  LineTo(Bitmap.DC(), Line.X1, Line.Y1);
  objtest::TGdiBitmap::Sync();
  const COLORREF Pen = objtest::TGdiBitmap::TStyle{}.Pen;
  penlines::TMask Mask(static_cast<size_t>(penlines::kWidth * penlines::kHeight), 0);
  for (int32_t Y = 0; Y < penlines::kHeight; ++Y) {
    for (int32_t X = 0; X < penlines::kWidth; ++X) {
      Mask[static_cast<size_t>(Y * penlines::kWidth + X)] = Bitmap.At(X, Y) == Pen ? 1 : 0;
    }
  }
  return Mask;
}

TEST(Win32PenLine, GdiDrawsThePenLineRulesPixels) {
  objtest::TGdiBitmap Bitmap(penlines::kWidth, penlines::kHeight, objtest::TGdiBitmap::TStyle{});
  ASSERT_TRUE(Bitmap.Ready());
  const std::vector<penlines::TLine> Lines = penlines::AllLines();
  for (const penlines::TLine &Line : Lines) {
    const penlines::TMask Gdi = GdiPixels(Bitmap, Line);
    const penlines::TMask Rule = penlines::RulePixels(Line);
    EXPECT_EQ(Gdi, Rule) << Line.Name << ":" << penlines::Differences(Gdi, Rule);
  }
}

}  // namespace
