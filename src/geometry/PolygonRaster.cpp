#include "geometry/PolygonRaster.h"

#include <algorithm>
#include <cstddef>

namespace {

// Rows hold a handful of crossings and runs, usually already nearly in order, where an
// insertion sort beats any other; a row crossed by very many edges is sorted the general way.
constexpr size_t kInsertionSortLimit = 24;

// Short edges, at most this many rows down and columns to either side, are looked up rather
// than walked: nearly all edges of a ROI's outline are that short.
constexpr int32_t kShortRows = 2;
constexpr int32_t kShortColumns = 2;
// Edges a little longer are looked up in a second table, asked only when the first has no
// entry: a hand's tremor makes a quarter of a freehand outline's edges that long, which cost
// the setting up of two walks each, while smooth outlines pay nothing for the second table.
constexpr int32_t kMediumRows = 4;
constexpr int32_t kMediumColumns = 4;

// A chain's block of rows has this many spare rows above and below its visited ones, so that an
// edge that is looked up can write all the rows it may have without asking which it has.
constexpr int32_t kRowMargin = kMediumRows;
// The ends of the empty pen run. Taking the smaller left and the larger right end with it
// leaves another run as it is, and a column added to both ends leaves it empty.
constexpr int32_t kNoPen = 1 << 28;

// Added to the left end of a run and taken from its right end, this puts the run so far out,
// empty runs included, that the smaller of its left end and another run's, and the larger of
// their right ends, are the other run's: the run drops out. Coordinates within
// kRasterCoordLimit keep all of it within 32 bits.
constexpr int32_t kPushAside = 1 << 30;
static_assert(kRasterCoordLimit + kNoPen < kPushAside - kRasterCoordLimit - 8 &&
                  kRasterCoordLimit + kNoPen < INT32_MAX - kPushAside,
              "pen runs pushed aside stay beyond all others and within 32 bits");

// What an edge of at most Rows rows from its upper end (0, 0) to its lower end gives the rows
// it reaches, counted from the upper end's row: the columns where it crosses the rows it
// crosses, and its pen's pixels in each row, taken from the same walks that trace a long edge.
template <int32_t Rows>
struct TTableEdge {
  int32_t CrossX[Rows] = {};
  TRowRun Pen[Rows + 1];
  TRowRun LowerPen;  // Pen in the lower end's row
  // What the run gathered in the upper end's row is moved by before it is joined with
  // LowerPen: 0 for a level edge, whose lower end's row is that row, kPushAside for an edge
  // that goes down, whose lower end's row begins afresh.
  int32_t Restart = 0;
};

// Every edge of at most Rows rows and Columns columns to either side, by the direction of its
// chain (the pen draws an edge of a chain that goes up from its lower end), its rows and its
// columns.
template <int32_t Rows, int32_t Columns>
struct TEdgeTable {
  static constexpr int32_t kRows = Rows;
  static constexpr int32_t kColumns = Columns;
  TTableEdge<Rows> Edges[2][Rows + 1][2 * Columns + 1];

  TEdgeTable();

