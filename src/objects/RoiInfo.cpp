#include "objects/RoiInfo.h"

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
  delete EditSnapshot;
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

const TRoiInfo *AsRoi(const TObject *Object) { return dynamic_cast<const TRoiInfo *>(Object); }
TRoiInfo *AsRoi(TObject *Object) { return dynamic_cast<TRoiInfo *>(Object); }
