// Drawing the two ROI kinds on the software canvas: outlines through the mapped points on every
// kind of display, the handles of small ROIs spread apart, marks only where they belong, the
// letter kept on the image, the preview pictures, and the device context given back as found.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/DispRoutines.h"
#include "geometry/HandleMark.h"
#include "geometry/Rounding.h"
#include "objects/ImageView.h"
#include "objects/RoiDraw.h"
#include "objects/RoiFixture.h"
#include "objects/RoiLabel.h"
#include "platform/Forms.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessCanvas.h"

namespace {

using headless::TColor;
using objtest::TDisplayCase;

// The colours all differ, so a pixel's value alone tells what drew it: outline or mark, text,
// label fill, or the host's own background. Black is what the tests clear to and what counts as
// not drawn.
constexpr TColor kBlack = 0x000000;
constexpr TColor kPen = 0x0000FF;
constexpr TColor kText = 0x00FF00;
constexpr TColor kBrush = 0x808000;
constexpr TColor kHostBk = 0xFF0000;
constexpr int kDisp = 300;
constexpr int kCellH = 12;

// Each row gives name, scale, orientation code and free rotation. The 128-pixel image fits the
// 300-pixel display in every row: 256 wide at scale 1024, and about 175 across when turned by 30
// degrees (128 * (0.866 + 0.5)). Mapped points therefore stay on the bitmap.
const TDisplayCase kDisplays[] = {
    {"plain", 512, 0, 0},        {"zoomed", 1024, 0, 0},      {"quarter", 512, 1, 0},
    {"mirrored", 512, 4, 0},     {"free30", 512, 0, 30},      {"mirroredQuarterZoomed", 768, 5, 0},
};

// Puts a 128 x 128 image on a 300 x 300 bitmap at scale 1, which leaves a margin of (300 - 128) /
// 2 = 86 pixels on each side. Image point (64, 64) is thus display point (150, 150), the base of
// the display coordinates written out in the tests.
class RoiDraw : public testing::Test {
protected:
  RoiDraw() {
    Bitmap.DC().PenColor = kPen;
    Bitmap.DC().TextColor = kText;
    Bitmap.DC().BrushColor = kBrush;
    Bitmap.DC().BkColor = kHostBk;
    // The host's mode is opaque here, so text drawn without switching to transparent would leave
    // kHostBk pixels that the tests can count.
    Bitmap.DC().BkMode = headless::TBkMode::Opaque;
    Image->DispBitmap = &Bitmap;
    objtest::ShowOn(*Image, TDisplayCase{}, kDisp, kDisp);
  }

  // A point off the bitmap reads as black, that is, as not drawn. Marks that reach over the edge
  // can so be probed without an index out of range.
  TColor At(TPoint P) const {
    return Bitmap.DC().Contains(P.X, P.Y) ? Bitmap.DC().PixelAt(P.X, P.Y) : kBlack;
  }
  bool IsPen(TPoint P) const { return At(P) == kPen; }
  int Count(TColor Color) const {
    int N = 0;
    for (TColor Pixel : Bitmap.DC().Pixels) N += Pixel == Color ? 1 : 0;
    return N;
  }
  // How many of the 24 pixels of a square mark centred on P are drawn.
  int SquarePixels(TPoint P) const {
    // The mark is the border of a 7 x 7 square: two rows of 7 and two columns of the 5 pixels
    // between them, 24 in all.
    return objtest::SquareMarkPixels(P, [this](TPoint Q) { return IsPen(Q); });
  }
  // The four outermost points must be drawn, while the blank corners tell the circle from a square
  // mark of the same size.
  bool CircleAt(TPoint P) const {
    return IsPen({P.X - 3, P.Y}) && IsPen({P.X + 3, P.Y}) && IsPen({P.X, P.Y - 3}) &&
           IsPen({P.X, P.Y + 3}) && !IsPen({P.X - 3, P.Y - 3}) && !IsPen({P.X + 3, P.Y + 3});
  }

