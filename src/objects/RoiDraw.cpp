/*
 * Turns ROI geometry in image pixels into strokes on a display bitmap or a preview picture. For
 * the display, the context and transform are fetched first, the outline is mapped with that
 * transform, and the letter is placed from the mapped points. Handle positions stay fractional
 * while small ROIs are spread and are rounded only when stored. Previews bypass the display
 * transform and use one plain scale. No state is kept between calls.
 */
#include "objects/RoiDraw.h"

#include <cmath>
#include <cstdint>

#include "geometry/DispRoutines.h"
#include "geometry/HandleMark.h"
#include "geometry/Rounding.h"
#include "objects/ImageView.h"
#include "platform/Image.h"

namespace {

constexpr double kMinHandleSpan = 30;  // display pixels between the handles of a small ROI

platform::TCanvasPoint ToCanvas(TPoint P) { return platform::TCanvasPoint{P.X, P.Y}; }

double Distance(TPointF A, TPointF B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// Moves the handles of each pair apart along the line through them, symmetrically about their
// middle, by the factor that makes the first pair Span apart. Positions are read before any is
// written.
bool SpreadPairs(TPointF *H, const int32_t (&Pairs)[3][2], int32_t First, int32_t Second) {
  const double D = Distance(H[First], H[Second]);
  // The negated comparison also leaves the handles alone when D is not a number, and a zero D
  // would be divided by below.
  if (!(D < kMinHandleSpan) || D == 0) return false;
  // Each point is pushed F times the pair's distance away from its partner, which makes the new
  // distance 2F - 1 times the old. With D = 10, F is 2: points at 0 and 10 go to -10 and 20, 30
  // apart around the same middle 5.
  const double F = (kMinHandleSpan / D + 1) / 2;
  const TPointF Before[8] = {H[0], H[1], H[2], H[3], H[4], H[5], H[6], H[7]};
  for (const auto &Pair : Pairs) {
    const TPointF P = Before[Pair[0]];
    const TPointF Q = Before[Pair[1]];
    H[Pair[0]] = TPointF{Q.X + (P.X - Q.X) * F, Q.Y + (P.Y - Q.Y) * F};
    H[Pair[1]] = TPointF{P.X + (Q.X - P.X) * F, P.Y + (Q.Y - P.Y) * F};
  }
  return true;
}

// The integer part of a scaled preview coordinate, limited so that it stays a canvas value.
int32_t PreviewCoord(int32_t Value, double Scale) {
  const double Scaled = std::trunc(Value * Scale);
  // Limiting comes before the cast because converting a double outside the int32_t range is
  // undefined. Written as a negation, the test also catches a NaN, which becomes the lower limit.
  if (!(Scaled > -kDispCoordLimit)) return -kDispCoordLimit;
  if (!(Scaled < kDispCoordLimit)) return kDispCoordLimit;
  return static_cast<int32_t>(Scaled);
}

}  // namespace

TRoiDisplay RoiDisplay(TRoiInfo &Roi) {
  TRoiDisplay Display;
  if (Roi.Image == nullptr) return Display;
  Display.Trans = GetDispTrans(*Roi.Image);
  // Trans is already valid here even if the image has no bitmap, so a caller has to test DC, not
  // Trans, before drawing.
  if (Roi.Image->DispBitmap != nullptr) Display.DC = Roi.Image->DispBitmap->CanvasDC();
  return Display;
}

void MapToDisplay(const TPoint *Points, int32_t Count, TDispTrans Trans,
                  platform::TCanvasPoint *Out) {
  const TDispMapper Mapper(Trans);
  for (int32_t I = 0; I < Count; ++I) Out[I] = ToCanvas(Mapper.ImgToDisp(Points[I].X, Points[I].Y));
}

void DrawLine(platform::TCanvas &Canvas, platform::TCanvasPoint A, platform::TCanvasPoint B) {
  const platform::TCanvasPoint Line[2] = {A, B};
  Canvas.Polyline(Line, 2);
}

void DrawMark(int32_t Style, platform::TCanvas &Canvas, int32_t X, int32_t Y) {
  const TMarkShape Shape = MarkShape(Style, X, Y);
  for (int32_t I = 0; I < Shape.LineCount; ++I) {
    const TMarkLine &Line = Shape.Lines[static_cast<size_t>(I)];
    DrawLine(Canvas, ToCanvas(Line.From), ToCanvas(Line.To));
  }
  if (!Shape.HasEllipse) return;
  // Equal start and end points make Arc draw the complete ellipse, and unlike a filled ellipse it
  // leaves the image inside visible.
  for (TPoint Start : Shape.ArcStart) {
    Canvas.Arc(Shape.BoxTopLeft.X, Shape.BoxTopLeft.Y, Shape.BoxBottomRight.X,
               Shape.BoxBottomRight.Y, Start.X, Start.Y, Start.X, Start.Y);
  }
}

bool SpreadSmallHandles(TPointF *Handles, THandleSpread Spread) {
  static constexpr int32_t kAcross[3][2] = {{0, 2}, {3, 1}, {6, 7}};
  static constexpr int32_t kDown[3][2] = {{0, 3}, {2, 1}, {4, 5}};
  bool Moved = false;
  if (Spread.Across) Moved = SpreadPairs(Handles, kAcross, 0, 2);
  // SpreadPairs stands left of the || so that it runs even when the first spread already moved
  // something; swapped, a small box would be widened but not heightened.
  if (Spread.Down) Moved = SpreadPairs(Handles, kDown, 0, 3) || Moved;
  return Moved;
}

void StoreDisplayHandles(const TPointF *Handles, int32_t Count, TPoint *Out) {
  for (int32_t I = 0; I < Count; ++I) {
    Out[I] = TPoint{RoundHalfEven(Handles[I].X), RoundHalfEven(Handles[I].Y)};
  }
}

void DrawRoiLetter(platform::TCanvas &Canvas, TDispTrans Trans,
                   const platform::TCanvasPoint *Outline, int32_t Count, char Letter) {
  if (Count <= 0) return;
  int32_t Anchor = 0;
  // Height counts double: (10, 20) gives 50 and (30, 5) gives 40, so the higher point wins. The
  // sum is 64-bit because doubling a large coordinate could overflow 32 bits.
  int64_t Best = int64_t{Outline[0].X} + 2 * int64_t{Outline[0].Y};
  for (int32_t I = 1; I < Count; ++I) {
    const int64_t Value = int64_t{Outline[I].X} + 2 * int64_t{Outline[I].Y};
    if (Value < Best) {
      Best = Value;
      Anchor = I;
    }
  }
  // The room is measured with a W whatever the letter is, so the placement does not depend on
  // which letter is drawn.
  const platform::TTextExtent W = Canvas.TextExtent("W");
  const TPoint At = PlaceLabel(W.Width, W.Height, Outline[Anchor].X, Outline[Anchor].Y, Trans);
  const platform::TBkMode Old = Canvas.SetBkMode(platform::TBkMode::Transparent);
  const char Text[1] = {Letter};
  Canvas.TextOutAt(At.X, At.Y, std::string_view(Text, 1));
  if (Old != platform::TBkMode::Unknown) Canvas.SetBkMode(Old);
}

void PaintPreviewOutline(TImage &Picture, int32_t ImageWidth, const TPoint *Points,
                         int32_t Count, int32_t Marked, const TPoint *Rubber) {
  // The upper bound protects the fixed array below, and the width is a divisor.
  if (Count <= 0 || Count > kMaxRoiOutline || ImageWidth <= 0) return;
  // The same scale serves x and y, which keeps the proportions. A 128-pixel picture of a 512-pixel
  // image gives 0.25, so (301, 100) lands on (75, 25).
  const double Scale = static_cast<double>(Picture.Width()) / ImageWidth;
  platform::TCanvasPoint Scaled[kMaxRoiOutline];
  for (int32_t I = 0; I < Count; ++I) {
    Scaled[I] = platform::TCanvasPoint{PreviewCoord(Points[I].X, Scale),
                                       PreviewCoord(Points[I].Y, Scale)};
  }
  platform::TCanvas Canvas = Picture.Canvas();
  Canvas.Polyline(Scaled, Count);
  if (Marked >= 0 && Marked < Count) {
    Canvas.SetPixelInPenColor(Scaled[Marked].X, Scaled[Marked].Y);
  }
  if (Rubber != nullptr) {
    const platform::TCanvasPoint End{PreviewCoord(Rubber->X, Scale),
                                     PreviewCoord(Rubber->Y, Scale)};
    DrawLine(Canvas, Scaled[Count - 1], End);
    Canvas.SetPixelInPenColor(End.X, End.Y);
  }
  Picture.Repaint();
}
