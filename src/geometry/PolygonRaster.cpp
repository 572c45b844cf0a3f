#include "geometry/PolygonRaster.h"

#include <algorithm>
#include <cstddef>

namespace {

// The values of a block are summed in 32 bits: 32768 of them stay within its range.
constexpr int32_t kSumBlock = 32768;

// Rows hold a handful of crossings and runs, usually already nearly in order, where an
// insertion sort beats any other; a row crossed by very many edges is sorted the general way.
constexpr size_t kInsertionSortLimit = 24;

template <typename T, typename TKey>
void SortRow(T *Items, size_t Count, TKey Key) {
  if (Count > kInsertionSortLimit) {
    std::sort(Items, Items + Count, [&Key](const T &A, const T &B) { return Key(A) < Key(B); });
    return;
  }
  for (size_t I = 1; I < Count; ++I) {
    const T Item = Items[I];
    size_t J = I;
    for (; J > 0 && Key(Items[J - 1]) > Key(Item); --J) Items[J] = Items[J - 1];
    Items[J] = Item;
  }
}

// Makes room for Count entries; the storage only grows, so a sweep allocates only while its
// rows grow busier.
template <typename T>
T *Room(std::vector<T> &Storage, size_t Count) {
  if (Storage.size() < Count) Storage.resize(Count);
  return Storage.data();
}

}  // namespace

void TPixelAccumulator::AddRun(const int16_t *Row, int32_t X0, int32_t X1) {
  if (X1 <= X0) return;
  int64_t RunSum = 0;
  uint64_t RunSumSq = 0;
  int32_t Start = X0;
  while (Start < X1) {
    const int32_t End = X1 - Start > kSumBlock ? Start + kSumBlock : X1;
    int32_t BlockSum = 0;
    // A square of a 16-bit value fits in 32 bits unsigned; widening it only for the addition
    // keeps the loop free of 64-bit multiplications.
    for (int32_t X = Start; X < End; ++X) {
      const int32_t Value = Row[X];
      BlockSum += Value;
      RunSumSq += static_cast<uint32_t>(Value * Value);
    }
    RunSum += BlockSum;
    Start = End;
  }
  Count += X1 - X0;
  Sum += RunSum;
  SumSq += RunSumSq;
}

TPixelSums TPixelAccumulator::Sums() const {
  TPixelSums Result;
  Result.Count = static_cast<int32_t>(Count);
  Result.Sum = Sum;
  Result.SumSq = static_cast<long double>(SumSq);
  return Result;
}

bool TPolygonRaster::Begin(const TPoint *Points, int32_t PointCount, int32_t Width,
                           int32_t Height) {
  ImageWidth = Width;
  FirstRow = 0;
  LastRow = -1;
  RowY = -1;
  NextChain = 0;
  Chains.clear();
  Pending.clear();
  RowEnds.clear();
  Walks.clear();
  Active.clear();
  FreeWalks.clear();
  if (Points == nullptr || PointCount <= 0 || Width <= 0 || Height <= 0) return false;

  // Points beyond the rasteriser's coordinate limits are limited first; a ROI's points never
  // are, and are used where they lie.
  Poly = Points;
  PolyCount = PointCount;
  TPoint Min;
  TPoint Max;
  if (!MakeChains(Min, Max)) {
    Limited.resize(static_cast<size_t>(PointCount));
    for (int32_t I = 0; I < PointCount; ++I) {
      Limited[static_cast<size_t>(I)] = LimitRasterPoint(Points[I]);
    }
    Poly = Limited.data();
    Chains.clear();
    MakeChains(Min, Max);
  }
  Last = Poly[PolyCount - 1];
  // Every pixel of the set lies within the points' bounding box.
  if (Max.X < 0 || Min.X >= Width || Max.Y < 0 || Min.Y >= Height) return false;

  FirstRow = std::max(Min.Y, 0);
  LastRow = std::min(Max.Y, Height - 1);
  RowY = FirstRow - 1;
  // A single point is no polygon: GDI draws nothing for it, and only the last point counts.
  if (PointCount >= 2) SortChains();
  return true;
}