  objtest::TTestImage Image{128, 128, 100};
  objtest::TSoftBitmap Bitmap{kDisp, kDisp, {}};
};

class RoiDrawOnDisplay : public RoiDraw, public testing::WithParamInterface<TDisplayCase> {
protected:
  // The base constructor has already set the plain display; this one runs after it and replaces
  // the view with the parameter's.
  RoiDrawOnDisplay() { objtest::ShowOn(*Image, GetParam(), kDisp, kDisp); }
};

TEST_P(RoiDrawOnDisplay, OutlinesRunThroughTheirMappedPoints) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 40, 25, 64, 64, 20);
  // An outline still being drawn has no letter that could cover its pixels.
  Ellipse->DrawState = kDrawDragging;
  // Left open, so that its last vertex is a real end of the line and not a point the closing line
  // passes through.
  TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{20, 20}, {60, 30}, {90, 80}, {40, 100}},
                                              objtest::TOutline::Open, kDrawDragging);
  EXPECT_TRUE(Ellipse->Draw());
  EXPECT_TRUE(Freehand->Draw());
  for (int32_t I = 0; I < Ellipse->OutlineCount; ++I) {
    EXPECT_TRUE(IsPen(objtest::Shown(*Image, Ellipse->Outline[I]))) << "ellipse point " << I;
  }
  // The open outline's last vertex too, which a polyline alone leaves out.
  for (int32_t I = 0; I < Freehand->PointCount; ++I) {
    EXPECT_TRUE(IsPen(objtest::Shown(*Image, Freehand->Points[I]))) << "vertex " << I;
  }
  EXPECT_EQ(Count(kText), 0);
}

TEST_P(RoiDrawOnDisplay, LargeEllipseHandlesAreItsImageHandlesOnTheDisplay) {
  TOvRoiInfo *Roi = objtest::AddEllipse(Image, 50, 30, 64, 64, 25);
  Roi->Draw();
  const TDispTrans Trans = GetDispTrans(*Image);
  for (int32_t I = 0; I < kEllipseHandleCount; ++I) {
    // ImageHandles holds ten-thousandths of a pixel, so 640000 is 64.0. The mapping is done in
    // floating point and rounded once at the end; rounding the image position first would shift a
    // handle on a zoomed or turned display. The ellipse is large enough that its handles need no
    // spreading.
    const TPointF F = ImgToDispF(Roi->ImageHandles[I].X / 10000.0,
                                 Roi->ImageHandles[I].Y / 10000.0, Trans);
    EXPECT_EQ(Roi->DisplayHandles[I], (TPoint{RoundHalfEven(F.X), RoundHalfEven(F.Y)}))
        << "handle " << I;
  }
}

TEST_P(RoiDrawOnDisplay, LetterStaysOnTheImageWhenTheOutlineTouchesItsTopLeftCorner) {
  // Centred on the image's corner, this ellipse offers its letter a place above and to the left of
  // the image, where it must not go.
  objtest::AddEllipse(Image, 20, 20, 0, 0)->Draw();
  const TShapeBox Box = objtest::ShownImageBox(*Image);
  int Inside = 0;
  int Outside = 0;
  for (int Y = 0; Y < kDisp; ++Y) {
    for (int X = 0; X < kDisp; ++X) {
      if (Bitmap.DC().PixelAt(X, Y) != kText) continue;
      const bool In = X >= Box.MinX && X <= Box.MaxX && Y >= Box.MinY && Y <= Box.MaxY;
      (In ? Inside : Outside) += 1;
    }
  }
  // Without this check the test would also pass if no letter were drawn at all.
  EXPECT_GT(Inside, 0);
  EXPECT_EQ(Outside, 0);
  // The letter has no background, and the device context keeps its own mode.
  EXPECT_EQ(Count(kHostBk), 0);
  EXPECT_EQ(Bitmap.DC().BkMode, headless::TBkMode::Opaque);
}

