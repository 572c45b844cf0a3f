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
// points only.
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

private:
  struct TEdge {
    TRasterLine Line;
    int32_t TopY = 0;     // the edge's rows; its crossings of the fill are in the rows from
    int32_t BottomY = 0;  // TopY up to but not including BottomY, none for a horizontal edge
    int32_t TopX = 0;
    int64_t Dx = 0;       // from the upper end to the lower
    int64_t Dy = 0;
    int32_t Winding = 0;  // +1 for an edge drawn downwards, -1 upwards
  };
  struct TCrossing {
    int32_t X = 0;
    int32_t Winding = 0;
  };

  void CollectRow(int32_t Y, int32_t Width, TPoint Last);
  void EmitRow(int32_t Y, int32_t Width, const TSpanVisitor &Visit);

  std::vector<TEdge> Edges;     // by first row
  std::vector<int32_t> Active;  // indices of the edges that reach the current row
  std::vector<TCrossing> Crossings;
  std::vector<TRowRun> Runs;
};

// The pixel set of the polygon Points[0 .. PointCount - 1] on a Width x Height image, handed to
// Visit as row runs. Points outside the image are allowed; they simply add no pixels there.
void ForEachPolygonSpan(const TPoint *Points, int32_t PointCount, int32_t Width, int32_t Height,
                        const TSpanVisitor &Visit);

// Count, sum and sum of squares of the pixels of that set in Pixels, Width x Height values row
// by row from the top. No points, no pixels or an empty image give zero sums.
TPixelSums SumPolygonPixels(const TPoint *Points, int32_t PointCount, const int16_t *Pixels,
                            int32_t Width, int32_t Height);
