#include "objects/RoiInfo.h"

#include <cassert>

#include "objects/CombiBase.h"

TRoiInfo::TRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue) {
  TAnaCombiBase::Create();
  AnaKind = AnaKindValue;
  AnaParam = AnaParamValue;
  Byte12 = 0;
  Selected = false;
  Byte14 = 0;
  Image = nullptr;
  BkSts = 0;
  RoiKind = 0;
  DrawState = kDrawNew;
  EditSnapshot = nullptr;
  Mean = 0;
  StdDev = 0;
  Area = 0;
  PixelCount = 0;
  RecalcRequest = kRecalcNone;
}

TRoiInfo::~TRoiInfo() {
  if (EditSnapshot != nullptr) EditSnapshot->Destroy();
  EditSnapshot = nullptr;
}

bool TRoiInfo::Draw() { return DrawCombiLabel(*this); }

void TRoiInfo::Assign(const TObject *Source) {
  const TRoiInfo *Roi = AsRoi(Source);
  if (Roi == nullptr) return;
  RoiKind = Roi->RoiKind;
  DrawState = Roi->DrawState;
  Mean = Roi->Mean;
  StdDev = Roi->StdDev;
  PixelCount = Roi->PixelCount;
  Area = Roi->Area;
  RecalcRequest = Roi->RecalcRequest;
}

namespace {

// The class tables of this module's ROI classes: the two kinds and, in the tests, a few more.
// A fixed table: registering happens on every construction and must not allocate.
constexpr int kMaxRoiClasses = 16;
const void *RoiClassTables[kMaxRoiClasses] = {};
int RoiClassCount = 0;

bool IsRoiClassTable(const void *Table) {
  for (int I = 0; I < RoiClassCount; ++I) {
    if (RoiClassTables[I] == Table) return true;
  }
  return false;
}

}  // namespace

void RegisterRoiClass(const TRoiInfo &Roi) {
  const void *Table = ClassTableOf(&Roi);
  if (IsRoiClassTable(Table)) return;
  assert(RoiClassCount < kMaxRoiClasses && "more ROI classes than the table holds");
  if (RoiClassCount == kMaxRoiClasses) return;
  RoiClassTables[RoiClassCount++] = Table;
}

const TRoiInfo *AsRoi(const TObject *Object) {
  if (Object == nullptr || !IsRoiClassTable(ClassTableOf(Object))) return nullptr;
  return static_cast<const TRoiInfo *>(Object);
}

TRoiInfo *AsRoi(TObject *Object) {
  if (Object == nullptr || !IsRoiClassTable(ClassTableOf(Object))) return nullptr;
  return static_cast<TRoiInfo *>(Object);
}

void ServeRecalcRequest(TRoiInfo &Roi) {
  if (Roi.RecalcRequest == kRecalcNone) return;
  // Draw is called by the host, and no exception may reach it: statistics that cannot be
  // computed (no memory for the rasteriser) stay as they were.
  if (Roi.RecalcRequest == kRecalcAll) {
    try {
      Roi.CalcStatistics();
    } catch (...) {
    }
  }
  if (Roi.RecalcRequest == kRecalcLabel || Roi.RecalcRequest == kRecalcAll) Roi.MakeLabelText();
  Roi.RecalcRequest = kRecalcNone;
}

void BeginEditSnapshot(TRoiInfo &Roi) {
  EndEditSnapshot(Roi);
  // The snapshot is made with the values the ROI itself was made with, which are the ones the
  // controller keeps for the analysis run. It never enters an object list.
  TRoiInfo *Snapshot = Roi.CreateRoi(Roi.AnaKind, Roi.AnaParam);
  // Without a snapshot the drag steps leave the shape as it is.
  if (Snapshot == nullptr) return;
  Snapshot->Assign(&Roi);
  Roi.EditSnapshot = Snapshot;
}

void EndEditSnapshot(TRoiInfo &Roi) {
  if (Roi.EditSnapshot != nullptr) Roi.EditSnapshot->Destroy();
  Roi.EditSnapshot = nullptr;
}

TImageSize RoiImageSize(const TAnaBase &Roi) {
  TImageSize Size;
  if (Roi.Image == nullptr) return Size;
  Size.Width = Roi.Image->OrgGeom.Width;
  Size.Height = Roi.Image->OrgGeom.Height;
  return Size;
}