bool TPolygonRaster::MakeChains(TPoint &Min, TPoint &Max) {
  // One pass finds the points' box and splits the edges into chains, starting with edge 0 from
  // the first point to the second; the last edge goes from the last point back to the first.
  // A chain goes one way only, so its top and bottom rows are those of its two ends.
  Min = Max = Poly[0];
  // Until a chain is closed, its TopY holds the row of its start.
  TChain Chain{0, 0, 0, Poly[0].Y, Poly[0].Y};
  TPoint Previous = Poly[0];
  auto Close = [&](int32_t EndY) {
    const int32_t StartY = Chain.TopY;
    Chain.TopY = std::min(StartY, EndY);
    Chain.BottomY = std::max(StartY, EndY);
  };
  auto TakeEdge = [&](int32_t Edge, TPoint P) {
    Min = TPoint{std::min(Min.X, P.X), std::min(Min.Y, P.Y)};
    Max = TPoint{std::max(Max.X, P.X), std::max(Max.Y, P.Y)};
    // A chain takes its direction from its first edge that goes up or down; an edge that goes
    // the other way begins the next chain. Worked out without branches: up, down and level
    // edges alternate unpredictably along an outline.
    const int32_t Direction =
        static_cast<int32_t>(P.Y > Previous.Y) - static_cast<int32_t>(P.Y < Previous.Y);
    if (Direction * Chain.Direction < 0) {
      Close(Previous.Y);
      Chains.push_back(Chain);
      Chain = TChain{Edge, 0, Direction, Previous.Y, Previous.Y};
    } else if (Chain.Direction == 0) {
      Chain.Direction = Direction;
    }
    ++Chain.EdgeCount;
    Previous = P;
  };
  for (int32_t I = 1; I < PolyCount; ++I) TakeEdge(I - 1, Poly[I]);
  TakeEdge(PolyCount - 1, Poly[0]);
  Close(Previous.Y);
  // The last chain runs on into the first when both go the same way.
  if (!Chains.empty() && Chains.front().Direction == Chain.Direction) {
    Chain.EdgeCount += Chains.front().EdgeCount;
    Chain.TopY = std::min(Chain.TopY, Chains.front().TopY);
    Chain.BottomY = std::max(Chain.BottomY, Chains.front().BottomY);
    Chains.front() = Chain;
  } else {
    Chains.push_back(Chain);
  }
  return Min.X >= -kRasterCoordLimit && Min.Y >= -kRasterCoordLimit &&
         Max.X <= kRasterCoordLimit && Max.Y <= kRasterCoordLimit;
}

void TPolygonRaster::SortChains() {
  // A counting sort of the chains that reach the visited rows by their first visited row.
  RowEnds.assign(static_cast<size_t>(LastRow - FirstRow + 1), 0);
  auto FirstVisited = [this](const TChain &C) {
    if (C.BottomY < FirstRow || C.TopY > LastRow) return -1;
    return std::max(C.TopY, FirstRow) - FirstRow;
  };
  for (const TChain &C : Chains) {
    const int32_t Row = FirstVisited(C);
    if (Row >= 0) ++RowEnds[static_cast<size_t>(Row)];
  }
  int32_t Total = 0;
  for (int32_t &Entry : RowEnds) {
    const int32_t RowCount = Entry;
    Entry = Total;
    Total += RowCount;
  }
  Pending.resize(static_cast<size_t>(Total));
  for (const TChain &C : Chains) {
    const int32_t Row = FirstVisited(C);
    if (Row >= 0) Pending[static_cast<size_t>(RowEnds[static_cast<size_t>(Row)]++)] = C;
  }
}

void TPolygonRaster::StartChains() {
  if (RowEnds.empty()) return;
  const size_t End = static_cast<size_t>(RowEnds[static_cast<size_t>(RowY - FirstRow)]);
  for (; NextChain < End; ++NextChain) {
    const TChain &Chain = Pending[NextChain];
    int32_t Index = 0;
    if (FreeWalks.empty()) {
      Index = static_cast<int32_t>(Walks.size());
      Walks.emplace_back();
    } else {
      Index = FreeWalks.back();
      FreeWalks.pop_back();
    }
    TChainWalk &Walk = Walks[static_cast<size_t>(Index)];
    Walk.Winding = Chain.Direction;
    Walk.EdgeStep = Chain.Direction < 0 ? -1 : 1;
    // Taken from top to bottom, a chain that goes up starts at its last edge. The walk stands
    // one edge before its first, so that NextEdge finds the first edge that reaches this row:
    // the chain may begin above the image.
    Walk.Edge = Chain.Direction < 0 ? Chain.FirstEdge + Chain.EdgeCount : Chain.FirstEdge - 1;
    if (Walk.Edge >= PolyCount) Walk.Edge -= PolyCount;
    if (Walk.Edge < 0) Walk.Edge += PolyCount;
    Walk.EdgesLeft = Chain.EdgeCount;
    if (NextEdge(Walk)) {
      Active.push_back(Index);
    } else {
      FreeWalks.push_back(Index);
    }
  }
}

