// The display bitmap of the headless host: a software device context of the headless backend,
// which is what an HDC names in the native build.
#pragma once

#include "core/HostDisplayBitmap.h"
#include "platform/headless/SoftDC.h"

namespace hostheadless {

class TSoftBitmap final : public hostcore::THostDisplayBitmap {
public:
  TSoftBitmap(int Width, int Height, const hostcore::TCanvasStyle &Style);

  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  HDC TAMRIVEL_STDCALL CanvasDC() override { return headless::ToHandle(&DC_); }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TSoftBitmap"; }

  int Width() const override { return DC_.Width; }
  int Height() const override { return DC_.Height; }
  void Resize(int Width, int Height) override;
  uint32_t *Bits() override { return DC_.Pixels.data(); }
  hostcore::TColorRef ColorAt(int X, int Y) override { return DC_.PixelAt(X, Y); }
  void SetCanvasStyle(const hostcore::TCanvasStyle &Style) override;
  hostcore::TTextSize TextSize(const std::string &Text) override;

  headless::TSoftDC &DC() { return DC_; }
  const headless::TSoftDC &DC() const { return DC_; }

private:
  headless::TSoftDC DC_;
};

}  // namespace hostheadless
