// What the settings window reads of the ROI it shows, in its refresh and in its handlers: which
// kind's page shows it, and the centre of its image, from which the window's positions count.
#pragma once

#include <cstdint>

#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiLabel.h"
#include "tamrivel/HostRecords.h"

inline TOvRoiInfo *AsEllipse(TRoiInfo *Roi) {
  return Roi != nullptr && Roi->RoiKind == kRoiKindEllipse ? AsOvRoi(Roi) : nullptr;
}

inline TMnRoiInfo *AsFreehand(TRoiInfo *Roi) { return AsMnRoi(Roi); }

// Half the image's width and height: the window shows an image point (x, y) as
// (x - Hw, Hh - y), so that positions count from the centre with y pointing up.
struct THalfSize {
  int32_t Hw = 0;
  int32_t Hh = 0;
};

// The centre is the labels' (CentredOf), read off where the image's corner lies from it.
inline THalfSize HalfSizeOf(const TImageRecord &Image) {
  const int32_t Width = Image.OrgGeom.Width;
  const int32_t Height = Image.OrgGeom.Height;
  const TCentredPoint Corner = CentredOf(TPoint{0, 0}, Width, Height);
  return THalfSize{static_cast<int32_t>(-Corner.X), static_cast<int32_t>(Corner.Y)};
}
