#include "objects/MnRoiInfo.h"

#include <cstring>
#include <new>
#include <vector>

#include "geometry/Distance.h"
#include "geometry/HandleMark.h"
#include "geometry/Rounding.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/RoiDraw.h"
#include "objects/RoiHitTest.h"
#include "objects/RoiLabel.h"
#include "objects/RoiStatistics.h"
#include "platform/ExtendedPrecision.h"

namespace {

enum : int32_t { kValueFirstX = 0, kValueFirstY = 1 };

// Within kOutlineReach of an edge the outline is hit: beside it when inserting a vertex,
// anywhere near it (its ends included, the fraction dropped) otherwise.

constexpr int32_t kBoxStartMin = 2147483647;
constexpr int32_t kBoxStartMax = -2147483647;

// Limits Value into Low .. High, a value below Low first; in 64 bits, so that a far mouse
// movement added to a coordinate cannot overflow.
int32_t Limit64(int64_t Value, int64_t Low, int64_t High) {
  if (Value < Low) {
    Value = Low;
  } else if (Value > High) {
    Value = High;
  }
  return LimitToInt32(Value);
}

int64_t Distance2(TPoint A, TPoint B) {
  const int64_t Dx = int64_t{A.X} - B.X;
  const int64_t Dy = int64_t{A.Y} - B.Y;
  return Dx * Dx + Dy * Dy;
}

TRoiBox BoxOf(const TPoint *Points, int32_t Count) {
  TRoiBox Box{kBoxStartMin, kBoxStartMin, kBoxStartMax, kBoxStartMax};
  for (int32_t I = 0; I < Count; ++I) {
    if (Points[I].X < Box.MinX) Box.MinX = Points[I].X;
    if (Points[I].Y < Box.MinY) Box.MinY = Points[I].Y;
    if (Points[I].X > Box.MaxX) Box.MaxX = Points[I].X;
    if (Points[I].Y > Box.MaxY) Box.MaxY = Points[I].Y;
  }
  return Box;
}

// The shift that keeps a box Min .. Max inside 0 .. Last when moved by Move: first it may not
// go below 0, then not beyond Last.
int64_t KeepInside(int64_t Move, int32_t Min, int32_t Max, int32_t Last) {
  if (Min + Move < 0) Move = -int64_t{Min};
  if (Max + Move > Last) Move = int64_t{Last} - Max;
  return Move;
}

}  // namespace

namespace {

// The class table of this class, known from its first construction on: before that no object
// can be of this class.
const void *FreehandTable = nullptr;

}  // namespace

const TMnRoiInfo *AsMnRoi(const TObject *Object) {
  if (Object == nullptr || ClassTableOf(Object) != FreehandTable) return nullptr;
  return static_cast<const TMnRoiInfo *>(Object);
}

TMnRoiInfo *AsMnRoi(TObject *Object) {
  if (Object == nullptr || ClassTableOf(Object) != FreehandTable) return nullptr;
  return static_cast<TMnRoiInfo *>(Object);
}

TMnRoiInfo::TMnRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue)
    : TRoiInfo(AnaKindValue, AnaParamValue) {
  FreehandTable = ClassTableOf(this);
  RegisterRoiClass(*this);
  RoiKind = kRoiKindFreehand;
  PointCount = 0;
  RubberPoint = TPoint{kNotSet, kNotSet};
  VertexMode = kVertexOff;
}

TRoiInfo *TMnRoiInfo::CreateRoi(int32_t AnaKindValue, int32_t AnaParamValue) const {
  // No exception may leave an operation of the class table: without memory there is no ROI.
  return new (std::nothrow) TMnRoiInfo(AnaKindValue, AnaParamValue);
}

bool TMnRoiInfo::Draw() {
  const platform::TExtendedPrecision Precision;
  // A ROI without vertices has nothing to show and keeps its request for later.
  if (PointCount == 0) return true;
  ServeRecalcRequest(*this);
  if (Image != nullptr) DrawShape(RoiDisplay(*this));
  return TRoiInfo::Draw();
}

