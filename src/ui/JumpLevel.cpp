#include "ui/JumpLevel.h"

#include <cmath>
#include <cstdint>

#include "objects/RoiInfo.h"

namespace {

// A window of level m and width w covers m - (w + 1) div 2 up to m + w div 2; the divisions
// truncate toward zero, as the host's do.
int64_t HalfBelow(int64_t Width) { return (Width + 1) / 2; }
int64_t HalfAbove(int64_t Width) { return Width / 2; }

// The mean rounded half up (10.5 gives 11, -10.5 gives -10); anything beyond 32 bits, or no
// number at all, ends up at the nearest limit or 0, which the level limits take care of.
int64_t RoundHalfUp(long double Mean) {
  if (std::isnan(Mean)) return 0;
  const long double Rounded = std::floor(Mean + 0.5L);
  if (Rounded < -2147483648.0L) return INT32_MIN;
  if (Rounded > 2147483647.0L) return INT32_MAX;
  return static_cast<int64_t>(Rounded);
}

}  // namespace

bool JumpToMeanLevel(TImageRecord &Image, long double Mean, const TConfirm &Confirm) {
  int64_t Level = RoundHalfUp(Mean);
  if (Level < kLowestLevel) {
    if (!Confirm(kLowerLimitMessage)) return false;
    Level = kLowestLevel;
  } else if (Level > kHighestLevel) {
    if (!Confirm(kUpperLimitMessage)) return false;
    Level = kHighestLevel;
  }

  int64_t Width = 0;
  int64_t Low = kLowestWindowValue;
  int64_t High = kHighestWindowValue;
  if (Image.WinMode == 0) {
    Width = Image.WinWidth;
  } else if (Image.WinMode == 1) {
    // The upper window starts at least one above the top of the lower window.
    Width = Image.UpWinWidth;
    Low = int64_t{Image.LowWinLevel} + HalfAbove(Image.LowWinWidth) + 1;
  } else {
    // The lower window ends at least one below the bottom of the upper window.
    Width = Image.LowWinWidth;
    High = int64_t{Image.UpWinLevel} - HalfBelow(Image.UpWinWidth) - 1;
  }

  const int64_t Over = High - HalfAbove(Width) - Level;
  const int64_t Under = Level - HalfBelow(Width) - Low;
  // One end is brought inside the range; a window wider than the range stays outside it at
  // the other end.
  if (Over < 0) {
    if (!Confirm(kLevelWindowMessage)) return false;
    Level += Over;
  } else if (Under < 0) {
    if (!Confirm(kLevelWindowMessage)) return false;
    Level -= Under;
  }

  const int32_t NewLevel = ClampToInt32(Level);
  if (Image.WinMode == 0) {
    Image.NewWinLevel = NewLevel;
    Image.NewWinWidth = Image.WinWidth;
  } else if (Image.WinMode == 1) {
    Image.NewUpWinLevel = NewLevel;
    Image.NewUpWinWidth = Image.UpWinWidth;
    Image.NewLowWinLevel = Image.LowWinLevel;
    Image.NewLowWinWidth = Image.LowWinWidth;
  } else {
    Image.NewUpWinLevel = Image.UpWinLevel;
    Image.NewUpWinWidth = Image.UpWinWidth;
    Image.NewLowWinLevel = NewLevel;
    Image.NewLowWinWidth = Image.LowWinWidth;
  }
  return true;
}
