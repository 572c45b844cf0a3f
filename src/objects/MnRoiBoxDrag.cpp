// Moving and resizing a freehand ROI by its box: the drag of the whole ROI, of a box handle or
// of one vertex, and the exact position typed for its first vertex. The master shape stays; the
// current vertices follow the box.
#include "objects/MnRoiInfo.h"
#include "objects/RoiHitTest.h"

namespace {

// The shift that keeps a box Min .. Max inside 0 .. Last when moved by Move: first it may not
// go below 0, then not beyond Last.
int64_t KeepInside(int64_t Move, int32_t Min, int32_t Max, int32_t Last) {
  if (Min + Move < 0) Move = -int64_t{Min};
  if (Max + Move > Last) Move = int64_t{Last} - Max;
  return Move;
}

}  // namespace

int32_t TMnRoiInfo::EffectiveBoxCode(int32_t Code) const {
  if (Code < kHitTopLeft || Code > kHitBottomLeft) return Code;
  const bool Width = MasterHasWidth();
  const bool Height = MasterHasHeight();
  if (!Width && !Height) return kHitMove;
  if (!Width) {
    constexpr int32_t kTopOrBottom[4] = {kHitTop, kHitBottom, kHitTop, kHitBottom};
    return kTopOrBottom[Code - kHitTopLeft];
  }
  if (!Height) {
    constexpr int32_t kLeftOrRight[4] = {kHitLeft, kHitRight, kHitRight, kHitLeft};
    return kLeftOrRight[Code - kHitTopLeft];
  }
  return Code;
}

int32_t TMnRoiInfo::EditShape(int32_t Op, int32_t Code, int32_t XNow, int32_t XPress,
                              int32_t YNow, int32_t YPress) {
  if (Op == kEditBegin) {
    BeginEditSnapshot(*this);
    return 0;
  }
  if (Op == kEditEnd) {
    EndEditSnapshot(*this);
    return 0;
  }
  // Without vertices, or while the outline is still being drawn, there is no box to move.
  if (PointCount == 0 || !HasMasterShape) return 0;
  const TImageSize Size = RoiImageSize(*this);
  if (Op == kEditSetValue) {
    int64_t Dx = 0;
    int64_t Dy = 0;
    if (Code == kFreehandValueFirstX) Dx = int64_t{XNow} - Points[0].X;
    if (Code == kFreehandValueFirstY) Dy = int64_t{XNow} - Points[0].Y;
    Dx = KeepInside(Dx, PointBox.MinX, PointBox.MaxX, Size.Width - 1);
    Dy = KeepInside(Dy, PointBox.MinY, PointBox.MaxY, Size.Height - 1);
    PointBox = TRoiBox{ClampToInt32(PointBox.MinX + Dx), ClampToInt32(PointBox.MinY + Dy),
                       ClampToInt32(PointBox.MaxX + Dx), ClampToInt32(PointBox.MaxY + Dy)};
    ApplyBox();
    return 0;
  }
  if (Op != kEditDrag) return 0;
  const auto *Snapshot = AsMnRoi(EditSnapshot);
  if (Snapshot == nullptr || Snapshot->PointCount == 0) return 0;
  const int32_t Dx = ClampToInt32(int64_t{XNow} - XPress);
  const int32_t Dy = ClampToInt32(int64_t{YNow} - YPress);
  if (Code >= kCodeMoveVertex && Code < kCodeDeleteVertex) {
    DragVertex(*Snapshot, Code - kCodeMoveVertex, Dx, Dy);
    return 0;
  }
  if (Code >= kHitMove && Code <= kHitLastBoxHandle) DragBox(*Snapshot, Code, Dx, Dy);
  ApplyBox();
  return 0;
}

void TMnRoiInfo::DragBox(const TMnRoiInfo &Snapshot, int32_t Code, int32_t Dx, int32_t Dy) {
  const TImageSize Size = RoiImageSize(*this);
  const int64_t W1 = int64_t{Size.Width} - 1;
  const int64_t H1 = int64_t{Size.Height} - 1;
  const TRoiBox &S = Snapshot.PointBox;
  const int64_t MinX = int64_t{S.MinX} + Dx, MaxX = int64_t{S.MaxX} + Dx;
  const int64_t MinY = int64_t{S.MinY} + Dy, MaxY = int64_t{S.MaxY} + Dy;
  TRoiBox &B = PointBox;
  switch (EffectiveBoxCode(Code)) {
    case kHitMove: {
      const int64_t MoveX = KeepInside(Dx, S.MinX, S.MaxX, Size.Width - 1);
      const int64_t MoveY = KeepInside(Dy, S.MinY, S.MaxY, Size.Height - 1);
      B = TRoiBox{ClampToInt32(S.MinX + MoveX), ClampToInt32(S.MinY + MoveY),
                  ClampToInt32(S.MaxX + MoveX), ClampToInt32(S.MaxY + MoveY)};
      break;
    }
    case kHitTopLeft:
      B.MinX = Limit64(MinX, 0, int64_t{S.MaxX} - 1);
      B.MinY = Limit64(MinY, 0, int64_t{S.MaxY} - 1);
      break;
    case kHitBottomRight:
      B.MaxX = Limit64(MaxX, int64_t{S.MinX} + 1, W1);
      B.MaxY = Limit64(MaxY, int64_t{S.MinY} + 1, H1);
      break;
    case kHitTopRight:
      B.MaxX = Limit64(MaxX, int64_t{S.MinX} + 1, W1);
      B.MinY = Limit64(MinY, 0, int64_t{S.MaxY} - 1);
      break;
    case kHitBottomLeft:
      B.MinX = Limit64(MinX, 0, int64_t{S.MaxX} - 1);
      B.MaxY = Limit64(MaxY, int64_t{S.MinY} + 1, H1);
      break;
    case kHitTop:  // a shape of one row moves as a whole
      if (!MasterHasHeight()) {
        B.MinY = Limit64(MinY, 0, H1);
        B.MaxY = B.MinY;
      } else {
        B.MinY = Limit64(MinY, 0, int64_t{S.MaxY} - 1);
      }
      break;
    case kHitBottom:
      if (!MasterHasHeight()) {
        B.MaxY = Limit64(MaxY, 0, H1);
        B.MinY = B.MaxY;
      } else {
        B.MaxY = Limit64(MaxY, int64_t{S.MinY} + 1, H1);
      }
      break;
    case kHitLeft:  // a shape of one column moves as a whole
      if (!MasterHasWidth()) {
        B.MinX = Limit64(MinX, 0, W1);
        B.MaxX = B.MinX;
      } else {
        B.MinX = Limit64(MinX, 0, int64_t{S.MaxX} - 1);
      }
      break;
    case kHitRight:
      if (!MasterHasWidth()) {
        B.MaxX = Limit64(MaxX, 0, W1);
        B.MinX = B.MaxX;
      } else {
        B.MaxX = Limit64(MaxX, int64_t{S.MinX} + 1, W1);
      }
      break;
    default:
      break;
  }
}
