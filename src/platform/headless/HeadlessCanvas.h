// What the headless canvas offers beyond the portable canvas: the layout of its built-in font,
// a reader that turns drawn text back into characters, and a count of its live brush objects,
// so that tests can check what was drawn and that nothing was leaked.
//
// The font is fixed-width: a cell is FontHeight rows high and (FontHeight + 1) / 2 columns
// wide. A character of code 33 or more is drawn as the outline of a box (columns 0 .. cell
// width - 2, rows 1 .. FontHeight - 2) with the eight bits of its code in the column in the
// middle of the box, highest bit at row 2; blanks and control characters draw no mark. In
// opaque mode the whole cell is first filled with the background colour.
#pragma once

#include <string>

#include "platform/headless/SoftDC.h"

namespace headless {


// The Length characters drawn in Color with the top-left corner of the first cell at (X, Y):
// ' ' for a cell without a mark, '?' for a cell whose mark is not a whole glyph.
std::string ReadText(const TSoftDC &DC, int X, int Y, int Length, TColor Color);

// Brush objects made by the canvas and not yet deleted.
int SoftBrushCount();

}  // namespace headless
