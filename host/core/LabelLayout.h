// Where the host puts the label blocks of an image's combined objects (the record's LabelPos
// table): four blocks of six text lines that the objects draw with their top-left corner at
// their entry. The blocks are kept apart from each other and on the display, whatever the
// panel's size, so that every ROI's figures can be read.
#pragma once

#include <vector>

#include "core/HostDisplayBitmap.h"

namespace hostcore {

constexpr int kLabelBlockLines = 6;
// Between a block and the display's edge, and between two blocks.
constexpr int kLabelMargin = 4;

// The room one label block takes on a canvas: its six lines of the height of "W", and the
// width of the widest line a ROI of a CT image gives, each value line indented by one "W" as
// the objects draw a leading blank.
struct TLabelBlockSize {
  int Width = 0;
  int Height = 0;
};
TLabelBlockSize MeasureLabelBlock(THostDisplayBitmap &Bitmap);

struct TLabelSpot {
  int X = 0;
  int Y = 0;
};

// The four blocks' top-left corners on a DisplayWidth x DisplayHeight display, block 0 first.
std::vector<TLabelSpot> LayoutLabelBlocks(int DisplayWidth, int DisplayHeight,
                                          TLabelBlockSize Block);

}  // namespace hostcore