// The display's name becomes part of the test's name, so googletest needs it to be unique and made
// of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Displays, RoiDrawOnDisplay, testing::ValuesIn(kDisplays),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The sums x + 2y are 120 for (60, 30), 220 for (100, 60), 240 for (60, 90) and 140 for (20, 60),
// so the top vertex wins. It is shown at (146, 116), and the letter's cell then starts at (135,
// 102), still on the image, so nothing pushes it back.
TEST_F(RoiDraw, TheLetterIsTheOutlinesFirstPointClosestToTheTopLeft) {
  // On the plain display the image starts at display (86, 86). The point with the smallest
  // x + 2y of this diamond is its top vertex, well inside the image.
  TMnRoiInfo *Roi = objtest::AddFreehand(Image, {{60, 30}, {100, 60}, {60, 90}, {20, 60}});
  Roi->Draw();
  const TPoint Top = objtest::Shown(*Image, {60, 30});
  const TPoint At = PlaceLabel(6, kCellH, Top.X, Top.Y, GetDispTrans(*Image));
  EXPECT_EQ(At, (TPoint{Top.X - 2 - 6 - 3, Top.Y - 2 - 6 - 6}));
  EXPECT_EQ(headless::ReadText(Bitmap.DC(), At.X, At.Y, 1, kText), "A");
}

