// The headless canvas's lines against the pen line rule, which the Windows build holds to GDI's
// LineTo on the same table of lines.
#include <gtest/gtest.h>

#include "PenLineCases.h"
#include "platform/Canvas.h"
#include "platform/headless/SoftDC.h"

namespace {

constexpr headless::TColor kPen = 0x0000FF;

penlines::TMask DrawnPixels(const penlines::TLine &Line) {
  headless::TSoftDC DC(penlines::kWidth, penlines::kHeight);
  DC.PenColor = kPen;
  platform::TCanvas Canvas(headless::ToHandle(&DC));
  Canvas.MoveTo(Line.X0, Line.Y0);
  Canvas.LineTo(Line.X1, Line.Y1);
  penlines::TMask Mask(DC.Pixels.size(), 0);
  for (size_t I = 0; I < Mask.size(); ++I) Mask[I] = DC.Pixels[I] == kPen ? 1 : 0;
  return Mask;
}

TEST(HeadlessPenLine, LinesCoverThePenLineRulesPixels) {
  const std::vector<penlines::TLine> Lines = penlines::AllLines();
  for (const penlines::TLine &Line : Lines) {
    const penlines::TMask Drawn = DrawnPixels(Line);
    const penlines::TMask Rule = penlines::RulePixels(Line);
    EXPECT_EQ(Drawn, Rule) << Line.Name << ":" << penlines::Differences(Drawn, Rule);
  }
}

}  // namespace
