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
#include <vector>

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

  // 1, 4 (2 x 2) or 9 (3 x 3) panels, each display sized to its cell and zoomed so that it
  // shows what it showed before. The cells are CellWidth x CellHeight pixels, or
  // CellSide(PanelCount) square when they are 0. The panels that showed an image keep it (a
  // resize of the window changes nothing else); each panel added shows the first image of a
  // series no panel shows, in the order of the series, or nothing when every series is shown.
  THostOpResult SetLayout(int32_t PanelCount, int CellWidth = 0, int CellHeight = 0);
  // Frees the image and its objects; the panels keep their layout. With an analysis run open
  // the settings window is refreshed at once, so that it lets go of a ROI that went with the
  // image.
  THostOpResult CloseImage(int32_t ImgNo);

  // Shows in Panel the image Delta places after (or before) the one it shows in its series
  // (core/SeriesIndex.h), with the window level, zoom, pan and turn the panel had: stepping
  // through a series compares the same place of the body slice by slice. NoImage past either
  // end of the series.
  THostOpResult StepImage(int32_t Panel, int32_t Delta);
  // Shows in Panel the first image of series Series (an index of the session's series),
  // fitted to the panel's display with its own window level. NoImage for a series not there
  // or an empty panel.
  THostOpResult ShowSeries(int32_t Panel, int32_t Series);

  // Allowed while a ROI is drawn: they change what the panel shows, not where.
  THostOpResult SetWindow(int32_t Panel, int32_t Level, int32_t Width);
  THostOpResult ToggleSelected(int32_t ImgNo);

  // The display side of a panel in a layout of PanelCount panels.
  static int CellSide(int32_t PanelCount);

private:
  // The image shown in Panel, or null.
  THostImage *PanelImage(int32_t Panel);
  // Panel shows image ImgNo (through slot ImgNo) at the display size of the panel's image,
  // the other panels as they were.
  void ShowInPanel(int32_t Panel, int32_t ImgNo);
  // Gives To the zoom, pan, turn and window level From is shown with.
  static void CopyView(const THostImage &From, THostImage &To);
  // What each panel of a layout of PanelCount panels shows (see SetLayout): image indexes,
  // -1 for none.
  std::vector<int32_t> LayoutImages(int32_t PanelCount);
  bool Locked() const { return !Session_.HostOpsEnabled(); }

  THostSession &Session_;
};

// The one-line summary under a panel: the place in the series when there is one (Series, as
// TSeriesIndex::SliceText gives it), file name, window, zoom, turn, mirror, selection.
std::string DescribeView(const THostImage &Image, const std::string &Series = std::string());

}  // namespace hostcore
