/*
 * Recounts the open images from the session on each call, keeping no running total, and weighs a
 * prospective image against what they leave of a budget.
 */
#include "core/ImageMemory.h"

namespace hostcore {

uint64_t ImageBytes(int Width, int Height, int DisplayWidth, int DisplayHeight) {
  // Widened before multiplying, so a large image cannot overflow int. 512 x 512 shown at its own
  // size gives 524288 + 1048576 = 1572864 bytes.
  const auto Pixels = static_cast<uint64_t>(Width) * static_cast<uint64_t>(Height);
  const auto Shown = static_cast<uint64_t>(DisplayWidth) * static_cast<uint64_t>(DisplayHeight);
  return 2 * Pixels + 4 * Shown;
}

uint64_t OpenImageBytes(const THostSession &Session) {
  uint64_t Bytes = 0;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    const THostImage &Image = Session.Image(ImgNo);
    Bytes += ImageBytes(Image.Width(), Image.Height(), Image.DisplayWidth(), Image.DisplayHeight());
  }
  return Bytes;
}

bool ImageFitsBudget(const THostSession &Session, int Width, int Height, uint64_t Budget) {
  int DisplayWidth = Width;
  int DisplayHeight = Height;
  if (Session.ImageCount() > 0) {
    DisplayWidth = Session.Image(0).DisplayWidth();
    DisplayHeight = Session.Image(0).DisplayHeight();
  }
  const uint64_t Wanted = ImageBytes(Width, Height, DisplayWidth, DisplayHeight);
  const uint64_t Open = OpenImageBytes(Session);
  // Testing Open first keeps the unsigned subtraction from wrapping; an exact fit passes.
  return Open <= Budget && Wanted <= Budget - Open;
}

}  // namespace hostcore
