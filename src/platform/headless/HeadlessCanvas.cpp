// The canvas on the software device context. It follows GDI's rules where the plug-in depends
// on them: lines cover GDI's pixels, end pixel left out (the pen line rule the rasteriser counts
// by), a polyline does not draw its last point, rectangles exclude their right and bottom edges,
// and text fills its cells in opaque mode.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Canvas.h"
#include "platform/headless/HeadlessCanvas.h"
#include "platform/headless/SoftDC.h"
#include "raster/PenLine.h"
#include "raster/Pi.h"

namespace headless {
namespace {

// Brush objects come from a fixed pool rather than the heap: the label drawing makes one on
// every repaint, and a drawing should allocate nothing. Callers hold a brush only for the length
// of one drawing, so a few slots are plenty; when every slot is taken no brush can be made,
// as when GDI runs out of objects.
constexpr int kBrushPoolSize = 64;
TSoftBrush BrushPool[kBrushPoolSize];
bool BrushInUse[kBrushPoolSize] = {};
int LiveBrushes = 0;

// The pool slot of a brush the canvas made, or -1 for any other pointer.
int BrushSlot(const TSoftBrush *Brush) {
  for (int I = 0; I < kBrushPoolSize; ++I) {
    if (&BrushPool[I] == Brush) return I;
  }
  return -1;
}

// Codes at or below the blank draw no mark, like the blanks of a real font.
bool HasMark(unsigned char Code) { return Code > 32; }

int CellWidth(const TSoftDC &DC) { return (DC.FontHeight + 1) / 2; }

void Plot(TSoftDC &DC, int64_t X, int64_t Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= DC.Width || Y >= DC.Height) return;
  DC.Pixels[static_cast<size_t>(Y * DC.Width + X)] = Color;
}

void FillBox(TSoftDC &DC, int64_t Left, int64_t Top, int64_t Right, int64_t Bottom,
             TColor Color) {
  Left = std::max<int64_t>(Left, 0);
  Top = std::max<int64_t>(Top, 0);
  Right = std::min<int64_t>(Right, DC.Width);
  Bottom = std::min<int64_t>(Bottom, DC.Height);
  for (int64_t Y = Top; Y < Bottom; ++Y) {
    for (int64_t X = Left; X < Right; ++X) Plot(DC, X, Y, Color);
  }
}

// A line with an end beyond the pen line's coordinate limit is first cut down to the part near
// the bitmap, so that the limit does not bend it on its way across. Every other line is drawn
// exactly.
bool ClipFarLine(const TSoftDC &DC, int64_t &X0, int64_t &Y0, int64_t &X1, int64_t &Y1) {
  const auto Far = [](int64_t V) { return V < -kPenLineCoordLimit || V > kPenLineCoordLimit; };
  if (!Far(X0) && !Far(Y0) && !Far(X1) && !Far(Y1)) return true;
  const double Margin = 2;
  const double MinX = -Margin, MinY = -Margin;
  const double MaxX = DC.Width + Margin, MaxY = DC.Height + Margin;
  const double Dx = static_cast<double>(X1 - X0), Dy = static_cast<double>(Y1 - Y0);
  double T0 = 0, T1 = 1;
  const double P[4] = {-Dx, Dx, -Dy, Dy};
  const double Q[4] = {static_cast<double>(X0) - MinX, MaxX - static_cast<double>(X0),
                       static_cast<double>(Y0) - MinY, MaxY - static_cast<double>(Y0)};
  for (int I = 0; I < 4; ++I) {
    if (P[I] == 0) {
      if (Q[I] < 0) return false;
      continue;
    }
    const double R = Q[I] / P[I];
    if (P[I] < 0) T0 = std::max(T0, R);
    if (P[I] > 0) T1 = std::min(T1, R);
  }
  if (T0 > T1) return false;
  const int64_t NewX0 = std::llround(static_cast<double>(X0) + T0 * Dx);
  const int64_t NewY0 = std::llround(static_cast<double>(Y0) + T0 * Dy);
  X1 = std::llround(static_cast<double>(X0) + T1 * Dx);
  Y1 = std::llround(static_cast<double>(Y0) + T1 * Dy);
  X0 = NewX0;
  Y0 = NewY0;
  return true;
}

// The line from (X0, Y0) to (X1, Y1) by the pen line rule, GDI's own, which leaves out the end
// pixel. Only the bitmap's rows are asked for, so a line far across it costs no more than one
// inside it.
void PlotLine(TSoftDC &DC, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, TColor Color) {
  if (!ClipFarLine(DC, X0, Y0, X1, Y1)) return;
  const TPenLine Line(static_cast<int32_t>(X0), static_cast<int32_t>(Y0),
                      static_cast<int32_t>(X1), static_cast<int32_t>(Y1));
  const int32_t Top = std::max(Line.TopRow(), 0);
  const int32_t Bottom = std::min(Line.BottomRow(), DC.Height - 1);
  for (int32_t Y = Top; Y <= Bottom; ++Y) {
    const TRowRun Run = Line.Row(Y);
    const int32_t Left = std::max(Run.X0, 0);
    const int32_t Right = std::min(Run.X1, DC.Width);
    for (int32_t X = Left; X < Right; ++X) Plot(DC, X, Y, Color);
  }
}

void DrawGlyph(TSoftDC &DC, int X, int Y, unsigned char Code) {
  const int W = CellWidth(DC);
  const int H = DC.FontHeight;
  if (DC.BkMode == TBkMode::Opaque) FillBox(DC, X, Y, X + W, Y + H, DC.BkColor);
  if (!HasMark(Code) || W < 3 || H < 4) return;
  const int Right = X + W - 2;
  const int Bottom = Y + H - 2;
  for (int Col = X; Col <= Right; ++Col) {
    Plot(DC, Col, Y + 1, DC.TextColor);
    Plot(DC, Col, Bottom, DC.TextColor);
  }
  for (int Row = Y + 1; Row <= Bottom; ++Row) {
    Plot(DC, X, Row, DC.TextColor);
    Plot(DC, Right, Row, DC.TextColor);
  }
  const int BitCol = X + (W - 2) / 2;
  for (int Bit = 0; Bit < 8; ++Bit) {
    const int Row = Y + 2 + Bit;
    if (Row >= Bottom) break;
    if ((Code >> (7 - Bit)) & 1) Plot(DC, BitCol, Row, DC.TextColor);
  }
}

bool Is(const TSoftDC &DC, int X, int Y, TColor Color) {
  return DC.Contains(X, Y) && DC.PixelAt(X, Y) == Color;
}

char ReadGlyph(const TSoftDC &DC, int X, int Y, TColor Color) {
  const int W = CellWidth(DC);
  const int H = DC.FontHeight;
  bool Any = false;
  for (int Row = Y; Row < Y + H && !Any; ++Row) {
    for (int Col = X; Col < X + W && !Any; ++Col) Any = Is(DC, Col, Row, Color);
  }
  if (!Any) return ' ';
  const int Right = X + W - 2;
  const int Bottom = Y + H - 2;
  for (int Col = X; Col <= Right; ++Col) {
    if (!Is(DC, Col, Y + 1, Color) || !Is(DC, Col, Bottom, Color)) return '?';
  }
  for (int Row = Y + 1; Row <= Bottom; ++Row) {
    if (!Is(DC, X, Row, Color) || !Is(DC, Right, Row, Color)) return '?';
  }
  const int BitCol = X + (W - 2) / 2;
  unsigned Code = 0;
  for (int Bit = 0; Bit < 8; ++Bit) {
    Code = (Code << 1) | (Is(DC, BitCol, Y + 2 + Bit, Color) ? 1u : 0u);
  }
  return HasMark(static_cast<unsigned char>(Code)) ? static_cast<char>(Code) : '?';
}

// A direction from an arc's centre, y up, and the tests that place a point of the ellipse on
// the arc or off it: the sides of the start and end rays a point lies on, from cross products.
struct TDirection {
  double X = 0;
  double Y = 0;
};

double Cross(TDirection A, TDirection B) { return A.X * B.Y - A.Y * B.X; }
double Dot(TDirection A, TDirection B) { return A.X * B.X + A.Y * B.Y; }

// The ray from the centre through an offset; the centre itself gives the ray along +x.
TDirection RayTo(double X, double Y) {
  if (X == 0 && Y == 0) return TDirection{1, 0};
  return TDirection{X, Y};
}

// A point of the ellipse as an offset from the centre. An ellipse of no size has all its
// points at the centre; each mirror image of one then counts as lying along the x axis on its
// own side.
TDirection SampleDirection(double X, double Y, int SideX) {
  if (X == 0 && Y == 0) return TDirection{static_cast<double>(SideX), 0};
  return TDirection{X, Y};
}

// Whether P lies on the ray R, to within a billionth of a radian.
bool OnRay(TDirection P, TDirection R) {
  const double Side = Cross(R, P);
  return Dot(R, P) > 0 && Side * Side <= 1e-18 * Dot(P, P) * Dot(R, R);
}

// 0 when V lies in the half turn counter-clockwise from the ray R, R itself included; 1 when it
// lies in the other half turn.
int HalfTurn(TDirection R, TDirection V) {
  const double Side = Cross(R, V);
  if (Side > 0) return 0;
  if (Side < 0) return 1;
  return Dot(R, V) > 0 ? 0 : 1;
}

// Whether P lies on the arc counter-clockwise from the ray Start to the ray End, both rays
// included: in an earlier half turn from Start than End, or in the same half turn and before
// End.
bool OnArc(TDirection P, TDirection Start, TDirection End) {
  if (OnRay(P, Start) || OnRay(P, End)) return true;
  const int PointHalf = HalfTurn(Start, P);
  const int EndHalf = HalfTurn(Start, End);
  if (PointHalf != EndHalf) return PointHalf < EndHalf;
  return Cross(P, End) > 0;
}

TSoftDC *Soft(HDC DC) { return FromHandle(DC); }
TSoftBrush *SoftBrush(platform::TBrushHandle Brush) {
  return reinterpret_cast<TSoftBrush *>(Brush);
}
platform::TBrushHandle BrushHandle(TSoftBrush *Brush) {
  return reinterpret_cast<platform::TBrushHandle>(Brush);
}

}  // namespace

