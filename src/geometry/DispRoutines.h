// Small routines in display coordinates used by drawing and hit testing: turning a point with
// the display, matching a resize cursor to a turned ROI and placing a text block on the image.
#pragma once

#include <cstdint>

#include "geometry/DispTrans.h"
#include "geometry/Point.h"

// Turns the display point (X, Y) about the display centre by Trans.Angle, the same turn that
// ImgToDispF applies after zooming: a point of the unturned display goes to the point of the
// turned one. Rounded halves to even.
TPoint RotateDisp(int32_t X, int32_t Y, TDispTrans Trans);

// Cursor kinds: what a drag from the pointer would do. The ROI hit tests answer them; the host's
// cursor numbers for them are another set of numbers (kCursor* of the host messages).
enum : int32_t {
  kCursorKindNone = 0,
  kCursorKindMove = 1,
  kCursorKindSizeNwse = 2,  // along the top-left to bottom-right diagonal
  kCursorKindSizeNesw = 3,  // along the other diagonal
  kCursorKindSizeNs = 4,    // vertically
  kCursorKindSizeWe = 5,    // horizontally
  kCursorKindRotate = 6,
  kCursorKindMoveVertex = 7,
  kCursorKindDeleteVertex = 8,
  kCursorKindInsertVertex = 9,
};

// The resize cursor kind that matches Kind once the ROI has been turned by AngleDeg degrees
// (clockwise on screen); kinds other than the four resize kinds come back unchanged.
int32_t RotateCursorKind(int32_t Kind, int32_t AngleDeg);

// Top-left corner at which to draw a W x H text block that belongs up and to the left of the
// display point (X, Y), moved as needed to keep it on the displayed image.
TPoint PlaceLabel(int32_t W, int32_t H, int32_t X, int32_t Y, TDispTrans Trans);
