// The software device context of the headless backend: what an HDC names in the native build.
//
// It holds a 32-bit pixel buffer and the drawing state GDI keeps in a device context (pen,
// brush, text colour, background mode, fill mode, font size). The drawing operations on it
// belong to the headless canvas; a host renders its images straight into Pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "tamrivel/WinTypes.h"

namespace headless {

// Colours as GDI's COLORREF: red in the low byte, then green, blue.
using TColor = uint32_t;

enum class TBkMode { Transparent = 1, Opaque = 2 };
enum class TFillMode { Alternate = 1, Winding = 2 };

// A brush object made by the headless canvas.
struct TSoftBrush {
  TColor Color = 0;
};

struct TSoftDC {
  TSoftDC(int WidthValue, int HeightValue)
      : Width(WidthValue),
        Height(HeightValue),
        Pixels(static_cast<size_t>(WidthValue) * static_cast<size_t>(HeightValue), 0) {}

  TColor PixelAt(int X, int Y) const { return Pixels[static_cast<size_t>(Y * Width + X)]; }
  bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }

  int Width;
  int Height;
  std::vector<TColor> Pixels;  // row by row from the top
  TColor PenColor = 0xFFFFFF;
  int PenWidth = 1;
  TColor BrushColor = 0xFFFFFF;
  TColor TextColor = 0xFFFFFF;
  TColor BkColor = 0;
  TBkMode BkMode = TBkMode::Opaque;
  TFillMode FillMode = TFillMode::Alternate;
  int FontHeight = 12;  // pixels; the built-in font is fixed-width, (FontHeight + 1) / 2 wide
  int PenX = 0;         // current position for line drawing
  int PenY = 0;
  // The brush object the canvas selected, or null while the DC has its own brush, the one
  // BrushColor describes. HostBrush stands for that own brush while another one is selected,
  // so that it can be selected back.
  TSoftBrush *SelectedBrush = nullptr;
  TSoftBrush HostBrush;
};

inline HDC ToHandle(TSoftDC *DC) { return reinterpret_cast<HDC>(DC); }
inline TSoftDC *FromHandle(HDC DC) { return reinterpret_cast<TSoftDC *>(DC); }

}  // namespace headless
