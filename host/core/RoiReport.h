// What the host reports of the ROIs in its images: per ROI its letter, kind, the label's
// position, the four statistics the plug-in computed and the minimum and maximum the host
// finds inside the exported outline, as a text table, as CSV and as JSON; and the coordinate
// export itself as text for the viewer's coordinate window and as JSON for a file.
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
  // The label's position, in the label's own convention: image pixels from the image centre,
  // x to the right, y upwards; an ellipse's centre, a freehand ROI's last vertex.
  int32_t PosX = 0;
  int32_t PosY = 0;
  int32_t PointCount = 0;  // outline points in the coordinate export
  // The plug-in computes the statistics when it draws the ROI; until a ROI whose shape changed
  // is drawn again, its numbers are old and the row has none.
  bool HasStats = false;
  // In the image's unit: the plug-in's values (of the stored pixels) times the image's scale.
  double Mean = 0;
  double StdDev = 0;
  int32_t PixelCount = 0;
  double Area = 0;         // square millimetres
  // The smallest and largest pixel inside the exported outline, counted by the host with the
  // plug-in's pixel rule; HostCount is how many pixels it found (the label's #P when current).
  bool HasRange = false;
  double Min = 0;
  double Max = 0;
  int32_t HostCount = 0;
  std::string Unit;
  double Scale = 1;
  std::vector<std::string> Lines;  // the six label lines as the plug-in wrote them
};

// The label's position of a ROI: read from its first label line ("A:+044,-120") when the
// plug-in has written it, else from the exported outline by the label's rule. Width and Height
// are the image's.
void LabelPosition(const std::string &FirstLine, const std::vector<TRoiCoord> &Outline,
                   bool Ellipse, int Width, int Height, int32_t &X, int32_t &Y);

std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session);

std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows);
// One header line and one line per ROI; Separator '\t' gives what a spreadsheet pastes.
std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows,
                            char Separator = ',');
TJsonValue ReportJson(const std::vector<TRoiReportRow> &Rows);

// What the viewer asks about before it closes: whether some ROI's results differ from the CSV
// last exported or copied (ExportedCsv, empty when nothing was). No ROI, nothing to lose.
bool HasUnexportedResults(THostSession &Session, const std::string &ExportedCsv);

// The coordinate export of one image as the coordinate window shows it.
std::string FormatRoiCoords(THostSession &Session, int32_t ImgNo, bool InDisplay);
// The coordinate export of every image, in image pixels (x right, y down from the top-left
// pixel), with each ROI's letter: what a program reads the outlines back from.
TJsonValue RoiCoordsJson(THostSession &Session);

}  // namespace hostcore
