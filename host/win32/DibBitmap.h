// The display bitmap of the Win32 host: a 32-bit top-down DIB section selected into a memory
// device context, which also holds the pen, brush and font the analysis objects draw with.
#pragma once

#include <windows.h>

#include <vector>

#include "core/HostDisplayBitmap.h"

namespace hostwin32 {

class TDibBitmap final : public hostcore::THostDisplayBitmap {
public:
  TDibBitmap(int Width, int Height, const hostcore::TCanvasStyle &Style);
  // Selects the device context's own objects back and deletes everything it created.
  ~TDibBitmap();

  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  HDC TAMRIVEL_STDCALL CanvasDC() override { return DC_; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TDibBitmap"; }

  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void Resize(int Width, int Height) override;
  uint32_t *Bits() override;
  hostcore::TColorRef ColorAt(int X, int Y) override;
  void SetCanvasStyle(const hostcore::TCanvasStyle &Style) override;
  hostcore::TTextSize TextSize(const std::string &Text) override;

private:
  void CreateSection();
  void DeleteSection();

  int Width_ = 0;
  int Height_ = 0;
  HDC DC_ = nullptr;
  HBITMAP Section_ = nullptr;
  uint32_t *SectionBits_ = nullptr;
  // Stands in for the section if it cannot be created, so rendering never writes to null.
  std::vector<uint32_t> Fallback_;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HFONT Font_ = nullptr;
  HGDIOBJ OriginalBitmap_ = nullptr;
  HGDIOBJ OriginalPen_ = nullptr;
  HGDIOBJ OriginalBrush_ = nullptr;
  HGDIOBJ OriginalFont_ = nullptr;
};

}  // namespace hostwin32
