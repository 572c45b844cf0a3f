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
// points and the rows of the box.
//
// The sweep works on chains rather than edges: a chain is a run of consecutive edges that all
// go down, or all go up, horizontal ones included. Across a chain's rows exactly one of its
// edges crosses each row, with the chain's winding, and its pen pixels in a row join into one
// run, since the path of the pen is connected and never comes back to a row it left. A ROI's
// outline has a handful of chains however many points it has, so a row costs a few crossings
// and runs, and each edge is set up once, with a division or two at most, when its chain
// reaches it; from then on its crossing and its line pixels follow from row to row by
// additions alone. Statistics are summed while the rows are swept, without a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/Point.h"
#include "geometry/RasterLine.h"

// Count, sum and sum of squares of the pixel values a polygon covers. The sums are exact: the
// sum of squares is accumulated in integers and handed over in extended precision.
struct TPixelSums {
  int32_t Count = 0;
  int64_t Sum = 0;
  long double SumSq = 0;
};

// Adds up runs of pixel values. The inner loop has no branch and no wide multiplication, so
// compilers turn it into vector code where the target has it.
class TPixelAccumulator {
public:
  // Adds the values Row[X0] .. Row[X1 - 1]; nothing when X1 <= X0.
  void AddRun(const int16_t *Row, int32_t X0, int32_t X1);
  TPixelSums Sums() const;

private:
  int64_t Count = 0;
  int64_t Sum = 0;
  uint64_t SumSq = 0;  // at most 2^31 squares of at most 2^30: exact in 64 bits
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
  // A chain the sweep has reached. Its edges are taken from top to bottom: in polygon order
  // going down, backwards going up.
  struct TChainWalk {
    int32_t Edge = 0;       // the current edge, which reaches the current row
    int32_t EdgesLeft = 0;  // after it
    int32_t EdgeStep = 1;   // +1 or -1 through the edges
    int32_t Winding = 0;
    int32_t EdgeBottom = 0;  // the current edge's last row
    TFloorWalk Crossing;     // x1 + ceil((y - y1)(x2 - x1) / (y2 - y1)) in the current row
    TRasterLineWalk Line;    // the pen's pixels of the current edge in the current row
  };
  struct TCrossing {
    int32_t X = 0;
    int32_t Winding = 0;
    int32_t Walk = 0;  // the chain's place in Walks
  };

  // Sets up the sweep over the rows of the polygon's box within the image; false when the
  // polygon covers no pixel of it.
  bool Begin(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height);
  // The runs of the next row, RowY, into RowRuns: sorted, neither overlapping nor touching,
  // within the image, possibly none. False once every row has been swept.
  bool NextRow();

  // Finds the points' box and splits the edges between the points into chains. False when a
  // point lies beyond the rasteriser's coordinate limits.
  bool MakeChains(TPoint &Min, TPoint &Max);
  // Orders the chains that reach the visited rows by first visited row.
  void SortChains();
  // Starts the chains whose first visited row is RowY.
  void StartChains();
  // Moves the walk to the next edge of its chain that has pixels and reaches RowY, set up at
  // RowY. False when the chain has none left.
  bool NextEdge(TChainWalk &Walk) const;
  // The crossings and line runs of the active chains in RowY; steps each chain to the next row
  // and drops those that end in RowY.
  void CollectRow();
  // The interior's runs from the crossings by the winding rule, merged with the line runs into
  // RowRuns and limited to the image.
  void FillRow();

  int32_t ImageWidth = 0;
  int32_t FirstRow = 0;  // the visited rows of the box
  int32_t LastRow = -1;
  int32_t RowY = 0;      // the row of RowRuns
  TPoint Last;           // the polygon's last point, a pixel of its own
  const TPoint *Poly = nullptr;  // the points within the coordinate limits
  int32_t PolyCount = 0;
  size_t NextChain = 0;
  std::vector<TPoint> Limited;   // the points limited, when some lie beyond the limits
  std::vector<TChain> Chains;    // in polygon order
  std::vector<TChain> Pending;   // the visited ones, by first visited row
  std::vector<int32_t> RowEnds;  // where each visited row's chains end in Pending
  // The chains the sweep is in stay in place in Walks while they last; the sweep goes through
  // them by index, and a finished chain's place is taken by the next chain that starts.
  std::vector<TChainWalk> Walks;
  std::vector<int32_t> Active;     // the chains in the sweep, in the order of their crossings
  std::vector<int32_t> FreeWalks;  // places in Walks to take again
  // The current row: its crossings, the pen's runs and the last point, and its pixel set.
  // The vectors only grow; the counts say how much of each the row uses.
  std::vector<TCrossing> Crossings;
  std::vector<TRowRun> LineRuns;
  std::vector<TRowRun> RowRuns;
  size_t CrossingCount = 0;
  size_t LineRunCount = 0;
  size_t RowRunCount = 0;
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