std::string ReadText(const TSoftDC &DC, int X, int Y, int Length, TColor Color) {
  std::string Text;
  for (int I = 0; I < Length; ++I) Text += ReadGlyph(DC, X + I * CellWidth(DC), Y, Color);
  return Text;
}

int SoftBrushCount() { return LiveBrushes; }

}  // namespace headless

namespace platform {

using headless::Soft;
using headless::TSoftDC;

TTextExtent TCanvas::TextExtent(std::string_view Text) const {
  const TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return {};
  TTextExtent Extent;
  Extent.Width = static_cast<int32_t>(Text.size()) * headless::CellWidth(*DC);
  Extent.Height = DC->FontHeight;
  return Extent;
}

bool TCanvas::TextOutAt(int32_t X, int32_t Y, std::string_view Text) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  const int W = headless::CellWidth(*DC);
  for (size_t I = 0; I < Text.size(); ++I) {
    headless::DrawGlyph(*DC, X + static_cast<int>(I) * W, Y,
                        static_cast<unsigned char>(Text[I]));
  }
  return true;
}

TColor TCanvas::BrushColor() const {
  const TSoftDC *DC = Soft(DC_);
  return DC == nullptr ? 0 : DC->BrushColor;
}

TColor TCanvas::PenColor() const {
  const TSoftDC *DC = Soft(DC_);
  return DC == nullptr ? 0 : DC->PenColor;
}