bool TPolygonRaster::NextEdge(TChainWalk &Walk) const {
  // Edges of no length have no pixels and are passed over, and so are edges above the row.
  while (Walk.EdgesLeft > 0) {
    --Walk.EdgesLeft;
    Walk.Edge += Walk.EdgeStep;
    if (Walk.Edge >= PolyCount) Walk.Edge = 0;
    if (Walk.Edge < 0) Walk.Edge = PolyCount - 1;
    const TPoint From = Poly[Walk.Edge];
    const TPoint To = Poly[Walk.Edge + 1 < PolyCount ? Walk.Edge + 1 : 0];
    if (From == To || std::max(From.Y, To.Y) < RowY) continue;
    Walk.EdgeBottom = std::max(From.Y, To.Y);
    Walk.Line.Start(From, To, RowY);
    if (From.Y != To.Y) {
      const TPoint Upper = From.Y < To.Y ? From : To;
      const TPoint Lower = From.Y < To.Y ? To : From;
      const int32_t Dy = Lower.Y - Upper.Y;
      // ceil(k dx / dy) is floor((k dx + dy - 1) / dy), k counted from the upper end. An edge
      // one row high crosses only its upper row, at its upper end.
      Walk.Crossing = Dy == 1 ? TFloorWalk::Constant(Upper.X)
                              : TFloorWalk(Lower.X - Upper.X, Dy - 1, Dy, RowY - Upper.Y, Upper.X);
    }
    return true;
  }
  return false;
}

inline void TPolygonRaster::CollectRow() {
  // The row's values are kept in locals: the stores through the run and crossing pointers
  // could otherwise alias the members and have them reloaded at every step.
  const int32_t Y = RowY;
  const size_t ActiveCount = Active.size();
  const int32_t *Chain = Active.data();
  TCrossing *Crossing = Room(Crossings, ActiveCount);
  TRowRun *Line = Room(LineRuns, ActiveCount + 1);
  size_t CrossingsFound = 0;
  size_t LinesFound = 0;
  for (size_t I = 0; I < ActiveCount; ++I) {
    const int32_t Index = Chain[I];
    TChainWalk &Walk = Walks[static_cast<size_t>(Index)];
    TRowRun Run = Walk.Line.Run(Y);
    // Mostly the chain's edge goes on below the row. Where it ends here, the chain goes on with
    // its next edges that reach the row, up to the one that goes on below it, or ends. Their
    // pen pixels in the row join into one run: the pen's path is connected, one pixel to the
    // next, and never comes back to a row it has left.
    bool Goes = Y < Walk.EdgeBottom;
    while (!Goes && NextEdge(Walk)) {
      const TRowRun Piece = Walk.Line.Run(Y);
      if (!Piece.Empty()) {
        Run = Run.Empty() ? Piece
                          : TRowRun{std::min(Run.X0, Piece.X0), std::max(Run.X1, Piece.X1)};
      }
      Goes = Y < Walk.EdgeBottom;
    }
    if (Goes) {
      // The edge that goes on below the row is the chain's one crossing of it.
      Crossing[CrossingsFound++] = TCrossing{Walk.Crossing.Value(), Walk.Winding, Index};
      Walk.Crossing.Step();
      Walk.Line.Step();
    } else {
      FreeWalks.push_back(Index);
    }
    if (!Run.Empty()) Line[LinesFound++] = Run;
  }
  if (Last.Y == Y) Line[LinesFound++] = TRowRun{Last.X, Last.X + 1};
  CrossingCount = CrossingsFound;
  LineRunCount = LinesFound;
}

