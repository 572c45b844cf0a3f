// The bitmap and device context behind a picture control, made by the backend.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Canvas.h"
#include "tamrivel/WinTypes.h"

namespace platform {

// The bitmap and device context behind a picture control: a DIB section in a memory device
// context on Win32, a software device context headless. It keeps one pen and one brush
// selected, both solid, whose colours the picture sets.
class TPictureSurface {
public:
  virtual ~TPictureSurface() = default;
  virtual HDC DC() const = 0;
  // The system's error code when the bitmap or its device context could not be made; 0 when
  // they were (always headless).
  virtual uint32_t CreationError() const = 0;
  virtual void SetPenColor(TColor Color) = 0;
  virtual void SetBrushColor(TColor Color) = 0;
  // Fills the whole bitmap with the selected brush.
  virtual void FillAll() = 0;
  // The colour of one pixel; black outside the bitmap.
  virtual TColor PixelAt(int32_t X, int32_t Y) const = 0;
};

std::unique_ptr<TPictureSurface> CreatePictureSurface(int32_t Width, int32_t Height);

}  // namespace platform
