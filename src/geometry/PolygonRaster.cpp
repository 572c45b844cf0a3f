#include "geometry/PolygonRaster.h"

#include <algorithm>
#include <cstddef>

#include "geometry/IntDiv.h"

void TPolygonRaster::ForEachSpan(const TPoint *Points, int32_t PointCount, int32_t Width,
                                 int32_t Height, const TSpanVisitor &Visit) {
  if (Points == nullptr || PointCount <= 0 || Width <= 0 || Height <= 0) return;

  const TPoint Last = LimitRasterPoint(Points[PointCount - 1]);
  TPoint Min = Last;
  TPoint Max = Last;
  for (int32_t I = 0; I < PointCount; ++I) {
    const TPoint P = LimitRasterPoint(Points[I]);
    Min = TPoint{std::min(Min.X, P.X), std::min(Min.Y, P.Y)};
    Max = TPoint{std::max(Max.X, P.X), std::max(Max.Y, P.Y)};
  }
  // Every pixel of the set lies within the points' bounding box.
  if (Max.X < 0 || Min.X >= Width || Max.Y < 0 || Min.Y >= Height) return;

  const int32_t FirstRow = std::max(Min.Y, 0);
  const int32_t LastRow = std::min(Max.Y, Height - 1);

  // A single point is no polygon: GDI draws nothing for it, and only the last point counts.
  // Edges that cannot touch the visited rows are left out, and so are edges wholly right of
  // the image: they add no line pixels there, and their crossings lie right of every pixel of
  // it, so they only end runs that the row sweep ends at the image's edge anyway. Edges left of
  // the image stay, since their crossings count in the winding of every pixel.
  Edges.clear();
  if (PointCount >= 2) {
    Edges.reserve(static_cast<size_t>(PointCount));
    for (int32_t I = 0; I < PointCount; ++I) {
      const TPoint From = LimitRasterPoint(Points[I]);
      const TPoint To = LimitRasterPoint(Points[(I + 1) % PointCount]);
      if (From == To) continue;
      if (std::max(From.Y, To.Y) < FirstRow || std::min(From.Y, To.Y) > LastRow) continue;
      if (std::min(From.X, To.X) >= Width) continue;
      TEdge Edge;
      Edge.Line = TRasterLine(From, To);
      const TPoint Upper = From.Y <= To.Y ? From : To;
      const TPoint Lower = From.Y <= To.Y ? To : From;
      Edge.TopY = Upper.Y;
      Edge.BottomY = Lower.Y;
      Edge.TopX = Upper.X;
      Edge.Dx = static_cast<int64_t>(Lower.X) - Upper.X;
      Edge.Dy = static_cast<int64_t>(Lower.Y) - Upper.Y;
      Edge.Winding = From.Y < To.Y ? 1 : -1;
      Edges.push_back(Edge);
    }
  }
  std::sort(Edges.begin(), Edges.end(),
            [](const TEdge &A, const TEdge &B) { return A.TopY < B.TopY; });

  Active.clear();
  size_t NextEdge = 0;
  for (int32_t Y = FirstRow; Y <= LastRow; ++Y) {
    while (NextEdge < Edges.size() && Edges[NextEdge].TopY <= Y) {
      Active.push_back(static_cast<int32_t>(NextEdge));
      ++NextEdge;
    }
    size_t Kept = 0;
    for (const int32_t Index : Active) {
      if (Edges[static_cast<size_t>(Index)].BottomY >= Y) Active[Kept++] = Index;
    }
    Active.resize(Kept);
    CollectRow(Y, Width, Last);
    EmitRow(Y, Width, Visit);
  }
}

void TPolygonRaster::CollectRow(int32_t Y, int32_t Width, TPoint Last) {
  Crossings.clear();
  Runs.clear();
  for (const int32_t Index : Active) {
    const TEdge &Edge = Edges[static_cast<size_t>(Index)];
    if (Edge.TopY <= Y && Y < Edge.BottomY) {
      const int64_t Offset = CeilDiv((static_cast<int64_t>(Y) - Edge.TopY) * Edge.Dx, Edge.Dy);
      Crossings.push_back(TCrossing{static_cast<int32_t>(Edge.TopX + Offset), Edge.Winding});
    }
    const TRowRun Run = Edge.Line.Row(Y);
    if (!Run.Empty()) Runs.push_back(Run);
  }

  // Between two neighbouring crossings the winding number is that of all crossings up to the
  // left one; the order among crossings at the same column does not matter.
  std::sort(Crossings.begin(), Crossings.end(),
            [](TCrossing A, TCrossing B) { return A.X < B.X; });
  // The edges left out right of the image would close the last run there: a winding still
  // open after the last crossing runs to the image's right edge.
  int32_t Winding = 0;
  for (size_t I = 0; I < Crossings.size(); ++I) {
    Winding += Crossings[I].Winding;
    if (Winding == 0) continue;
    const int32_t End = I + 1 < Crossings.size() ? Crossings[I + 1].X : Width;
    if (End > Crossings[I].X) Runs.push_back(TRowRun{Crossings[I].X, End});
  }

  if (Last.Y == Y) Runs.push_back(TRowRun{Last.X, Last.X + 1});
}

void TPolygonRaster::EmitRow(int32_t Y, int32_t Width, const TSpanVisitor &Visit) {
  if (Runs.empty()) return;
  std::sort(Runs.begin(), Runs.end(), [](TRowRun A, TRowRun B) { return A.X0 < B.X0; });
  TRowRun Merged = Runs.front();
  auto Flush = [&](TRowRun Run) {
    const int32_t X0 = std::max(Run.X0, 0);
    const int32_t X1 = std::min(Run.X1, Width);
    if (X1 > X0) Visit(Y, X0, X1);
  };
  for (size_t I = 1; I < Runs.size(); ++I) {
    const TRowRun Run = Runs[I];
    if (Run.X0 <= Merged.X1) {
      Merged.X1 = std::max(Merged.X1, Run.X1);
    } else {
      Flush(Merged);
      Merged = Run;
    }
  }
  Flush(Merged);
}

void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit) {
  TPolygonRaster Raster;
  Raster.ForEachSpan(Points, PointCount, Width, Height, Visit);
}

TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height) {
  TPixelSums Sums;
  if (Pixels == nullptr) return Sums;
  int64_t Count = 0;
  int64_t Sum = 0;
  int64_t SumSq = 0;  // at most 32767 x 32767 squares of at most 2^30: exact in 64 bits
  ForEachPolygonSpan(Points, PointCount, Width, Height, [&](int32_t Y, int32_t X0, int32_t X1) {
    const int16_t *Row = Pixels + static_cast<ptrdiff_t>(Y) * Width;
    int64_t RowSum = 0;
    int64_t RowSumSq = 0;
    for (int32_t X = X0; X < X1; ++X) {
      const int32_t Value = Row[X];
      RowSum += Value;
      RowSumSq += Value * Value;
    }
    Count += X1 - X0;
    Sum += RowSum;
    SumSq += RowSumSq;
  });
  Sums.Count = static_cast<int32_t>(Count);
  Sums.Sum = Sum;
  Sums.SumSq = static_cast<long double>(SumSq);
  return Sums;
}
