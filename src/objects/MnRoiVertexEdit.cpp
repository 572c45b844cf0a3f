// Editing a closed freehand outline vertex by vertex: deleting, inserting, dragging one, and
// thinning out crowded ones. Each edit changes both copies of the polygon and then its boxes.
#include <vector>

#include "geometry/Distance.h"
#include "objects/MnRoiInfo.h"

namespace {

// Thinning out compares squared distances in image pixels. Neighbours more than 50 pixels
// apart are never crowded: the thinning is for outlines drawn with many small steps, and a
// polygon of long edges is left as it was drawn.
constexpr int64_t kCrowdedDistance2 = 50 * 50;
// A vertex up to 10 square pixels farther than the closest pair also counts as crowded, so
// that one pass takes out the steps about as short as the shortest (a drawing at a steady pace
// makes steps of nearly one length), not only those of exactly its length.
constexpr int64_t kCrowdedSlack2 = 10;
// The closest pair is searched from above every crowded distance, so that a polygon without a
// pair that close is left alone; any start above kCrowdedDistance2 gives the same answer.
constexpr int64_t kClosestStart = 999999;
static_assert(kClosestStart > kCrowdedDistance2, "the search starts above the crowded limit");

int64_t Distance2(TPoint A, TPoint B) {
  const int64_t Dx = int64_t{A.X} - B.X;
  const int64_t Dy = int64_t{A.Y} - B.Y;
  return Dx * Dx + Dy * Dy;
}

}  // namespace

void TMnRoiInfo::DeleteVertex(int32_t Code) {
  if (!IsClosed() || Code < kCodeDeleteVertex || PointCount <= 3) return;
  const int64_t Index = int64_t{Code} - kCodeDeleteVertex;
  // Only vertices before the closing one can be deleted.
  if (Index > PointCount - 2) return;
  for (int32_t I = static_cast<int32_t>(Index); I + 1 < PointCount; ++I) {
    Points[I] = Points[I + 1];
    MasterPoints[I] = MasterPoints[I + 1];
  }
  --PointCount;
  // Closed again, also when vertex 0 was the one deleted.
  Points[PointCount - 1] = Points[0];
  MasterPoints[PointCount - 1] = MasterPoints[0];
  UpdateBoxes();
  ApplyBox();
}

void TMnRoiInfo::InsertVertex(int32_t X, int32_t Y) {
  const TImageSize Size = RoiImageSize(*this);
  if (!IsClosed() || PointCount >= kFreehandInsertLimit) return;
  if (X < 0 || Y < 0 || X > Size.Width - 1 || Y > Size.Height - 1) return;
  double Best = kLineDistMiss;
  int32_t Edge = -1;
  for (int32_t I = 0; I + 1 < PointCount; ++I) {
    const double Dist = LineDist(Points[I].X, Points[I].Y, Points[I + 1].X, Points[I + 1].Y, X, Y);
    if (Dist < Best) {
      Best = Dist;
      Edge = I;
    }
  }
  if (Edge < 0) return;
  const TPoint New = {X, Y};
  if (New == Points[Edge] || New == Points[Edge + 1]) return;
  const TPoint Master = MasterOf(X, Y);
  for (int32_t I = PointCount; I > Edge + 1; --I) {
    Points[I] = Points[I - 1];
    MasterPoints[I] = MasterPoints[I - 1];
  }
  Points[Edge + 1] = New;
  MasterPoints[Edge + 1] = Master;
  ++PointCount;
  UpdateBoxes();
  ApplyBox();
}

void TMnRoiInfo::DeleteCrowdedVertices() {
  const int32_t N = PointCount;
  if (!IsClosed() || N <= 4) return;
  int64_t Closest = kClosestStart;
  for (int32_t I = 0; I + 1 < N; ++I) {
    const int64_t D2 = Distance2(Points[I], Points[I + 1]);
    if (D2 < Closest) Closest = D2;
  }
  if (Closest > kCrowdedDistance2) return;
  const int64_t Threshold = Closest + kCrowdedSlack2 < kCrowdedDistance2 ? Closest + kCrowdedSlack2
                                                                           : kCrowdedDistance2;
  // Each vertex is compared with the last one kept, not with its neighbour.
  std::vector<bool> Marked(static_cast<size_t>(N), false);
  int32_t Anchor = 0;
  for (int32_t J = 1; J <= N - 2; ++J) {
    if (Distance2(Points[Anchor], Points[J]) <= Threshold) {
      Marked[static_cast<size_t>(J)] = true;
    } else {
      Anchor = J;
    }
  }
  if (Distance2(Points[N - 2], Points[N - 1]) <= Threshold) {
    Marked[static_cast<size_t>(N - 2)] = true;
  }
  std::vector<TPoint> Kept;
  for (int32_t J = 0; J <= N - 2; ++J) {
    if (!Marked[static_cast<size_t>(J)]) Kept.push_back(Points[J]);
  }
  if (Kept.size() == static_cast<size_t>(N - 1) || Kept.size() <= 2) return;
  PointCount = 0;
  for (TPoint P : Kept) AddVertex(P.X, P.Y, TAddVertex::IfNew);
  CloseOutline();
}

void TMnRoiInfo::DragVertex(const TMnRoiInfo &Snapshot, int32_t Index, int32_t Dx, int32_t Dy) {
  if (!IsClosed() || Index >= PointCount || Index >= Snapshot.PointCount) return;
  const TImageSize Size = RoiImageSize(*this);
  const TPoint From = Snapshot.Points[Index];
  const TPoint To = {Limit64(int64_t{From.X} + Dx, 0, Size.Width - 1),
                     Limit64(int64_t{From.Y} + Dy, 0, Size.Height - 1)};
  const TPoint Master = MasterOf(To.X, To.Y);
  Points[Index] = To;
  MasterPoints[Index] = Master;
  if (Index == 0) {
    Points[PointCount - 1] = Points[0];
    MasterPoints[PointCount - 1] = MasterPoints[0];
  }
  UpdateBoxes();
  ApplyBox();
}
