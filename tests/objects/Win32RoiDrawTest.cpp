// The two ROI kinds drawn with real GDI on a DIB section, read back pixel by pixel: outlines at
// the mapped points, handle marks at the stored handles, the letter on the image, the label
// lines with their indents and background, and ten thousand drawings that leave the process's
// GDI objects and the device context exactly as they were.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/GdiBitmap.h"
#include "objects/RoiFixture.h"
#include "objects/RoiLabel.h"

namespace {

using objtest::TDisplayCase;

// The image is 128 x 128 and the display 300 x 300, so display pixels and image points differ and
// the tests have to map one to the other. The four colours below are all different, so a pixel's
// colour tells which setting of the device context drew it.
constexpr int kDisp = 300;
constexpr COLORREF kPen = RGB(255, 0, 0);
constexpr COLORREF kBrush = RGB(0, 0, 255);
constexpr COLORREF kText = RGB(0, 255, 0);
constexpr COLORREF kHostBk = RGB(255, 255, 0);

// Each test gets its own image whose DispBitmap is the fixture's bitmap, so what a ROI's Draw puts
// on the display can be read back through Bitmap.
class Win32RoiDraw : public testing::Test {
protected:
  void SetUp() override {
    // A failed assertion here makes gtest skip the test body, so no test reads pixels from a
    // bitmap that could not be made.
    ASSERT_TRUE(Bitmap.Ready());
    Image->DispBitmap = &Bitmap;
    objtest::ShowOn(*Image, TDisplayCase{}, kDisp, kDisp);
  }

  bool IsPen(TPoint P) const { return Bitmap.At(P.X, P.Y) == kPen; }
  int SquarePixels(TPoint P) const {
    return objtest::SquareMarkPixels(P, [this](TPoint Q) { return IsPen(Q); });
  }
  // Colour pixels inside the box from (Left, Top) to (Right, Bottom), edges excluded.
  int CountIn(COLORREF Color, int Left, int Top, int Right, int Bottom) const {
    // The Left column and the Top row count, the Right column and the Bottom row do not, so cells
    // side by side share no pixel. A box with Right <= Left or Bottom <= Top gives 0.
    int N = 0;
    for (int Y = Top; Y < Bottom; ++Y) {
      for (int X = Left; X < Right; ++X) N += Bitmap.At(X, Y) == Color ? 1 : 0;
    }
    return N;
  }
  SIZE TextCell() const {
    // One "W" stands for the cell of every character, which holds only while the font has a fixed
    // pitch.
    SIZE W = {};
    GetTextExtentPoint32A(Bitmap.DC(), "W", 1, &W);
    return W;
  }

  objtest::TTestImage Image{128, 128, 100};
  objtest::TGdiBitmap Bitmap{kDisp, kDisp, {kPen, kBrush, kText, kHostBk}};
};

class Win32RoiDrawOnDisplay : public Win32RoiDraw,
                              public testing::WithParamInterface<TDisplayCase> {
protected:
  void SetUp() override {
    Win32RoiDraw::SetUp();
    // Replaces the plain display the base SetUp has just shown with the one of the test's
    // parameter.
    objtest::ShowOn(*Image, GetParam(), kDisp, kDisp);
  }
};

TEST_P(Win32RoiDrawOnDisplay, OutlinePixelsLieAtTheMappedPoints) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 40, 25, 64, 64, 20);
  Ellipse->DrawState = kDrawDragging;
  TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{20, 20}, {60, 30}, {90, 80}, {40, 100}},
                                              objtest::TOutline::Open, kDrawDragging);
  EXPECT_TRUE(Ellipse->Draw());
  EXPECT_TRUE(Freehand->Draw());
  // GDI may still hold drawing calls in its batch, so Sync comes between the last Draw and the
  // first pixel read.
  Bitmap.Sync();
  for (int32_t I = 0; I < Ellipse->OutlineCount; ++I) {
    EXPECT_TRUE(IsPen(objtest::Shown(*Image, Ellipse->Outline[I]))) << "ellipse point " << I;
  }
  // The last vertex counts too. GDI's LineTo and Polyline leave out their end pixel, so an open
  // outline drawn with them alone would miss it.
  for (int32_t I = 0; I < Freehand->PointCount; ++I) {
    EXPECT_TRUE(IsPen(objtest::Shown(*Image, Freehand->Points[I]))) << "vertex " << I;
  }
}

TEST_P(Win32RoiDrawOnDisplay, LetterStaysInsideTheImageWhenTheOutlineTouchesItsCorner) {
  objtest::AddEllipse(Image, 20, 20, 0, 0)->Draw();
  const TShapeBox Box = objtest::ShownImageBox(*Image);
  const int All = Bitmap.Count(kText);
  // Without this check a letter that was never drawn would pass the next one as 0 == 0.
  EXPECT_GT(All, 0);
  // MaxX and MaxY are the last pixels of the image, hence the + 1 for CountIn's open edges. Equal
  // counts mean that no text pixel lies outside.
  EXPECT_EQ(CountIn(kText, Box.MinX, Box.MinY, Box.MaxX + 1, Box.MaxY + 1), All);
  EXPECT_EQ(Bitmap.Count(kHostBk), 0) << "the letter has no background";
  EXPECT_EQ(GetBkMode(Bitmap.CanvasDC()), OPAQUE);
}