  // Whether the edge from an upper end to a lower end Dx columns across and Dy rows down has
  // an entry.
  static bool Has(int32_t Dx, int32_t Dy) {
    return Dy <= Rows && Dx >= -Columns && Dx <= Columns;
  }
  const TTableEdge<Rows> &Edge(int32_t Side, int32_t Dx, int32_t Dy) const {
    return Edges[Side][Dy][Dx + Columns];
  }
};

template <int32_t Rows, int32_t Columns>
TEdgeTable<Rows, Columns>::TEdgeTable() {
  for (int32_t Direction = 0; Direction < 2; ++Direction) {
    for (int32_t Dy = 0; Dy <= Rows; ++Dy) {
      for (int32_t Dx = -Columns; Dx <= Columns; ++Dx) {
        const TPoint Upper{0, 0};
        const TPoint Lower{Dx, Dy};
        const bool Up = Direction == 1;
        TTableEdge<Rows> &Edge = Edges[Direction][Dy][Dx + Columns];
        TRasterLineWalk Line;
        Line.Start(Up ? Lower : Upper, Up ? Upper : Lower, 0);
        for (int32_t K = 0; K <= Rows; ++K) {
          const TRowRun Run = K <= Dy ? Line.Run(K) : TRowRun{};
          Edge.Pen[K] = Run.Empty() ? TRowRun{kNoPen, -kNoPen} : Run;
          if (K < Dy) Line.Step();
        }
        Edge.LowerPen = Edge.Pen[Dy];
        Edge.Restart = Dy == 0 ? 0 : kPushAside;
        if (Dy > 0) {
          TFloorWalk Cross(Dx, Dy - 1, Dy, 0, 0);
          for (int32_t K = 0; K < Dy; ++K) {
            Edge.CrossX[K] = Cross.Value();
            Cross.Step();
          }
        }
      }
    }
  }
}

using TShortEdgeTable = TEdgeTable<kShortRows, kShortColumns>;
using TMediumEdgeTable = TEdgeTable<kMediumRows, kMediumColumns>;

// Built once, on first use, from the walks themselves.
const TShortEdgeTable &ShortEdges() {
  static const TShortEdgeTable Table;
  return Table;
}

const TMediumEdgeTable &MediumEdges() {
  static const TMediumEdgeTable Table;
  return Table;
}

// Takes an edge that a table has, from its upper end at column X. Row stands at the upper end's
// row of a chain's block of rows, where the pen's run gathered so far is PenX0 .. PenX1; it is
// left at the lower end's row. The upper end's row is complete once the edge leaves it
// downwards, and the rows between the ends are the edge's alone. All the table's rows are
// written whatever the edge's height: a row it does not leave or does not reach is written
// again later.
template <int32_t Rows, typename TRow>
inline void TakeTableEdge(const TTableEdge<Rows> &Edge, int32_t X, int32_t Dy, TRow *&Row,
                          int32_t &PenX0, int32_t &PenX1) {
  PenX0 = std::min(PenX0, X + Edge.Pen[0].X0);
  PenX1 = std::max(PenX1, X + Edge.Pen[0].X1);
  Row[0] = TRow{X + Edge.CrossX[0], PenX0, PenX1};
  for (int32_t K = 1; K < Rows; ++K) {
    Row[K] = TRow{X + Edge.CrossX[K], X + Edge.Pen[K].X0, X + Edge.Pen[K].X1};
  }
  // The lower end's row begins with the edge's pixels there; a level edge stays in its row
  // and its run grows. Worked out with the smaller and the larger of two, which need no
  // branch, as level and sloping edges follow each other with no pattern.
  PenX0 = std::min(PenX0 + Edge.Restart, X + Edge.LowerPen.X0);
  PenX1 = std::max(PenX1 - Edge.Restart, X + Edge.LowerPen.X1);
  Row += Dy;
}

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

// A row's pixel set put together from its chains taken in the order of their crossings: the
// interior's stretches between neighbouring crossings, which come in order, and the chains' pen
// runs, each taken after the stretch that ends at its crossing, which it nearly always reaches.
// The runs gathered so far lie apart, in order, and are the union of those added. A run added
// that reaches the last of them joins it and perhaps some before it, as nearly all do; one that
// lies wholly before it, a pen run away from its crossing, is put in its place among them. A
// row whose crossings do not come in order is left to the general merge.
class TRowGatherer {
public:
  // Storage has room for a run for each crossing and pen run and one more.
  explicit TRowGatherer(TRowRun *Storage) : Runs(Storage) {}

  // A chain's crossing at X with its winding. False when X lies left of the last crossing.
  bool Cross(int32_t X, int32_t ChainWinding) {
    if (X < LastX) return false;
    if (Winding != 0 && X > LastX) Add(LastX, X);
    Winding += ChainWinding;
    LastX = X;
    return true;
  }
  // A pen run, X0 >= X1 when there is none.
  void Pen(int32_t X0, int32_t X1) {
    if (X0 < X1) Add(X0, X1);
  }
  // After the last crossing: a winding still open after it runs to the image's right edge.
  void Finish(int32_t Width) {
    if (Winding != 0 && Width > LastX) Add(LastX, Width);
  }
  // The row's runs, within the image.
  template <typename TEmit>
  void EmitRow(int32_t Y, int32_t Width, TEmit &Emit) const {
    for (size_t K = 0; K < Count; ++K) {
      const int32_t Left = std::max(Runs[K].X0, 0);
      const int32_t Right = std::min(Runs[K].X1, Width);
      if (Right > Left) Emit(Y, Left, Right);
    }
  }

private:
  void Add(int32_t X0, int32_t X1) {
    if (Count > 0 && X1 < Runs[Count - 1].X0) {
      Insert(X0, X1);
      return;
    }
    while (Count > 0 && X0 <= Runs[Count - 1].X1) {
      --Count;
      X0 = std::min(X0, Runs[Count].X0);
      X1 = std::max(X1, Runs[Count].X1);
    }
    Runs[Count++] = TRowRun{X0, X1};
  }
  // A run that lies wholly before the last one gathered, with a gap.
  void Insert(int32_t X0, int32_t X1) {
    // The runs from End on lie wholly after it, those from Begin to End join it.
    size_t End = Count - 1;
    while (End > 0 && Runs[End - 1].X0 > X1) --End;
    size_t Begin = End;
    while (Begin > 0 && Runs[Begin - 1].X1 >= X0) --Begin;
    if (Begin < End) {
      X0 = std::min(X0, Runs[Begin].X0);
      X1 = std::max(X1, Runs[End - 1].X1);
    }
    // The runs after it move to make its place, or to close up behind it.
    if (End == Begin) {
      std::copy_backward(Runs + End, Runs + Count, Runs + Count + 1);
    } else if (End > Begin + 1) {
      std::copy(Runs + End, Runs + Count, Runs + Begin + 1);
    }
    Count = Count - (End - Begin) + 1;
    Runs[Begin] = TRowRun{X0, X1};
  }

