#include "objects/RoiFit.h"

#include <algorithm>
#include <cstdint>

#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"

namespace {

bool Inside(TPoint P, const TImageSize &Size) {
  return P.X >= 0 && P.Y >= 0 && P.X < Size.Width && P.Y < Size.Height;
}

bool AllInside(const TPoint *Points, int32_t Count, const TImageSize &Size) {
  for (int32_t I = 0; I < Count; ++I) {
    if (!Inside(Points[I], Size)) return false;
  }
  return true;
}

// One side of a box moved inside 0 .. Last as a whole where it fits, and limited to it where
// it does not.
void FitSpan(int32_t &Min, int32_t &Max, int32_t Last) {
  int64_t Move = 0;
  if (Max > Last) Move = int64_t{Last} - Max;
  if (Min + Move < 0) Move = -int64_t{Min};
  Min = static_cast<int32_t>(std::max<int64_t>(Min + Move, 0));
  Max = static_cast<int32_t>(std::min<int64_t>(Max + Move, Last));
}

}  // namespace

void FitIntoImage(TRoiInfo &Roi) {
  const TImageSize Size = RoiImageSize(Roi);
  if (Size.Width <= 0 || Size.Height <= 0) return;
  if (auto *Ellipse = AsOvRoi(&Roi)) {
    if (Ellipse->CenterX == kNotSet) return;
    const int32_t Count = std::clamp(Ellipse->OutlineCount, 0, kEllipseOutlineCapacity);
    if (Inside(TPoint{Ellipse->CenterX, Ellipse->CenterY}, Size) &&
        AllInside(Ellipse->Outline, Count, Size)) {
      return;
    }
    // Setting the centre to itself limits the geometry to the image and rebuilds the outline.
    Ellipse->EditShape(kEditSetValue, kEllipseValueCenterX, Ellipse->CenterX, 0, 0, 0);
    return;
  }
  auto *Freehand = AsMnRoi(&Roi);
  if (Freehand == nullptr) return;
  const int32_t Count = std::clamp(Freehand->PointCount, 0, kFreehandCapacity);
  const bool RubberInside = !Freehand->HasRubberPoint() || Inside(Freehand->RubberPoint, Size);
  if (AllInside(Freehand->Points, Count, Size) && RubberInside) return;
  if (Freehand->HasRubberPoint()) {
    // Not closed yet: there is no master shape to stretch.
    for (int32_t I = 0; I < Count; ++I) {
      TPoint &P = Freehand->Points[I];
      P = TPoint{std::clamp(P.X, 0, Size.Width - 1), std::clamp(P.Y, 0, Size.Height - 1)};
    }
    Freehand->SetRubberPoint(Freehand->RubberPoint.X, Freehand->RubberPoint.Y);
    return;
  }
  TRoiBox &Box = Freehand->PointBox;
  FitSpan(Box.MinX, Box.MaxX, Size.Width - 1);
  FitSpan(Box.MinY, Box.MaxY, Size.Height - 1);
  Freehand->ApplyBox();
}
