// What the host's user does to the images besides drawing ROIs: zoom, pan, turn and mirror an
// image, change the panel layout, close an image, set the window level, select images for the
// paste window. The interactive viewer's menus and keys and the scripts' "op" lines all come
// here, so both follow one rule: while the plug-in has disabled the host's operations
// (UM_HOSTOPS 1, a ROI is being drawn), everything that changes an image's geometry, the
// panels or the image list is refused, because the plug-in holds the image and object index of
// the ROI it draws and maps the mouse through the current geometry.
#pragma once

#include <cstdint>
#include <string>

#include "core/HostSession.h"

namespace hostcore {

enum class THostOpResult {
  Done,
  Refused,   // the plug-in has disabled the host's operations
  NoImage,   // the panel shows no image, or the index is not an image
  BadValue,  // a layout other than 1, 4 or 9 panels, a zoom factor not above 0
};

const char *HostOpResultText(THostOpResult Result);

// Zoom steps of the viewer's keys and wheel.
constexpr double kZoomStep = 1.25;

class THostOperations {
public:
  explicit THostOperations(THostSession &Session) : Session_(Session) {}

  // The view of the image in Panel, about the display centre.
  THostOpResult Zoom(int32_t Panel, double Factor);
  // Moves the picture by DX, DY display pixels, as dragging it with the mouse does.
  THostOpResult Pan(int32_t Panel, int32_t DX, int32_t DY);
  // Quarter turns, clockwise on the screen for positive counts.
  THostOpResult Turn(int32_t Panel, int32_t QuarterTurns);
  // A free turn by Degrees, clockwise on the screen.
  THostOpResult Rotate(int32_t Panel, double Degrees);
  THostOpResult Mirror(int32_t Panel);
  // The whole image in the display, unturned, unmirrored, centred.
  THostOpResult Fit(int32_t Panel);

  // 1, 4 (2 x 2) or 9 (3 x 3) panels showing the first images, each display sized to its
  // cell and zoomed so that it shows what it showed before. The cells are CellWidth x
  // CellHeight pixels, or CellSide(PanelCount) square when they are 0.
  THostOpResult SetLayout(int32_t PanelCount, int CellWidth = 0, int CellHeight = 0);
  // Frees the image and its objects; the panels keep their layout. With an analysis run open
  // the settings window is refreshed at once, so that it lets go of a ROI that went with the
  // image.
  THostOpResult CloseImage(int32_t ImgNo);

  // Shows in Panel the image Delta places after (or before) the one it shows, in the order the
  // images were opened (a series' slices by position), at the display size of the panel and
  // fitted. NoImage past either end.
  THostOpResult StepImage(int32_t Panel, int32_t Delta);

  // Allowed while a ROI is drawn: they change what the panel shows, not where.
  THostOpResult SetWindow(int32_t Panel, int32_t Level, int32_t Width);
  THostOpResult ToggleSelected(int32_t ImgNo);

  // The display side of a panel in a layout of PanelCount panels.
  static int CellSide(int32_t PanelCount);

private:
  // The image shown in Panel, or null.
  THostImage *PanelImage(int32_t Panel);
  bool Locked() const { return !Session_.HostOpsEnabled(); }

  THostSession &Session_;
};

// The one-line summary under a panel: file name, window, zoom, turn, mirror, selection.
std::string DescribeView(const THostImage &Image);

}  // namespace hostcore
