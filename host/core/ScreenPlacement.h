// Where the viewer puts windows on the screen: the plug-in's settings window for a run, and
// the viewer's own windows (help, results table, ROI list, coordinates). Plain rectangles in
// screen pixels, right and bottom edges excluded, so that the rules hold whatever the window
// system.
#pragma once

namespace hostcore {

struct TScreenRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Overlaps(const TScreenRect &Other) const {
    return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom;
  }
};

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