void TMnRoiInfo::DrawShape(const TRoiDisplay &Display) {
  platform::TCanvas Canvas(Display.DC);
  const int32_t Count = LimitTo(PointCount, 1, kFreehandCapacity);
  platform::TCanvasPoint Shown[kFreehandCapacity];
  MapToDisplay(Points, Count, Display.Trans, Shown);
  Canvas.Polyline(Shown, Count);
  // A polyline leaves out its last point; an open outline would otherwise end a pixel short.
  const platform::TCanvasPoint Last = Shown[Count - 1];
  Canvas.SetPixelInPenColor(Last.X, Last.Y);
  if (DrawState == kDrawClicking && HasRubberPoint()) {
    const TPoint Rubber = ImgToDisp(RubberPoint.X, RubberPoint.Y, Display.Trans);
    DrawLine(Canvas, Last, platform::TCanvasPoint{Rubber.X, Rubber.Y});
    Canvas.SetPixelInPenColor(Rubber.X, Rubber.Y);
  }
  // Handles and marks need the box, which an outline still being drawn does not have yet; the
  // letter belongs to a closed outline only.
  if (!HasMasterShape) return;
  UpdateDisplayHandles(Display.Trans);
  if (DrawState == kDrawComplete) {
    DrawRoiLetter(Canvas, Display.Trans, Shown, Count, GetLetter(*this));
  }
  // During a drag the marks would only hide the shape that is being changed.
  if (!Selected || EditSnapshot != nullptr) return;
  if (EditMode() == kVertexOff) {
    for (const TPoint &Handle : DisplayHandles) DrawMark(kMarkSquare, Canvas, Handle.X, Handle.Y);
    return;
  }
  // In the vertex modes every vertex but the closing one is a handle of its own.
  for (int32_t I = 0; I + 1 < Count; ++I) DrawMark(kMarkSquare, Canvas, Shown[I].X, Shown[I].Y);
}

void TMnRoiInfo::UpdateDisplayHandles(TDispTrans Trans) {
  const TRoiBox &B = PointBox;
  TPointF Shown[kFreehandHandleCount];
  Shown[0] = ImgToDispF(B.MinX, B.MinY, Trans);
  Shown[2] = ImgToDispF(B.MaxX, B.MinY, Trans);
  Shown[1] = ImgToDispF(B.MaxX, B.MaxY, Trans);
  Shown[3] = ImgToDispF(B.MinX, B.MaxY, Trans);
  auto Middle = [](TPointF P, TPointF Q) { return TPointF{(P.X + Q.X) / 2, (P.Y + Q.Y) / 2}; };
  Shown[4] = Middle(Shown[0], Shown[2]);
  Shown[7] = Middle(Shown[2], Shown[1]);
  Shown[5] = Middle(Shown[1], Shown[3]);
  Shown[6] = Middle(Shown[3], Shown[0]);
  // A shape of one row or one column keeps its handles on that line.
  SpreadSmallHandles(Shown, THandleSpread{MasterHasWidth(), MasterHasHeight()});
  StoreDisplayHandles(Shown, kFreehandHandleCount, DisplayHandles);
}

void TMnRoiInfo::MakeLabelText() {
  // While drawing by clicks the label follows the rubber point; afterwards it shows the last
  // vertex, which is the first once the polygon is closed.
  const int32_t Last = PointCount > 0 ? PointCount - 1 : 0;
  const TPoint Reference = HasRubberPoint() ? RubberPoint : Points[Last];
  MakeRoiLabelText(*this, Reference);
}

int32_t TMnRoiInfo::GetCursorKind(int32_t Code) {
  if (Code >= kCodeInsertVertex) return kCursorKindInsertVertex;
  if (Code >= kCodeDeleteVertex) return kCursorKindDeleteVertex;
  if (Code >= kCodeMoveVertex) return kCursorKindMoveVertex;
  const int32_t Kind = BoxCodeKind(EffectiveBoxCode(Code));
  TDispTrans Trans;
  if (Image != nullptr) Trans = GetDispTrans(*Image);
  return TurnedCursorKind(Kind, RoundHalfEven(DisplayTurn(Trans)), Trans.Flip);
}

