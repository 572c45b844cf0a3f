// What the settings window reads of the ROI it shows, in its refresh and in its handlers: which
// kind's page shows it, and the centre of its image, from which the window's positions count.
#pragma once

#include <cstdint>

#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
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

inline THalfSize HalfSizeOf(const TImageRecord &Image) {
  return THalfSize{Image.OrgGeom.Width / 2, Image.OrgGeom.Height / 2};
}