// The label's text contains the pixel count, so the statistics must be brought up to date before
// the text is drawn. In the other order the picture would show the old count although the ROI
// already holds the new one.
TEST_F(RoiDraw, RequestIsServedBeforeTheLabelBlockIsDrawn) {
  for (int32_t BkSts : {0, 1}) {
    std::fill(Bitmap.DC().Pixels.begin(), Bitmap.DC().Pixels.end(), kBlack);
    TOvRoiInfo *Roi = objtest::AddEllipse(Image, 10, 10, 64, 64);
    Roi->BkSts = BkSts;
    Roi->RecalcRequest = kRecalcAll;
    EXPECT_TRUE(Roi->Draw());
    EXPECT_EQ(Roi->RecalcRequest, kRecalcNone);
    ASSERT_GT(Roi->PixelCount, 0);
    const TLabelPosEntry &Pos = Image->LabelPos[Roi->CombiIndex];
    // The count is on the label's fourth line, three cells of 12 pixels below its top. This local
    // hides the fixture's Count method, which is why the calls below go through this.
    const std::string Count = " #P=" + std::to_string(Roi->PixelCount);
    EXPECT_EQ(headless::ReadText(Bitmap.DC(), Pos.X, Pos.Y + 3 * kCellH,
                                 static_cast<int>(Count.size()), kText),
              Count);
    // An opaque label is filled with the brush colour; a transparent one and the letter never.
    EXPECT_EQ(this->Count(kBrush) > 0, BkSts != 0) << "BkSts " << BkSts;
    EXPECT_EQ(this->Count(kHostBk), 0);
    // Taking the ROI off the list leaves the image empty for the next round. Roi must not be used
    // after this.
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

TEST_F(RoiDraw, SmallCircleHandlesSpreadTo30PixelsAboutTheCentre) {
  // A radius-3 circle at image (64, 64) is centred on display (150, 150); its box is 6 pixels
  // wide and high and grows to 30 either way.
  TOvRoiInfo *Roi = objtest::AddEllipse(Image, 3, 3, 64, 64);
  Roi->Draw();
  // The factor is 30 / 6 = 5, so the box runs from 135 to 165 both ways. The order is top left,
  // bottom right, top right, bottom left, then the middles of top, bottom, left and right, then
  // the two rotation handles. Those fall on halves, which go to the even neighbour: 142.5 to 142
  // and 157.5 to 158.
  const TPoint Expected[kEllipseHandleCount] = {
      {135, 135}, {165, 165}, {165, 135}, {135, 165}, {150, 135},
      {150, 165}, {135, 150}, {165, 150}, {165, 142}, {135, 158},  // 8, 9: 142.5, 157.5
  };
  for (int32_t I = 0; I < kEllipseHandleCount; ++I) {
    EXPECT_EQ(Roi->DisplayHandles[I], Expected[I]) << "handle " << I;
  }
}

// Points only refers to its values. They live as long as the case because the array of cases is
// initialised in place with braces; a case built elsewhere and copied would refer to values
// already gone.
struct TLineCase {
  const char *Name;
  std::initializer_list<TPoint> Points;
  TPoint Handles[8];
};

// The extent along the line is 10 pixels and grows to 30 about its middle, 151 - 15 = 136 to 151 +
// 15 = 166. The other extent is zero and has no factor that could bring it to 30, so that
// coordinate stays at 136 and handles coincide in pairs.
TEST_F(RoiDraw, FreehandOfOneRowOrColumnSpreadsOnlyAlongIt) {
  // Row 50 from column 60 to 70 is display row 136 from 146 to 156, middle 151.
  const TLineCase Cases[] = {
      {"row",
       {{60, 50}, {64, 50}, {70, 50}},
       {{136, 136}, {166, 136}, {166, 136}, {136, 136}, {151, 136}, {151, 136}, {136, 136},
        {166, 136}}},
      {"column",
       {{50, 60}, {50, 64}, {50, 70}},
       {{136, 136}, {136, 166}, {136, 136}, {136, 166}, {136, 136}, {136, 166}, {136, 151},
        {136, 151}}},
  };
  for (const TLineCase &Case : Cases) {
    TMnRoiInfo *Roi = objtest::AddFreehand(Image, Case.Points);
    Roi->Draw();
    for (int32_t I = 0; I < kFreehandHandleCount; ++I) {
      EXPECT_EQ(Roi->DisplayHandles[I], Case.Handles[I]) << Case.Name << " handle " << I;
    }
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

TEST_F(RoiDraw, MarksShowOnlyOnASelectedROIThatIsNotBeingDragged) {
  const struct {
    bool Selected;
    bool Dragging;
    bool Marks;
  } Cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  // Draws one ROI alone on a cleared bitmap. EditShape with 0 puts it into a drag before drawing,
  // and the call with 2 after it ends the drag, so no case leaves a drag behind for the next.
  auto Draw = [&](TRoiInfo &Roi, bool Selected, bool Dragging) {
    std::fill(Bitmap.DC().Pixels.begin(), Bitmap.DC().Pixels.end(), kBlack);
    Roi.Selected = Selected;
    if (Dragging) Roi.EditShape(0, 1, 0, 0, 0, 0);
    Roi.Draw();
    Roi.EditShape(2, 1, 0, 0, 0, 0);
  };
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 60, 40, 64, 64);
  TMnRoiInfo *Freehand =
      objtest::AddFreehand(Image, {{50, 20}, {100, 40}, {90, 100}, {30, 90}, {20, 50}});
  for (const auto &Case : Cases) {
    Freehand->Selected = false;
    Draw(*Ellipse, Case.Selected, Case.Dragging);
    // The outline runs through the side handles, so only the corners are free of it.
    for (int32_t I = 0; I < 8; ++I) {
      // An unmarked side handle still has outline pixels around it, so a count of zero can be
      // expected at the four corners only.
      if (!Case.Marks && I >= 4) continue;
      EXPECT_EQ(SquarePixels(Ellipse->DisplayHandles[I]), Case.Marks ? 24 : 0)
          << "ellipse handle " << I << " selected " << Case.Selected;
    }
    for (int32_t I = 8; I < 10; ++I) {
      EXPECT_EQ(CircleAt(Ellipse->DisplayHandles[I]), Case.Marks) << "rotation handle " << I;
    }
    Ellipse->Selected = false;
    Draw(*Freehand, Case.Selected, Case.Dragging);
    for (int32_t I = 0; I < 4; ++I) {
      EXPECT_EQ(SquarePixels(Freehand->DisplayHandles[I]), Case.Marks ? 24 : 0)
          << "freehand corner " << I << " selected " << Case.Selected;
    }
  }
}

TEST_F(RoiDraw, VertexModesMarkEveryVertexInsteadOfTheBox) {
  for (int32_t Mode : {kVertexOff, kVertexMove, kVertexDelete, kVertexInsert}) {
    std::fill(Bitmap.DC().Pixels.begin(), Bitmap.DC().Pixels.end(), kBlack);
    TMnRoiInfo *Roi =
        objtest::AddFreehand(Image, {{50, 20}, {100, 40}, {90, 100}, {30, 90}, {20, 50}});
    Roi->Selected = true;
    Roi->VertexMode = Mode;
    Roi->Draw();
    for (int32_t I = 0; I + 1 < Roi->PointCount; ++I) {
      // With the vertex mode off the outline still passes through the vertices, so neither 24 nor
      // 0 would be a sure count there.
      if (Mode == kVertexOff) continue;
      EXPECT_EQ(SquarePixels(objtest::Shown(*Image, Roi->Points[I])), 24)
          << "mode " << Mode << " vertex " << I;
    }
    for (int32_t I = 0; I < 4; ++I) {
      // The box corners are at least 10 pixels from the nearest vertex, and a mark reaches only 3
      // pixels from its centre. Vertex marks thus cannot spill into these counts, and 0 is exact.
      EXPECT_EQ(SquarePixels(Roi->DisplayHandles[I]), Mode == kVertexOff ? 24 : 0)
          << "mode " << Mode << " box corner " << I;
    }
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

TEST_F(RoiDraw, ROIsBeingDrawnShowNoHandlesAndNoLetter) {
  TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{20, 20}, {60, 20}, {60, 60}},
                                              objtest::TOutline::Open, kDrawClicking);
  Freehand->SetRubberPoint(20, 80);
  // Not selected while being drawn; forced here to show that no marks come from it.
  Freehand->Selected = true;
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 10, 10, 100, 100);
  Ellipse->DrawState = kDrawDragging;
  EXPECT_TRUE(Freehand->Draw());
  EXPECT_TRUE(Ellipse->Draw());
  // The rubber-band line from the last vertex with its end pixel.
  for (TPoint P : {TPoint{60, 60}, TPoint{40, 70}, TPoint{20, 80}}) {
    EXPECT_TRUE(IsPen(objtest::Shown(*Image, P))) << P.X << "," << P.Y;
  }
  for (const TPoint &H : Freehand->DisplayHandles) EXPECT_EQ(H, (TPoint{0, 0}));
  for (const TPoint &H : Ellipse->DisplayHandles) EXPECT_EQ(H, (TPoint{0, 0}));
  // Handles not yet placed are at (0, 0). A square mark drawn there by mistake would leave 7 of
  // its 24 pixels on the bitmap, which is enough to be noticed.
  EXPECT_EQ(SquarePixels({0, 0}), 0);
  EXPECT_EQ(Count(kText), 0);

  // Released without a rubber point, the open outline ends at its last vertex.
  std::fill(Bitmap.DC().Pixels.begin(), Bitmap.DC().Pixels.end(), kBlack);
  Freehand->SetRubberPoint(kNotSet, kNotSet);
  Freehand->Draw();
  EXPECT_TRUE(IsPen(objtest::Shown(*Image, {60, 60})));
  EXPECT_FALSE(IsPen(objtest::Shown(*Image, {40, 70})));
}

TEST_F(RoiDraw, EmptyFreehandDrawsNothingAndKeepsItsRequest) {
  auto *Roi = new TMnRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &*Image;
  AddToImage(*Roi, true);
  // The ROI gets a text, so that a label drawn despite the missing outline would show up in the
  // text count.
  SetLabelLine(Roi->Lines[0], "X");
  Roi->RecalcRequest = kRecalcAll;
  // Having nothing to draw is not a failure: the result is still true. The request stays, because
  // there is no shape yet to work it out for.
  EXPECT_TRUE(Roi->Draw());
  EXPECT_EQ(Roi->RecalcRequest, kRecalcAll);
  EXPECT_EQ(Count(kText) + Count(kPen), 0);
}

TEST_F(RoiDraw, DeviceContextIsGivenBackAsItWasFound) {
  // Both modes are tried, since code that simply set one fixed mode at the end would pass with the
  // other half untested.
  for (headless::TBkMode Mode : {headless::TBkMode::Opaque, headless::TBkMode::Transparent}) {
    Bitmap.DC().BkMode = Mode;
    // Any position other than the origin will do, so that a pen moved by the drawing, or reset to
    // zero, is noticed.
    Bitmap.DC().PenX = 7;
    Bitmap.DC().PenY = 9;
    const int Brushes = headless::SoftBrushCount();
    TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 20, 10, 64, 64);
    TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{10, 10}, {50, 20}, {30, 50}});
    // The casts give the braced list one element type. Selection, an opaque label and a pending
    // recalculation make each Draw go through marks, fill and text, the steps that could leave the
    // device context changed.
    for (TRoiInfo *Roi : {static_cast<TRoiInfo *>(Ellipse), static_cast<TRoiInfo *>(Freehand)}) {
      Roi->Selected = true;
      Roi->BkSts = 1;
      Roi->RecalcRequest = kRecalcAll;
      Roi->Draw();
    }
    EXPECT_EQ(Bitmap.DC().BkMode, Mode);
    EXPECT_EQ(Bitmap.DC().BkColor, kHostBk);
    EXPECT_EQ(Bitmap.DC().BrushColor, kBrush);
    EXPECT_EQ(Bitmap.DC().PenColor, kPen);
    EXPECT_EQ(Bitmap.DC().TextColor, kText);
    EXPECT_EQ(Bitmap.DC().SelectedBrush, nullptr);
    EXPECT_EQ(Bitmap.DC().PenX, 7);
    EXPECT_EQ(Bitmap.DC().PenY, 9);
    // An equal count means that each brush made while drawing was also released.
    EXPECT_EQ(headless::SoftBrushCount(), Brushes);
    Image.Objects.Delete(Image.Objects.Count - 1);
    Image.Objects.Delete(Image.Objects.Count - 1);
  }
}

