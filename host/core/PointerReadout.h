// What the viewer says about the pixel under the pointer: the image pixel a display point of a
// panel shows (column and row, from the top-left pixel) and its value in the image's unit,
// through the same view transform the panel is painted with (zoom, pan, turn, mirror).
#pragma once

#include <cstdint>
#include <string>

namespace hostcore {

class THostImage;
class THostSession;

struct TPointerReadout {
  bool Inside = false;  // the point shows a pixel of the image, not the black around it
  int Column = 0;
  int Row = 0;
  int16_t Stored = 0;  // the pixel as the record holds it
  double Value = 0;    // in Unit: Stored times the image's scale
  std::string Unit;
};

// Display point (X, Y) of the image's display bitmap.
TPointerReadout ReadPointer(const THostImage &Image, int X, int Y);

// "column 120, row 87: -998 HU", or "outside the image". The value has as many decimals as
// the image's scale needs (none for whole steps, 3 for steps of 0.001).
std::string PointerReadoutText(const TPointerReadout &Readout, double Scale);

// The text for display point (X, Y) of panel Panel; empty when the panel shows no image.
std::string PanelPointerText(THostSession &Session, int32_t Panel, int X, int Y);

}  // namespace hostcore
