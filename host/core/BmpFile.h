// Pictures of the host's panels as 24-bit BMP files, for demos and for comparing output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HostDisplayBitmap.h"
#include "core/HostPlatform.h"

namespace hostcore {

struct TRgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<TColorRef> Pixels;  // top row first

  TColorRef At(int X, int Y) const {
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)];
  }
};

TRgbPicture CaptureBitmap(THostDisplayBitmap &Bitmap);
// The panels laid out as the main window shows them, on a dark grey background.
TRgbPicture ComposePanels(const std::vector<TPanelView> &Panels);
// A bottom-up 24-bit BMP. Returns false when the file cannot be written.
bool WriteBmp(const std::string &Path, const TRgbPicture &Picture);

}  // namespace hostcore
