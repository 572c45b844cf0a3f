/*
 * Converts pixel values to greys in integer arithmetic, first choosing the window and then scaling
 * within it.
 */
#include "core/WindowLevel.h"

namespace hostcore {
namespace {

uint8_t GreyInWindow(int32_t Level, int32_t Width, int32_t Value) {
  const int32_t Bottom = WindowBottom(Level, Width);
  const int32_t Top = WindowTop(Level, Width);
  if (Value <= Bottom) return 0;
  if (Value >= Top) return 255;
  // Span equals Width: level 100 and width 5 give 97 to 102, so value 99 becomes 2 * 255 / 5 =
  // 102. A width of 0 never gets here, as the two tests above then cover every value.
  const int64_t Span = static_cast<int64_t>(Top) - Bottom;
  return static_cast<uint8_t>((static_cast<int64_t>(Value) - Bottom) * 255 / Span);
}

}  // namespace

int32_t WindowBottom(int32_t Level, int32_t Width) { return Level - (Width + 1) / 2; }

int32_t WindowTop(int32_t Level, int32_t Width) { return Level + Width / 2; }

uint8_t GreyLevel(const TWindowLevel &Window, int32_t Value) {
  if (Window.Mode == 0) return GreyInWindow(Window.Level, Window.Width, Value);
  // The upper window's bottom value itself belongs to the upper window and comes out black.
  if (Value < WindowBottom(Window.UpLevel, Window.UpWidth)) {
    return GreyInWindow(Window.LowLevel, Window.LowWidth, Value);
  }
  return GreyInWindow(Window.UpLevel, Window.UpWidth, Value);
}

}  // namespace hostcore
