/*
 * Computes grid rectangles from panel bitmaps, and a cell size from a client area. Both functions
 * use the same formula for columns and rows and allow for the same gaps and caption strips, so a
 * layout change in one must be matched in the other.
 */
#include "core/PanelGrid.h"

#include <algorithm>
#include <cmath>

namespace hostcore {
namespace {

constexpr int kEmptyPanelSize = 256;

}  // namespace

TPanelGrid LayoutPanels(const std::vector<TPanelView> &Panels) {
  TPanelGrid Grid;
  const int Count = static_cast<int>(Panels.size());
  if (Count == 0) return Grid;
  // Five panels give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows, the last partly filled.
  const int Columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count))));
  const int Rows = (Count + Columns - 1) / Columns;
  int CellWidth = 0;
  int CellHeight = 0;
  for (const TPanelView &View : Panels) {
    // An empty panel counts as 256 x 256, so it can make the cells larger than the largest bitmap.
    CellWidth =
        std::max(CellWidth, View.Bitmap != nullptr ? View.Bitmap->Width() : kEmptyPanelSize);
    CellHeight =
        std::max(CellHeight, View.Bitmap != nullptr ? View.Bitmap->Height() : kEmptyPanelSize);
  }
  for (int Index = 0; Index < Count; ++Index) {
    const TPanelView &View = Panels[static_cast<size_t>(Index)];
    TPanelCell Cell;
    Cell.Panel = View.Panel;
    Cell.Left = kPanelGap + (Index % Columns) * (CellWidth + kPanelGap);
    Cell.Top = kPanelGap + (Index / Columns) * (CellHeight + kPanelStripHeight + kPanelGap);
    Cell.Width = View.Bitmap != nullptr ? View.Bitmap->Width() : CellWidth;
    Cell.Height = View.Bitmap != nullptr ? View.Bitmap->Height() : CellHeight;
    Grid.Cells.push_back(Cell);
  }
  Grid.Width = kPanelGap + Columns * (CellWidth + kPanelGap);
  Grid.Height = kPanelGap + Rows * (CellHeight + kPanelStripHeight + kPanelGap);
  return Grid;
}

TCellSize FillingCell(int32_t PanelCount, int Width, int Height) {
  const int Count = std::max(PanelCount, 1);
  const int Columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count))));
  const int Rows = (Count + Columns - 1) / Columns;
  TCellSize Cell;
  // Solves LayoutPanels' width sum for the cell: 800 wide in 2 columns gives 796 / 2 - 4 = 394.
  Cell.Width = std::max((Width - kPanelGap) / Columns - kPanelGap, kMinCellSide);
  Cell.Height = std::max((Height - kPanelGap) / Rows - kPanelStripHeight - kPanelGap, kMinCellSide);
  return Cell;
}

}  // namespace hostcore
