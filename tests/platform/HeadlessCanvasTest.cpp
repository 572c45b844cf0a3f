// The canvas on the software device context follows the GDI rules the drawing code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/headless/HeadlessCanvas.h"
#include "platform/headless/SoftDC.h"

namespace {

using platform::TBkMode;
using platform::TCanvas;
using platform::TCanvasPoint;

constexpr headless::TColor kBlack = 0x000000;
constexpr headless::TColor kRed = 0x0000FF;
constexpr headless::TColor kGreen = 0x00FF00;
constexpr headless::TColor kBlue = 0xFF0000;

class HeadlessCanvas : public testing::Test {
protected:
  HeadlessCanvas() {
    DC.PenColor = kRed;
    DC.BrushColor = kBlue;
    DC.TextColor = kGreen;
    DC.BkColor = kBlue;
  }
  int CountColor(headless::TColor Color) const {
    int Count = 0;
    for (headless::TColor Pixel : DC.Pixels) Count += Pixel == Color ? 1 : 0;
    return Count;
  }

  headless::TSoftDC DC{40, 30};
  TCanvas Canvas{headless::ToHandle(&DC)};
};

struct TLineCase {
  TCanvasPoint From;
  TCanvasPoint To;
};

class HeadlessLine : public HeadlessCanvas, public testing::WithParamInterface<TLineCase> {};

TEST_P(HeadlessLine, CoversEveryStepButTheEndPixel) {
  const TLineCase Line = GetParam();
  ASSERT_TRUE(Canvas.MoveTo(Line.From.X, Line.From.Y));
  ASSERT_TRUE(Canvas.LineTo(Line.To.X, Line.To.Y));
  const int Steps = std::max(std::abs(Line.To.X - Line.From.X), std::abs(Line.To.Y - Line.From.Y));
  EXPECT_EQ(CountColor(kRed), Steps);
  EXPECT_EQ(DC.PixelAt(Line.To.X, Line.To.Y), kBlack);
  if (Steps > 0) {
    EXPECT_EQ(DC.PixelAt(Line.From.X, Line.From.Y), kRed);
  }
  EXPECT_EQ(DC.PenX, Line.To.X);
  EXPECT_EQ(DC.PenY, Line.To.Y);
}

INSTANTIATE_TEST_SUITE_P(Lines, HeadlessLine,
                         testing::Values(TLineCase{{1, 1}, {8, 1}}, TLineCase{{8, 1}, {1, 1}},
                                         TLineCase{{3, 2}, {3, 20}}, TLineCase{{0, 0}, {6, 6}},
                                         TLineCase{{20, 3}, {5, 9}}, TLineCase{{4, 4}, {4, 4}}));

TEST_F(HeadlessCanvas, PolylineLeavesOutOnlyItsLastPoint) {
  const TCanvasPoint Open[] = {{2, 2}, {10, 2}, {10, 8}};
  ASSERT_TRUE(Canvas.Polyline(Open, 3));
  EXPECT_EQ(CountColor(kRed), 8 + 6);
  EXPECT_EQ(DC.PixelAt(10, 2), kRed);
  EXPECT_EQ(DC.PixelAt(10, 8), kBlack);
  // Ending where it started closes the outline without a gap.
  const TCanvasPoint Closed[] = {{20, 10}, {26, 10}, {26, 16}, {20, 16}, {20, 10}};
  ASSERT_TRUE(Canvas.Polyline(Closed, 5));
  EXPECT_EQ(CountColor(kRed), 14 + 24);
  EXPECT_FALSE(Canvas.Polyline(Closed, 1));
}

TEST_F(HeadlessCanvas, LinesFarOffTheBitmapDrawOnlyTheirVisiblePart) {
  ASSERT_TRUE(Canvas.MoveTo(-2000000000, 5));
  ASSERT_TRUE(Canvas.LineTo(2000000000, 5));
  for (int X = 0; X < DC.Width; ++X) EXPECT_EQ(DC.PixelAt(X, 5), kRed) << X;
  EXPECT_EQ(CountColor(kRed), DC.Width);
}

TEST_F(HeadlessCanvas, TextHasFixedCellsAndFillsThemOnlyWhenOpaque) {
  const platform::TTextExtent W = Canvas.TextExtent("W");
  EXPECT_EQ(W.Width, 6);
  EXPECT_EQ(W.Height, 12);
  EXPECT_EQ(Canvas.TextExtent("A:+044").Width, 36);

  ASSERT_EQ(Canvas.SetBkMode(TBkMode::Transparent), TBkMode::Opaque);
  ASSERT_TRUE(Canvas.TextOutAt(1, 2, "A: b"));
  EXPECT_EQ(headless::ReadText(DC, 1, 2, 4, kGreen), "A: b");
  EXPECT_EQ(CountColor(kBlue), 0);

  ASSERT_EQ(Canvas.SetBkMode(TBkMode::Opaque), TBkMode::Transparent);
  ASSERT_TRUE(Canvas.TextOutAt(1, 16, " x"));
  EXPECT_EQ(headless::ReadText(DC, 1, 16, 2, kGreen), " x");
  // Both cells, the blank one too, take the background colour where the glyph leaves it.
  EXPECT_EQ(DC.PixelAt(1, 16), kBlue);
  EXPECT_EQ(DC.PixelAt(12, 27), kBlue);
  EXPECT_EQ(DC.PixelAt(13, 16), kBlack);
}

TEST_F(HeadlessCanvas, SelectedBrushesComeBackAndAreFreed) {
  const int Before = headless::SoftBrushCount();
  platform::TBrushHandle Brush = Canvas.MakeSolidBrush(kGreen);
  ASSERT_NE(Brush, nullptr);
  platform::TBrushHandle Old = Canvas.SelectBrushObject(Brush);
  ASSERT_NE(Old, nullptr);
  EXPECT_EQ(Canvas.BrushColor(), kGreen);
  EXPECT_FALSE(Canvas.DeleteBrushObject(Brush));  // still selected
  EXPECT_EQ(Canvas.SelectBrushObject(Old), Brush);
  EXPECT_EQ(Canvas.BrushColor(), kBlue);
  EXPECT_EQ(DC.SelectedBrush, nullptr);
  EXPECT_FALSE(Canvas.DeleteBrushObject(Old));  // the DC's own brush
  EXPECT_TRUE(Canvas.DeleteBrushObject(Brush));
  EXPECT_EQ(headless::SoftBrushCount(), Before);
}

TEST_F(HeadlessCanvas, FillRectExcludesTheRightAndBottomEdges) {
  ASSERT_TRUE(Canvas.FillRect(2, 3, 6, 5));
  EXPECT_EQ(CountColor(kBlue), 4 * 2);
  EXPECT_EQ(DC.PixelAt(5, 4), kBlue);
  EXPECT_EQ(DC.PixelAt(6, 4), kBlack);
  EXPECT_EQ(DC.PixelAt(5, 5), kBlack);
  ASSERT_TRUE(Canvas.FillRect(-10, -10, 100, 1));
  EXPECT_EQ(CountColor(kBlue), 8 + DC.Width);
}

TEST_F(HeadlessCanvas, PixelsAndArcsUseThePenColour) {
  ASSERT_TRUE(Canvas.SetPixelInPenColor(3, 4));
  EXPECT_EQ(DC.PixelAt(3, 4), kRed);
  EXPECT_TRUE(Canvas.SetPixelInPenColor(-1, 400));

  headless::TSoftDC Mark(20, 20);
  Mark.PenColor = kRed;
  TCanvas MarkCanvas(headless::ToHandle(&Mark));
  // The handle circle: inscribed in the 7 x 7 box of (10, 10), drawn from a corner all round.
  ASSERT_TRUE(MarkCanvas.Arc(7, 7, 14, 14, 7, 7, 7, 7));
  for (int Y = 0; Y < 20; ++Y) {
    for (int X = 0; X < 20; ++X) {
      const bool Set = Mark.PixelAt(X, Y) == kRed;
      if (X < 7 || X > 13 || Y < 7 || Y > 13) {
        EXPECT_FALSE(Set) << X << "," << Y;
        continue;
      }
      // The circle is symmetric about both axes through its centre (10, 10).
      EXPECT_EQ(Set, Mark.PixelAt(20 - X, Y) == kRed) << X << "," << Y;
      EXPECT_EQ(Set, Mark.PixelAt(X, 20 - Y) == kRed) << X << "," << Y;
    }
  }
  for (TCanvasPoint P : {TCanvasPoint{10, 7}, TCanvasPoint{10, 13}, TCanvasPoint{7, 10},
                         TCanvasPoint{13, 10}}) {
    EXPECT_EQ(Mark.PixelAt(P.X, P.Y), kRed) << P.X << "," << P.Y;
  }
  EXPECT_EQ(Mark.PixelAt(10, 10), kBlack);
}

// An arc is the part of its ellipse from the start ray counter-clockwise on the screen to the
// end ray, both rays included, also where it runs through the rays to the right and the left.
struct TArcCase {
  const char *Name;
  TCanvasPoint Start;
  TCanvasPoint End;
  bool (*Allowed)(int X, int Y);  // where the arc's pixels may lie
  std::vector<TCanvasPoint> Set;
  std::vector<TCanvasPoint> Clear;
};

void PrintTo(const TArcCase &Case, std::ostream *Out) { *Out << Case.Name; }

class HeadlessArc : public testing::TestWithParam<TArcCase> {};

// The circle of radius 10 about (10, 10): (20, 10) right, (10, 0) top, (0, 10) left, (10, 20)
// bottom, (17, 3) the top-right diagonal.
TEST_P(HeadlessArc, CoversItsPartOfTheEllipse) {
  const TArcCase &Case = GetParam();
  headless::TSoftDC Whole(24, 24);
  Whole.PenColor = kRed;
  ASSERT_TRUE(TCanvas(headless::ToHandle(&Whole)).Arc(0, 0, 21, 21, 20, 10, 20, 10));
  headless::TSoftDC Part(24, 24);
  Part.PenColor = kRed;
  ASSERT_TRUE(TCanvas(headless::ToHandle(&Part))
                  .Arc(0, 0, 21, 21, Case.Start.X, Case.Start.Y, Case.End.X, Case.End.Y));
  for (int Y = 0; Y < 24; ++Y) {
    for (int X = 0; X < 24; ++X) {
      if (Part.PixelAt(X, Y) != kRed) continue;
      EXPECT_EQ(Whole.PixelAt(X, Y), kRed) << X << "," << Y;
      EXPECT_TRUE(Case.Allowed(X, Y)) << X << "," << Y;
    }
  }
  for (TCanvasPoint P : Case.Set) EXPECT_EQ(Part.PixelAt(P.X, P.Y), kRed) << P.X << "," << P.Y;
  for (TCanvasPoint P : Case.Clear) {
    EXPECT_NE(Part.PixelAt(P.X, P.Y), kRed) << P.X << "," << P.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, HeadlessArc,
    testing::Values(
        TArcCase{"RightToTop", {20, 10}, {10, 0}, [](int X, int Y) { return X >= 10 && Y <= 10; },
                 {{20, 10}, {10, 0}, {17, 3}}, {{0, 10}, {10, 20}}},
        TArcCase{"TopToBottom", {10, 0}, {10, 20}, [](int X, int) { return X <= 10; },
                 {{10, 0}, {0, 10}, {10, 20}}, {{20, 10}, {17, 3}}},
        // Through the ray to the right, where the angle starts again.
        TArcCase{"BottomToTop", {10, 20}, {10, 0}, [](int X, int) { return X >= 10; },
                 {{10, 20}, {20, 10}, {10, 0}, {17, 3}}, {{0, 10}}},
        // Through the ray to the left, from a start above it to an end below it.
        TArcCase{"AcrossTheLeft", {0, 5}, {0, 15}, [](int X, int) { return X < 10; },
                 {{0, 10}}, {{10, 0}, {10, 20}, {20, 10}}},
        TArcCase{"TopToRightTheLongWay", {10, 0}, {20, 10},
                 [](int X, int Y) { return X <= 10 || Y >= 10; },
                 {{10, 0}, {0, 10}, {10, 20}, {20, 10}}, {{17, 3}}}));

// Brushes come from a fixed store of the canvas: making one never allocates but can run out, a
// freed one can be made again, and only a live brush of the canvas can be freed.
TEST_F(HeadlessCanvas, BrushesRunOutAndComeBackWhenFreed) {
  const int Before = headless::SoftBrushCount();
  std::vector<platform::TBrushHandle> Made;
  for (int I = 0; I < 10000; ++I) {
    platform::TBrushHandle Brush = Canvas.MakeSolidBrush(kGreen);
    if (Brush == nullptr) break;
    Made.push_back(Brush);
  }
  ASSERT_FALSE(Made.empty());
  ASSERT_LT(Made.size(), 10000u);
  EXPECT_EQ(headless::SoftBrushCount(), Before + static_cast<int>(Made.size()));
  std::vector<platform::TBrushHandle> Distinct = Made;
  std::sort(Distinct.begin(), Distinct.end());
  EXPECT_EQ(std::unique(Distinct.begin(), Distinct.end()), Distinct.end());

  EXPECT_TRUE(Canvas.DeleteBrushObject(Made.back()));
  EXPECT_FALSE(Canvas.DeleteBrushObject(Made.back()));  // freed already
  Made.back() = Canvas.MakeSolidBrush(kRed);
  ASSERT_NE(Made.back(), nullptr);
  platform::TBrushHandle Old = Canvas.SelectBrushObject(Made.back());
  EXPECT_EQ(Canvas.BrushColor(), kRed);
  EXPECT_NE(Canvas.SelectBrushObject(Old), nullptr);

  headless::TSoftBrush Foreign;
  EXPECT_FALSE(Canvas.DeleteBrushObject(reinterpret_cast<platform::TBrushHandle>(&Foreign)));
  for (platform::TBrushHandle Brush : Made) EXPECT_TRUE(Canvas.DeleteBrushObject(Brush));
  EXPECT_EQ(headless::SoftBrushCount(), Before);
}

TEST(HeadlessCanvasWithoutDC, EveryCallFailsQuietly) {
  TCanvas Canvas(nullptr);
  EXPECT_EQ(Canvas.TextExtent("W").Width, 0);
  EXPECT_FALSE(Canvas.TextOutAt(0, 0, "W"));
  EXPECT_EQ(Canvas.BkMode(), TBkMode::Unknown);
  EXPECT_EQ(Canvas.SetBkMode(TBkMode::Transparent), TBkMode::Unknown);
  EXPECT_FALSE(Canvas.LineTo(1, 1));
  EXPECT_EQ(Canvas.SelectBrushObject(nullptr), nullptr);
}

}  // namespace