void TMnRoiInfo::PaintPreview(TImage &Picture) {
  if (PointCount == 0) return;
  const int32_t Count = LimitTo(PointCount, 1, kFreehandCapacity);
  const bool Rubber = DrawState == kDrawClicking && HasRubberPoint();
  PaintPreviewOutline(Picture, RoiImageSize(*this).Width, Points, Count, Count - 1,
                      Rubber ? &RubberPoint : nullptr);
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

void TMnRoiInfo::Assign(const TObject *Source) {
  TRoiInfo::Assign(Source);
  const auto *Freehand = AsMnRoi(Source);
  if (Freehand == nullptr || Freehand == this) return;
  PointCount = Freehand->PointCount;
  std::memcpy(MasterPoints, Freehand->MasterPoints, sizeof(MasterPoints));
  MasterBox = Freehand->MasterBox;
  std::memcpy(Points, Freehand->Points, sizeof(Points));
  PointBox = Freehand->PointBox;
  RubberPoint = Freehand->RubberPoint;
  VertexMode = Freehand->VertexMode;
  KeptOpen = Freehand->KeptOpen;
  HasMasterShape = Freehand->HasMasterShape;
  std::memcpy(DisplayHandles, Freehand->DisplayHandles, sizeof(DisplayHandles));
}

void TMnRoiInfo::AddVertex(int32_t X, int32_t Y, TAddVertex Mode) {
  const TImageSize Size = RoiImageSize(*this);
  X = LimitTo(X, 0, Size.Width - 1);
  Y = LimitTo(Y, 0, Size.Height - 1);
  const bool Forced = Mode == TAddVertex::Force;
  if (PointCount > 0 && Points[PointCount - 1] == TPoint{X, Y} && !Forced) return;
  if (!Forced && PointCount >= kFreehandDrawLimit) return;
  // Even a forced vertex never goes past the array.
  if (PointCount >= kFreehandCapacity) return;
  Points[PointCount] = TPoint{X, Y};
  ++PointCount;
  SetRubberPoint(X, Y);
}

void TMnRoiInfo::SetRubberPoint(int32_t X, int32_t Y) {
  if (X == kNotSet) {
    RubberPoint = TPoint{kNotSet, Y};
    return;
  }
  const TImageSize Size = RoiImageSize(*this);
  RubberPoint = TPoint{LimitTo(X, 0, Size.Width - 1), LimitTo(Y, 0, Size.Height - 1)};
}

void TMnRoiInfo::CloseOutline() {
  if (PointCount == 0) return;
  AddVertex(Points[0].X, Points[0].Y, TAddVertex::Force);
  SetRubberPoint(kNotSet, kNotSet);
  MakeMasterShape();
}

void TMnRoiInfo::KeepOpen() {
  if (PointCount == 0 || HasMasterShape) return;
  SetRubberPoint(kNotSet, kNotSet);
  MakeMasterShape();
  KeptOpen = true;
}

void TMnRoiInfo::MakeMasterShape() {
  PointBox = BoxOf(Points, PointCount);
  for (int32_t I = 0; I < PointCount; ++I) {
    MasterPoints[I] = TPoint{Points[I].X * kMasterScale, Points[I].Y * kMasterScale};
  }
  MasterBox = TRoiBox{PointBox.MinX * kMasterScale, PointBox.MinY * kMasterScale,
                      PointBox.MaxX * kMasterScale, PointBox.MaxY * kMasterScale};
  HasMasterShape = true;
  ApplyBox();
}

void TMnRoiInfo::ApplyBox() {
  const double MasterW = static_cast<double>(MasterBox.MaxX) - MasterBox.MinX;
  const double MasterH = static_cast<double>(MasterBox.MaxY) - MasterBox.MinY;
  const double BoxW = static_cast<double>(PointBox.MaxX) - PointBox.MinX;
  const double BoxH = static_cast<double>(PointBox.MaxY) - PointBox.MinY;
  const double Sx = MasterW == 0 ? 1 : BoxW / MasterW;
  const double Sy = MasterH == 0 ? 1 : BoxH / MasterH;
  for (int32_t I = 0; I < PointCount; ++I) {
    const double Mx = static_cast<double>(MasterPoints[I].X) - MasterBox.MinX;
    const double My = static_cast<double>(MasterPoints[I].Y) - MasterBox.MinY;
    Points[I].X = Limit64(int64_t{RoundHalfEven(Mx * Sx)} + PointBox.MinX, INT32_MIN, INT32_MAX);
    Points[I].Y = Limit64(int64_t{RoundHalfEven(My * Sy)} + PointBox.MinY, INT32_MIN, INT32_MAX);
  }
}

void TMnRoiInfo::UpdateBoxes() {
  MasterBox = BoxOf(MasterPoints, PointCount);
  PointBox = BoxOf(Points, PointCount);
}

TPoint TMnRoiInfo::MasterOf(int32_t X, int32_t Y) const {
  const long double MasterW = static_cast<long double>(MasterBox.MaxX) - MasterBox.MinX;
  const long double MasterH = static_cast<long double>(MasterBox.MaxY) - MasterBox.MinY;
  const long double BoxW = static_cast<long double>(PointBox.MaxX) - PointBox.MinX;
  const long double BoxH = static_cast<long double>(PointBox.MaxY) - PointBox.MinY;
  const long double Fx = BoxW == 0 ? 1 : MasterW / BoxW;
  const long double Fy = BoxH == 0 ? 1 : MasterH / BoxH;
  const long double Ox = static_cast<long double>(X) - PointBox.MinX;
  const long double Oy = static_cast<long double>(Y) - PointBox.MinY;
  return TPoint{Limit64(int64_t{RoundHalfEven(Ox * Fx)} + MasterBox.MinX, INT32_MIN, INT32_MAX),
                Limit64(int64_t{RoundHalfEven(Oy * Fy)} + MasterBox.MinY, INT32_MIN, INT32_MAX)};
}

void TMnRoiInfo::DeleteVertex(int32_t Code) {
  if (!IsClosed() || Code < kCodeDeleteVertex || PointCount <= 3) return;
  const int64_t Index = int64_t{Code} - kCodeDeleteVertex;
  // Only vertices before the closing one can be deleted.
  if (Index > PointCount - 2) return;
  for (int32_t I = static_cast<int32_t>(Index); I + 1 < PointCount; ++I) {
    Points[I] = Points[I + 1];
    MasterPoints[I] = MasterPoints[I + 1];
  }
  --PointCount;
  // Closed again, also when vertex 0 was the one deleted.
  Points[PointCount - 1] = Points[0];
  MasterPoints[PointCount - 1] = MasterPoints[0];
  UpdateBoxes();
  ApplyBox();
}

void TMnRoiInfo::InsertVertex(int32_t X, int32_t Y) {
  const TImageSize Size = RoiImageSize(*this);
  if (!IsClosed() || PointCount >= kFreehandInsertLimit) return;
  if (X < 0 || Y < 0 || X > Size.Width - 1 || Y > Size.Height - 1) return;
  double Best = kLineDistMiss;
  int32_t Edge = -1;
  for (int32_t I = 0; I + 1 < PointCount; ++I) {
    const double Dist = LineDist(Points[I].X, Points[I].Y, Points[I + 1].X, Points[I + 1].Y, X, Y);
    if (Dist < Best) {
      Best = Dist;
      Edge = I;
    }
  }
  if (Edge < 0) return;
  const TPoint New = {X, Y};
  if (New == Points[Edge] || New == Points[Edge + 1]) return;
  const TPoint Master = MasterOf(X, Y);
  for (int32_t I = PointCount; I > Edge + 1; --I) {
    Points[I] = Points[I - 1];
    MasterPoints[I] = MasterPoints[I - 1];
  }
  Points[Edge + 1] = New;
  MasterPoints[Edge + 1] = Master;
  ++PointCount;
  UpdateBoxes();
  ApplyBox();
}

void TMnRoiInfo::DeleteCrowdedVertices() {
  const int32_t N = PointCount;
  if (!IsClosed() || N <= 4) return;
  int64_t Closest = 999999;
  for (int32_t I = 0; I + 1 < N; ++I) {
    const int64_t D2 = Distance2(Points[I], Points[I + 1]);
    if (D2 < Closest) Closest = D2;
  }
  // Neighbours all more than 50 pixels apart are not crowded.
  if (Closest > 2500) return;
  const int64_t Threshold = Closest + 10 < 2500 ? Closest + 10 : 2500;
  // Each vertex is compared with the last one kept, not with its neighbour.
  std::vector<bool> Marked(static_cast<size_t>(N), false);
  int32_t Anchor = 0;
  for (int32_t J = 1; J <= N - 2; ++J) {
    if (Distance2(Points[Anchor], Points[J]) <= Threshold) {
      Marked[static_cast<size_t>(J)] = true;
    } else {
      Anchor = J;
    }
  }
  if (Distance2(Points[N - 2], Points[N - 1]) <= Threshold) {
    Marked[static_cast<size_t>(N - 2)] = true;
  }
  std::vector<TPoint> Kept;
  for (int32_t J = 0; J <= N - 2; ++J) {
    if (!Marked[static_cast<size_t>(J)]) Kept.push_back(Points[J]);
  }
  if (Kept.size() == static_cast<size_t>(N - 1) || Kept.size() <= 2) return;
  PointCount = 0;
  for (TPoint P : Kept) AddVertex(P.X, P.Y, TAddVertex::IfNew);
  CloseOutline();
}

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
    if (Code == kValueFirstX) Dx = int64_t{XNow} - Points[0].X;
    if (Code == kValueFirstY) Dy = int64_t{XNow} - Points[0].Y;
    Dx = KeepInside(Dx, PointBox.MinX, PointBox.MaxX, Size.Width - 1);
    Dy = KeepInside(Dy, PointBox.MinY, PointBox.MaxY, Size.Height - 1);
    PointBox = TRoiBox{Limit64(PointBox.MinX + Dx, INT32_MIN, INT32_MAX),
                       Limit64(PointBox.MinY + Dy, INT32_MIN, INT32_MAX),
                       Limit64(PointBox.MaxX + Dx, INT32_MIN, INT32_MAX),
                       Limit64(PointBox.MaxY + Dy, INT32_MIN, INT32_MAX)};
    ApplyBox();
    return 0;
  }
  if (Op != kEditDrag) return 0;
  const auto *Snapshot = AsMnRoi(EditSnapshot);
  if (Snapshot == nullptr || Snapshot->PointCount == 0) return 0;
  const int32_t Dx = Limit64(int64_t{XNow} - XPress, INT32_MIN, INT32_MAX);
  const int32_t Dy = Limit64(int64_t{YNow} - YPress, INT32_MIN, INT32_MAX);
  if (Code >= kCodeMoveVertex && Code < kCodeDeleteVertex) {
    DragVertex(*Snapshot, Code - kCodeMoveVertex, Dx, Dy);
    return 0;
  }
  if (Code >= kHitMove && Code <= kHitLastBoxHandle) DragBox(*Snapshot, Code, Dx, Dy);
  ApplyBox();
  return 0;
}

