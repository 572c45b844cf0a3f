// The freehand ROI's identity, its vertices while it is drawn, and its two copies of the
// polygon: the master shape and the current vertices stretched from it into the box. Drawing,
// hit testing, vertex editing and box dragging are in MnRoiDraw.cpp, MnRoiHitTest.cpp,
// MnRoiVertexEdit.cpp and MnRoiBoxDrag.cpp.
#include "objects/MnRoiInfo.h"

#include <cstring>
#include <new>
#include <vector>

#include "geometry/PointBox.h"
#include "geometry/Rounding.h"
#include "objects/RoiLabel.h"
#include "objects/RoiStatistics.h"

namespace {

// The sides of the box of no points: beyond every coordinate on each side.
constexpr int32_t kEmptyBoxMin = 2147483647;
constexpr int32_t kEmptyBoxMax = -2147483647;

// The box of the points. Without points it is the box that any point would replace on every
// side, as the vertex arrays have always been measured.
TRoiBox BoxOf(const TPoint *Points, int32_t Count) {
  if (Count <= 0) return TRoiBox{kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMax, kEmptyBoxMax};
  return PointBox(Points, Count);
}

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

void TMnRoiInfo::MakeLabelText() {
  // While drawing by clicks the label follows the rubber point; afterwards it shows the last
  // vertex, which is the first once the polygon is closed.
  const int32_t Last = PointCount > 0 ? PointCount - 1 : 0;
  const TPoint Reference = HasRubberPoint() ? RubberPoint : Points[Last];
  MakeRoiLabelText(*this, Reference);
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
    Points[I].X = ClampToInt32(int64_t{RoundHalfEven(Mx * Sx)} + PointBox.MinX);
    Points[I].Y = ClampToInt32(int64_t{RoundHalfEven(My * Sy)} + PointBox.MinY);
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
  return TPoint{ClampToInt32(int64_t{RoundHalfEven(Ox * Fx)} + MasterBox.MinX),
                ClampToInt32(int64_t{RoundHalfEven(Oy * Fy)} + MasterBox.MinY)};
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
