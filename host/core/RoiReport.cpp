#include "core/RoiReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/RecordDump.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {
namespace {

constexpr int32_t kRoiKindEllipse = 40;
constexpr int32_t kRoiKindFreehand = 50;
constexpr int32_t kCoordKindEllipse = 0;

std::string LineText(const TLabelLine &Line) {
  return std::string(Line.Text, std::min<size_t>(Line.Length, kLabelLineLength));
}

std::string KindName(const TRoiInfo &Roi) {
  if (Roi.RoiKind == kRoiKindEllipse) return "ellipse";
  if (Roi.RoiKind == kRoiKindFreehand) return "freehand";
  return std::string(Roi.ClassName());
}

// The points of each ROI of the export, in list order.
std::vector<std::vector<TRoiCoord>> SplitCoords(const TRoiCoordList &List,
                                               std::vector<int32_t> *Kinds = nullptr) {
  std::vector<std::vector<TRoiCoord>> Rois;
  size_t Next = 0;
  for (int32_t Roi = 0; Roi < List.RoiCount && Next < List.Items.size(); ++Roi) {
    const TRoiCoord Header = List.Items[Next++];
    const size_t Count = static_cast<size_t>(std::max(Header.X, 0));
    const size_t End = std::min(Next + Count, List.Items.size());
    Rois.emplace_back(List.Items.begin() + static_cast<std::ptrdiff_t>(Next),
                      List.Items.begin() + static_cast<std::ptrdiff_t>(End));
    if (Kinds != nullptr) Kinds->push_back(Header.Y);
    Next = End;
  }
  return Rois;
}

std::string Format(const char *Pattern, double Value) {
  char Text[64];
  std::snprintf(Text, sizeof(Text), Pattern, Value);
  return Text;
}

std::string CsvField(const std::string &Text) {
  if (Text.find_first_of(",\"\n") == std::string::npos) return Text;
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '"') Out += '"';
    Out += C;
  }
  return Out + "\"";
}

}  // namespace

void PolygonCentroid(const std::vector<TRoiCoord> &Points, double &X, double &Y) {
  X = 0;
  Y = 0;
  if (Points.empty()) return;
  double Twice = 0;  // twice the signed area
  double SumX = 0;
  double SumY = 0;
  for (size_t Index = 0; Index < Points.size(); ++Index) {
    const TRoiCoord &A = Points[Index];
    const TRoiCoord &B = Points[(Index + 1) % Points.size()];
    const double Cross = static_cast<double>(A.X) * B.Y - static_cast<double>(B.X) * A.Y;
    Twice += Cross;
    SumX += (A.X + B.X) * Cross;
    SumY += (A.Y + B.Y) * Cross;
  }
  if (std::fabs(Twice) > 1e-9) {
    X = SumX / (3 * Twice);
    Y = SumY / (3 * Twice);
    return;
  }
  for (const TRoiCoord &Point : Points) {
    X += Point.X;
    Y += Point.Y;
  }
  X /= static_cast<double>(Points.size());
  Y /= static_cast<double>(Points.size());
}

std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session) {
  std::vector<TRoiReportRow> Rows;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    const std::vector<std::vector<TRoiCoord>> Outlines =
        SplitCoords(Session.RoiCoords(ImgNo, false));
    size_t RoiNo = 0;
    THostObjectList &Objects = Image.Objects();
    for (int32_t Index = 0; Index < Objects.Count; ++Index) {
      const TObject &Object = *Objects.Object(Index);
      if (!IsRoiObject(Object)) continue;
      const auto &Roi = static_cast<const TRoiInfo &>(Object);
      TRoiReportRow Row;
      Row.ImgNo = ImgNo;
      Row.Letter = Roi.LetterIndex >= 0 && Roi.LetterIndex < 26
                       ? std::string(1, static_cast<char>('A' + Roi.LetterIndex))
                       : std::string();
      Row.Kind = KindName(Roi);
      if (RoiNo < Outlines.size()) {
        PolygonCentroid(Outlines[RoiNo], Row.CenterX, Row.CenterY);
        Row.PointCount = static_cast<int32_t>(Outlines[RoiNo].size());
      }
      ++RoiNo;
      Row.Mean = static_cast<double>(Roi.Mean);
      Row.StdDev = static_cast<double>(Roi.StdDev);
      Row.PixelCount = Roi.PixelCount;
      Row.Area = static_cast<double>(Roi.Area);
      Row.Pending = Roi.RecalcRequest != kRecalcNone;
      for (const TLabelLine &Line : Roi.Lines) Row.Lines.push_back(LineText(Line));
      Rows.push_back(Row);
    }
  }
  return Rows;
}