void TMnRoiInfo::DragVertex(const TMnRoiInfo &Snapshot, int32_t Index, int32_t Dx, int32_t Dy) {
  if (!IsClosed() || Index >= PointCount || Index >= Snapshot.PointCount) return;
  const TImageSize Size = RoiImageSize(*this);
  const TPoint From = Snapshot.Points[Index];
  const TPoint To = {Limit64(int64_t{From.X} + Dx, 0, Size.Width - 1),
                     Limit64(int64_t{From.Y} + Dy, 0, Size.Height - 1)};
  const TPoint Master = MasterOf(To.X, To.Y);
  Points[Index] = To;
  MasterPoints[Index] = Master;
  if (Index == 0) {
    Points[PointCount - 1] = Points[0];
    MasterPoints[PointCount - 1] = MasterPoints[0];
  }
  UpdateBoxes();
  ApplyBox();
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
      B = TRoiBox{Limit64(S.MinX + MoveX, INT32_MIN, INT32_MAX),
                  Limit64(S.MinY + MoveY, INT32_MIN, INT32_MAX),
                  Limit64(S.MaxX + MoveX, INT32_MIN, INT32_MAX),
                  Limit64(S.MaxY + MoveY, INT32_MIN, INT32_MAX)};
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

void TMnRoiInfo::CalcStatistics() {
  if (PointCount == 0) return;
  // While drawing by clicks the polygon runs on to the rubber point and back to the start.
  if (DrawState == kDrawClicking && HasRubberPoint()) {
    std::vector<TPoint> Polygon(Points, Points + PointCount);
    Polygon.push_back(RubberPoint);
    Polygon.push_back(Points[0]);
    CalcRoiStatistics(*this, Polygon.data(), static_cast<int32_t>(Polygon.size()));
    return;
  }
  CalcRoiStatistics(*this, Points, PointCount);
}
