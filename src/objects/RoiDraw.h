// The drawing pieces both ROI kinds share: the canvas and transform of their image, outlines
// mapped onto the display, the handle marks, the spreading of the handles of small ROIs, the
// letter beside the outline and the scaled outline of the preview pictures.
//
// Everything draws with the pen and font the device context already has. Lines are drawn as
// two-point polylines rather than MoveTo and LineTo, so the device context's current position
// is never changed either.
#pragma once

#include <cstdint>

#include "geometry/DispTrans.h"
#include "geometry/Point.h"
#include "platform/Canvas.h"
#include "tamrivel/AnaObjects.h"

// Most outline points a ROI has: the freehand vertex store, larger than the ellipse outline.
constexpr int32_t kMaxRoiOutline = 1201;

// The display bitmap's device context of the ROI's image and that image's display transform,
// for one drawing. DC is null when the ROI has no image or the image no display bitmap.
struct TRoiDisplay {
  HDC DC = nullptr;
  TDispTrans Trans;
};
TRoiDisplay RoiDisplay(TRoiInfo &Roi);

// The display points of Count image points; Out has room for them.
void MapToDisplay(const TPoint *Points, int32_t Count, TDispTrans Trans,
                  platform::TCanvasPoint *Out);

// A pen line from A to B without the pixel at B.
void DrawLine(platform::TCanvas &Canvas, platform::TCanvasPoint A, platform::TCanvasPoint B);

// A handle mark of the style (cross, square or circle) centred on (X, Y); other styles draw
// nothing.
void DrawMark(int32_t Style, platform::TCanvas &Canvas, int32_t X, int32_t Y);

// Which directions a ROI's handles may be spread in.
struct THandleSpread {
  bool Across = true;
  bool Down = true;
};

// Handles holds at least the eight handles of the box numbering (0 top-left, 1 bottom-right,
// 2 top-right, 3 bottom-left, 4 top, 5 bottom, 6 left, 7 right) as floating display positions. When the box is less than
// 30 display pixels across, the pairs 0-2, 3-1 and 6-7 are moved apart symmetrically to 30
// pixels; then, measured again, the same down with 0-3, 2-1 and 4-5. A box side of no length
// has no direction to spread along and is left as it is. Answers whether a handle moved.
bool SpreadSmallHandles(TPointF *Handles, THandleSpread Spread);

// Each handle rounded to the nearest display pixel, halves to even.
void StoreDisplayHandles(const TPointF *Handles, int32_t Count, TPoint *Out);

// Draws the ROI's letter near the outline point with the smallest x + 2y (the first of equal
// ones), placed so that it stays on the displayed image, on a transparent background; the
// background mode is given back afterwards. An empty outline draws nothing.
void DrawRoiLetter(platform::TCanvas &Canvas, TDispTrans Trans,
                   const platform::TCanvasPoint *Outline, int32_t Count, char Letter);

// Draws an outline into a preview picture: each image point scaled by picture width / image
// width (the integer part of the product), one polyline, the pixel at point Marked, and, when
// Rubber is given, the line from the last point to the scaled Rubber with its end pixel. Then
// the picture is repainted. Nothing happens for an empty outline or an image without width.
void PaintPreviewOutline(TImage &Picture, int32_t ImageWidth, const TPoint *Points,
                         int32_t Count, int32_t Marked, const TPoint *Rubber);