  TRowRun *Runs;
  size_t Count = 0;
  int32_t Winding = 0;
  int32_t LastX = INT32_MIN;  // the last crossing so far
};

// Makes room for Count entries; the storage only grows, so a sweep allocates only while its
// polygons grow.
template <typename T>
T *Room(std::vector<T> &Storage, size_t Count) {
  if (Storage.size() < Count) Storage.resize(Count);
  return Storage.data();
}

}  // namespace

void TPixelAccumulator::AddRun(const int16_t *Row, int32_t X0, int32_t X1) {
  if (X1 <= X0) return;
  AddRunValues(Row + X0, X1 - X0, Totals);
  Count += X1 - X0;
}

TPixelSums TPixelAccumulator::Sums() const {
  TPixelSums Result;
  Result.Count = static_cast<int32_t>(Count);
  Result.Sum = Totals.Sum;
  Result.SumSq = static_cast<long double>(Totals.SumSq);
  return Result;
}

bool TPolygonRaster::Begin(const TPoint *Points, int32_t PointCount, int32_t Width,
                           int32_t Height) {
  ImageWidth = Width;
  FirstRow = 0;
  LastRow = -1;
  Chains.clear();
  Traced.clear();
  Active.clear();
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
  // A single point is no polygon: GDI draws nothing for it, and only the last point counts.
  if (PointCount >= 2) TraceChains();
  return true;
}

bool TPolygonRaster::MakeChains(TPoint &Min, TPoint &Max) {
  // The points' box, in a loop of its own: beside the chains' state below, it would not stay
  // in the few registers of a plain i686.
  const TPoint *Points = Poly;
  const int32_t Count = PolyCount;
  int32_t MinX = Points[0].X;
  int32_t MaxX = MinX;
  int32_t MinY = Points[0].Y;
  int32_t MaxY = MinY;
  for (int32_t I = 1; I < Count; ++I) {
    MinX = std::min(MinX, Points[I].X);
    MaxX = std::max(MaxX, Points[I].X);
    MinY = std::min(MinY, Points[I].Y);
    MaxY = std::max(MaxY, Points[I].Y);
  }
  // One pass splits the edges into chains, starting with edge 0 from the first point to the
  // second; the last edge goes from the last point back to the first. A chain goes one way
  // only, so its top and bottom rows are those of its two ends. The state is kept in locals,
  // which stay in registers.
  int32_t ChainStart = 0;  // the current chain's first edge
  int32_t ChainDirection = 0;
  int32_t PreviousY = Points[0].Y;
  auto TakeEdge = [&](int32_t Edge, TPoint P) {
    // A chain takes its direction from its first edge that goes up or down; an edge that goes
    // the other way begins the next chain. Worked out without branches: up, down and level
    // edges alternate unpredictably along an outline.
    const int32_t Direction =
        static_cast<int32_t>(P.Y > PreviousY) - static_cast<int32_t>(P.Y < PreviousY);
    if (Direction * ChainDirection < 0) {
      const int32_t StartY = Points[ChainStart].Y;
      Chains.push_back(TChain{ChainStart, Edge - ChainStart, ChainDirection,
                              std::min(StartY, PreviousY), std::max(StartY, PreviousY)});
      ChainStart = Edge;
      ChainDirection = Direction;
    }
    // Only the polygon's first chain can have no direction yet: the test is always false
    // after its first edge that goes up or down.
    if (ChainDirection == 0) ChainDirection = Direction;
    PreviousY = P.Y;
  };
  // One place takes every edge, the closing one included, so that the compiler keeps the
  // state in registers through the loop rather than calling out for each edge.
  for (int32_t I = 1; I <= Count; ++I) TakeEdge(I - 1, Points[I < Count ? I : 0]);
  const int32_t StartY = Points[ChainStart].Y;
  TChain Chain{ChainStart, Count - ChainStart, ChainDirection, std::min(StartY, PreviousY),
               std::max(StartY, PreviousY)};
  // The last chain runs on into the first when both go the same way.
  if (!Chains.empty() && Chains.front().Direction == Chain.Direction) {
    Chain.EdgeCount += Chains.front().EdgeCount;
    Chain.TopY = std::min(Chain.TopY, Chains.front().TopY);
    Chain.BottomY = std::max(Chain.BottomY, Chains.front().BottomY);
    Chains.front() = Chain;
  } else {
    Chains.push_back(Chain);
  }
  Min = TPoint{MinX, MinY};
  Max = TPoint{MaxX, MaxY};
  return MinX >= -kRasterCoordLimit && MinY >= -kRasterCoordLimit && MaxX <= kRasterCoordLimit &&
         MaxY <= kRasterCoordLimit;
}

