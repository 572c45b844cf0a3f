#include "geometry/PolygonRaster.h"

#include <algorithm>
#include <cstddef>

#include "geometry/PointBox.h"

namespace {

// A merged row's crossings are a handful, put in order one by one as they come; a row crossed
// by very many edges is sorted the general way.
constexpr size_t kInsertionSortLimit = 24;

// Edges of at most this many rows up or down and columns to either side are looked up rather
// than walked: nearly all edges of a ROI's outline are that short, a hand's tremor included.
constexpr int32_t kTableRows = 4;
constexpr int32_t kTableColumns = 4;

// The ends of the empty pen run: taking the smaller left and the larger right end with it leaves
// another run as it is.
constexpr int32_t kNoPen = 1 << 28;

// What an edge from (0, 0) to (Dx, Dy) of the table gives the rows it reaches, in the order the
// pen goes through them: row S * J for J = 0 .. Rows, S the sign of Dy. Going down the edge
// crosses its start's row at the start, going up its end's row at the end; both cross the rows
// between. 64 bytes, so that an edge is found by a shift.
struct alignas(64) TTableEdge {
  int32_t Rows = 0;  // |Dy|
  int32_t EndX = 0;  // Dx, where an edge going up crosses its end's row
  // The pen's pixels in the start's row and in the end's.
  TRowRun First;
  TRowRun Last;
  // The pen's pixels in the rows between, and the columns where the edge crosses them, by J - 1.
  TRowRun Between[kTableRows - 1];
  int32_t BetweenX[kTableRows - 1] = {};
};
static_assert(sizeof(TTableEdge) == 64, "an edge of the table is found by a shift");

// Every edge of at most kTableRows rows and kTableColumns columns, by its rows and columns.
struct TEdgeTable {
  static constexpr int32_t kStride = 2 * kTableColumns + 1;
  TTableEdge Edges[(2 * kTableRows + 1) * kStride];

  TEdgeTable();

  static bool Has(int32_t Dx, int32_t Dy) {
    return static_cast<uint32_t>(Dy + kTableRows) <= 2 * kTableRows &&
           static_cast<uint32_t>(Dx + kTableColumns) <= 2 * kTableColumns;
  }
  const TTableEdge &Edge(int32_t Dx, int32_t Dy) const {
    return Edges[Dy * kStride + Dx + (kTableRows * kStride + kTableColumns)];
  }
};

TEdgeTable::TEdgeTable() {
  for (int32_t Dy = -kTableRows; Dy <= kTableRows; ++Dy) {
    for (int32_t Dx = -kTableColumns; Dx <= kTableColumns; ++Dx) {
      TTableEdge &Edge = Edges[(Dy + kTableRows) * kStride + Dx + kTableColumns];
      const TPoint From{0, 0};
      const TPoint To{Dx, Dy};
      const int32_t Step = Dy < 0 ? -1 : 1;
      const int32_t Rows = Dy < 0 ? -Dy : Dy;
      Edge.Rows = Rows;
      Edge.EndX = Dx;
      const TRasterLine Line(From, To);
      auto Pen = [&Line, Step](int32_t J) {
        const TRowRun Run = Line.Row(Step * J);
        return Run.Empty() ? TRowRun{kNoPen, -kNoPen} : Run;
      };
      Edge.First = Pen(0);
      Edge.Last = Pen(Rows);
      // An edge crosses the rows from its upper end's down to the one above its lower end's, at
      // the upper end's column plus ceil(k dx / dy), k rows below it.
      const TPoint Upper = Dy < 0 ? To : From;
      const TPoint Lower = Dy < 0 ? From : To;
      for (int32_t J = 1; J < Rows; ++J) {
        const int32_t K = Dy < 0 ? Rows - J : J;
        Edge.Between[J - 1] = Pen(J);
        Edge.BetweenX[J - 1] =
            Upper.X + static_cast<int32_t>(CeilDiv(int64_t{K} * (Lower.X - Upper.X), Rows));
      }
    }
  }
}

// Built from the line itself when the library is loaded.
const TEdgeTable EdgeTable;

// A row's runs gathered one by one in any order: those gathered so far lie apart, in order,
// and are the union of those added. A run that reaches the last of them joins it and perhaps
// some before it, as nearly all do; one that lies wholly before it is put in its place.
class TRowGatherer {
public:
  // Storage has room for a run for each run added and one more.
  explicit TRowGatherer(TRowRun *Storage) : Runs(Storage) {}

