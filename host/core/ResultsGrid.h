// The viewer's results as grids of cells: one row per ROI, one column per value, each cell the
// text the user reads and copies. The grid windows only show them; sorting by a column and the
// text that Ctrl+C copies are worked out here, the same in both builds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/RoiList.h"
#include "core/RoiReportRow.h"

namespace hostcore {

class THostSession;

struct TGridColumn {
  std::string Title;
  bool Numeric = false;  // sorted as numbers, not as text
  int Width = 80;        // pixels, at the grid's font
};

struct TGrid {
  std::vector<TGridColumn> Columns;
  std::vector<std::vector<std::string>> Rows;  // one cell per column
};

// The order of Grid's rows sorted by Column: a numeric column by its numbers (an empty or
// unreadable cell before every number), any other by its text. Rows that compare equal keep
// their order.
std::vector<size_t> SortedRows(const TGrid &Grid, size_t Column, bool Ascending);
// The header line and the rows Rows, in that order, their cells separated by tabs: what a
// spreadsheet pastes.
std::string GridText(const TGrid &Grid, const std::vector<size_t> &Rows);

// The results table: each ROI of an image that has ROIs, then the kept rows of removed ones.
// Numbers with the CSV's decimals.
TGrid ResultsGrid(THostSession &Session, const std::vector<TRoiReportRow> &Rows);
// The ROI list: each ROI by its image's file name and its letter, whether selected in the
// viewer, and its statistics.
TGrid RoiListGrid(THostSession &Session, const std::vector<TRoiListEntry> &Entries);

}  // namespace hostcore