void TPolygonRaster::TraceChains() {
  // Each chain that reaches the visited rows gets a block of rows: the visited ones it reaches
  // and the spare ones about them.
  int32_t RowTotal = 0;
  for (const TChain &C : Chains) {
    if (C.BottomY < FirstRow || C.TopY > LastRow) continue;
    TTracedChain T;
    T.FirstY = std::max(C.TopY, FirstRow);
    T.LastY = std::min(C.BottomY, LastRow);
    T.BottomY = C.BottomY;
    T.Winding = C.Direction;
    T.RowBase = RowTotal + kRowMargin - T.FirstY;
    RowTotal += T.LastY - T.FirstY + 1 + 2 * kRowMargin;
    Traced.push_back(T);
  }
  TChainRow *Block = Room(Rows, static_cast<size_t>(RowTotal));
  size_t Next = 0;
  for (const TChain &C : Chains) {
    if (C.BottomY < FirstRow || C.TopY > LastRow) continue;
    const TTracedChain &T = Traced[Next++];
    // A chain's points are traced where they lie, but for the one chain that runs on from the
    // last point to the first: its points are copied to lie in a row.
    const TPoint *Points = Poly + C.FirstEdge;
    if (C.FirstEdge + C.EdgeCount >= PolyCount) {
      TPoint *Copy = Room(Wrapped, static_cast<size_t>(C.EdgeCount) + 1);
      for (int32_t I = 0; I <= C.EdgeCount; ++I) {
        const int32_t Index = C.FirstEdge + I;
        Copy[I] = Poly[Index < PolyCount ? Index : Index - PolyCount];
      }
      Points = Copy;
    }
    TChainRow *ChainBlock = Block + (T.RowBase + T.FirstY - kRowMargin);
    if (C.Direction < 0) {
      TraceChain<true>(Points, C.EdgeCount, T, ChainBlock);
    } else {
      TraceChain<false>(Points, C.EdgeCount, T, ChainBlock);
    }
  }
  // The sweep takes the chains up as it reaches their first visited rows. They are put in that
  // order by counting the chains that start in each row: a jittery outline has hundreds of
  // chains, which a comparison sort takes longer over than the rows take to count. The few
  // that start in one row go in the order of their crossings there, each put in its place
  // among those of its row before it as they are copied back; one that ends in its first row
  // has no crossing there and comes first.
  const size_t RowCount = static_cast<size_t>(LastRow - FirstRow) + 2;
  int32_t *Starts = Room(ChainStarts, RowCount);
  std::fill(Starts, Starts + RowCount, 0);
  for (const TTracedChain &T : Traced) ++Starts[T.FirstY - FirstRow + 1];
  for (size_t R = 1; R < RowCount; ++R) Starts[R] += Starts[R - 1];
  TTracedChain *ByRow = Room(TracedByRow, Traced.size());
  for (const TTracedChain &T : Traced) ByRow[Starts[T.FirstY - FirstRow]++] = T;
  TTracedChain *Sorted = Traced.data();
  for (size_t I = 0; I < Traced.size(); ++I) {
    const TTracedChain T = ByRow[I];
    const int32_t X = CrossingAt(T, T.FirstY);
    size_t Place = I;
    for (; Place > 0 && Sorted[Place - 1].FirstY == T.FirstY; --Place) {
      if (CrossingAt(Sorted[Place - 1], T.FirstY) <= X) break;
      Sorted[Place] = Sorted[Place - 1];
    }
    Sorted[Place] = T;
  }
}

TPolygonRaster::TPenAt TPolygonRaster::TraceLongEdge(const TPoint *Upper, const TPoint *Lower,
                                                    bool Up, int32_t FirstY, int32_t LastY,
                                                    TChainRow *Block, TPenAt At) {
  const TPoint A = *Upper;
  const TPoint B = *Lower;
  int32_t Y = A.Y;
  if (Y < FirstY - 1) {
    // The edge begins above the block: it starts in the spare row above the visited ones.
    At = TPenAt{Block + (kRowMargin - 1), kNoPen, -kNoPen};
    Y = FirstY - 1;
  }
  const int32_t EndY = std::min(B.Y, LastY + 1);
  TRasterLineWalk Line;
  Line.Start(Up ? B : A, Up ? A : B, Y);
  const int32_t Dy = B.Y - A.Y;
  // ceil(k dx / dy) is floor((k dx + dy - 1) / dy), k counted from the upper end.
  TFloorWalk Cross = Dy > 0 ? TFloorWalk(B.X - A.X, Dy - 1, Dy, Y - A.Y, A.X) : TFloorWalk();
  for (;; ++Y) {
    const TRowRun Run = Line.Run(Y);
    if (!Run.Empty()) {
      At.X0 = std::min(At.X0, Run.X0);
      At.X1 = std::max(At.X1, Run.X1);
    }
    if (Y == EndY) return At;
    *At.Row = TChainRow{Cross.Value(), At.X0, At.X1};
    At = TPenAt{At.Row + 1, kNoPen, -kNoPen};
    Cross.Step();
    Line.Step();
  }
}

