// The pointer shapes the host shows over its image panels for the cursor numbers the plug-in
// sends with UM_SETCURSOR. Zero and the negative numbers are the platform's standard screen
// cursors; the positive numbers are the host's own tool cursors, shown here as a cross.
#pragma once

#include <cstdint>

namespace hostcore {

enum class TCursorShape { Arrow, Hidden, Cross, SizeAll, SizeNWSE, SizeNESW, SizeNS, SizeWE, Hand };

TCursorShape CursorShapeOf(int32_t Cursor);

}  // namespace hostcore