// The cross has two lines of 7 pixels sharing the centre, 13 in all. A pixel count of 0 in the
// table means that the total is not checked, as for the circle and for style 7, which is no known
// mark and must leave its probed points blank.
TEST_F(RoiDraw, MarksHaveTheirShapes) {
  const struct {
    int32_t Style;
    int Pixels;
    std::vector<TPoint> On;
    std::vector<TPoint> Off;
  } Cases[] = {
      {kMarkCross, 13, {{-3, 0}, {3, 0}, {0, -3}, {0, 3}, {0, 0}}, {{4, 0}, {0, 4}, {1, 1}}},
      {kMarkSquare, 24, {{-3, -3}, {3, 3}, {0, -3}, {3, 0}}, {{0, 0}, {4, 4}, {2, 2}}},
      {kMarkCircle, 0, {{-3, 0}, {3, 0}, {0, -3}, {0, 3}}, {{-3, -3}, {3, 3}, {0, 0}, {4, 0}}},
      {7, 0, {}, {{0, 0}, {-3, 0}, {3, 3}}},
  };
  for (const auto &Case : Cases) {
    std::fill(Bitmap.DC().Pixels.begin(), Bitmap.DC().Pixels.end(), kBlack);
    platform::TCanvas Canvas(headless::ToHandle(&Bitmap.DC()));
    DrawMark(Case.Style, Canvas, 100, 50);
    for (TPoint P : Case.On) EXPECT_TRUE(IsPen({100 + P.X, 50 + P.Y})) << Case.Style;
    for (TPoint P : Case.Off) EXPECT_FALSE(IsPen({100 + P.X, 50 + P.Y})) << Case.Style;
    if (Case.Pixels > 0) {
      EXPECT_EQ(Count(kPen), Case.Pixels) << Case.Style;
    }
  }
}