template <bool Up>
void TPolygonRaster::TraceChain(const TPoint *Points, int32_t EdgeCount,
                                const TTracedChain &Visited, TChainRow *Block) {
  const TShortEdgeTable &Short = ShortEdges();
  const TMediumEdgeTable &Medium = MediumEdges();
  constexpr int32_t Side = Up ? 1 : 0;
  // Taken from top to bottom: a chain that goes up from its last point back to its first.
  constexpr int32_t Step = Up ? -1 : 1;
  const TPoint *A = Up ? Points + EdgeCount : Points;
  const TPoint *const Bottom = Up ? Points : Points + EdgeCount;
  const int32_t FirstY = Visited.FirstY;
  const int32_t LastY = Visited.LastY;
  // Edges wholly above the visited rows add nothing: a chain that begins above the image
  // starts with its first edge that reaches them.
  while (A != Bottom && A[Step].Y < FirstY) A += Step;
  // Row stands at the upper end's row, where the pen's run gathered so far is PenX0 .. PenX1.
  const int32_t BlockTop = FirstY - kRowMargin;
  TChainRow *Row = Block + (A->Y > BlockTop ? A->Y - BlockTop : 0);
  int32_t PenX0 = kNoPen;
  int32_t PenX1 = -kNoPen;
  // Edges whose upper ends lie below the visited rows add nothing either. A ROI's chains lie
  // within them, and the loop below tests only for its end.
  const TPoint *End = Bottom;
  if (End->Y > LastY) {
    while (End != A && End[-Step].Y > LastY) End -= Step;
  }
  for (; A != End; A += Step) {
    const TPoint Upper = A[0];
    const TPoint Lower = A[Step];
    const int32_t Dx = Lower.X - Upper.X;
    const int32_t Dy = Lower.Y - Upper.Y;
    if (TShortEdgeTable::Has(Dx, Dy)) {
      TakeTableEdge(Short.Edge(Side, Dx, Dy), Upper.X, Dy, Row, PenX0, PenX1);
    } else if (TMediumEdgeTable::Has(Dx, Dy)) {
      TakeTableEdge(Medium.Edge(Side, Dx, Dy), Upper.X, Dy, Row, PenX0, PenX1);
    } else {
      const TPenAt At = TraceLongEdge(A, A + Step, Up, FirstY, LastY, Block,
                                      TPenAt{Row, PenX0, PenX1});
      Row = At.Row;
      PenX0 = At.X0;
      PenX1 = At.X1;
    }
  }
  // The chain's last row; its bottom row has no crossing, a row below the visited ones is spare.
  Row->PenX0 = PenX0;
  Row->PenX1 = PenX1;
}

template <typename TEmit>
void TPolygonRaster::Sweep(TEmit &Emit) {
  size_t NextChain = 0;
  int32_t Y = FirstRow;
  while (Y <= LastRow) {
    // The chains that start in a row are taken up in one pass over it with the others.
    // The first chains, or the first after rows without any, simply go in the order of their
    // crossings.
    const size_t FirstNew = NextChain;
    while (NextChain < Traced.size() && Traced[NextChain].FirstY == Y) ++NextChain;
    if (NextChain > FirstNew && !Active.empty()) {
      AnyRow(Y, FirstNew, NextChain, Emit);
      ++Y;
      continue;
    }
    if (NextChain > FirstNew) {
      for (size_t I = FirstNew; I < NextChain; ++I) Active.push_back(static_cast<int32_t>(I));
    }
    // Until a chain starts or ends or the last point's row comes, the rows are the active
    // chains' alone, and each of them crosses every one of them.
    int32_t End = LastRow + 1;
    for (const int32_t Index : Active) {
      End = std::min(End, Traced[static_cast<size_t>(Index)].LastY);
    }
    if (NextChain < Traced.size()) End = std::min(End, Traced[NextChain].FirstY);
    if (Last.Y >= Y) End = std::min(End, Last.Y);
    if (End > Y && Active.size() == 2) {
      Y = TwoChainRows(Y, End, Emit);
    } else if (End > Y && ChainsPairUp()) {
      Y = PairedRows(Y, End, Emit);
    } else if (End > Y) {
      Y = OrderedRows(Y, End, Emit);
    } else {
      AnyRow(Y, NextChain, NextChain, Emit);
      ++Y;
    }
  }
}

template <typename TEmit>
void TPolygonRaster::AnyRow(int32_t Y, size_t FirstNew, size_t EndNew, TEmit &Emit) {
  if (OrderedRow(Y, FirstNew, EndNew, Emit)) return;
  for (size_t I = FirstNew; I < EndNew; ++I) Active.push_back(static_cast<int32_t>(I));
  MergeRow(Y, Emit);
}

