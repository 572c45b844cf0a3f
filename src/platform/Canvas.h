// A canvas on a device context: the drawing calls the analysis objects make on a display
// bitmap (and on the settings window's preview pictures).
//
// The canvas owns nothing. It draws with whatever pen, brush, font, text colour and background
// the device context has; a caller that changes one of them saves the old value and restores it
// when it is done, as the label drawing does. On Win32 the device context is a real one and every
// call is the GDI call of the same name; headless it is the software device context, drawn with
// the same rules (lines without their end pixel, a fixed-width built-in font).
//
// Text is single-byte text in the process's ANSI code page.
#pragma once

#include <cstdint>
#include <string_view>

#include "tamrivel/WinTypes.h"

namespace platform {

// Colours as GDI's COLORREF: red in the low byte, then green, blue.
using TColor = uint32_t;

// GDI's background modes; Unknown answers a device context that could not be read.
enum class TBkMode : int32_t { Unknown = 0, Transparent = 1, Opaque = 2 };

// A brush object made by the canvas. It must be deleted once it is no longer selected.
struct TBrushObject;
using TBrushHandle = TBrushObject *;

struct TCanvasPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TTextExtent {
  int32_t Width = 0;
  int32_t Height = 0;
};

class TCanvas {
public:
  explicit TCanvas(HDC DC) : DC_(DC) {}

  HDC Handle() const { return DC_; }

  // Size of Text in the current font; 0 x 0 when the device context cannot measure it.
  TTextExtent TextExtent(std::string_view Text) const;
  // Draws Text with its top-left corner at (X, Y), in the text colour, on the background the
  // background mode and colour select.
  bool TextOutAt(int32_t X, int32_t Y, std::string_view Text);

  // Colours of the objects selected into the device context; black when one cannot be read.
  TColor BrushColor() const;
  TColor PenColor() const;

  // A new solid brush, or null when none can be made.
  TBrushHandle MakeSolidBrush(TColor Color);
  // Selects Brush and answers the object it replaces, to be selected back; null on failure.
  TBrushHandle SelectBrushObject(TBrushHandle Brush);
  // Frees a brush that is not selected into the device context.
  bool DeleteBrushObject(TBrushHandle Brush);

  TBkMode BkMode() const;
  // Answers the previous mode, Unknown on failure.
  TBkMode SetBkMode(TBkMode Mode);
  TColor BkColor() const;
  // Answers the previous colour; black on failure.
  TColor SetBkColor(TColor Color);

  // One pen line through all points; each segment leaves out its end pixel, so the last point
  // itself is not drawn. Fewer than two points draw nothing.
  bool Polyline(const TCanvasPoint *Points, int32_t Count);
  bool MoveTo(int32_t X, int32_t Y);
  // A pen line from the current position to (X, Y), without the pixel at (X, Y); the current
  // position becomes (X, Y).
  bool LineTo(int32_t X, int32_t Y);
  // Sets one pixel in the colour of the selected pen.
  bool SetPixelInPenColor(int32_t X, int32_t Y);
  // The elliptical arc inscribed in the box from (Left, Top) to (Right, Bottom), right and
  // bottom edges excluded, counter-clockwise on the screen from the ray through (XStart, YStart)
  // to the ray through (XEnd, YEnd); equal rays give the whole ellipse.
  bool Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t XStart,
           int32_t YStart, int32_t XEnd, int32_t YEnd);
  // Fills the box from (Left, Top) to (Right, Bottom), right and bottom edges excluded, with
  // the selected brush.
  bool FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

private:
  HDC DC_;
};

}  // namespace platform
