// The cursors of the Win32 host: the system's standard cursors for the plug-in's zero and
// negative numbers, and its own tool cursors (a cross with a small ellipse or polygon), made
// once from the portable cursor pictures and destroyed with the set.
#pragma once

#include <windows.h>

#include <map>

#include "core/HostCursor.h"

namespace hostwin32 {

class TCursorSet {
public:
  TCursorSet() = default;
  TCursorSet(const TCursorSet &) = delete;
  TCursorSet &operator=(const TCursorSet &) = delete;
  ~TCursorSet();

  // The cursor to show for a shape; null for the hidden pointer.
  HCURSOR Cursor(hostcore::TCursorShape Shape);

private:
  std::map<hostcore::TCursorShape, HCURSOR> Made_;
};

}  // namespace hostwin32