int32_t TPolygonRaster::CrossingAt(const TTracedChain &Chain, int32_t Y) const {
  return Y < Chain.BottomY ? Rows[static_cast<size_t>(Chain.RowBase + Y)].CrossX : INT32_MIN;
}

template <typename TEmit>
bool TPolygonRaster::OrderedRow(int32_t Y, size_t FirstNew, size_t EndNew, TEmit &Emit) {
  // The last point's pixel has no place among the chains.
  if (Last.Y == Y) return false;
  const size_t ChainCount = Active.size();
  TRowGatherer Row(Room(RowRuns, 2 * (ChainCount + EndNew - FirstNew) + 1));
  // The chains are taken in the order of their crossings: those of Active in Active's order,
  // the new ones put in among them by their crossings. The chains that go on to the next row
  // are carried over in this order.
  Carried.clear();
  const TChainRow *RowData = Rows.data();
  const TTracedChain *Chain = Traced.data();
  const int32_t *Order = Active.data();
  size_t I = 0;
  for (size_t NextNew = FirstNew;; ++NextNew) {
    // The chains of Active up to the next new one's crossing, or all that are left after the
    // last new one. A chain of Active that ends in the row has no crossing and keeps its place.
    const int32_t NewX = NextNew < EndNew ? CrossingAt(Traced[NextNew], Y) : INT32_MAX;
    for (; I < ChainCount; ++I) {
      const int32_t Index = Order[I];
      const TTracedChain &C = Chain[Index];
      const TChainRow &ChainRow = RowData[C.RowBase + Y];
      const bool Crosses = Y < C.BottomY;
      if (Crosses && NewX <= ChainRow.CrossX) break;
      if (Crosses && !Row.Cross(ChainRow.CrossX, C.Winding)) return false;
      Row.Pen(ChainRow.PenX0, ChainRow.PenX1);
      if (C.LastY > Y) Carried.push_back(Index);
    }
    if (NextNew == EndNew) break;
    // A new chain that ends in its first row has no crossing there.
    const int32_t Index = static_cast<int32_t>(NextNew);
    const TTracedChain &C = Chain[Index];
    const TChainRow &ChainRow = RowData[C.RowBase + Y];
    if (Y < C.BottomY && !Row.Cross(NewX, C.Winding)) return false;
    Row.Pen(ChainRow.PenX0, ChainRow.PenX1);
    if (C.LastY > Y) Carried.push_back(Index);
  }
  Row.Finish(ImageWidth);
  Row.EmitRow(Y, ImageWidth, Emit);
  Active.swap(Carried);
  return true;
}

template <typename TEmit>
int32_t TPolygonRaster::OrderedRows(int32_t Y, int32_t End, TEmit &Emit) {
  const size_t ChainCount = Active.size();
  int32_t *Base = Room(ActiveRowBases, ChainCount);
  int32_t *Winding = Room(ActiveWindings, ChainCount);
  // While the chains keep their order, the interior runs from a crossing where the winding
  // number leaves zero to the next one where it comes back: the chains from the one to the
  // other are a group, which gives one run of the row where each of its pen runs reaches that
  // stretch, as they do but near the turns of an outline.
  size_t *GroupEnd = Room(GroupEnds, ChainCount);  // one past each group's last chain
  size_t GroupCount = 0;
  bool Grouped = true;
  int32_t Sum = 0;
  for (size_t I = 0; I < ChainCount; ++I) {
    const TTracedChain &Chain = Traced[static_cast<size_t>(Active[I])];
    Base[I] = Chain.RowBase;
    Winding[I] = Chain.Winding;
    // A group opens with a chain that leaves zero; only a polygon of one row has chains
    // without a winding, and those cross no row.
    Grouped = Grouped && (Sum != 0 || Chain.Winding != 0);
    Sum += Chain.Winding;
    if (Sum == 0) GroupEnd[GroupCount++] = I + 1;
  }
  Grouped = Grouped && Sum == 0;
  TRowRun *Run = Room(PairRuns, GroupCount);
  TRowRun *Storage = Room(RowRuns, 2 * ChainCount + 1);
  const TChainRow *RowData = Rows.data();
  const int32_t Width = ImageWidth;
  for (; Y < End; ++Y) {
    // Each group's crossings in order bound a stretch of the interior, joined with the
    // group's pen runs into one run; where every such run lies apart from the one before,
    // with a gap between them, these are the row's runs.
    bool Apart = Grouped;
    int32_t PreviousX1 = INT32_MIN;
    size_t First = 0;
    for (size_t G = 0; G < GroupCount && Apart; ++G) {
      const int32_t Left = RowData[Base[First] + Y].CrossX;
      const int32_t Right = RowData[Base[GroupEnd[G] - 1] + Y].CrossX;
      int32_t X0 = Left;
      int32_t X1 = Right;
      int32_t PreviousX = Left;
      for (size_t I = First; I < GroupEnd[G]; ++I) {
        const TChainRow &P = RowData[Base[I] + Y];
        Apart = Apart && P.CrossX >= PreviousX && P.PenX0 <= Right && P.PenX1 >= Left;
        PreviousX = P.CrossX;
        X0 = std::min(X0, P.PenX0);
        X1 = std::max(X1, P.PenX1);
      }
      Apart = Apart && X0 > PreviousX1;
      Run[G] = TRowRun{X0, X1};
      PreviousX1 = X1;
      First = GroupEnd[G];
    }
    if (Apart) {
      for (size_t G = 0; G < GroupCount; ++G) {
        const int32_t X0 = std::max(Run[G].X0, 0);
        const int32_t X1 = std::min(Run[G].X1, Width);
        if (X1 > X0) Emit(Y, X0, X1);
      }
      continue;
    }
    // Otherwise the row's runs are gathered one by one, as long as they come in order.
    TRowGatherer Row(Storage);
    bool InOrder = true;
    for (size_t I = 0; I < ChainCount && InOrder; ++I) {
      const TChainRow &ChainRow = RowData[Base[I] + Y];
      InOrder = Row.Cross(ChainRow.CrossX, Winding[I]);
      Row.Pen(ChainRow.PenX0, ChainRow.PenX1);
    }
    Row.Finish(Width);
    if (!InOrder) {
      // The chains' order changes here: the sweep takes its bearings afresh.
      MergeRow(Y, Emit);
      return Y + 1;
    }
    Row.EmitRow(Y, Width, Emit);
  }
  return Y;
}