// The names become part of the gtest test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Displays, Win32RoiDrawOnDisplay,
                         testing::Values(TDisplayCase{"plain", 512, 0, 0},
                                         TDisplayCase{"zoomed", 1024, 0, 0},
                                         TDisplayCase{"halfTurn", 512, 2, 0},
                                         TDisplayCase{"mirroredQuarter", 768, 5, 0},
                                         TDisplayCase{"free30", 512, 0, 30}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(Win32RoiDraw, HandleMarksSitWhereTheDisplayHandlesSay) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 60, 40, 64, 64);
  Ellipse->Selected = true;
  Ellipse->Draw();
  Bitmap.Sync();
  for (int32_t I = 0; I < 8; ++I) {
    // 24 is the number of border pixels of a 7 x 7 square, 4 * 7 - 4, which reaches 3 pixels from
    // its centre as the circles below do.
    EXPECT_EQ(SquarePixels(Ellipse->DisplayHandles[I]), 24) << "handle " << I;
  }
  for (int32_t I = 8; I < 10; ++I) {
    const TPoint H = Ellipse->DisplayHandles[I];
    EXPECT_TRUE(IsPen({H.X - 3, H.Y}) && IsPen({H.X + 3, H.Y})) << "rotation handle " << I;
    EXPECT_TRUE(IsPen({H.X, H.Y - 3}) && IsPen({H.X, H.Y + 3})) << "rotation handle " << I;
    EXPECT_FALSE(IsPen({H.X - 3, H.Y - 3}) || IsPen({H.X + 3, H.Y + 3}) || IsPen(H))
        << "a circle, not a square: rotation handle " << I;
  }

  // A small freehand ROI in a vertex mode marks its vertices instead of its box.
  Bitmap.Clear();
  Ellipse->Selected = false;
  TMnRoiInfo *Freehand =
      objtest::AddFreehand(Image, {{50, 20}, {100, 40}, {90, 100}, {30, 90}, {20, 50}});
  Freehand->Selected = true;
  Freehand->VertexMode = kVertexDelete;
  Freehand->Draw();
  Bitmap.Sync();
  for (int32_t I = 0; I + 1 < Freehand->PointCount; ++I) {
    EXPECT_EQ(SquarePixels(objtest::Shown(*Image, Freehand->Points[I])), 24) << "vertex " << I;
  }
  // Handle 0 belongs to the box, so not one pixel of a square may be set around it in a vertex
  // mode.
  EXPECT_EQ(SquarePixels(Freehand->DisplayHandles[0]), 0);
}

