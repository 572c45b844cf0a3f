// The display bitmap of an image as the host core sees it: the plug-in draws on its canvas
// (THostBitmap::CanvasDC), the host renders the image into its pixels. Each shell provides one:
// a DIB section on Win32, a software device context headless.
#pragma once

#include <cstdint>
#include <string>

#include "tamrivel/HostContract.h"

namespace hostcore {

// Colours as GDI's COLORREF: red in the low byte, then green, blue.
using TColorRef = uint32_t;

constexpr TColorRef MakeColorRef(uint8_t Red, uint8_t Green, uint8_t Blue) {
  return static_cast<TColorRef>(Red) | static_cast<TColorRef>(Green) << 8 |
         static_cast<TColorRef>(Blue) << 16;
}

// What the canvas has selected when an analysis object starts drawing.
struct TCanvasStyle {
  TColorRef PenColor = MakeColorRef(255, 255, 0);  // one pixel wide
  TColorRef BrushColor = 0;                        // solid; also the opaque text background
  TColorRef TextColor = MakeColorRef(255, 255, 255);
  int FontHeight = 12;  // pixels
};

struct TTextSize {
  int Width = 0;
  int Height = 0;
};

class THostDisplayBitmap : public THostBitmap {
public:
  const char *TAMRIVEL_STDCALL ClassName() const override { return "THostDisplayBitmap"; }

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Changes the size; the contents are undefined afterwards. The object and its canvas stay.
  virtual void Resize(int Width, int Height) = 0;
  // Width x Height pixels, top row first, 32 bits each. Both shells store a grey level G as
  // G * 0x010101, whatever their channel order, which is all the renderer writes.
  virtual uint32_t *Bits() = 0;
  virtual TColorRef ColorAt(int X, int Y) = 0;
  virtual void SetCanvasStyle(const TCanvasStyle &Style) = 0;
  // The size of Text (ASCII) in the canvas's font, measured as the analysis objects measure
  // the text they draw on it; 0 x 0 where the canvas has no font.
  virtual TTextSize TextSize(const std::string &Text) = 0;

protected:
  THostDisplayBitmap() = default;
  // Freed through Destroy, which each shell's bitmap implements.
  ~THostDisplayBitmap() = default;
};

}  // namespace hostcore
