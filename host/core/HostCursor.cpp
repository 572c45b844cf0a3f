#include "core/HostCursor.h"

#include "tamrivel/HostMessages.h"

namespace hostcore {

TCursorShape CursorShapeOf(int32_t Cursor) {
  if (Cursor > 0) return TCursorShape::Cross;
  switch (Cursor) {
    case kCursorNone:
      return TCursorShape::Hidden;
    case kCursorSizeAll:
      return TCursorShape::SizeAll;
    case kCursorSizeNWSE:
      return TCursorShape::SizeNWSE;
    case kCursorSizeNESW:
      return TCursorShape::SizeNESW;
    case kCursorSizeNS:
      return TCursorShape::SizeNS;
    case kCursorSizeWE:
      return TCursorShape::SizeWE;
    case kCursorHandPoint:
      return TCursorShape::Hand;
    default:
      return TCursorShape::Arrow;
  }
}

}  // namespace hostcore
