// The pixels a ROI covers: the rasteriser behind the ROI statistics.
//
// The pixel set of a polygon is what GDI's Polygon draws with the winding fill mode, a solid
// brush and a one-pixel solid pen of one colour: the interior by the nonzero winding rule, plus
// the pen's lines from each point to the next and from the last point back to the first, plus
// the pixel at the last point. The interior follows GDI's region scan conversion: on each pixel
// row, pixel x is inside when the winding number of the edges crossing that row at or left of x
// is not zero, where an edge from (x1, y1) down to (x2, y2) crosses row y, y1 <= y < y2, at
// x1 + ceil((y - y1)(x2 - x1) / (y2 - y1)). The lines are those of TRasterLine.
//
// Only the polygon's bounding box, limited to the image, is visited, one row at a time, and no
// memory in proportion to the image is used: the working storage grows with the number of
// points and with the rows of the box its chains (below) cross, a few per row.
//
// The work goes by chains rather than edges: a chain is a run of consecutive edges that all go
// down, or all go up, horizontal ones included. Across a chain's rows exactly one of its edges
// crosses each row, with the chain's winding, and its pen pixels in a row join into one run,
// since the path of the pen is connected and never comes back to a row it left. A ROI's outline
// has a handful of chains however many points it has.
//
// Each chain is traced once, edge after edge from its top down, into a block of its rows: the
// crossing and the pen's run in each. Tracing a chain keeps its whole state in a few locals,
// and the short edges most of a ROI's outline is made of (at most two rows and two columns) are
// looked up in a small table of what such an edge gives, with no branch on their shape; the
// slightly longer ones a hand's tremor makes (up to four rows and four columns) in a second
// table, asked only when the first has no entry; longer edges are walked row by row by
// additions, with no division per row. Then the rows are swept from the top. Between the rows where
// chains start or end, the same chains cross every row: where two do, as in most rows of a ROI, the
// row is the stretch between the two crossings joined with the two pen runs, one run found without
// sorting; where more do, pairing up from the left as the chains of an outline that does not cross
// itself do, each pair gives its run the same way, and where their windings do not pair up, as
// where an outline crosses itself, each group of chains from one where the winding number leaves
// zero to the next where it comes back does. The sweep carries the chains' order from row to row: a
// row where chains start or end, as nearly every row of a jittery outline has, takes them in that
// order, the new ones put in among them by their crossings, and gathers the interior's stretches
// and the pen runs in one pass as they come. Only a row whose crossings change their order sorts
// its crossings and runs and merges them. Statistics are summed while the rows are swept, without a
// callback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/Point.h"
#include "geometry/RasterLine.h"
#include "geometry/RunSums.h"

// Count, sum and sum of squares of the pixel values a polygon covers. The sums are exact: the
// sum of squares is accumulated in integers and handed over in extended precision.
struct TPixelSums {
  int32_t Count = 0;
  int64_t Sum = 0;
  long double SumSq = 0;
};

// Adds up runs of pixel values with the summing loop of RunSums.h.
class TPixelAccumulator {
public:
  // Adds the values Row[X0] .. Row[X1 - 1]; nothing when X1 <= X0.
  void AddRun(const int16_t *Row, int32_t X0, int32_t X1);
  TPixelSums Sums() const;

private:
  int64_t Count = 0;
  TRunSums Totals;
};

// Receives the pixel set row by row: columns X0 up to but not including X1 of row Y. Rows come
// from top to bottom, the runs of a row from left to right; runs neither overlap nor touch and
// lie within the image.
using TSpanVisitor = std::function<void(int32_t Y, int32_t X0, int32_t X1)>;

// The rasteriser with its working storage, which is kept between calls so that a caller that
// rasterises many polygons allocates only while the polygons grow.
class TPolygonRaster {
public:
  void ForEachSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                   const TSpanVisitor &Visit);
  // The sums of SumPolygonPixels, with this raster's storage.
  TPixelSums Sum(const TPoint *Points, int32_t PointCount, const int16_t *Pixels, int32_t Width,
                 int32_t Height);

