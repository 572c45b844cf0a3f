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
// points and the rows of the box. Each edge is set up once, with a few divisions, when the
// sweep reaches its top row; from then on its crossing and its line pixels follow from row to
// row by additions alone. Statistics are summed while the rows are swept, without handing the
// runs to a callback.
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
  // An edge before the sweep reaches it: its ends, limited with LimitRasterPoint.
  struct TPendingEdge {
    TPoint From;
    TPoint To;
  };
  // An edge the sweep has reached, from its first visited row to its bottom row.
  struct TActiveEdge {
    int32_t BottomY = 0;   // the last row with line pixels; fill crossings stop a row earlier
    int32_t Winding = 0;   // +1 for an edge drawn downwards, -1 upwards, 0 horizontal
    int32_t TopX = 0;      // the crossing is TopX + Crossing
    TFloorWalk Crossing;   // ceil((y - y1)(x2 - x1) / (y2 - y1)) for the current row
    TRasterLineWalk Line;  // the pen's pixels of the current row
  };
  struct TCrossing {
    int32_t X = 0;
    int32_t Winding = 0;
  };

  // Sets up the sweep over the rows of the polygon's box within the image; false when the
  // polygon covers no pixel of it.
  bool Begin(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height);
  // The runs of the next row, RowY, into RowRuns: sorted, neither overlapping nor touching,
  // within the image, possibly none. False once every row has been swept.
  bool NextRow();

  // Sorts the polygon's edges by first visited row.
  void SortEdges(const TPoint *Points, int32_t PointCount);
  // Adds the edges whose first visited row is RowY to the active edges.
  void ActivateEdges();
  // The crossings and line runs of the active edges in RowY; steps each edge to the next row
  // and drops those that end in RowY.
  void CollectRow();
  // The interior's runs from the crossings by the winding rule.
  void FillRow();
  // FillRuns and LineRuns merged into RowRuns and limited to the image.
  void MergeRow();

  int32_t ImageWidth = 0;
  int32_t FirstRow = 0;  // the visited rows of the box
  int32_t LastRow = -1;
  int32_t RowY = 0;      // the row of RowRuns
  TPoint Last;           // the polygon's last point, a pixel of its own
  size_t NextPending = 0;
  std::vector<TPendingEdge> Pending;  // by first visited row
  std::vector<int32_t> RowEnds;       // where each visited row's edges end in Pending
  std::vector<TActiveEdge> Active;
  std::vector<TCrossing> Crossings;
  std::vector<TRowRun> FillRuns;  // the interior's runs of the row, in order
  std::vector<TRowRun> LineRuns;  // the pen's runs and the last point, in order once sorted
  std::vector<TRowRun> RowRuns;   // the row's pixel set
};

// The pixel set of the polygon Points[0 .. PointCount - 1] on a Width x Height image, handed to
// Visit as row runs. Points outside the image are allowed; they simply add no pixels there.
void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit);

// Count, sum and sum of squares of the pixels of that set in Pixels, Width x Height values row
// by row from the top. No points, no pixels or an empty image give zero sums.
TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height);
