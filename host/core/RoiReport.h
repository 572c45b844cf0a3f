// What the host reports of the ROIs in its images: per ROI its letter, kind, centre and the
// four statistics the plug-in computed, read from the objects in the image lists and from the
// coordinate export, as a text table, as CSV and as JSON; and the coordinate export itself as
// text for the viewer's coordinate window.
#pragma once

#include <string>
#include <vector>

#include "core/HostSession.h"
#include "core/Json.h"

namespace hostcore {

struct TRoiReportRow {
  int32_t ImgNo = 0;
  std::string Letter;
  std::string Kind;       // "ellipse" or "freehand"
  double CenterX = 0;     // image pixels: the centroid of the exported outline
  double CenterY = 0;
  int32_t PointCount = 0;  // outline points in the coordinate export
  double Mean = 0;
  double StdDev = 0;
  int32_t PixelCount = 0;
  double Area = 0;         // square millimetres
  // A recalculation is still waiting for the image's next repaint (the plug-in computes the
  // statistics only when the ROI is drawn), so the numbers may be old.
  bool Pending = false;
  std::vector<std::string> Lines;  // the six label lines as the plug-in wrote them
};

std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session);

std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows);
std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows);
TJsonValue ReportJson(const std::vector<TRoiReportRow> &Rows);

// The centroid of a polygon given by its points (closed or not); the mean of the points when
// it encloses no area.
void PolygonCentroid(const std::vector<TRoiCoord> &Points, double &X, double &Y);

// The coordinate export of one image as the coordinate window shows it.
std::string FormatRoiCoords(THostSession &Session, int32_t ImgNo, bool InDisplay);

}  // namespace hostcore
