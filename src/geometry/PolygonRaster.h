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
// Only the polygon's bounding box, limited to the image, is visited, and no memory in proportion
// to the image is used: the working storage grows with the number of points and with the
// crossings of the visited rows.
//
// The edges are followed once, in the pen's order, from each point to the next. Each crossing
// of a row is listed with the pen's run in that row that goes with it: the pixels the pen draws
// in the row from where it comes in until it leaves, which overlap or touch the crossing, since
// the pen's path is connected and a crossing lies within a column of its own edge's pixels. Going
// down an edge crosses the row it leaves, at its start; going up it crosses the row it comes
// into, at its end; so the pen's visit to a row goes with the crossing it leaves by when it goes
// on down, with the one it came in by when it came up, and with none at the bottom of a turn,
// where it is a free pen run. The short edges most of a ROI's outline is made of, up to four
// rows and four columns, are looked up in a table of what such an edge gives, built from the
// line itself; longer ones are walked row by row by additions, with no division per row. The
// crossings are then linked into their rows' lists, and the rows swept from the top: a row
// crossed twice, as most rows of a ROI are, is the one run from the smaller to the larger end
// of its two crossings' pen runs, found with no sorting; a row crossed four times, as where an
// outline crosses itself, turns or wavers, sorts its four crossings and gives one or two runs;
// any other row sorts its crossings and gives a run for each group of them from one where the
// winding number leaves zero to the next where it comes back, with its free pen runs put where
// they lie. Statistics are summed while the rows are swept, without a callback.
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
  // Adds the sums of Count values added up elsewhere.
  void AddSummed(int64_t Count, const TRunSums &Sums);
  TPixelSums Sums() const;

private:
  int64_t Count = 0;
  TRunSums Totals;
};

// A way of adding up a large polygon's runs other than one by one as they are swept: spread over
// several threads, say. The caller that has one hands it to the sum.
class TRunSpreader {
public:
  // Polygons whose box within the image holds fewer pixels are summed as they are swept.
  virtual int64_t MinBoxPixels() const = 0;
  // Adds Runs[0] .. Runs[Count - 1] to Sums, to the same sums as AddRuns.
  virtual void AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums) = 0;

protected:
  ~TRunSpreader() = default;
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
                 int32_t Height, TRunSpreader *Spreader = nullptr);

