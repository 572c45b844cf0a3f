// Where the viewer puts windows on the screen: the plug-in's settings window for a run, and
// the viewer's own windows (help, results table, ROI list, coordinates). Plain rectangles in
// screen pixels, right and bottom edges excluded, so that the rules hold whatever the window
// system.
#pragma once

#include "platform/Monitors.h"

namespace hostcore {

// The platform layer's rectangle, the one its monitors and the plug-in's windows are placed
// with.
using platform::TScreenRect;

inline int WidthOf(const TScreenRect &Rect) { return Rect.Right - Rect.Left; }
inline int HeightOf(const TScreenRect &Rect) { return Rect.Bottom - Rect.Top; }
// Whether the two share at least one pixel.
bool Overlap(const TScreenRect &One, const TScreenRect &Other);

// The settings window with its frame, as the plug-in makes it.
constexpr int kSettingsFrameWidth = 254;
constexpr int kSettingsFrameHeight = 380;
// Between the viewer and the windows beside it.
constexpr int kWindowGap = 8;

// Where the settings window goes for a run of the viewer whose frame is Viewer: right of it
// when the work area has room there, else against the work area's right edge; level with the
// viewer's top; always wholly inside WorkArea.
TScreenRect SettingsWindowPlace(const TScreenRect &Viewer, const TScreenRect &WorkArea);

// Where one of the viewer's windows goes that would like to be Wanted: no larger than the work
// area and inside it. Where that overlaps Avoid (the settings window, which stays above every
// other window; null when none is shown), it goes instead into the room beside Avoid (left,
// below, right or above it) that keeps the most of its size.
TScreenRect ViewerWindowPlace(const TScreenRect &Wanted, const TScreenRect &WorkArea,
                              const TScreenRect *Avoid);

}  // namespace hostcore
