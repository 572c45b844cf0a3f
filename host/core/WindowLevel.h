// The grey-level window of an image: which pixel values the display spreads from black to
// white. A single window has one level (centre) and width; a double window has an upper and a
// lower one that do not overlap, shown one above the other on the grey scale.
#pragma once

#include <cstdint>

namespace hostcore {

struct TWindowLevel {
  int32_t Mode = 0;  // 0 single; 1 double, the upper one is the adjustable; else double, lower
  int32_t Level = 0;
  int32_t Width = 2000;
  int32_t UpLevel = 0;
  int32_t UpWidth = 0;
  int32_t LowLevel = 0;
  int32_t LowWidth = 0;
};

// A window of level M and width W covers M - (W + 1) / 2 to M + W / 2 (division truncating).
int32_t WindowBottom(int32_t Level, int32_t Width);
int32_t WindowTop(int32_t Level, int32_t Width);

// The grey level (0 black to 255 white) of pixel value Value. A single window maps its range
// linearly; below it is black, above it white. A double window maps values up to the bottom
// of the upper window through the lower window and the rest through the upper window.
uint8_t GreyLevel(const TWindowLevel &Window, int32_t Value);

}  // namespace hostcore