TBrushHandle TCanvas::MakeSolidBrush(TColor Color) {
  for (int I = 0; I < headless::kBrushPoolSize; ++I) {
    if (headless::BrushInUse[I]) continue;
    headless::BrushInUse[I] = true;
    headless::BrushPool[I].Color = Color;
    ++headless::LiveBrushes;
    return headless::BrushHandle(&headless::BrushPool[I]);
  }
  return nullptr;
}

TBrushHandle TCanvas::SelectBrushObject(TBrushHandle Brush) {
  TSoftDC *DC = Soft(DC_);
  headless::TSoftBrush *New = headless::SoftBrush(Brush);
  if (DC == nullptr || New == nullptr) return nullptr;
  headless::TSoftBrush *Old = DC->SelectedBrush;
  if (Old == nullptr) {
    DC->HostBrush.Color = DC->BrushColor;
    Old = &DC->HostBrush;
  }
  DC->SelectedBrush = New == &DC->HostBrush ? nullptr : New;
  DC->BrushColor = New->Color;
  return headless::BrushHandle(Old);
}

bool TCanvas::DeleteBrushObject(TBrushHandle Brush) {
  TSoftDC *DC = Soft(DC_);
  headless::TSoftBrush *Soft = headless::SoftBrush(Brush);
  if (Soft == nullptr) return false;
  // The DC's own brush is not the canvas's to free, and a selected brush is still in use.
  if (DC != nullptr && (Soft == &DC->HostBrush || Soft == DC->SelectedBrush)) return false;
  // Only a brush the canvas made and has not freed yet can be freed.
  const int Slot = headless::BrushSlot(Soft);
  if (Slot < 0 || !headless::BrushInUse[Slot]) return false;
  headless::BrushInUse[Slot] = false;
  --headless::LiveBrushes;
  return true;
}

