// The hit-test pieces both ROI kinds share: the modes, the shared hit codes and the outline's
// reach, the host's cursor number of each cursor kind (the kinds are geometry's), turning a
// resize cursor with the display, and the tests of a display point against handle marks and
// outline segments.
#pragma once

#include <cstdint>

#include "geometry/DispRoutines.h"
#include "geometry/DispTrans.h"
#include "geometry/Point.h"
#include "tamrivel/AnaObjects.h"

// The HitTest modes: the handles (or vertices) of a selected ROI, or its outline. A caller
// tries the handles of every ROI first; any mode other than kHitTestHandles tests the outline.
enum : int32_t { kHitTestOutline = 0, kHitTestHandles = 1 };

// The hit codes both kinds answer: nothing, the outline (a drag moves the whole ROI), and the
// eight box handles 0 to 7 as codes 2 to 9. The handles lie on the ROI's box, in the ellipse's
// case on the box of its own axes: the corners first (each followed by the opposite one), then
// the middles of the sides.
enum : int32_t {
  kHitNothing = 0,
  kHitMove = 1,
  kHitTopLeft = 2,      // handle 0
  kHitBottomRight = 3,  // handle 1
  kHitTopRight = 4,     // handle 2
  kHitBottomLeft = 5,   // handle 3
  kHitTop = 6,          // handle 4
  kHitBottom = 7,       // handle 5
  kHitLeft = 8,         // handle 6
  kHitRight = 9,        // handle 7
  kHitFirstBoxHandle = kHitTopLeft,
  kHitLastBoxHandle = kHitRight,
};

// Within this many display pixels of an outline segment the outline is hit.
constexpr int32_t kOutlineReach = 3;

// The number the host's cursor message carries for a cursor kind (0 for an unknown kind).
int16_t CursorNumber(int32_t Kind);

// The cursor kind of hit code 0 (nothing), 1 (move) or 2 .. 9 (handles 0 .. 7) before any turn:
// corners 0 and 1 resize along one diagonal, 2 and 3 along the other, 4 and 5 vertically, 6
// and 7 horizontally. Other codes give kCursorKindNone.
int32_t BoxCodeKind(int32_t Code);

// The cursor kind as it shows once the ROI appears turned by AngleDeg degrees (clockwise on the
// screen) on a display mirrored when Flip is negative; only the resize kinds change.
int32_t TurnedCursorKind(int32_t Kind, int32_t AngleDeg, int32_t Flip);

// The display's turn as the cursors see it: mirrored displays turn the other way.
double DisplayTurn(TDispTrans Trans);

// Index of the first of Count marks of Style at Marks that (X, Y) hits, or -1.
int32_t FirstHitMark(const TPoint *Marks, int32_t Count, int32_t Style, int32_t X, int32_t Y);

// Whether (X, Y) lies less than kOutlineReach display pixels beside one of the segments from point k to
// point k + 1 of the image points, each mapped onto the display; a point beyond the ends of a
// segment is not beside it.
bool HitBesideSegments(const TPoint *Points, int32_t Count, TDispTrans Trans, int32_t X,
                       int32_t Y);

// The last step of every hit test: Cursor is the number of the cursor kind of Code on the ROI's
// display, Code is written, and the answer is whether there is a cursor.
bool AnswerHit(TRoiInfo &Roi, int32_t Code, int16_t &Cursor, int32_t &CodeOut);
