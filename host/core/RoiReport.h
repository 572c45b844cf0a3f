// What the host reports of the ROIs in its images: per ROI its letter, kind, the label's
// position, the four statistics the plug-in computed and the minimum and maximum the host
// finds inside the exported outline, as a text table, as CSV and as JSON, with the kept rows
// of ROIs removed since the last export; the questions the viewer asks before results are
// lost; and the coordinate export itself as text for the viewer's coordinate window and as
// JSON for a file.
#pragma once

#include <string>
#include <vector>

#include "core/HostSession.h"
#include "core/Json.h"
#include "core/RoiReportRow.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {

// The label's position of a ROI: read from its first label line ("A:+044,-120") when the
// plug-in has written it, else from the exported outline by the label's rule. Width and Height
// are the image's.
void LabelPosition(const std::string &FirstLine, const std::vector<TRoiCoord> &Outline,
                   bool Ellipse, int Width, int Height, int32_t &X, int32_t &Y);

// Each ROI's exported outline in an image, in list order, and whether it is an ellipse's.
struct TRoiOutline {
  std::vector<TRoiCoord> Points;
  bool Ellipse = false;
};
std::vector<TRoiOutline> RoiOutlines(THostSession &Session, int32_t ImgNo);

// The length of an outline in image pixels, closed from its last point to its first.
double OutlinePerimeter(const std::vector<TRoiCoord> &Points);

// The row of one ROI of image ImgNo from its own fields: letter, kind, label lines, statistics
// and the image's unit. MeasureOutline adds what comes from its outline: the label's position,
// the point count and the host's minimum and maximum (an empty outline gives none).
TRoiReportRow RoiRow(int32_t ImgNo, const THostImage &Image, const TRoiInfo &Roi);
void MeasureOutline(THostPlatform &Platform, const THostImage &Image, const TRoiOutline &Outline,
                    TRoiReportRow &Row);

// The rows of the ROIs in the images, image by image in list order.
std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session);
// What the results table and the exports show: each image's ROIs, then the kept rows of its
// ROIs removed since the results were last exported (marked in Removed).
std::vector<TRoiReportRow> CollectResults(THostSession &Session);

// The results as a text table, image by image; an image without rows is left out.
std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows);
// One header line and one line per ROI; Separator '\t' gives what a spreadsheet pastes. Each
// row names its slice by the study, series and SOP instance UIDs, the instance number, the
// frame and the slice location, so that a database finds it again; no patient attribute is
// written. Numbers have a fixed number of decimals per column (mean, SD, minimum, maximum
// and location 2, area and perimeter 1). The columns, in order: image, file, letter, kind, x_from_centre_px, y_up_from_centre_px,
// mean, sd, min, max, pixels, area_mm2, perimeter_mm, unit, label_step, study_uid,
// series_uid, sop_uid, instance, frame, location_mm, removed.
std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows,
                            char Separator = ',');
TJsonValue ReportJson(const std::vector<TRoiReportRow> &Rows);

// The results have been exported (written as CSV or copied): the kept rows of removed ROIs
// are let go. Returns the CSV of the results as they are now, for HasUnexportedResults.
std::string ResultsExported(THostSession &Session);
// What the viewer asks about before it closes: whether some result differs from the CSV
// last exported or copied (ExportedCsv, empty when nothing was), kept rows of removed ROIs
// included. No result, nothing to lose.
bool HasUnexportedResults(THostSession &Session, const std::string &ExportedCsv);
// The question the viewer asks before leaving, counting the kept rows; empty when it asks
// none.
std::string LeavePrompt(THostSession &Session, const std::string &ExportedCsv);
// The question the viewer asks before closing image ImgNo: when a row of one of its ROIs is
// not in ExportedCsv or it has kept rows; empty when it asks none.
std::string CloseImagePrompt(THostSession &Session, int32_t ImgNo, const std::string &ExportedCsv);

// The coordinate export of one image as the coordinate window shows it.
std::string FormatRoiCoords(THostSession &Session, int32_t ImgNo, bool InDisplay);
// The coordinate export of every image, in image pixels (x right, y down from the top-left
// pixel), with each ROI's letter: what a program reads the outlines back from.
TJsonValue RoiCoordsJson(THostSession &Session);

}  // namespace hostcore
