#include "objects/RoiStatistics.h"

#include <cmath>

#include "geometry/DispTrans.h"
#include "objects/ImageView.h"
#include "objects/SpreadSums.h"
#include "platform/ExtendedPrecision.h"

void CalcPixelStats(TRoiInfo &Roi, const TPixelSums &Sums, long double PixelSize) {
  const int32_t Count = Sums.Count;
  Roi.PixelCount = Count > 0 ? Count : 0;
  Roi.Mean = 0;
  Roi.StdDev = 0;
  Roi.Area = 0;
  if (Count <= 0) return;
  const long double N = Count;
  Roi.Mean = static_cast<long double>(Sums.Sum) / N;
  // Rounding can leave the variance of equal values a hair below zero; it is zero then.
  const long double Variance = Sums.SumSq / N - Roi.Mean * Roi.Mean;
  Roi.StdDev = Variance > 0 ? std::sqrt(Variance) : 0;
  const long double Area = PixelSize * PixelSize * N;
  Roi.Area = std::isfinite(Area) ? Area : 0;
}

void CalcRoiStatistics(TRoiInfo &Roi, const TPoint *Points, int32_t PointCount) {
  const platform::TExtendedPrecision Precision;
  const TImageRecord *ImageRec = Roi.Image;
  if (ImageRec == nullptr) return;
  const TImageGeom &Geom = ImageRec->OrgGeom;
  // A record with no pixels to read, or with a size that holds none, covers no pixel: the
  // results are those of an empty ROI, never the last image's.
  if (ImageRec->Pixels == nullptr || Geom.Width <= 0 || Geom.Height <= 0) {
    CalcPixelStats(Roi, TPixelSums{}, PixelEdgeLength(ViewOf(Geom)));
    return;
  }
  // A large ROI's values are read on several processors at once.
  static TTaskRunSpreader Spreader;
  const TPixelSums Sums =
      SumPolygonPixels(Points, PointCount, ImageRec->Pixels, Geom.Width, Geom.Height, &Spreader);
  // A header without a pixel size gives edge length 0, and so areas of 0.
  CalcPixelStats(Roi, Sums, PixelEdgeLength(ViewOf(Geom)));
}
