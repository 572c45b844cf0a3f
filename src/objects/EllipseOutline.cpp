/*
 * Samples a turned ellipse into a closed polygon and ten handle positions. One pass over the first
 * quadrant yields unrounded offsets from the centre for four mirrored points at a time; these go
 * into the outline as whole pixels held inside the image, and at 0 and 90 degrees also into the
 * four axis-end handles at the finer scale. The other six handles are then derived from those
 * four. The degree tables have to be filled before an outline is built from them.
 */
#include "objects/EllipseOutline.h"

#include <cmath>

#include "geometry/Rounding.h"
#include "objects/RoiInfo.h"
#include "raster/Pi.h"

namespace {

// A point of the outline before it is limited to the image, and the same sums at 1/10000 pixel
// for the handles, which are never limited.
struct TOutlineSums {
  long double OffsetX;
  long double OffsetY;
};

TPoint OutlinePoint(TOutlineSums Sums, int32_t CenterX, int32_t CenterY, int32_t W, int32_t H) {
  TPoint P;
  // The offset is rounded before the centre is added, which keeps opposite points symmetric: with
  // centre 10, offsets 2.5 and -2.5 give 13 and 7, where rounding the sums would give 13 and 8.
  P.X = CenterX + RoundHalfAway(Sums.OffsetX);
  P.Y = CenterY + RoundHalfAway(Sums.OffsetY);
  // A point outside is moved to the border rather than dropped, so the point count does not depend
  // on the position.
  P.X = LimitTo(P.X, 0, W - 1);
  P.Y = LimitTo(P.Y, 0, H - 1);
  return P;
}

TPoint HandlePoint(TOutlineSums Sums, int32_t CenterX, int32_t CenterY) {
  TPoint P;
  P.X = RoundHalfAway((Sums.OffsetX + CenterX) * kHandleScale);
  P.Y = RoundHalfAway((Sums.OffsetY + CenterY) * kHandleScale);
  return P;
}

TPoint Add(TPoint A, TPoint B) { return TPoint{A.X + B.X, A.Y + B.Y}; }
TPoint Sub(TPoint A, TPoint B) { return TPoint{A.X - B.X, A.Y - B.Y}; }
TPoint Half(TPoint A) { return TPoint{A.X / 2, A.Y / 2}; }

}  // namespace

void FillDegreeTables(TDegreeTable &SinTable, TDegreeTable &CosTable) {
  for (int32_t Degree = 0; Degree < kEllipseTableSize; ++Degree) {
    const long double Radians = Degree * kPiL / 180.0L;
    SinTable[Degree] = std::sin(Radians);
    CosTable[Degree] = std::cos(Radians);
  }
}

int32_t MakeEllipseOutline(int32_t RadiusX, int32_t RadiusY, int32_t CenterX, int32_t CenterY,
                           int32_t Angle, int32_t W, int32_t H, const TDegreeTable &SinTable,
                           const TDegreeTable &CosTable, TPoint (&Outline)[kEllipseOutlineCapacity],
                           TPoint (&Handles)[kEllipseHandleCount]) {
  // Both steps divide 90 evenly, so the loop reaches D == 90 exactly (J = 30 or 45) and handles 4
  // and 5 are set.
  const int32_t Step = (RadiusX < 5 || RadiusY < 5) ? 2 : 3;
  const int32_t HalfTurn = 180 / Step;
  const int32_t FullTurn = 360 / Step;
  const int32_t Count = FullTurn + 1;
  const long double Theta = Angle * kPiL / 180.0L;
  const long double C = std::cos(Theta);
  const long double S = std::sin(Theta);

  for (int32_t J = 0; J <= 90 / Step; ++J) {
    const int32_t D = J * Step;
    const long double A = RadiusX * CosTable[D];
    const long double B = RadiusY * SinTable[D];
    const long double AC = A * C, AS = A * S, BC = B * C, BS = B * S;
    // The four quadrants mirror each other before the turn; an index named twice (the points
    // at 0, 90, 180 and 270 degrees) keeps the later value.
    const TOutlineSums At0 = {AC + BS, AS - BC};       // phi = d
    const TOutlineSums At180m = {-AC + BS, -AS - BC};  // phi = 180 - d
    const TOutlineSums At360m = {AC - BS, AS + BC};    // phi = 360 - d
    const TOutlineSums At180p = {-AC - BS, -AS + BC};  // phi = 180 + d
    Outline[J] = OutlinePoint(At0, CenterX, CenterY, W, H);
    Outline[HalfTurn - J] = OutlinePoint(At180m, CenterX, CenterY, W, H);
    Outline[FullTurn - J] = OutlinePoint(At360m, CenterX, CenterY, W, H);
    Outline[HalfTurn + J] = OutlinePoint(At180p, CenterX, CenterY, W, H);
    if (D == 0) {
      Handles[7] = HandlePoint(At0, CenterX, CenterY);
      Handles[6] = HandlePoint(At180p, CenterX, CenterY);
    }
    if (D == 90) {
      Handles[4] = HandlePoint(At180m, CenterX, CenterY);
      Handles[5] = HandlePoint(At360m, CenterX, CenterY);
    }
  }
  Outline[Count - 1] = Outline[0];

  const TPoint Centre = {CenterX * kHandleScale, CenterY * kHandleScale};
  // Each axis-end handle contains the centre once, so a sum of two has it once too often.
  // Unturned, with centre (10, 10) and radii 4 and 2, handles 4 (100000, 80000) and 7 (140000,
  // 100000) give corner 2 at (140000, 80000), and handle 8 lies halfway at (140000, 90000).
  Handles[2] = Sub(Add(Handles[4], Handles[7]), Centre);
  Handles[3] = Sub(Add(Handles[5], Handles[6]), Centre);
  Handles[1] = Sub(Add(Handles[5], Handles[7]), Centre);
  Handles[0] = Sub(Add(Handles[4], Handles[6]), Centre);
  Handles[8] = Half(Add(Handles[7], Handles[2]));
  Handles[9] = Half(Add(Handles[6], Handles[3]));
  return Count;
}
