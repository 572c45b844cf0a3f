// Where the panels sit in the host's main window: a grid, as square as the panel count allows,
// of cells as large as the largest display bitmap, in panel order row by row. Below each
// bitmap a caption strip says what the panel shows (file, window level, zoom, turn).
#pragma once

#include <vector>

#include "core/HostPlatform.h"

namespace hostcore {

struct TPanelCell {
  int32_t Panel = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;  // the panel's bitmap size, or the cell size for an empty panel
  int Height = 0;  // the caption strip lies below, from Top + Height
};

struct TPanelGrid {
  std::vector<TPanelCell> Cells;
  int Width = 0;  // the whole grid, margins included
  int Height = 0;
};

constexpr int kPanelGap = 4;
constexpr int kPanelStripHeight = 18;

TPanelGrid LayoutPanels(const std::vector<TPanelView> &Panels);

// The largest cell at which PanelCount panels, laid out as above, fill a client area of
// Width x Height; neither side below kMinCellSide.
constexpr int kMinCellSide = 96;
struct TCellSize {
  int Width = 0;
  int Height = 0;
};
TCellSize FillingCell(int32_t PanelCount, int Width, int Height);

}  // namespace hostcore
