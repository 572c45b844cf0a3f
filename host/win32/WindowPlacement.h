// Where the viewer's windows go on the screen: the window system's rectangles (the viewer's
// frame, the work area, the settings window) handed to the rules of core/ScreenPlacement.h,
// and the sizes the viewer's text windows are made at.
#pragma once

#include <windows.h>

#include "core/ScreenPlacement.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

// The help: as wide as its longest line in the fixed font; the rest of it scrolls.
constexpr int kHelpWidth = 700;
constexpr int kHelpHeight = 860;
// The results table's window: its widest line, in the fixed font, fits without scrolling.
constexpr int kResultsWidth = 860;
constexpr int kResultsHeight = 380;

hostcore::TScreenRect ScreenRectOf(const RECT &Rect);
// The work area of the monitor that shows most of Wnd: the screen without the task bar.
hostcore::TScreenRect WorkAreaOf(HWND Wnd);

// Where the settings window of the next run goes beside the viewer's main window Viewer,
// wholly inside the work area. False when the window system cannot say where Viewer is.
bool SettingsWindowPlace(HWND Viewer, hostcore::TScreenRect &Place);

// Moves the Order-th of the viewer's own windows below the main window Viewer (0) or right of
// it, below the settings window Settings (null when there is none); inside the work area,
// sized to fit it, and clear of the settings window, which stays above every other window.
void PlaceToolWindow(HWND Viewer, HWND Settings, const TWin32Window &Window, int Order);

}  // namespace hostwin32
