/*
 * Flattens the ROIs of a host object list into one array that the caller has sized with the
 * counting function. Counting and filling select objects and points through the same two helpers,
 * so their totals agree while the list is unchanged. The display variant fills the array first,
 * then maps the points in place.
 */
#include "boundary/RoiCoordExport.h"

#include "geometry/DispTrans.h"
#include "objects/ImageView.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"

namespace {

// Points is borrowed from the ROI and valid only while that ROI is unchanged. The defaults
// describe a freehand ROI without points.
struct TRoiPoints {
  const TPoint *Points = nullptr;
  int32_t Count = 0;
  int32_t Kind = kFreehandKind.ExportCode;
};

// The points a ROI exports: an ellipse its outline, a freehand ROI its current vertices.
TRoiPoints PointsOf(const TRoiInfo &Roi) {
  TRoiPoints Result;
  if (auto *Ellipse = AsOvRoi(&Roi)) {
    Result.Points = Ellipse->Outline;
    Result.Count = Ellipse->OutlineCount;
    Result.Kind = kEllipseKind.ExportCode;
  } else if (auto *Freehand = AsMnRoi(&Roi)) {
    Result.Points = Freehand->Points;
    Result.Count = Freehand->PointCount;
  }
  return Result;
}

const TRoiInfo *RoiOf(const THostList &ObjList, int32_t Index) {
  return AsRoi(static_cast<const TObject *>(ObjList.Item(Index)));
}

}  // namespace

int32_t RoiDataArrayNum(const THostList &ObjList) {
  int32_t Elements = 0;
  for (int32_t Index = 0; Index < ObjList.Count; ++Index) {
    // An ellipse with 4 outline points and a freehand ROI with 3 give 5 + 4 = 9 elements.
    if (const TRoiInfo *Roi = RoiOf(ObjList, Index)) Elements += 1 + PointsOf(*Roi).Count;
  }
  return Elements;
}

void RoiDataOrgCoord(const THostList &ObjList, int32_t &Count, TRoiCoord *Items) {
  Count = 0;
  int32_t Next = 0;
  for (int32_t Index = 0; Index < ObjList.Count; ++Index) {
    const TRoiInfo *Roi = RoiOf(ObjList, Index);
    if (Roi == nullptr) continue;
    TRoiPoints Points = PointsOf(*Roi);
    ++Count;
    Items[Next++] = {Points.Count, Points.Kind};
    for (int32_t I = 0; I < Points.Count; ++I) {
      Items[Next++] = {Points.Points[I].X, Points.Points[I].Y};
    }
  }
}

void RoiDataCurCoord(const THostList &ObjList, int32_t ImgWidth, int32_t ImgHeight,
                     TImageGeom &OrgGeom, int32_t DispWidth, int32_t DispHeight,
                     TImageGeom &CurGeom, int32_t &Count, TRoiCoord *Items) {
  RoiDataOrgCoord(ObjList, Count, Items);
  TDispTrans Trans = MakeDispTrans(ImgWidth, ImgHeight, OrgGeom, DispWidth, DispHeight, CurGeom);
  int32_t Header = 0;
  for (int32_t Roi = 0; Roi < Count; ++Roi) {
    int32_t Points = Items[Header].X;
    for (int32_t I = 1; I <= Points; ++I) {
      TPoint Mapped = ImgToDisp(Items[Header + I].X, Items[Header + I].Y, Trans);
      Items[Header + I] = {Mapped.X, Mapped.Y};
    }
    // The headers stay unmapped because X holds the point count that leads to the next one: from
    // header 0 with 4 points to 0 + 1 + 4 = 5.
    Header += 1 + Points;
  }
}
