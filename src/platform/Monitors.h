// The monitors of the screen, and where a window goes so that the user can reach it.
//
// A host works out where the plug-in's windows open from its own windows, and a position worked
// out from a maximised window can lie beyond the last pixel of the screen. A window with no part
// on any monitor can be neither seen nor dragged back, so such a position gives way to the
// nearest monitor's work area; any other position is the host's choice and is kept as it is.
// The backends only say which monitors there are; the rule is the same for both.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A rectangle in screen pixels whose Right and Bottom lie just outside it, as a Win32 RECT.
struct TScreenRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// A window's top-left corner on the screen and its size, frame and caption included.
struct TWindowPlace {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

struct TMonitor {
  TScreenRect Bounds;    // the whole monitor
  TScreenRect WorkArea;  // the part that task bars and other docked bars leave free
};

// The monitors the window system shows now, the primary one first. Made by the backend.
std::vector<TMonitor> Monitors();

// Where Window goes among Monitors: where it is when at least one of its pixels lies on one of
// them; otherwise, in the same size, into the work area of the nearest one (the first of equally
// near ones), with its top-left corner inside when it is larger than that area. Without any
// monitor it stays where it is.
TWindowPlace PlaceOnMonitors(const TWindowPlace &Window, const std::vector<TMonitor> &Monitors);

}  // namespace platform