// Paints into a 96 x 96 picture from a 512 x 512 image, so every coordinate is scaled by 96 / 512
// = 3 / 16.
class RoiPreview : public testing::Test {
protected:
  RoiPreview() {
    Picture.SetPenColor(kPen);
    Picture.FillAll();
  }
  bool IsPen(int X, int Y) const { return Picture.PixelAt(X, Y) == kPen; }
  bool AnyPenInColumn(int X) const {
    for (int Y = 0; Y < 96; ++Y) {
      if (IsPen(X, Y)) return true;
    }
    return false;
  }
  bool AnyPenInRow(int Y) const {
    for (int X = 0; X < 96; ++X) {
      if (IsPen(X, Y)) return true;
    }
    return false;
  }

  objtest::TTestImage Image{512, 512};
  // Form must stay declared before Picture, which is constructed from it: members are built in
  // this order and destroyed in reverse.
  platform::TForm Form{platform::TFormStyle{"preview", platform::TBorderStyle::Dialog,
                                            platform::TPosition::Designed, false, 0, 0, 96, 96}};
  TImage Picture{Form, nullptr, {0, 0, 96, 96}};
};

TEST_F(RoiPreview, EllipseIsScaledByPictureWidthOverImageWidthAndTruncated) {
  // 512 to 96 is 0.1875: the right end at 266 scales to 49.875 and the bottom at 356 to 66.75,
  // which must not round up.
  TOvRoiInfo *Roi = objtest::AddEllipse(Image, 140, 100, 126, 256);
  // The outline starts at the right end, 126 + 140 = 266. The column checks below rest on that.
  ASSERT_EQ(Roi->Outline[0], (TPoint{266, 256}));
  Roi->PaintPreview(Picture);
  EXPECT_TRUE(AnyPenInColumn(49));
  EXPECT_FALSE(AnyPenInColumn(50));
  EXPECT_TRUE(AnyPenInRow(66));
  EXPECT_FALSE(AnyPenInRow(67));
  EXPECT_TRUE(AnyPenInColumn(0)) << "the left half lies on the image's first column";
  for (int32_t I = 0; I < Roi->OutlineCount; ++I) {
    const TPoint P = Roi->Outline[I];
    // Integer division cuts off the fraction just as the preview must: 266 * 3 / 16 is 798 / 16 =
    // 49.
    EXPECT_TRUE(IsPen(P.X * 3 / 16, P.Y * 3 / 16)) << I;
  }
}

