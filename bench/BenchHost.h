// The little host the object benchmarks need, from the test host kit: one image record with its
// pixels and the host's owning object list, and the two ROIs a user drags, built the way the
// controller builds them.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "support/TestImage.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostRecords.h"

namespace bench {

// A Size x Size image of CT-like random values, shown unzoomed on a display of its own size,
// with the label positions a host gives: the test host kit's image record and the host's own
// object list, with a pixel edge that is not 1.
class TBenchImage : public testhost::TTestImage {
public:
  explicit TBenchImage(int32_t Size) : TTestImage(Size, Size) {
    std::mt19937 Random(static_cast<uint32_t>(Size));
    std::uniform_int_distribution<int32_t> Value(-1024, 3071);
    for (int16_t &P : Pixels) P = static_cast<int16_t>(Value(Random));
    for (TImageGeom *Geom : {&Record->OrgGeom, &Record->CurGeom}) Geom->PixelBase = 0.7f;
  }
};

// A finished ellipse in the image's list, with its statistics and label computed.
inline TOvRoiInfo &AddEllipse(TBenchImage &Image, int32_t RadiusX, int32_t RadiusY,
                              int32_t Angle) {
  auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &*Image;
  const int32_t Centre = Image->OrgGeom.Width / 2;
  Roi->SetGeometry(RadiusX, RadiusY, Centre, Centre, Angle);
  Roi->DrawState = kDrawComplete;
  AddToImage(*Roi, true);
  Roi->CalcStatistics();
  Roi->MakeLabelText();
  return *Roi;
}

// A finished freehand ROI of 1,200 vertices, the closing one included: a wavering loop about
// the image centre, as large as a freehand ROI gets (drawn to its limit, then vertices
// inserted), with its statistics and label computed.
inline TMnRoiInfo &AddFreehand(TBenchImage &Image, double Radius) {
  auto *Roi = new TMnRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &*Image;
  const double C = Image->OrgGeom.Width / 2.0;
  constexpr int32_t kVertices = 1199;
  for (int32_t K = 0; K < kVertices; ++K) {
    const double Phi = 2 * 3.14159265358979323846 * K / kVertices;
    const double R = Radius * (1 + 0.11 * std::sin(7 * Phi) + 0.045 * std::sin(23 * Phi));
    Roi->Points[K] = TPoint{static_cast<int32_t>(std::lround(C + R * std::cos(Phi))),
                            static_cast<int32_t>(std::lround(C + R * std::sin(Phi)))};
  }
  Roi->PointCount = kVertices;
  Roi->CloseOutline();
  Roi->DrawState = kDrawComplete;
  AddToImage(*Roi, true);
  Roi->CalcStatistics();
  Roi->MakeLabelText();
  return *Roi;
}

}  // namespace bench
