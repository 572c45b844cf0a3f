#include "core/LabelLayout.h"

#include <algorithm>

#include "tamrivel/HostRecords.h"

namespace hostcore {
namespace {

// The widest lines of a ROI on a CT image of up to 2047 pixels a side (positions of three
// digits, means and deviations of four, up to a million pixels and square millimetres): the
// letter line is drawn as it is, the value lines after an indent of one "W" for their leading
// blank. A wider line (a larger image or area) reaches into the margin beside its block.
constexpr const char *kLetterLine = "D:-000,-000";
constexpr const char *kValueLines[] = {"MN=-0000.0", "SD=0000.00", "#P=000000", "AR=000000.0"};

// How the four blocks share the display: one column of four, two columns of two, one row of
// four, in this order of preference (a column down the left edge is where a reader looks for
// them first).
struct TLabelGrid {
  int Columns;
  int Rows;
};
constexpr TLabelGrid kGrids[] = {{1, 4}, {2, 2}, {4, 1}};
constexpr TLabelGrid kCrowdedGrid = {2, 2};

// Count blocks of Size with a margin between them fit in Extent, margins at both ends included.
bool Fits(int Count, int Size, int Extent) {
  return kLabelMargin + Count * (Size + kLabelMargin) <= Extent;
}

// Where slot Index of Count goes along one side: the first at the margin, the last against the
// far margin, the others evenly between, so that the blocks keep to the display's edges and
// leave its middle, where the image usually is, to the image.
int SpreadPosition(int Index, int Count, int Size, int Extent) {
  if (Count <= 1) return kLabelMargin;
  const int Room = Extent - 2 * kLabelMargin - Size;
  return kLabelMargin + Index * Room / (Count - 1);
}

}  // namespace

TLabelBlockSize MeasureLabelBlock(THostDisplayBitmap &Bitmap) {
  const TTextSize Letter = Bitmap.TextSize("W");
  TLabelBlockSize Block;
  Block.Height = kLabelBlockLines * Letter.Height;
  Block.Width = Bitmap.TextSize(kLetterLine).Width;
  for (const char *Line : kValueLines) {
    Block.Width = std::max(Block.Width, Letter.Width + Bitmap.TextSize(Line).Width);
  }
  return Block;
}

std::vector<TLabelSpot> LayoutLabelBlocks(int DisplayWidth, int DisplayHeight,
                                          TLabelBlockSize Block) {
  std::vector<TLabelSpot> Spots;
  for (const TLabelGrid &Grid : kGrids) {
    if (!Fits(Grid.Columns, Block.Width, DisplayWidth) ||
        !Fits(Grid.Rows, Block.Height, DisplayHeight)) {
      continue;
    }
    // Down each column first, as the blocks follow each other in list order.
    for (int Index = 0; Index < kLabelPosCount; ++Index) {
      Spots.push_back({SpreadPosition(Index / Grid.Rows, Grid.Columns, Block.Width, DisplayWidth),
                       SpreadPosition(Index % Grid.Rows, Grid.Rows, Block.Height, DisplayHeight)});
    }
    return Spots;
  }
  // A display too small for four blocks side by side in any arrangement (the smallest panels
  // of a crowded layout): the blocks stay apart in two columns of two from the top-left corner
  // and the display's edge cuts what reaches past it. Text over text could not be read at all;
  // a cut block still shows its first lines, and the results table has every figure.
  for (int Index = 0; Index < kLabelPosCount; ++Index) {
    const int Column = Index / kCrowdedGrid.Rows;
    const int Row = Index % kCrowdedGrid.Rows;
    Spots.push_back({kLabelMargin + Column * (Block.Width + kLabelMargin),
                     kLabelMargin + Row * (Block.Height + kLabelMargin)});
  }
  return Spots;
}

}  // namespace hostcore