std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows) {
  std::string Out = "ROI statistics of the Tamrivel reference host\n";
  Out += "centre: centroid of the ROI outline, image pixels (x right, y down); area in mm2\n";
  char Text[256];
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    std::snprintf(Text, sizeof(Text), "\nimage %d: %s, %d x %d pixels of %.4g mm\n",
                  static_cast<int>(ImgNo), Image.FileName().c_str(), Image.Width(),
                  Image.Height(), Image.PixelSpacing());
    Out += Text;
    bool Any = false;
    for (const TRoiReportRow &Row : Rows) {
      if (Row.ImgNo != ImgNo) continue;
      if (!Any) {
        Out += "  ROI  kind      centre x  centre y       mean        SD   pixels        area\n";
        Any = true;
      }
      std::snprintf(Text, sizeof(Text), "  %-3s  %-8s  %8.1f  %8.1f  %9.1f  %8.2f  %7d  %10.1f%s\n",
                    Row.Letter.c_str(), Row.Kind.c_str(), Row.CenterX, Row.CenterY, Row.Mean,
                    Row.StdDev, static_cast<int>(Row.PixelCount), Row.Area,
                    Row.Pending ? "  (not yet drawn)" : "");
      Out += Text;
    }
    if (!Any) Out += "  no ROI\n";
  }
  return Out;
}

std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows) {
  std::string Out = "image,file,letter,kind,centre_x,centre_y,mean,sd,pixels,area_mm2,pending\n";
  for (const TRoiReportRow &Row : Rows) {
    Out += std::to_string(Row.ImgNo) + "," + CsvField(Session.Image(Row.ImgNo).FileName()) + "," +
           Row.Letter + "," + Row.Kind + "," + Format("%.2f", Row.CenterX) + "," +
           Format("%.2f", Row.CenterY) + "," + Format("%.3f", Row.Mean) + "," +
           Format("%.3f", Row.StdDev) + "," + std::to_string(Row.PixelCount) + "," +
           Format("%.3f", Row.Area) + "," + (Row.Pending ? "1" : "0") + "\n";
  }
  return Out;
}

TJsonValue ReportJson(const std::vector<TRoiReportRow> &Rows) {
  TJsonValue Out = TJsonValue::Array();
  for (const TRoiReportRow &Row : Rows) {
    TJsonValue Item = TJsonValue::Object();
    Item.Set("image", Row.ImgNo);
    Item.Set("letter", Row.Letter);
    Item.Set("kind", Row.Kind);
    Item.Set("centreX", Row.CenterX);
    Item.Set("centreY", Row.CenterY);
    Item.Set("points", Row.PointCount);
    Item.Set("mean", Row.Mean);
    Item.Set("sd", Row.StdDev);
    Item.Set("pixels", Row.PixelCount);
    Item.Set("area", Row.Area);
    Item.Set("pending", Row.Pending);
    TJsonValue Lines = TJsonValue::Array();
    for (const std::string &Line : Row.Lines) Lines.Push(Line);
    Item.Set("lines", Lines);
    Out.Push(Item);
  }
  return Out;
}

std::string FormatRoiCoords(THostSession &Session, int32_t ImgNo, bool InDisplay) {
  if (ImgNo < 0 || ImgNo >= Session.ImageCount()) return "no image\n";
  const TRoiCoordList List = Session.RoiCoords(ImgNo, InDisplay);
  std::vector<int32_t> Kinds;
  const std::vector<std::vector<TRoiCoord>> Rois = SplitCoords(List, &Kinds);
  char Text[256];
  std::snprintf(Text, sizeof(Text), "image %d (%s): %d ROI, %d elements, %s\n",
                static_cast<int>(ImgNo), Session.Image(ImgNo).FileName().c_str(),
                static_cast<int>(List.RoiCount), static_cast<int>(List.Items.size()),
                InDisplay ? "display pixels of the panel" : "image pixels");
  std::string Out = Text;
  constexpr size_t kPerLine = 6;
  for (size_t Roi = 0; Roi < Rois.size(); ++Roi) {
    std::snprintf(Text, sizeof(Text), "\nROI %d: %s, %d points\n", static_cast<int>(Roi + 1),
                  Kinds[Roi] == kCoordKindEllipse ? "ellipse" : "freehand",
                  static_cast<int>(Rois[Roi].size()));
    Out += Text;
    for (size_t Index = 0; Index < Rois[Roi].size(); ++Index) {
      std::snprintf(Text, sizeof(Text), "%s(%d, %d)", Index % kPerLine == 0 ? "  " : " ",
                    static_cast<int>(Rois[Roi][Index].X), static_cast<int>(Rois[Roi][Index].Y));
      Out += Text;
      if (Index % kPerLine == kPerLine - 1 || Index + 1 == Rois[Roi].size()) Out += "\n";
    }
  }
  return Out;
}

}  // namespace hostcore