template <typename TEmit>
int32_t TPolygonRaster::TwoChainRows(int32_t Y, int32_t End, TEmit &Emit) {
  const TChainRow *Row = Rows.data();
  const int32_t First = Traced[static_cast<size_t>(Active[0])].RowBase;
  const int32_t Second = Traced[static_cast<size_t>(Active[1])].RowBase;
  const int32_t Width = ImageWidth;
  for (; Y < End; ++Y) {
    const TChainRow &P = Row[First + Y];
    const TChainRow &Q = Row[Second + Y];
    // The two crossings of a row by a closed outline have opposite windings: the stretch
    // between them is inside. Where each pen run overlaps or touches it, as it does but near
    // the turns of an outline, the three make one run.
    const int32_t Left = std::min(P.CrossX, Q.CrossX);
    const int32_t Right = std::max(P.CrossX, Q.CrossX);
    if (P.PenX0 <= Right && P.PenX1 >= Left && Q.PenX0 <= Right && Q.PenX1 >= Left) {
      const int32_t X0 = std::max(std::min(std::min(P.PenX0, Q.PenX0), Left), 0);
      const int32_t X1 = std::min(std::max(std::max(P.PenX1, Q.PenX1), Right), Width);
      if (X1 > X0) Emit(Y, X0, X1);
    } else {
      MergeRow(Y, Emit);
    }
  }
  return Y;
}

bool TPolygonRaster::ChainsPairUp() const {
  if (Active.size() % 2 != 0) return false;
  int32_t Winding = 0;
  for (size_t I = 0; I < Active.size(); ++I) {
    Winding += Traced[static_cast<size_t>(Active[I])].Winding;
    const bool Inside = Winding != 0;
    if (Inside != (I % 2 == 0)) return false;
  }
  return true;
}

template <typename TEmit>
int32_t TPolygonRaster::PairedRows(int32_t Y, int32_t End, TEmit &Emit) {
  const size_t ChainCount = Active.size();
  int32_t *Base = Room(ActiveRowBases, ChainCount);
  for (size_t I = 0; I < ChainCount; ++I) {
    Base[I] = Traced[static_cast<size_t>(Active[I])].RowBase;
  }
  TRowRun *Run = Room(PairRuns, ChainCount / 2);
  const TChainRow *Row = Rows.data();
  const int32_t Width = ImageWidth;
  for (; Y < End; ++Y) {
    // Each pair's crossings bound a stretch of the interior. Where each of the pair's pen
    // runs overlaps or touches it, as they do but near the turns of an outline, the three
    // make one run; and where every such run lies apart from the one before, with a gap
    // between them, these are the row's runs.
    bool Apart = true;
    int32_t PreviousX1 = INT32_MIN;
    for (size_t K = 0; K < ChainCount; K += 2) {
      const TChainRow &P = Row[Base[K] + Y];
      const TChainRow &Q = Row[Base[K + 1] + Y];
      const int32_t Left = P.CrossX;
      const int32_t Right = Q.CrossX;
      const int32_t X0 = std::min(std::min(P.PenX0, Q.PenX0), Left);
      const int32_t X1 = std::max(std::max(P.PenX1, Q.PenX1), Right);
      Apart = Apart && Left <= Right && P.PenX0 <= Right && P.PenX1 >= Left &&
              Q.PenX0 <= Right && Q.PenX1 >= Left && X0 > PreviousX1;
      Run[K / 2] = TRowRun{X0, X1};
      PreviousX1 = X1;
    }
    if (!Apart) {
      // The chains' order may change here: the sweep takes its bearings afresh.
      AnyRow(Y, 0, 0, Emit);
      return Y + 1;
    }
    for (size_t K = 0; K < ChainCount / 2; ++K) {
      const int32_t X0 = std::max(Run[K].X0, 0);
      const int32_t X1 = std::min(Run[K].X1, Width);
      if (X1 > X0) Emit(Y, X0, X1);
    }
  }
  return Y;
}

