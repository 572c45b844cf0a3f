// Hit testing a freehand ROI: its box handles or vertices, its edges, and the cursor of each
// hit code.
#include "geometry/Distance.h"
#include "geometry/HandleMark.h"
#include "geometry/Rounding.h"
#include "objects/ImageView.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiHitTest.h"

int32_t TMnRoiInfo::GetCursorKind(int32_t Code) {
  if (Code >= kCodeInsertVertex) return kCursorKindInsertVertex;
  if (Code >= kCodeDeleteVertex) return kCursorKindDeleteVertex;
  if (Code >= kCodeMoveVertex) return kCursorKindMoveVertex;
  const int32_t Kind = BoxCodeKind(EffectiveBoxCode(Code));
  TDispTrans Trans;
  if (Image != nullptr) Trans = GetDispTrans(*Image);
  return TurnedCursorKind(Kind, RoundHalfEven(DisplayTurn(Trans)), Trans.Flip);
}

bool TMnRoiInfo::HitTest(int32_t Mode, int32_t X, int32_t Y, int16_t &Cursor, int32_t &Code) {
  Cursor = 0;
  if (Mode == kHitTestHandles) {
    if (!Selected) return false;
    return AnswerHit(*this, HitHandle(X, Y), Cursor, Code);
  }
  return AnswerHit(*this, HitOutline(X, Y), Cursor, Code);
}

int32_t TMnRoiInfo::HitHandle(int32_t X, int32_t Y) {
  const int32_t Mode = EditMode();
  if (Mode == kVertexInsert) return 0;
  if (Mode != kVertexMove && Mode != kVertexDelete) {
    const int32_t Handle = FirstHitMark(DisplayHandles, kFreehandHandleCount, kMarkSquare, X, Y);
    return Handle < 0 ? 0 : Handle + kHitFirstBoxHandle;
  }
  if (Image == nullptr) return 0;
  const TDispMapper Mapper(GetDispTrans(*Image));
  const int32_t Base = Mode == kVertexMove ? kCodeMoveVertex : kCodeDeleteVertex;
  // The closing vertex is the first one again and is never offered.
  for (int32_t I = 0; I + 1 < PointCount; ++I) {
    const TPoint Vertex = Mapper.ImgToDisp(Points[I].X, Points[I].Y);
    if (HitMark(kMarkSquare, X, Y, Vertex.X, Vertex.Y)) return Base + I;
  }
  return 0;
}

// Within kOutlineReach of an edge the outline is hit: beside it when inserting a vertex,
// anywhere near it (its ends included, the fraction dropped) otherwise.
int32_t TMnRoiInfo::HitOutline(int32_t X, int32_t Y) {
  if (Image == nullptr || PointCount <= 0) return 0;
  // Moving or deleting vertices, only the vertices themselves can be hit.
  const int32_t Mode = EditMode();
  if (Selected && (Mode == kVertexMove || Mode == kVertexDelete)) return 0;
  const bool Inserting = Selected && Mode == kVertexInsert;
  const TDispMapper Mapper(GetDispTrans(*Image));
  const int32_t Count = LimitTo(PointCount, 1, kFreehandCapacity);
  TPoint From = Mapper.ImgToDisp(Points[0].X, Points[0].Y);
  // Every edge, and the one from the last vertex back to the first, which a closed outline
  // has as a point of no length.
  for (int32_t I = 0; I < Count; ++I) {
    const TPoint &Next = Points[I + 1 < Count ? I + 1 : 0];
    const TPoint To = Mapper.ImgToDisp(Next.X, Next.Y);
    if (Inserting) {
      // A new vertex goes onto an edge, so the pointer must be beside one, not beyond its ends.
      if (LineDist(From.X, From.Y, To.X, To.Y, X, Y) < kOutlineReach) return kCodeInsertVertex;
    } else if (SegmentDist(TPoint{X, Y}, From, To) < kOutlineReach) {
      return kHitMove;
    }
    From = To;
  }
  return 0;
}
