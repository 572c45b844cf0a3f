// A display bitmap that is only memory, for testing the host's portable code without a
// platform. Nothing can draw on its canvas.
#pragma once

#include <vector>

#include "core/HostDisplayBitmap.h"

namespace hosttest {

class TMemoryBitmap final : public hostcore::THostDisplayBitmap {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TMemoryBitmap(int Width, int Height) { Resize(Width, Height); }

  HDC TAMRIVEL_STDCALL CanvasDC() override { return nullptr; }
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void Resize(int Width, int Height) override {
    Width_ = Width;
    Height_ = Height;
    Pixels_.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0xDEADBEEF);
  }
  uint32_t *Bits() override { return Pixels_.data(); }
  hostcore::TColorRef ColorAt(int X, int Y) override {
    return Pixels_[static_cast<size_t>(Y * Width_ + X)];
  }
  void SetCanvasStyle(const hostcore::TCanvasStyle &Style) override { LastStyle = Style; }
  // A fixed cell of kCellWidth x the style's font height per character.
  hostcore::TTextSize TextSize(const std::string &Text) override {
    return {static_cast<int>(Text.size()) * kCellWidth, LastStyle.FontHeight};
  }

  // The grey level at a pixel (the renderer writes only greys).
  int GreyAt(int X, int Y) { return static_cast<int>(ColorAt(X, Y) & 0xFF); }

  static constexpr int kCellWidth = 7;
  hostcore::TCanvasStyle LastStyle;

private:
  int Width_ = 0;
  int Height_ = 0;
  std::vector<uint32_t> Pixels_;
};

}  // namespace hosttest