TEST_F(RoiPreview, FreehandEndsAtItsLastVertexOrItsRubberPoint) {
  TMnRoiInfo *Roi = objtest::AddFreehand(Image, {{100, 100}, {300, 100}, {300, 300}},
                                         objtest::TOutline::Open, kDrawDragging);
  Roi->PaintPreview(Picture);
  // 100 scales to 18.75 and 300 to 56.25, so the vertices are painted at 18 and 56.
  EXPECT_TRUE(IsPen(18, 18));
  EXPECT_TRUE(IsPen(56, 56)) << "the last vertex, which the polyline leaves out";
  EXPECT_FALSE(IsPen(18, 56));

  Roi->DrawState = kDrawClicking;
  Roi->SetRubberPoint(100, 300);
  Roi->PaintPreview(Picture);
  // The rubber line runs along row 56 from column 56 to 18, and 37 is its middle.
  EXPECT_TRUE(IsPen(37, 56));
  EXPECT_TRUE(IsPen(18, 56)) << "the rubber point's own pixel";
}

TEST_F(RoiPreview, AnEmptyFreehandLeavesThePictureAlone) {
  // This ROI is a local that is not added to the image's list, so the list does not own it.
  TMnRoiInfo Roi(kAnaKindRoi, 0);
  Roi.Image = &*Image;
  Roi.PaintPreview(Picture);
  for (int Y = 0; Y < 96; ++Y) EXPECT_FALSE(AnyPenInRow(Y));
}

}  // namespace
