/*
 * Builds tables of ready-formatted text cells from ROI rows and list entries, and works out their
 * sorted order and copied text. The builders list the columns first and then push one cell per
 * column for each row, so both lists must keep the same order. Sorting returns row indexes and
 * leaves the grid as it is; the text export takes such indexes, so copied text can follow the
 * sorted view. Because cells hold text, numeric columns are parsed back and compare as rounded.
 */
#include "core/ResultsGrid.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/HostSession.h"

namespace hostcore {
namespace {

std::string Fixed(double Value, int Decimals) {
  char Text[64];
  std::snprintf(Text, sizeof(Text), "%.*f", Decimals, Value);
  return Text;
}

// A cell's number, false for an empty or unreadable cell.
bool NumberOf(const std::string &Cell, double &Value) {
  if (Cell.empty()) return false;
  char *End = nullptr;
  // strtod sets errno on overflow but does not clear it, so an older error would make a good cell
  // unreadable. Trailing text is accepted: "12 px" reads as 12.
  errno = 0;
  Value = std::strtod(Cell.c_str(), &End);
  return End != Cell.c_str() && errno == 0;
}

// Whether A sorts before B in a column.
bool Before(const std::string &A, const std::string &B, bool Numeric) {
  if (!Numeric) return A < B;
  double X = 0;
  double Y = 0;
  const bool HasX = NumberOf(A, X);
  const bool HasY = NumberOf(B, Y);
  // With one number missing, the side without it comes first; with both missing, the last line
  // gives false both ways, so the cells tie.
  if (HasX != HasY) return !HasX;
  return HasX && X < Y;
}

std::string FileOf(THostSession &Session, int32_t ImgNo) {
  return ImgNo >= 0 && ImgNo < Session.ImageCount() ? Session.Image(ImgNo).FileName()
                                                    : std::string();
}

}  // namespace

std::vector<size_t> SortedRows(const TGrid &Grid, size_t Column, bool Ascending) {
  std::vector<size_t> Order(Grid.Rows.size());
  for (size_t Index = 0; Index < Order.size(); ++Index) Order[Index] = Index;
  // An unknown column leaves the rows in stored order.
  if (Column >= Grid.Columns.size()) return Order;
  const bool Numeric = Grid.Columns[Column].Numeric;
  std::stable_sort(Order.begin(), Order.end(), [&](size_t A, size_t B) {
    const std::string &X = Grid.Rows[A][Column];
    const std::string &Y = Grid.Rows[B][Column];
    // Descending swaps the arguments instead of negating the result: a negated test would put
    // equal cells before each other, which stable_sort forbids.
    return Ascending ? Before(X, Y, Numeric) : Before(Y, X, Numeric);
  });
  return Order;
}

std::string GridText(const TGrid &Grid, const std::vector<size_t> &Rows) {
  std::string Out;
  for (size_t Column = 0; Column < Grid.Columns.size(); ++Column) {
    Out += (Column > 0 ? "\t" : "") + Grid.Columns[Column].Title;
  }
  Out += "\n";
  for (size_t Row : Rows) {
    // Skips indexes past the end, such as those of an order worked out before the grid shrank.
    if (Row >= Grid.Rows.size()) continue;
    const std::vector<std::string> &Cells = Grid.Rows[Row];
    for (size_t Column = 0; Column < Cells.size(); ++Column) {
      Out += (Column > 0 ? "\t" : "") + Cells[Column];
    }
    Out += "\n";
  }
  return Out;
}

TGrid ResultsGrid(THostSession &Session, const std::vector<TRoiReportRow> &Rows) {
  TGrid Grid;
  Grid.Columns = {{"image", true, 50},       {"file", false, 150},     {"ROI", false, 40},
                  {"kind", false, 64},       {"x", true, 48},          {"y", true, 48},
                  {"mean", true, 70},        {"SD", true, 64},         {"min", true, 64},
                  {"max", true, 64},         {"pixels", true, 60},     {"area mm2", true, 76},
                  {"perimeter mm", true, 90}, {"unit", false, 50},     {"instance", true, 64},
                  {"location mm", true, 84}, {"removed", false, 64}};
  for (const TRoiReportRow &Row : Rows) {
    const TImageIdentity &Identity = Session.Image(Row.ImgNo).Identity();
    // A missing value becomes an empty cell, not 0, so it stays apart from a measured zero. A ROI
    // with statistics but no range shows mean and SD beside empty min and max.
    Grid.Rows.push_back(
        {std::to_string(Row.ImgNo), FileOf(Session, Row.ImgNo), Row.Letter, Row.Kind,
         std::to_string(Row.PosX), std::to_string(Row.PosY),
         Row.HasStats ? Fixed(Row.Mean, 2) : "", Row.HasStats ? Fixed(Row.StdDev, 2) : "",
         Row.HasRange ? Fixed(Row.Min, 2) : "", Row.HasRange ? Fixed(Row.Max, 2) : "",
         Row.HasStats ? std::to_string(Row.PixelCount) : "",
         Row.HasStats ? Fixed(Row.Area, 1) : "", Row.HasPerimeter ? Fixed(Row.Perimeter, 1) : "",
         Row.Unit, Identity.HasInstanceNumber ? std::to_string(Identity.InstanceNumber) : "",
         Identity.HasLocation ? Fixed(Identity.Location, 2) : "", Row.Removed});
  }
  return Grid;
}

TGrid RoiListGrid(THostSession &Session, const std::vector<TRoiListEntry> &Entries) {
  TGrid Grid;
  Grid.Columns = {{"file", false, 170},  {"ROI", false, 40},    {"selected", false, 64},
                  {"kind", false, 64},   {"mean", true, 70},    {"SD", true, 64},
                  {"pixels", true, 60},  {"area mm2", true, 76}, {"unit", false, 50}};
  for (const TRoiListEntry &Entry : Entries) {
    const TRoiReportRow &Row = Entry.Row;
    // Without statistics, the mean, SD, pixels and area cells stay blank.
    Grid.Rows.push_back({FileOf(Session, Entry.ImgNo), Row.Letter, Entry.Selected ? "yes" : "",
                         Row.Kind, Row.HasStats ? Fixed(Row.Mean, 2) : "",
                         Row.HasStats ? Fixed(Row.StdDev, 2) : "",
                         Row.HasStats ? std::to_string(Row.PixelCount) : "",
                         Row.HasStats ? Fixed(Row.Area, 1) : "", Row.Unit});
  }
  return Grid;
}

}  // namespace hostcore