private:
  // Edge i runs from Poly[i] to the next point, the last one back to the first.
  struct TChain {
    int32_t FirstEdge = 0;  // in polygon order
    int32_t EdgeCount = 0;
    int32_t Direction = 0;  // +1 down, -1 up, 0 for a polygon of one row
    int32_t TopY = 0;
    int32_t BottomY = 0;
  };
  // A chain within the visited rows, traced: its row Y is Rows[RowBase + Y].
  struct TTracedChain {
    int32_t FirstY = 0;  // the visited rows it reaches
    int32_t LastY = 0;
    int32_t BottomY = 0;  // its lowest row, which it does not cross
    int32_t Winding = 0;
    int32_t RowBase = 0;
  };
  // What one chain gives one row: where it crosses it (not in its bottom row) and its pen's
  // pixels there, X0 > X1 when it has none.
  struct TChainRow {
    int32_t CrossX = 0;
    int32_t PenX0 = 0;
    int32_t PenX1 = 0;
  };
  struct TCrossing {
    int32_t X = 0;
    int32_t Winding = 0;
    int32_t Chain = 0;  // its place in Traced
  };

  // Sets up the sweep over the rows of the polygon's box within the image and traces the
  // chains; false when the polygon covers no pixel of it.
  bool Begin(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height);
  // Finds the points' box and splits the edges between the points into chains. False when a
  // point lies beyond the rasteriser's coordinate limits.
  bool MakeChains(TPoint &Min, TPoint &Max);
  // Traces every chain that reaches the visited rows into Rows, and lists them in Traced by
  // their first visited row, those of one row by their crossings there.
  void TraceChains();
  // Where the tracing of a chain stands: at the row Row, where the pen's run gathered so far
  // is X0 .. X1.
  struct TPenAt {
    TChainRow *Row = nullptr;
    int32_t X0 = 0;
    int32_t X1 = 0;
  };
  // The rows of one chain, from its top down, into its block of Rows, which starts with the
  // block's spare rows above the visited ones. Points holds the chain's EdgeCount + 1 points in
  // polygon order; Up tells a chain that goes up.
  template <bool Up>
  static void TraceChain(const TPoint *Points, int32_t EdgeCount, const TTracedChain &Visited,
                         TChainRow *Block);
  // The rows of an edge too long to look up, from its upper end down to its lower end, into a
  // chain's Block as TraceChain takes them: from the upper end's row, where At stands, to the
  // lower end's row, where the returned place stands with the edge's pen pixels there. Rows
  // above FirstY - 1 and below LastY + 1 are left out, spare rows standing in for them. The
  // ends are handed over where they lie, which keeps the copying out of the loop over the
  // short edges.
  static TPenAt TraceLongEdge(const TPoint *Upper, const TPoint *Lower, bool Up, int32_t FirstY,
                              int32_t LastY, TChainRow *Block, TPenAt At);

  // Calls Emit(Y, X0, X1) for the pixel set's runs, row by row from the top, each row's from
  // the left.
  template <typename TEmit>
  void Sweep(TEmit &Emit);
  // The rows from Y on, up to but not including End, which the two chains in Active cross and
  // nothing else touches, as most rows of a ROI are; returns End.
  template <typename TEmit>
  int32_t TwoChainRows(int32_t Y, int32_t End, TEmit &Emit);
  // Whether the chains in Active, taken in pairs in their order, enclose the interior between
  // the two of each pair and leave it outside between the pairs: the windings of an outline
  // that does not cross itself, in rows that four chains or more cross.
  bool ChainsPairUp() const;
  // The rows from Y on, up to but not including End, which the chains in Active cross and
  // nothing else touches, the chains pairing up. Returns End, or the row after the first one
  // where the chains change their order or their runs meet, which is merged the general way.
  template <typename TEmit>
  int32_t PairedRows(int32_t Y, int32_t End, TEmit &Emit);
  // The rows from Y on, up to but not including End, which the chains in Active cross and
  // nothing else touches, whatever their windings, as in the rows of an outline that crosses
  // itself. Returns End, or the row after the first one where the chains change their order,
  // which is merged the general way.
  template <typename TEmit>
  int32_t OrderedRows(int32_t Y, int32_t End, TEmit &Emit);
  // A row where chains start or end, or runs meet, with the chains Traced[FirstNew] up to
  // but not including Traced[EndNew] starting in it: in one pass where it can, the general way
  // where it cannot. Leaves Active in the order of the row's crossings, with the new chains
  // and without those that end in it.
  template <typename TEmit>
  void AnyRow(int32_t Y, size_t FirstNew, size_t EndNew, TEmit &Emit);
  // The row in one pass over Active and the chains Traced[FirstNew] up to but not including
  // Traced[EndNew] that start in it (in the order of their crossings), when the chains cross it
  // in Active's order, as they do in nearly every row of an outline that does not cross itself,
  // however many chains start and end there. False, with nothing emitted and Active as it was,
  // when they do not.
  template <typename TEmit>
  bool OrderedRow(int32_t Y, size_t FirstNew, size_t EndNew, TEmit &Emit);
  // Where a traced chain crosses row Y; INT32_MIN in its bottom row, which it does not cross.
  int32_t CrossingAt(const TTracedChain &Chain, int32_t Y) const;
  // Any row: its crossings sorted and filled by the winding rule, merged with the pen's runs
  // and the last point. Leaves Active in the order of the row's crossings, without the chains
  // that end in it.
  template <typename TEmit>
  void MergeRow(int32_t Y, TEmit &Emit);

  int32_t ImageWidth = 0;
  int32_t FirstRow = 0;  // the visited rows of the box
  int32_t LastRow = -1;
  TPoint Last;           // the polygon's last point, a pixel of its own
  const TPoint *Poly = nullptr;  // the points within the coordinate limits
  int32_t PolyCount = 0;
  std::vector<TPoint> Limited;   // the points limited, when some lie beyond the limits
  std::vector<TChain> Chains;    // in polygon order
  std::vector<TPoint> Wrapped;   // the points of the chain that runs on past the last point
  std::vector<TTracedChain> Traced;  // by first visited row, then crossing there
  // Where each visited row's chains go in Traced, and Traced in that order while it is put so.
  std::vector<int32_t> ChainStarts;
  std::vector<TTracedChain> TracedByRow;
  std::vector<TChainRow> Rows;       // the traced chains' rows, one block per chain
  std::vector<int32_t> Active;       // the chains the sweep is in, in the order of their crossings
  std::vector<int32_t> Carried;      // the next row's Active while a row is swept in one pass
  // A row's crossings and pen runs; these and the pairs' storage only grow.
  std::vector<TCrossing> Crossings;
  std::vector<TRowRun> PenRuns;
  // A row's runs as one pass gathers them.
  std::vector<TRowRun> RowRuns;
  // The rows and windings of the chains in Active, and the runs of their pairs in a row.
  std::vector<int32_t> ActiveRowBases;
  std::vector<int32_t> ActiveWindings;
  std::vector<size_t> GroupEnds;
  std::vector<TRowRun> PairRuns;
};

// The pixel set of the polygon Points[0 .. PointCount - 1] on a Width x Height image, handed to
// Visit as row runs. Points outside the image are allowed; they simply add no pixels there.
void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit);

// Count, sum and sum of squares of the pixels of that set in Pixels, Width x Height values row
// by row from the top. No points, no pixels or an empty image give zero sums. It keeps one
// raster's storage between calls, so it allocates only while the polygons grow, and is meant
// for one thread: the host's user-interface thread, where all statistics are computed.
TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height);