  // A run, X0 >= X1 when it has no pixels.
  void Add(int32_t X0, int32_t X1) {
    if (X0 >= X1) return;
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
  // The row's runs.
  template <typename TEmit>
  void EmitRow(int32_t Y, TEmit &Emit) const {
    for (size_t K = 0; K < Count; ++K) Emit(Y, Runs[K].X0, Runs[K].X1);
  }

private:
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
};

// Hands on to Emit the part of each run that lies within the image's columns, if any does.
template <typename TEmit>
class TClipColumns {
public:
  TClipColumns(TEmit &To, int32_t ImageWidth) : Emit(To), Width(ImageWidth) {}

  void operator()(int32_t Y, int32_t X0, int32_t X1) const {
    X0 = std::max(X0, 0);
    X1 = std::min(X1, Width);
    if (X1 > X0) Emit(Y, X0, X1);
  }

private:
  TEmit &Emit;
  int32_t Width;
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

void TPixelAccumulator::AddSummed(int64_t Added, const TRunSums &Sums) {
  Count += Added;
  Totals.Sum += Sums.Sum;
  Totals.SumSq += Sums.SumSq;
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
  RowCount = 0;
  BoxWidth = 0;
  WithinColumns = false;
  if (Points == nullptr || PointCount <= 0 || Width <= 0 || Height <= 0) return false;

  // Points beyond the rasteriser's coordinate limits are limited first; a ROI's points never
  // are, and are used where they lie.
  const TPoint *Poly = Points;
  const TPointBox Box = PointBox(Points, PointCount);
  int32_t MinX = Box.MinX;
  int32_t MaxX = Box.MaxX;
  int32_t MinY = Box.MinY;
  int32_t MaxY = Box.MaxY;
  if (MinX < -kRasterCoordLimit || MinY < -kRasterCoordLimit || MaxX > kRasterCoordLimit ||
      MaxY > kRasterCoordLimit) {
    TPoint *Copy = Room(Limited, static_cast<size_t>(PointCount));
    for (int32_t I = 0; I < PointCount; ++I) Copy[I] = LimitRasterPoint(Points[I]);
    Poly = Copy;
    const TPoint Min = LimitRasterPoint(TPoint{MinX, MinY});
    const TPoint Max = LimitRasterPoint(TPoint{MaxX, MaxY});
    MinX = Min.X;
    MinY = Min.Y;
    MaxX = Max.X;
    MaxY = Max.Y;
  }
  // Every pixel of the set lies within the points' bounding box.
  if (MaxX < 0 || MinX >= Width || MaxY < 0 || MinY >= Height) return false;

  FirstRow = std::max(MinY, 0);
  RowCount = std::min(MaxY, Height - 1) - FirstRow + 1;
  BoxWidth = std::min(MaxX, Width - 1) - std::max(MinX, 0) + 1;
  WithinColumns = MinX >= 0 && MaxX < Width;
  const TEntry **Heads = Room(RowHeads, static_cast<size_t>(RowCount));
  std::fill(Heads, Heads + RowCount, nullptr);
  EntryCount = 0;
  // Room for what the looked-up edges may list, up to five entries each (a free pen run and
  // four crossings), and the last point; an edge walked row by row makes room for its rows on
  // top of this.
  TableRoom = 5 * PointCount + 4;
  Reserve(TableRoom);
  // A single point is no polygon: GDI draws nothing for it, and only the last point counts.
  if (PointCount >= 2) TraceEdges(Poly, PointCount, MinY >= 0 && MaxY < Height);
  const TPoint Last = Poly[PointCount - 1];
  AddFreePen(Last.Y, Last.X, Last.X + 1);
  LinkRows();
  return true;
}

void TPolygonRaster::Grow(int32_t More) {
  Entries.resize(std::max(Entries.size() * 2, static_cast<size_t>(EntryCount + More)));
  EntryRoom = static_cast<int32_t>(Entries.size());
}

int32_t TPolygonRaster::Append(int32_t Y, int32_t X, int32_t Winding, int32_t PenX0,
                               int32_t PenX1) {
  if (static_cast<uint32_t>(Y - FirstRow) >= static_cast<uint32_t>(RowCount)) return -1;
  Entries[static_cast<size_t>(EntryCount)] = TEntry{X, Winding, PenX0, PenX1, Y};
  return EntryCount++;
}

void TPolygonRaster::AddFreePen(int32_t Y, int32_t X0, int32_t X1) {
  if (X0 < X1) Append(Y, X0, 0, X0, X1);
}

void TPolygonRaster::LinkRows() {
  const TEntry **const Heads = RowHeads.data();
  const int32_t First = FirstRow;
  auto Link = [Heads, First](TEntry &Entry) {
    const TEntry *&Head = Heads[Entry.Row - First];
    Entry.Next = Head;
    Head = &Entry;
  };
  // Two at a time: the loop's own steps are a good part of so short a one.
  TEntry *Entry = Entries.data();
  TEntry *const PairsEnd = Entry + (EntryCount & ~1);
  for (; Entry != PairsEnd; Entry += 2) {
    Link(Entry[0]);
    Link(Entry[1]);
  }
  if ((EntryCount & 1) != 0) Link(*Entry);
}

void TPolygonRaster::TraceEdges(const TPoint *Points, int32_t Count, bool AllRowsVisited) {
  const TPoint *const LastPoint = Points + Count - 1;
  TPenVisit Pen;
  // The edge from the last point back to the first closes the outline; the pen's last run is
  // in the first point's row.
  if (!AllRowsVisited) {
    // Rows of the polygon lie beyond the image: each edge is taken within the visited rows.
    for (const TPoint *P = Points; P != LastPoint; ++P) Pen = TraceLongEdge(P[0], P[1], Pen);
    Pen = TraceLongEdge(*LastPoint, Points[0], Pen);
  } else {
    Pen = TraceVisitedEdges(Points, LastPoint, Pen);
    const TPoint Closing[2] = {*LastPoint, Points[0]};
    Pen = TraceVisitedEdges(Closing, Closing + 1, Pen);
  }
  LeaveRow(Points[0].Y, Pen);
}

TPolygonRaster::TPenVisit TPolygonRaster::TraceVisitedEdges(const TPoint *Points,
                                                          const TPoint *End, TPenVisit Pen) {
  const TEdgeTable &Table = EdgeTable;
  // The entries are written in the pen's order through a pointer, which with the pen's state
  // the compiler can keep in registers; an edge walked row by row writes through the members,
  // which are brought up to date around it.
  TEntry *Out = Entries.data() + EntryCount;
  TEntry *Came = Pen.Entry >= 0 ? Entries.data() + Pen.Entry : nullptr;
  int32_t PenX0 = Pen.X0;
  int32_t PenX1 = Pen.X1;
  for (const TPoint *P = Points; P != End; ++P) {
    const TPoint A = P[0];
    const TPoint B = P[1];
    const int32_t Dx = B.X - A.X;
    const int32_t Dy = B.Y - A.Y;
    if (!TEdgeTable::Has(Dx, Dy)) {
      EntryCount = static_cast<int32_t>(Out - Entries.data());
      const int32_t CameIndex = Came != nullptr ? static_cast<int32_t>(Came - Entries.data()) : -1;
      const TPenVisit After = TraceLongEdge(P[0], P[1], TPenVisit{PenX0, PenX1, CameIndex});
      Out = Entries.data() + EntryCount;
      Came = After.Entry >= 0 ? Entries.data() + After.Entry : nullptr;
      PenX0 = After.X0;
      PenX1 = After.X1;
      continue;
    }
    const TTableEdge &Edge = Table.Edge(Dx, Dy);
    PenX0 = std::min(PenX0, A.X + Edge.First.X0);
    PenX1 = std::max(PenX1, A.X + Edge.First.X1);
    const int32_t Rows = Edge.Rows;
    if (Rows == 0) continue;
    if (Dy > 0) {
      // Down: the edge crosses its start's row at the start, taking the pen's run there, and
      // each row down to the one above its end's.
      Out[0] = TEntry{A.X, 1, PenX0, PenX1, A.Y};
      for (int32_t J = 1; J < Rows; ++J) {
        Out[J] = TEntry{A.X + Edge.BetweenX[J - 1], 1, A.X + Edge.Between[J - 1].X0,
                        A.X + Edge.Between[J - 1].X1, A.Y + J};
      }
      Out += Rows;
      Came = nullptr;
    } else {
      // Up: the pen's run in the start's row goes with the crossing by which the pen came into
      // that row, or is a free one; the edge crosses each row up from the one above its
      // start's to its end's, where it crosses at its end and the pen's next run begins.
      if (Came != nullptr) {
        Came->PenX0 = std::min(Came->PenX0, PenX0);
        Came->PenX1 = std::max(Came->PenX1, PenX1);
      } else if (PenX0 < PenX1) {
        *Out++ = TEntry{PenX0, 0, PenX0, PenX1, A.Y};
      }
      for (int32_t J = 1; J < Rows; ++J) {
        Out[J - 1] = TEntry{A.X + Edge.BetweenX[J - 1], -1, A.X + Edge.Between[J - 1].X0,
                            A.X + Edge.Between[J - 1].X1, A.Y - J};
      }
      const int32_t EndX = A.X + Edge.EndX;
      Out[Rows - 1] = TEntry{EndX, -1, EndX, EndX, A.Y - Rows};
      Came = Out + (Rows - 1);
      Out += Rows;
    }
    PenX0 = A.X + Edge.Last.X0;
    PenX1 = A.X + Edge.Last.X1;
  }
  EntryCount = static_cast<int32_t>(Out - Entries.data());
  const int32_t CameIndex = Came != nullptr ? static_cast<int32_t>(Came - Entries.data()) : -1;
  return TPenVisit{PenX0, PenX1, CameIndex};
}

void TPolygonRaster::LeaveRow(int32_t Y, TPenVisit Pen) {
  if (Pen.X0 >= Pen.X1) return;
  if (Pen.Entry >= 0) {
    TEntry &Entry = Entries[static_cast<size_t>(Pen.Entry)];
    Entry.PenX0 = std::min(Entry.PenX0, Pen.X0);
    Entry.PenX1 = std::max(Entry.PenX1, Pen.X1);
    return;
  }
  AddFreePen(Y, Pen.X0, Pen.X1);
}

TPolygonRaster::TPenVisit TPolygonRaster::TraceLongEdge(const TPoint &A, const TPoint &B,
                                                    TPenVisit Pen) {
  const bool Down = B.Y > A.Y;
  const TPoint Upper = Down ? A : B;
  const TPoint Lower = Down ? B : A;
  const int32_t Top = FirstRow;
  const int32_t Bottom = FirstRow + RowCount - 1;
  const int32_t Y0 = std::max(Upper.Y, Top);
  const int32_t Y1 = std::min(Lower.Y, Bottom);
  // The line's runs in the upper and the lower end's rows, where those are visited.
  TRowRun UpperRun{kNoPen, -kNoPen};
  TRowRun LowerRun{kNoPen, -kNoPen};
  if (Y0 <= Y1) {
    // A crossing and perhaps a free pen run in each row.
    Reserve(2 * (Y1 - Y0) + 4 + TableRoom);
    TRasterLineWalk Line;
    Line.Start(A, B, Y0);
    int32_t Y = Y0;
    if (Y == Upper.Y) {
      UpperRun = Line.Run(Y);
      if (Y < Y1) Line.Step();
      ++Y;
    }
    // The rows between the ends: the edge's own, each with its crossing and its pen's run.
    const int32_t MiddleEnd = std::min(Lower.Y, Bottom + 1);
    if (Y < MiddleEnd) {
      const int32_t Dy = Lower.Y - Upper.Y;
      // ceil(k dx / dy) is floor((k dx + dy - 1) / dy), k counted from the upper end.
      TFloorWalk Crossing(Lower.X - Upper.X, Dy - 1, Dy, Y - Upper.Y, Upper.X);
      const int32_t Winding = Down ? 1 : -1;
      TEntry *Out = Entries.data() + EntryCount;
      for (; Y < MiddleEnd; ++Y, ++Out) {
        // The pen's pixels in such a row overlap or touch the crossing, as the rows' merges
        // rely on; should they not, they are listed as a free run. The walks may step past
        // the last visited row: they are not asked again.
        const int32_t X = Crossing.Value();
        const TRowRun Run = Line.InnerRun();
        if (Run.X0 <= X && X <= Run.X1) {
          *Out = TEntry{X, Winding, Run.X0, Run.X1, Y};
        } else {
          *Out = TEntry{X, Winding, X, X, Y};
          if (Run.X0 < Run.X1) *++Out = TEntry{Run.X0, 0, Run.X0, Run.X1, Y};
        }
        Crossing.Step();
        Line.Step();
      }
      EntryCount = static_cast<int32_t>(Out - Entries.data());
    }
    if (Y == Lower.Y) LowerRun = Line.Run(Y);
  }
  // A level edge's row is its upper end's.
  const bool Level = A.Y == B.Y;
  const TRowRun StartRun = Down || Level ? UpperRun : LowerRun;
  const TRowRun EndRun = Down ? LowerRun : UpperRun;
  if (!StartRun.Empty()) {
    Pen.X0 = std::min(Pen.X0, StartRun.X0);
    Pen.X1 = std::max(Pen.X1, StartRun.X1);
  }
  // A level edge stays in its row; any other leaves the start's row, whose run is complete:
  // going down with the edge's crossing there, going up with the crossing it came in by. Going
  // up the edge crosses its end's row at its end, where the pen's next run begins.
  if (Level) return Pen;
  int32_t EndEntry = -1;
  if (Down) {
    Append(A.Y, A.X, 1, Pen.X0 < Pen.X1 ? Pen.X0 : A.X, Pen.X0 < Pen.X1 ? Pen.X1 : A.X);
  } else {
    LeaveRow(A.Y, Pen);
    EndEntry = Append(B.Y, B.X, -1, B.X, B.X);
  }
  return EndRun.Empty() ? TPenVisit{kNoPen, -kNoPen, EndEntry}
                        : TPenVisit{EndRun.X0, EndRun.X1, EndEntry};
}

template <typename TEmit>
void TPolygonRaster::Sweep(TEmit &Emit) {
  // A merged row's entries are put in order in storage with room for all of them on either
  // side of its middle, and its runs, one for each group of crossings or free pen run and one
  // more, in storage with room for all.
  Room(RowCrossings, 2 * static_cast<size_t>(EntryCount) + 1);
  Room(RowRuns, static_cast<size_t>(EntryCount) + 1);
  const TEntry *const *Head = RowHeads.data();
  const int32_t EndRow = FirstRow + RowCount;
  for (int32_t Y = FirstRow; Y < EndRow; ++Y, ++Head) {
    // Most rows of a ROI are crossed twice and have no free pen run: the stretch between the
    // crossings is inside, and each crossing's pen run overlaps or touches its crossing, so the
    // three make one run. A row's crossings are even in number, so a row of two entries whose
    // first is a crossing has two crossings.
    const TEntry *C0 = *Head;
    const TEntry *C1 = C0 != nullptr ? C0->Next : nullptr;
    if (C1 != nullptr && C1->Next == nullptr && C0->Winding != 0) {
      Emit(Y, std::min(C0->PenX0, C1->PenX0), std::max(C0->PenX1, C1->PenX1));
      continue;
    }
    if (C1 != nullptr && FourCrossings(Y, C0, Emit)) continue;
    MergeRow(Y, C0, Emit);
  }
}

template <typename TEmit>
bool TPolygonRaster::FourCrossings(int32_t Y, const TEntry *First, TEmit &Emit) {
  const TEntry *A = First;
  const TEntry *B = A->Next;
  const TEntry *C = B->Next;
  const TEntry *D = C != nullptr ? C->Next : nullptr;
  if (D == nullptr || D->Next != nullptr) return false;
  // A free pen run among them has no winding.
  if (A->Winding == 0 || B->Winding == 0 || C->Winding == 0 || D->Winding == 0) return false;
  // The four in the order of their columns.
  auto Order = [](const TEntry *&P, const TEntry *&Q) {
    const TEntry *Low = Q->X < P->X ? Q : P;
    const TEntry *High = Q->X < P->X ? P : Q;
    P = Low;
    Q = High;
  };
  Order(A, B);
  Order(C, D);
  Order(A, C);
  Order(B, D);
  Order(B, C);
  // The winding number leaves zero at the first and comes back at the last; between the two
  // pairs it is zero or not. Each crossing's pen run overlaps or touches its crossing, so each
  // pair gives one run, and the two are one where the winding stays or where they meet.
  const int32_t X0 = std::min(A->PenX0, B->PenX0);
  const int32_t X1 = std::max(A->PenX1, B->PenX1);
  const int32_t SecondX0 = std::min(C->PenX0, D->PenX0);
  const int32_t SecondX1 = std::max(C->PenX1, D->PenX1);
  if (A->Winding + B->Winding == 0 && (SecondX0 > X1 || SecondX1 < X0)) {
    // Two runs apart, in the order of their left ends.
    const bool FirstLeft = X0 < SecondX0;
    Emit(Y, FirstLeft ? X0 : SecondX0, FirstLeft ? X1 : SecondX1);
    Emit(Y, FirstLeft ? SecondX0 : X0, FirstLeft ? SecondX1 : X1);
    return true;
  }
  Emit(Y, std::min(X0, SecondX0), std::max(X1, SecondX1));
  return true;
}

template <typename TEmit>
void TPolygonRaster::MergeRow(int32_t Y, const TEntry *First, TEmit &Emit) {
  // The row's entries in the order of their columns. They come in the order the pen went
  // through the row, backwards, which along the top or the bottom of an outline is nearly the
  // order of their columns or its reverse: each is put in its place from the nearer end of the
  // sorted ones, which grow from the middle of their storage. Past a handful the rest are
  // sorted the general way.
  const TEntry **Begin = RowCrossings.data() + EntryCount;
  const TEntry **End = Begin;
  for (const TEntry *Item = First; Item != nullptr; Item = Item->Next) {
    if (End == Begin || Item->X >= End[-1]->X ||
        static_cast<size_t>(End - Begin) >= kInsertionSortLimit) {
      *End++ = Item;
      continue;
    }
    if (Item->X <= Begin[0]->X) {
      *--Begin = Item;
      continue;
    }
    const TEntry **Place = End++;
    for (; Place[-1]->X > Item->X; --Place) *Place = Place[-1];
    *Place = Item;
  }
  if (static_cast<size_t>(End - Begin) > kInsertionSortLimit) {
    std::sort(Begin, End, [](const TEntry *P, const TEntry *Q) { return P->X < Q->X; });
  }
  // The interior runs from a crossing where the winding number leaves zero to the next one
  // where it comes back; the order among crossings at the same column does not matter. The
  // crossings from the one to the other are a group, whose pen runs, each overlapping or
  // touching its crossing, join the group's stretch into one run. A free pen run has no
  // winding: where the winding is zero it is a run of its own, and within a group it begins
  // inside the group's stretch and joins it.
  TRowGatherer Row(RowRuns.data());
  int32_t Winding = 0;
  int32_t X0 = 0;
  int32_t X1 = 0;
  for (const TEntry **I = Begin; I != End; ++I) {
    const TEntry &C = **I;
    X0 = Winding == 0 ? C.PenX0 : std::min(X0, C.PenX0);
    X1 = Winding == 0 ? C.PenX1 : std::max(X1, C.PenX1);
    Winding += C.Winding;
    if (Winding == 0) Row.Add(X0, X1);
  }
  Row.EmitRow(Y, Emit);
}

void TPolygonRaster::ForEachSpan(const TPoint *Points, int32_t PointCount, int32_t Width,
                                 int32_t Height, const TSpanVisitor &Visit) {
  if (!Begin(Points, PointCount, Width, Height)) return;
  auto Emit = [&Visit](int32_t Y, int32_t X0, int32_t X1) { Visit(Y, X0, X1); };
  TClipColumns<decltype(Emit)> Clipped(Emit, Width);
  Sweep(Clipped);
}

TPixelSums TPolygonRaster::Sum(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                               int32_t Width, int32_t Height, TRunSpreader *Spreader) {
  TPixelAccumulator Sums;
  if (Pixels == nullptr || !Begin(Points, PointCount, Width, Height)) return Sums.Sums();
  if (Spreader != nullptr && int64_t{RowCount} * BoxWidth >= Spreader->MinBoxPixels()) {
    return SpreadSum(Pixels, *Spreader);
  }
  // AddRun leaves an empty run.
  auto Emit = [&Sums, Pixels, Width](int32_t Y, int32_t X0, int32_t X1) {
    Sums.AddRun(Pixels + static_cast<ptrdiff_t>(Y) * Width, X0, X1);
  };
  if (WithinColumns) {
    Sweep(Emit);
  } else {
    TClipColumns<decltype(Emit)> Clipped(Emit, Width);
    Sweep(Clipped);
  }
  return Sums.Sums();
}

TPixelSums TPolygonRaster::SpreadSum(const int16_t *Pixels, TRunSpreader &Spreader) {
  ValueRuns.clear();
  int64_t Count = 0;
  auto Emit = [this, Pixels, &Count](int32_t Y, int32_t X0, int32_t X1) {
    ValueRuns.push_back(TValueRun{Pixels + static_cast<ptrdiff_t>(Y) * ImageWidth + X0, X1 - X0});
    Count += X1 - X0;
  };
  TClipColumns<decltype(Emit)> Clipped(Emit, ImageWidth);
  Sweep(Clipped);
  TRunSums Totals;
  Spreader.AddRuns(ValueRuns.data(), ValueRuns.size(), Totals);
  TPixelAccumulator Sums;
  Sums.AddSummed(Count, Totals);
  return Sums.Sums();
}

void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit) {
  TPolygonRaster Raster;
  Raster.ForEachSpan(Points, PointCount, Width, Height, Visit);
}

TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height, TRunSpreader *Spreader) {
  // One raster for the process keeps its storage from one polygon to the next, so that a
  // statistics computation allocates nothing once the polygons stop growing. The statistics
  // run on the host's one user-interface thread; this is not for use from several threads.
  static TPolygonRaster Raster;
  return Raster.Sum(Points, PointCount, Pixels, Width, Height, Spreader);
}
