// One row of the host's results: a ROI with its letter, kind, the label's position, the four
// statistics the plug-in computed and the minimum and maximum the host finds inside the
// exported outline; or the last such row of a ROI that has left its image since the results
// were last exported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostcore {

struct TRoiReportRow {
  int32_t ImgNo = 0;
  std::string Letter;
  std::string Kind;  // "ellipse" or "freehand"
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
  double Area = 0;  // square millimetres
  // The length of the exported outline in millimetres, closed (an ellipse's outline repeats
  // its first point; a freehand one is closed from its last vertex to its first); none
  // without an outline.
  bool HasPerimeter = false;
  double Perimeter = 0;
  // The smallest and largest pixel inside the exported outline, counted by the host with the
  // plug-in's pixel rule; HostCount is how many pixels it found (the label's #P when current).
  bool HasRange = false;
  double Min = 0;
  double Max = 0;
  int32_t HostCount = 0;
  std::string Unit;
  double Scale = 1;
  std::vector<std::string> Lines;  // the six label lines as the plug-in wrote them
  // Empty for a ROI in its image; for the kept row of a removed one, how it went: "replaced",
  // "reset" or "deleted" (TRoiRemoval).
  std::string Removed;
};

}  // namespace hostcore