inline void TPolygonRaster::FillRow() {
  const size_t CrossingTotal = CrossingCount;
  const size_t LineTotal = LineRunCount;
  const int32_t Width = ImageWidth;
  TCrossing *Crossing = Crossings.data();
  TRowRun *Line = LineRuns.data();
  TRowRun *Out = Room(RowRuns, CrossingTotal + LineTotal + 1);
  Active.resize(CrossingTotal);
  int32_t *Chain = Active.data();
  // Between two neighbouring crossings the winding number is that of all crossings up to the
  // left one; the order among crossings at the same column does not matter.
  SortRow(Crossing, CrossingTotal, [](const TCrossing &C) { return C.X; });
  SortRow(Line, LineTotal, [](const TRowRun &R) { return R.X0; });

  // The interior's runs come in order from the winding sweep and the line runs are sorted, so
  // taking from both by left end and joining what overlaps or touches gives the row's pixel
  // set in one pass.
  size_t RunsMade = 0;
  int32_t MergedX0 = INT32_MIN;
  int32_t MergedX1 = INT32_MIN;
  auto Add = [&](int32_t X0, int32_t X1) {
    if (X0 <= MergedX1) {
      if (X1 > MergedX1) MergedX1 = X1;
      return;
    }
    const int32_t Left = MergedX0 > 0 ? MergedX0 : 0;
    const int32_t Right = MergedX1 < Width ? MergedX1 : Width;
    if (Right > Left) Out[RunsMade++] = TRowRun{Left, Right};
    MergedX0 = X0;
    MergedX1 = X1;
  };
  size_t Next = 0;
  int32_t Winding = 0;
  for (size_t I = 0; I < CrossingTotal; ++I) {
    // The chains go on in the order of their crossings: outlines rarely cross themselves, so
    // the next row's crossings and runs come in order and the sorts above find nothing to do.
    Chain[I] = Crossing[I].Walk;
    Winding += Crossing[I].Winding;
    if (Winding == 0) continue;
    const int32_t Start = Crossing[I].X;
    // A winding still open after the last crossing runs to the image's right edge.
    const int32_t End = I + 1 < CrossingTotal ? Crossing[I + 1].X : Width;
    if (End <= Start) continue;
    for (; Next < LineTotal && Line[Next].X0 < Start; ++Next) Add(Line[Next].X0, Line[Next].X1);
    Add(Start, End);
  }
  for (; Next < LineTotal; ++Next) Add(Line[Next].X0, Line[Next].X1);
  Add(INT32_MAX, INT32_MAX);
  RowRunCount = RunsMade;
}

bool TPolygonRaster::NextRow() {
  if (RowY >= LastRow) return false;
  ++RowY;
  if (NextChain < Pending.size()) StartChains();
  CollectRow();
  FillRow();
  return true;
}

void TPolygonRaster::ForEachSpan(const TPoint *Points, int32_t PointCount, int32_t Width,
                                 int32_t Height, const TSpanVisitor &Visit) {
  if (!Begin(Points, PointCount, Width, Height)) return;
  while (NextRow()) {
    for (size_t I = 0; I < RowRunCount; ++I) Visit(RowY, RowRuns[I].X0, RowRuns[I].X1);
  }
}

TPixelSums TPolygonRaster::Sum(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                               int32_t Width, int32_t Height) {
  TPixelAccumulator Sums;
  if (Pixels == nullptr || !Begin(Points, PointCount, Width, Height)) return Sums.Sums();
  while (NextRow()) {
    const int16_t *Row = Pixels + static_cast<ptrdiff_t>(RowY) * Width;
    const TRowRun *Run = RowRuns.data();
    const size_t Count = RowRunCount;
    for (size_t I = 0; I < Count; ++I) Sums.AddRun(Row, Run[I].X0, Run[I].X1);
  }
  return Sums.Sums();
}

void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit) {
  TPolygonRaster Raster;
  Raster.ForEachSpan(Points, PointCount, Width, Height, Visit);
}

TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height) {
  // One raster for the process keeps its storage from one polygon to the next, so that a
  // statistics computation allocates nothing once the polygons stop growing. The statistics
  // run on the host's one user-interface thread; this is not for use from several threads.
  static TPolygonRaster Raster;
  return Raster.Sum(Points, PointCount, Pixels, Width, Height);
}