TBkMode TCanvas::BkMode() const {
  const TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return TBkMode::Unknown;
  return DC->BkMode == headless::TBkMode::Transparent ? TBkMode::Transparent : TBkMode::Opaque;
}

TBkMode TCanvas::SetBkMode(TBkMode Mode) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr || Mode == TBkMode::Unknown) return TBkMode::Unknown;
  const TBkMode Old = BkMode();
  DC->BkMode = Mode == TBkMode::Transparent ? headless::TBkMode::Transparent
                                            : headless::TBkMode::Opaque;
  return Old;
}

TColor TCanvas::BkColor() const {
  const TSoftDC *DC = Soft(DC_);
  return DC == nullptr ? 0 : DC->BkColor;
}

TColor TCanvas::SetBkColor(TColor Color) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return 0;
  const TColor Old = DC->BkColor;
  DC->BkColor = Color;
  return Old;
}

bool TCanvas::Polyline(const TCanvasPoint *Points, int32_t Count) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr || Points == nullptr || Count < 2) return false;
  for (int32_t I = 0; I + 1 < Count; ++I) {
    headless::PlotLine(*DC, Points[I].X, Points[I].Y, Points[I + 1].X, Points[I + 1].Y,
                       DC->PenColor);
  }
  return true;
}

bool TCanvas::MoveTo(int32_t X, int32_t Y) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  DC->PenX = X;
  DC->PenY = Y;
  return true;
}

bool TCanvas::LineTo(int32_t X, int32_t Y) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  headless::PlotLine(*DC, DC->PenX, DC->PenY, X, Y, DC->PenColor);
  DC->PenX = X;
  DC->PenY = Y;
  return true;
}

bool TCanvas::SetPixelInPenColor(int32_t X, int32_t Y) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  headless::Plot(*DC, X, Y, DC->PenColor);
  return true;
}

bool TCanvas::Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t XStart,
                  int32_t YStart, int32_t XEnd, int32_t YEnd) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  // In real arithmetic: the box's corners may lie anywhere in 32 bits.
  const double BoxLeft = Left, BoxTop = Top, BoxRight = Right, BoxBottom = Bottom;
  const double Cx = (BoxLeft + BoxRight - 1) / 2.0;
  const double Cy = (BoxTop + BoxBottom - 1) / 2.0;
  const double Rx = (BoxRight - BoxLeft - 1) / 2.0;
  const double Ry = (BoxBottom - BoxTop - 1) / 2.0;
  if (Rx < 0 || Ry < 0) return true;
  // Directions with y up: angles grow counter-clockwise on the screen, whose y axis points down.
  const headless::TDirection Start = headless::RayTo(XStart - Cx, Cy - YStart);
  const headless::TDirection End = headless::RayTo(XEnd - Cx, Cy - YEnd);
  // Equal rays give the whole ellipse.
  const bool Whole = headless::OnRay(End, Start);
  const double Samples = std::ceil(4 * (Rx + Ry));
  if (Samples > 1 << 20) return true;
  const int Steps = std::max(8, static_cast<int>(Samples));
  // One quadrant is sampled and mirrored, rounding away from the centre, so the ellipse is
  // exactly symmetric about both axes, as GDI draws it.
  for (int I = 0; I <= Steps; ++I) {
    const double T = kPi / 2 * I / Steps;
    const double Ox = Rx * std::cos(T);
    const double Oy = Ry * std::sin(T);
    for (int Sx : {1, -1}) {
      for (int Sy : {1, -1}) {
        if (!Whole && !headless::OnArc(headless::SampleDirection(Sx * Ox, Sy * Oy, Sx), Start,
                                       End)) {
          continue;
        }
        const double X = Sx > 0 ? std::floor(Cx + Ox + 0.5) : std::ceil(Cx - Ox - 0.5);
        const double Y = Sy > 0 ? std::ceil(Cy - Oy - 0.5) : std::floor(Cy + Oy + 0.5);
        headless::Plot(*DC, static_cast<int64_t>(X), static_cast<int64_t>(Y), DC->PenColor);
      }
    }
  }
  return true;
}

bool TCanvas::FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  TSoftDC *DC = Soft(DC_);
  if (DC == nullptr) return false;
  headless::FillBox(*DC, Left, Top, Right, Bottom, DC->BrushColor);
  return true;
}

}  // namespace platform
