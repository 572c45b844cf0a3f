// The canvas on a real device context: each operation is the GDI call of the same meaning, and
// a failed call answers the documented fallback instead of a value read from nowhere.
#include <windows.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/Canvas.h"

namespace platform {
namespace {

HBRUSH ToBrush(TBrushHandle Brush) { return reinterpret_cast<HBRUSH>(Brush); }
TBrushHandle FromObject(HGDIOBJ Object) { return static_cast<TBrushHandle>(Object); }

// GDI takes the length as an int; a longer text is cut at INT_MAX, where a plain cast could turn
// negative.
int TextLength(std::string_view Text) {
  return Text.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(Text.size());
}

// An empty view may hold a null pointer, so GDI gets a valid empty string instead.
const char *TextData(std::string_view Text) { return Text.empty() ? "" : Text.data(); }

// The colour of a pen object, whether it was made by CreatePen (LOGPEN) or ExtCreatePen
// (EXTLOGPEN, whose size depends on its style entries).
bool ReadPenColor(HGDIOBJ Pen, COLORREF &Color) {
  // Without a buffer GetObject answers the size it needs, and that size tells the two kinds of pen
  // apart.
  const int Size = GetObjectW(Pen, 0, nullptr);
  if (Size <= 0) return false;
  if (Size == static_cast<int>(sizeof(LOGPEN))) {
    LOGPEN Log = {};
    if (GetObjectW(Pen, sizeof(Log), &Log) != static_cast<int>(sizeof(Log))) return false;
    Color = Log.lopnColor;
    return true;
  }
  // The extra sizeof(EXTLOGPEN) keeps the fixed-size copy below inside the buffer even when the
  // pen's record is shorter than the whole structure.
  std::vector<unsigned char> Buffer(static_cast<size_t>(Size) + sizeof(EXTLOGPEN));
  if (GetObjectW(Pen, Size, Buffer.data()) != Size) return false;
  EXTLOGPEN Log = {};
  std::memcpy(&Log, Buffer.data(), sizeof(Log));
  Color = Log.elpColor;
  return true;
}

}  // namespace

TTextExtent TCanvas::TextExtent(std::string_view Text) const {
  SIZE Size = {};
  if (DC_ == nullptr) return {};
  if (!GetTextExtentPoint32A(DC_, TextData(Text), TextLength(Text), &Size)) return {};
  TTextExtent Extent;
  Extent.Width = Size.cx;
  Extent.Height = Size.cy;
  return Extent;
}

bool TCanvas::TextOutAt(int32_t X, int32_t Y, std::string_view Text) {
  if (DC_ == nullptr) return false;
  return TextOutA(DC_, X, Y, TextData(Text), TextLength(Text)) != FALSE;
}

TColor TCanvas::BrushColor() const {
  if (DC_ == nullptr) return 0;
  HGDIOBJ Brush = GetCurrentObject(DC_, OBJ_BRUSH);
  if (Brush == nullptr) return 0;
  // The colour of the stock DC_BRUSH is kept in the device context, not in the brush object, so it
  // has to be asked for separately. PenColor does the same for DC_PEN.
  if (Brush == GetStockObject(DC_BRUSH)) {
    const COLORREF Color = GetDCBrushColor(DC_);
    return Color == CLR_INVALID ? 0 : Color;
  }
  LOGBRUSH Log = {};
  if (GetObjectW(Brush, sizeof(Log), &Log) != static_cast<int>(sizeof(Log))) return 0;
  return Log.lbColor;
}

TColor TCanvas::PenColor() const {
  if (DC_ == nullptr) return 0;
  HGDIOBJ Pen = GetCurrentObject(DC_, OBJ_PEN);
  if (Pen == nullptr) return 0;
  if (Pen == GetStockObject(DC_PEN)) {
    const COLORREF Color = GetDCPenColor(DC_);
    return Color == CLR_INVALID ? 0 : Color;
  }
  COLORREF Color = 0;
  return ReadPenColor(Pen, Color) ? Color : 0;
}

TBrushHandle TCanvas::MakeSolidBrush(TColor Color) {
  return FromObject(CreateSolidBrush(Color));
}

// Answers the brush that was selected before, which the caller needs to select back later. Null
// means that the selection failed.
TBrushHandle TCanvas::SelectBrushObject(TBrushHandle Brush) {
  if (DC_ == nullptr || Brush == nullptr) return nullptr;
  HGDIOBJ Old = SelectObject(DC_, ToBrush(Brush));
  if (Old == nullptr || Old == HGDI_ERROR) return nullptr;
  return FromObject(Old);
}

// The brush must be selected out of its device context first, so SelectBrushObject with the former
// brush comes before this call.
bool TCanvas::DeleteBrushObject(TBrushHandle Brush) {
  if (Brush == nullptr) return false;
  return DeleteObject(ToBrush(Brush)) != FALSE;
}

TBkMode TCanvas::BkMode() const {
  if (DC_ == nullptr) return TBkMode::Unknown;
  switch (GetBkMode(DC_)) {
    case TRANSPARENT: return TBkMode::Transparent;
    case OPAQUE: return TBkMode::Opaque;
    default: return TBkMode::Unknown;
  }
}

// Answers the previous mode. Unknown is turned away first, because the choice below would treat it
// as opaque.
TBkMode TCanvas::SetBkMode(TBkMode Mode) {
  if (DC_ == nullptr || Mode == TBkMode::Unknown) return TBkMode::Unknown;
  switch (::SetBkMode(DC_, Mode == TBkMode::Transparent ? TRANSPARENT : OPAQUE)) {
    case TRANSPARENT: return TBkMode::Transparent;
    case OPAQUE: return TBkMode::Opaque;
    default: return TBkMode::Unknown;
  }
}

TColor TCanvas::BkColor() const {
  if (DC_ == nullptr) return 0;
  const COLORREF Color = GetBkColor(DC_);
  return Color == CLR_INVALID ? 0 : Color;
}

TColor TCanvas::SetBkColor(TColor Color) {
  if (DC_ == nullptr) return 0;
  const COLORREF Old = ::SetBkColor(DC_, Color);
  return Old == CLR_INVALID ? 0 : Old;
}

bool TCanvas::Polyline(const TCanvasPoint *Points, int32_t Count) {
  // Rejecting counts below 2 also keeps a negative count from becoming a huge vector size.
  if (DC_ == nullptr || Points == nullptr || Count < 2) return false;
  std::vector<POINT> Native(static_cast<size_t>(Count));
  for (int32_t I = 0; I < Count; ++I) {
    Native[static_cast<size_t>(I)].x = Points[I].X;
    Native[static_cast<size_t>(I)].y = Points[I].Y;
  }
  return ::Polyline(DC_, Native.data(), Count) != FALSE;
}

bool TCanvas::MoveTo(int32_t X, int32_t Y) {
  if (DC_ == nullptr) return false;
  return MoveToEx(DC_, X, Y, nullptr) != FALSE;
}

// The line starts at the current position and makes (X, Y) the new one, but leaves that end pixel
// out: in pixel units, from (0, 0) to (3, 0) it draws x = 0, 1 and 2.
bool TCanvas::LineTo(int32_t X, int32_t Y) {
  if (DC_ == nullptr) return false;
  return ::LineTo(DC_, X, Y) != FALSE;
}

// When the pen's colour cannot be read, PenColor answers 0 and the pixel comes out black. A point
// outside the clipping region answers false.
bool TCanvas::SetPixelInPenColor(int32_t X, int32_t Y) {
  if (DC_ == nullptr) return false;
  return SetPixelV(DC_, X, Y, PenColor()) != FALSE;
}

// The start and end points need not lie on the ellipse: each only gives a direction from its
// centre. The arc runs between them in the device context's arc direction, and equal points give
// the full ellipse.
bool TCanvas::Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t XStart,
                  int32_t YStart, int32_t XEnd, int32_t YEnd) {
  if (DC_ == nullptr) return false;
  return ::Arc(DC_, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd) != FALSE;
}

// The right and bottom edges are left out, so in pixel units a box from (0, 0) to (10, 5) fills 50
// pixels. The brush is the one currently selected and still belongs to whoever selected it, so it
// is not deleted here.
bool TCanvas::FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  if (DC_ == nullptr) return false;
  HGDIOBJ Brush = GetCurrentObject(DC_, OBJ_BRUSH);
  if (Brush == nullptr) return false;
  RECT Box = {Left, Top, Right, Bottom};
  return ::FillRect(DC_, &Box, static_cast<HBRUSH>(Brush)) != 0;
}

}  // namespace platform