private:
  // A crossing of a row, at column X with its winding, and the pen's run there that goes with
  // it, PenX0 .. PenX1, which overlaps or touches X: no pixels at X when none does. A free pen
  // run is listed in its row as an entry with no winding, at its left end. While the entries
  // are listed in the pen's order an entry holds its row; once they are linked into their rows'
  // lists, the next entry in its row's list instead, null after the last.
  struct TEntry {
    TEntry() = default;
    TEntry(int32_t AtX, int32_t Wind, int32_t RunX0, int32_t RunX1, int32_t InRow)
        : X(AtX), Winding(Wind), PenX0(RunX0), PenX1(RunX1), Row(InRow) {}

    int32_t X = 0;
    int32_t Winding = 0;
    int32_t PenX0 = 0;
    int32_t PenX1 = 0;
    union {
      int32_t Row;
      const TEntry *Next;
    };
  };
  // The pen's visit to a row so far: its run there, and the entry of the crossing by which it
  // came into the row from below, -1 when it came from above or along the row.
  struct TPenVisit {
    int32_t X0 = 1 << 28;
    int32_t X1 = -(1 << 28);
    int32_t Entry = -1;
  };

  // Sets up the rows of the polygon's box within the image and lists the crossings and pen
  // runs in them; false when the polygon covers no pixel of the image.
  bool Begin(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height);
  // Makes room for More entries.
  void Reserve(int32_t More) {
    if (EntryCount + More > EntryRoom) Grow(More);
  }
  void Grow(int32_t More);
  // Lists the crossings and pen runs of the edges from each point to the next, the last one
  // back to the first. AllRowsVisited tells that every point's row is visited, as every row of
  // a ROI is.
  void TraceEdges(const TPoint *Points, int32_t Count, bool AllRowsVisited);
  // The edges from each of Points up to End to the next point, all their points in visited
  // rows; Pen is the pen's visit to the first point's row, the answer the one it ends on.
  TPenVisit TraceVisitedEdges(const TPoint *Points, const TPoint *End, TPenVisit Pen);
  // Any edge, from A to B, walked row by row within the visited rows; Pen is the pen's visit
  // to A's row before it, the answer the visit it leaves the pen on.
  TPenVisit TraceLongEdge(const TPoint &A, const TPoint &B, TPenVisit Pen);
  // The pen leaves row Y upwards, or ends there: its run goes with the crossing it came in by,
  // or is a free one.
  void LeaveRow(int32_t Y, TPenVisit Pen);
  // Lists a crossing of row Y, if the row is visited; room was made for it. Answers its entry,
  // -1 when the row is not visited.
  int32_t Append(int32_t Y, int32_t X, int32_t Winding, int32_t PenX0, int32_t PenX1);
  // Lists a free pen run of row Y, if the row is visited.
  void AddFreePen(int32_t Y, int32_t X0, int32_t X1);
  // Puts the crossings, listed in the pen's order, into their rows' lists.
  void LinkRows();

  // Calls Emit(Y, X0, X1) for the pixel set's runs, row by row from the top, each row's from
  // the left. The runs lie within the box's columns, not always within the image's, and some
  // may be empty: Emit leaves what lies beyond the image (TClipColumns) unless the box lies
  // within the image's columns, and leaves the empty runs.
  template <typename TEmit>
  void Sweep(TEmit &Emit);
  // Row Y, whose list begins with First, when it is crossed four times and has no free pen runs:
  // the crossings sorted, the one or two runs they give emitted. False, with nothing emitted,
  // for any other row.
  template <typename TEmit>
  bool FourCrossings(int32_t Y, const TEntry *First, TEmit &Emit);
  // Any row Y, whose list begins with First: its crossings and free pen runs sorted, and filled
  // by the winding rule.
  template <typename TEmit>
  void MergeRow(int32_t Y, const TEntry *First, TEmit &Emit);

  // The runs of a large polygon, listed for its spreader; the sums of the values they hold.
  TPixelSums SpreadSum(const int16_t *Pixels, TRunSpreader &Spreader);

  int32_t ImageWidth = 0;
  int32_t FirstRow = 0;  // the visited rows of the box
  int32_t RowCount = 0;
  int32_t BoxWidth = 0;  // the box's columns within the image
  bool WithinColumns = false;  // whether the box lies within the image's columns
  std::vector<TPoint> Limited;  // the points limited, when some lie beyond the limits
  // The crossings and free pen runs, and each visited row's first one there, null for none.
  std::vector<TEntry> Entries;
  int32_t EntryCount = 0;
  int32_t EntryRoom = 0;  // the entries' storage
  int32_t TableRoom = 0;  // the room left for the looked-up edges
  std::vector<const TEntry *> RowHeads;
  // A merged row's crossings in order, and its runs. All the storage only grows.
  std::vector<const TEntry *> RowCrossings;
  std::vector<TRowRun> RowRuns;
  std::vector<TValueRun> ValueRuns;
};

// The pixel set of the polygon Points[0 .. PointCount - 1] on a Width x Height image, handed to
// Visit as row runs. Points outside the image are allowed; they simply add no pixels there.
void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit);

// Count, sum and sum of squares of the pixels of that set in Pixels, Width x Height values row
// by row from the top. No points, no pixels or an empty image give zero sums. A polygon whose box
// holds Spreader's least pixels or more is added up by Spreader, when one is given. It keeps one
// raster's storage between calls, so it allocates only while the polygons grow, and is meant to
// be called from one thread: the host's user-interface thread, where all statistics are computed.
TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height, TRunSpreader *Spreader = nullptr);