TEST_F(Win32RoiDraw, LabelLinesStartAtTheLabelPositionWithOneCellPerLeadingBlank) {
  Image->LabelPos[0].X = 12;
  Image->LabelPos[0].Y = 8;
  for (int32_t BkSts : {0, 1}) {
    Bitmap.Clear();
    TOvRoiInfo *Roi = objtest::AddEllipse(Image, 10, 10, 64, 64);
    Roi->BkSts = BkSts;
    Roi->RecalcRequest = kRecalcAll;
    Roi->Draw();
    Bitmap.Sync();
    const SIZE W = TextCell();
    const int X = Image->LabelPos[0].X;
    const int Y = Image->LabelPos[0].Y;
    // Line 0 ("A:...") starts at the position, lines 1 to 4 (" MN=", " SD=", ...) one cell in.
    EXPECT_GT(CountIn(kText, X, Y, X + W.cx, Y + W.cy), 0) << "BkSts " << BkSts;
    for (int Row = 1; Row <= 4; ++Row) {
      // With a cell of 8 x 16, say, row 1 starts at 8 + 16 = 24 and its text may begin only at x =
      // 12 + 8 = 20.
      const int Top = Y + Row * W.cy;
      EXPECT_EQ(CountIn(kText, 0, Top, X + W.cx, Top + W.cy), 0) << "row " << Row;
      EXPECT_GT(CountIn(kText, X + W.cx, Top, kDisp, Top + W.cy), 0) << "row " << Row;
    }
    // The letter on the image has the text colour as well, so this also fails if the letter comes
    // to lie in this row.
    EXPECT_EQ(CountIn(kText, 0, Y + 5 * W.cy, kDisp, Y + 6 * W.cy), 0) << "the empty sixth";
    // Only an opaque label has a background, in the brush colour; the letter never has one.
    EXPECT_EQ(Bitmap.Count(kBrush) > 0, BkSts != 0) << "BkSts " << BkSts;
    EXPECT_EQ(CountIn(kBrush, 0, 0, kDisp, Y), 0);
    EXPECT_EQ(Bitmap.Count(kHostBk), 0);
    // Takes the ROI out again, so the second pass starts with the same list of objects as the
    // first.
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

// Everything about the device context a drawing could leave changed.
struct TDcState {
  // The handles are compared by identity, so a new pen that looks the same as the old one still
  // counts as a change.
  HGDIOBJ Pen, Brush, Font, Bitmap;
  int BkMode, Rop2, PolyFill;
  COLORREF BkColor, TextColor;
  UINT TextAlign;
  POINT Position;
  // A field added to the struct has to be added here and in StateOf too, or a change to it goes
  // unnoticed.
  bool operator==(const TDcState &O) const {
    return Pen == O.Pen && Brush == O.Brush && Font == O.Font && Bitmap == O.Bitmap &&
           BkMode == O.BkMode && Rop2 == O.Rop2 && PolyFill == O.PolyFill &&
           BkColor == O.BkColor && TextColor == O.TextColor && TextAlign == O.TextAlign &&
           Position.x == O.Position.x && Position.y == O.Position.y;
  }
};

TDcState StateOf(HDC DC) {
  // Zeroed first, so Position has a defined value even if its query fails.
  TDcState S = {};
  S.Pen = GetCurrentObject(DC, OBJ_PEN);
  S.Brush = GetCurrentObject(DC, OBJ_BRUSH);
  S.Font = GetCurrentObject(DC, OBJ_FONT);
  S.Bitmap = GetCurrentObject(DC, OBJ_BITMAP);
  S.BkMode = GetBkMode(DC);
  S.Rop2 = GetROP2(DC);
  S.PolyFill = GetPolyFillMode(DC);
  S.BkColor = GetBkColor(DC);
  S.TextColor = GetTextColor(DC);
  S.TextAlign = GetTextAlign(DC);
  GetCurrentPositionEx(DC, &S.Position);
  return S;
}

// Tests the counter itself: the leak test below would prove nothing with a count that never moves.
TEST_F(Win32RoiDraw, TheObjectCountSeesOneBrush) {
  const int Before = objtest::LiveGdiObjects();
  ASSERT_GT(Before, 0);
  HBRUSH Brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(objtest::LiveGdiObjects(), Before + 1);
  DeleteObject(Brush);
  EXPECT_EQ(objtest::LiveGdiObjects(), Before);
}

TEST_F(Win32RoiDraw, TenThousandDrawingsLeaveNoGdiObjectAndNoChangedSetting) {
  HDC DC = Bitmap.CanvasDC();
  // A position other than the default (0, 0), so a drawing that moves it or resets it to the
  // origin shows.
  MoveToEx(DC, 7, 9, nullptr);
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 20, 10, 64, 64, 30);
  TMnRoiInfo *Box = objtest::AddFreehand(Image, {{10, 10}, {50, 20}, {30, 50}});
  TMnRoiInfo *Vertices = objtest::AddFreehand(Image, {{70, 70}, {120, 80}, {90, 120}});
  Vertices->VertexMode = kVertexMove;
  TMnRoiInfo *Clicking = objtest::AddFreehand(Image, {{5, 100}, {40, 110}},
                                              objtest::TOutline::Open, kDrawClicking);
  Clicking->SetRubberPoint(20, 125);
  TRoiInfo *Rois[] = {Ellipse, Box, Vertices, Clicking};
  // Every ROI is drawn once before the counts are taken, so objects made on a first drawing and
  // then kept do not pass for a leak.
  for (TRoiInfo *Roi : Rois) {
    Roi->Selected = Roi != Clicking;
    Roi->BkSts = 1;  // the opaque label makes and frees a brush every time
    Roi->RecalcRequest = kRecalcAll;
    Roi->Draw();
  }
  const int Objects = objtest::LiveGdiObjects();
  const TDcState Before = StateOf(DC);
  // 10000 rounds of four ROIs are 40000 calls of Draw, so even one object lost per round would put
  // the count off by 10000.
  for (int I = 0; I < 10000; ++I) {
    for (TRoiInfo *Roi : Rois) {
      // Set before each Draw, so no round depends on what the one before left in the request.
      Roi->RecalcRequest = kRecalcLabel;
      Roi->Draw();
    }
  }
  EXPECT_EQ(objtest::LiveGdiObjects(), Objects);
  EXPECT_TRUE(StateOf(DC) == Before);
  // Before was taken after the first drawings and would already contain a change they made. The
  // pen, the brush and the position are therefore also compared with what they were before any
  // drawing.
  EXPECT_EQ(GetCurrentObject(DC, OBJ_PEN), Bitmap.Pen());
  EXPECT_EQ(GetCurrentObject(DC, OBJ_BRUSH), Bitmap.Brush());
  POINT Position = {};
  GetCurrentPositionEx(DC, &Position);
  EXPECT_EQ(Position.x, 7);
  EXPECT_EQ(Position.y, 9);
}

}  // namespace