template <typename TEmit>
void TPolygonRaster::MergeRow(int32_t Y, TEmit &Emit) {
  const size_t ChainCount = Active.size();
  TCrossing *Crossing = Room(Crossings, ChainCount);
  TRowRun *Pen = Room(PenRuns, ChainCount + 1);
  size_t CrossingCount = 0;
  size_t PenCount = 0;
  for (size_t I = 0; I < ChainCount; ++I) {
    const int32_t Index = Active[I];
    const TTracedChain &Chain = Traced[static_cast<size_t>(Index)];
    const TChainRow &Row = Rows[static_cast<size_t>(Chain.RowBase + Y)];
    if (Y < Chain.BottomY) Crossing[CrossingCount++] = TCrossing{Row.CrossX, Chain.Winding, Index};
    if (Row.PenX0 < Row.PenX1) Pen[PenCount++] = TRowRun{Row.PenX0, Row.PenX1};
  }
  if (Last.Y == Y) Pen[PenCount++] = TRowRun{Last.X, Last.X + 1};
  // Between two neighbouring crossings the winding number is that of all crossings up to the
  // left one; the order among crossings at the same column does not matter.
  SortRow(Crossing, CrossingCount, [](const TCrossing &C) { return C.X; });
  SortRow(Pen, PenCount, [](const TRowRun &R) { return R.X0; });

  // The interior's runs come in order from the winding sweep and the pen runs are sorted, so
  // taking from both by left end and joining what overlaps or touches gives the row's pixel
  // set in one pass.
  const int32_t Width = ImageWidth;
  int32_t MergedX0 = INT32_MIN;
  int32_t MergedX1 = INT32_MIN;
  auto Add = [&](int32_t X0, int32_t X1) {
    if (X0 <= MergedX1) {
      if (X1 > MergedX1) MergedX1 = X1;
      return;
    }
    const int32_t Left = MergedX0 > 0 ? MergedX0 : 0;
    const int32_t Right = MergedX1 < Width ? MergedX1 : Width;
    if (Right > Left) Emit(Y, Left, Right);
    MergedX0 = X0;
    MergedX1 = X1;
  };
  size_t Next = 0;
  int32_t Winding = 0;
  for (size_t I = 0; I < CrossingCount; ++I) {
    Winding += Crossing[I].Winding;
    if (Winding == 0) continue;
    const int32_t Start = Crossing[I].X;
    // A winding still open after the last crossing runs to the image's right edge.
    const int32_t End = I + 1 < CrossingCount ? Crossing[I + 1].X : Width;
    if (End <= Start) continue;
    for (; Next < PenCount && Pen[Next].X0 < Start; ++Next) Add(Pen[Next].X0, Pen[Next].X1);
    Add(Start, End);
  }
  for (; Next < PenCount; ++Next) Add(Pen[Next].X0, Pen[Next].X1);
  Add(INT32_MAX, INT32_MAX);

  // The chains go on in the order of their crossings, without those that end in this row:
  // outlines rarely cross themselves, so the next row's crossings come in order and its sorts
  // find nothing to do.
  size_t Kept = 0;
  for (size_t I = 0; I < CrossingCount; ++I) {
    const int32_t Index = Crossing[I].Chain;
    if (Traced[static_cast<size_t>(Index)].LastY > Y) Active[Kept++] = Index;
  }
  Active.resize(Kept);
}

void TPolygonRaster::ForEachSpan(const TPoint *Points, int32_t PointCount, int32_t Width,
                                 int32_t Height, const TSpanVisitor &Visit) {
  if (!Begin(Points, PointCount, Width, Height)) return;
  auto Emit = [&Visit](int32_t Y, int32_t X0, int32_t X1) { Visit(Y, X0, X1); };
  Sweep(Emit);
}

TPixelSums TPolygonRaster::Sum(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                               int32_t Width, int32_t Height) {
  TPixelAccumulator Sums;
  if (Pixels == nullptr || !Begin(Points, PointCount, Width, Height)) return Sums.Sums();
  auto Emit = [&Sums, Pixels, Width](int32_t Y, int32_t X0, int32_t X1) {
    Sums.AddRun(Pixels + static_cast<ptrdiff_t>(Y) * Width, X0, X1);
  };
  Sweep(Emit);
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
