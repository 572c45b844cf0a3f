/*
 * Tests a display point against handle marks and outline segments, and turns a hit code into the
 * host's cursor number. The tests work in display pixels and return an index or a yes/no;
 * AnswerHit then asks the ROI for the code's cursor kind and maps it through CursorNumber. Nothing
 * here keeps state between calls.
 */
#include "objects/RoiHitTest.h"

#include "geometry/DispRoutines.h"
#include "geometry/Distance.h"
#include "geometry/HandleMark.h"
#include "tamrivel/HostMessages.h"

int16_t CursorNumber(int32_t Kind) {
  switch (Kind) {
    case kCursorKindMove: return kCursorSizeAll;
    case kCursorKindSizeNwse: return kCursorSizeNWSE;
    case kCursorKindSizeNesw: return kCursorSizeNESW;
    case kCursorKindSizeNs: return kCursorSizeNS;
    case kCursorKindSizeWe: return kCursorSizeWE;
    case kCursorKindRotate: return kCursorHandPoint;
    // Dragging a vertex shows the same arrow as the top-left corner.
    case kCursorKindMoveVertex: return kCursorSizeNWSE;
    case kCursorKindDeleteVertex: return kCursorHandPoint;
    case kCursorKindInsertVertex: return kCursorHandPoint;
    default: return kCursorDefault;
  }
}

int32_t BoxCodeKind(int32_t Code) {
  switch (Code) {
    case kHitMove: return kCursorKindMove;
    case kHitTopLeft:
    case kHitBottomRight: return kCursorKindSizeNwse;
    case kHitTopRight:
    case kHitBottomLeft: return kCursorKindSizeNesw;
    case kHitTop:
    case kHitBottom: return kCursorKindSizeNs;
    case kHitLeft:
    case kHitRight: return kCursorKindSizeWe;
    default: return kCursorKindNone;
  }
}

int32_t TurnedCursorKind(int32_t Kind, int32_t AngleDeg, int32_t Flip) {
  // The turn comes before the mirror swap, because a turn can make a diagonal out of an upright or
  // level kind, and that diagonal must be swapped too.
  Kind = RotateCursorKind(Kind, AngleDeg);
  // A mirror swaps left and right, which swaps the two diagonals.
  if (Flip < 0) {
    if (Kind == kCursorKindSizeNwse) return kCursorKindSizeNesw;
    if (Kind == kCursorKindSizeNesw) return kCursorKindSizeNwse;
  }
  return Kind;
}

double DisplayTurn(TDispTrans Trans) { return Trans.Flip * Trans.Angle; }

int32_t FirstHitMark(const TPoint *Marks, int32_t Count, int32_t Style, int32_t X, int32_t Y) {
  for (int32_t I = 0; I < Count; ++I) {
    // Where marks overlap, the lowest index wins.
    if (HitMark(Style, X, Y, Marks[I].X, Marks[I].Y)) return I;
  }
  return -1;
}

bool HitBesideSegments(const TPoint *Points, int32_t Count, TDispTrans Trans, int32_t X,
                       int32_t Y) {
  // Also keeps Points[0] from being read for an empty outline.
  if (Count < 2) return false;
  const TDispMapper Mapper(Trans);
  TPoint From = Mapper.ImgToDisp(Points[0].X, Points[0].Y);
  // Joins neighbours only, so 121 points give 120 segments; a closed outline has to repeat its
  // first point at the end.
  for (int32_t K = 0; K + 1 < Count; ++K) {
    const TPoint To = Mapper.ImgToDisp(Points[K + 1].X, Points[K + 1].Y);
    // A distance of exactly 3 is a miss.
    if (LineDist(From.X, From.Y, To.X, To.Y, X, Y) < kOutlineReach) return true;
    From = To;
  }
  return false;
}

bool AnswerHit(TRoiInfo &Roi, int32_t Code, int16_t &Cursor, int32_t &CodeOut) {
  // Both outputs are written even when the answer is false.
  Cursor = CursorNumber(Roi.GetCursorKind(Code));
  CodeOut = Code;
  return Cursor != 0;
}
