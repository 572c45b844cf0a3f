/*
 * Turns the ROIs of the host's images into result rows and writes them as text, CSV and JSON. Each
 * ROI's row is filled in two steps: RoiRow copies the plug-in's fields, then MeasureOutline adds
 * what the exported outline gives. The outline is matched to its object only by its position among
 * the image's ROIs. CollectResults appends the kept rows of removed ROIs, and the formatters work
 * from the list it returns. The CSV also serves as the record of the last export: ResultsExported
 * returns it, and the prompts build the rows again and compare them with that text.
 */
#include "core/RoiReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "core/RecordDump.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {
namespace {

// The object and the coordinate export number the kinds differently: an ellipse is 40 in RoiKind
// but 0 in an outline's header. A value from one must not be compared with the other's constant.
constexpr int32_t kRoiKindEllipse = 40;
constexpr int32_t kRoiKindFreehand = 50;
constexpr int32_t kCoordKindEllipse = 0;

// The text is taken by its stored length, not up to a terminator, and the length is capped so that
// a larger one does not read beyond kLabelLineLength characters.
std::string LineText(const TLabelLine &Line) {
  return std::string(Line.Text, std::min<size_t>(Line.Length, kLabelLineLength));
}

// A kind that is neither of the two constants goes by its class name, so the result is not limited
// to the two words.
std::string KindName(const TRoiInfo &Roi) {
  if (Roi.RoiKind == kRoiKindEllipse) return "ellipse";
  if (Roi.RoiKind == kRoiKindFreehand) return "freehand";
  return std::string(Roi.ClassName());
}

// The points of each ROI of the export, in list order.
std::vector<std::vector<TRoiCoord>> SplitCoords(const TRoiCoordList &List,
                                               std::vector<int32_t> *Kinds = nullptr) {
  // The export is one flat list: each ROI is a header, with its point count in X and its kind in
  // Y, followed by that many points. With a header (3, 50) at element 0, the points are elements 1
  // to 3 and the next header is element 4.
  std::vector<std::vector<TRoiCoord>> Rois;
  size_t Next = 0;
  for (int32_t Roi = 0; Roi < List.RoiCount && Next < List.Items.size(); ++Roi) {
    const TRoiCoord Header = List.Items[Next++];
    // A negative count is taken as 0. The ROI still gets its empty entry, so the ones after it
    // keep their numbers and stay matched to their objects.
    const size_t Count = static_cast<size_t>(std::max(Header.X, 0));
    // A count that runs past the list is cut to what is there: a header announcing 10 points with
    // 3 elements left yields 3 points, and the loop then ends.
    const size_t End = std::min(Next + Count, List.Items.size());
    Rois.emplace_back(List.Items.begin() + static_cast<std::ptrdiff_t>(Next),
                      List.Items.begin() + static_cast<std::ptrdiff_t>(End));
    // One kind is appended per ROI, so both vectors share an index. Kinds is not cleared first, so
    // the caller must pass it empty.
    if (Kinds != nullptr) Kinds->push_back(Header.Y);
    Next = End;
  }
  return Rois;
}

// Index 0 gives "A" and 25 gives "Z"; anything outside that range gives an empty string, which
// callers must expect.
std::string LetterOf(const TRoiInfo &Roi) {
  return Roi.LetterIndex >= 0 && Roi.LetterIndex < 26
             ? std::string(1, static_cast<char>('A' + Roi.LetterIndex))
             : std::string();
}

// The letters of an image's ROIs in object-list order, which is the export's order.
std::vector<std::string> RoiLetters(THostImage &Image) {
  std::vector<std::string> Letters;
  THostObjectList &Objects = Image.Objects();
  for (int32_t Index = 0; Index < Objects.Count; ++Index) {
    const TObject *Object = Objects.Object(Index);
    if (Object == nullptr || !IsRoiObject(*Object)) continue;
    // A ROI without a letter still adds an empty entry. Skipping it would shift the letters of the
    // ROIs after it onto the wrong outlines.
    Letters.push_back(LetterOf(static_cast<const TRoiInfo &>(*Object)));
  }
  return Letters;
}

// Pattern must take exactly one double. A result longer than 63 characters is cut.
std::string Format(const char *Pattern, double Value) {
  char Text[64];
  std::snprintf(Text, sizeof(Text), Pattern, Value);
  return Text;
}

// Quotes the field only when it holds a quote, a line feed or the separator in use, and doubles
// inner quotes: with a comma as separator, a"b,c becomes "a""b,c". With a tab as separator a comma
// needs no quoting.
std::string CsvField(const std::string &Text, char Separator) {
  if (Text.find_first_of(std::string("\"\n") + Separator) == std::string::npos) return Text;
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '"') Out += '"';
    Out += C;
  }
  return Out + "\"";
}

// Decimals of the CSV's numbers: one fixed count per column, so that a column reads the same
// down a spreadsheet and a file compares equal when its results did not change.
constexpr char kValueFormat[] = "%.2f";     // mean, SD, minimum, maximum
constexpr char kAreaFormat[] = "%.1f";      // area, perimeter
constexpr char kLocationFormat[] = "%.2f";  // slice location

// One line of the CSV: the statistics fields stay empty for a ROI the plug-in has not drawn
// since its last change.
std::string CsvRow(THostSession &Session, const TRoiReportRow &Row, char Separator) {
  const std::string S(1, Separator);
  // The file name and identity are read from the image at this index, so Row.ImgNo must be a
  // current index of the session.
  const THostImage &Image = Session.Image(Row.ImgNo);
  const TImageIdentity &Identity = Image.Identity();
  std::string Out = std::to_string(Row.ImgNo) + S + CsvField(Image.FileName(), Separator) + S +
                    Row.Letter + S + Row.Kind + S + std::to_string(Row.PosX) + S +
                    std::to_string(Row.PosY) + S;
  // Each field brings its own trailing separator, so two absent values still add two separators.
  // Dropping them would move the later values under the wrong column names.
  Out += Row.HasStats ? Format(kValueFormat, Row.Mean) + S + Format(kValueFormat, Row.StdDev) + S
                      : S + S;
  Out += Row.HasRange ? Format(kValueFormat, Row.Min) + S + Format(kValueFormat, Row.Max) + S
                      : S + S;
  Out += Row.HasStats ? std::to_string(Row.PixelCount) + S + Format(kAreaFormat, Row.Area) + S
                      : S + S;
  // The perimeter depends on the outline alone, so it is written even while the statistics fields
  // are empty.
  Out += (Row.HasPerimeter ? Format(kAreaFormat, Row.Perimeter) : std::string()) + S;
  // The scale is written in significant digits, not fixed decimals, because it may be small: a
  // step of 0.0012 would read 0.00 with the value format.
  Out += CsvField(Row.Unit, Separator) + S + Format("%.9g", Row.Scale) + S;
  Out += CsvField(Identity.StudyUid, Separator) + S + CsvField(Identity.SeriesUid, Separator) +
         S + CsvField(Identity.SopUid, Separator) + S;
  // A missing instance number, frame or location leaves its field empty, so that it cannot be
  // taken for a real 0.
  Out += (Identity.HasInstanceNumber ? std::to_string(Identity.InstanceNumber) : std::string()) +
         S;
  Out += (Identity.FrameCount > 0 ? std::to_string(Identity.Frame) : std::string()) + S;
  Out += (Identity.HasLocation ? Format(kLocationFormat, Identity.Location) : std::string()) + S;
  Out += Row.Removed + "\n";
  return Out;
}

// ", among them the last results of N removed ROIs ...", or nothing without kept rows.
std::string RemovedNote(size_t Removed) {
  if (Removed == 0) return std::string();
  return ", among them the last results of " + std::to_string(Removed) + " removed ROI" +
         (Removed == 1 ? "" : "s") +
         " (replaced by a fifth, removed by reset or deleted), kept in the results table";
}

}  // namespace

void LabelPosition(const std::string &FirstLine, const std::vector<TRoiCoord> &Outline,
                   bool Ellipse, int Width, int Height, int32_t &X, int32_t &Y) {
  // "A:+044,-120": the letter, a colon, then the two signed numbers.
  const size_t Colon = FirstLine.find(':');
  if (Colon != std::string::npos) {
    int ReadX = 0;
    int ReadY = 0;
    char Comma = 0;
    // All three items must be read, so a line that breaks off, such as "A:+044", falls through to
    // the outline. %d takes the sign and reads leading zeros as decimal: "+044,-120" gives 44 and
    // -120.
    if (std::sscanf(FirstLine.c_str() + Colon + 1, "%d%c%d", &ReadX, &Comma, &ReadY) == 3 &&
        Comma == ',') {
      X = ReadX;
      Y = ReadY;
      return;
    }
  }
  // Without a readable label and without an outline the position stays 0, 0, which is the image
  // centre and not a mark of failure.
  X = 0;
  Y = 0;
  if (Outline.empty()) return;
  // The last point is a freehand ROI's answer; for an ellipse it is replaced below.
  int64_t ImageX = Outline.back().X;
  int64_t ImageY = Outline.back().Y;
  if (Ellipse) {
    // The outline runs once round the centre and repeats its first point at the end: the mean
    // of the points without that repeat is the centre, to within the rounding of the points.
    const size_t Count = Outline.size() > 1 ? Outline.size() - 1 : 1;
    // Count is at least 1, so the division is defined even for a single point. For (12,10) (16,14)
    // (12,18) (8,14) (12,10) the first four points give 48/4 and 56/4, the centre (12,14);
    // counting the repeat would pull y to 66/5 = 13.2.
    int64_t SumX = 0;
    int64_t SumY = 0;
    for (size_t Index = 0; Index < Count; ++Index) {
      SumX += Outline[Index].X;
      SumY += Outline[Index].Y;
    }
    ImageX = static_cast<int64_t>(std::llround(static_cast<double>(SumX) / static_cast<double>(Count)));
    ImageY = static_cast<int64_t>(std::llround(static_cast<double>(SumY) / static_cast<double>(Count)));
  }
  // Moves the origin from the top-left pixel to the centre and turns y upwards. In a 512 x 512
  // image the point (300, 376) becomes 300 - 256 = 44 and 256 - 376 = -120, the numbers a label
  // shows as "+044,-120".
  X = static_cast<int32_t>(ImageX - Width / 2);
  Y = static_cast<int32_t>(Height / 2 - ImageY);
}

std::vector<TRoiOutline> RoiOutlines(THostSession &Session, int32_t ImgNo) {
  std::vector<int32_t> Kinds;
  // Passing false asks for image pixels. Display pixels would make the perimeter, the mask and the
  // label's position wrong, since all of them are worked out against the image.
  std::vector<std::vector<TRoiCoord>> Points = SplitCoords(Session.RoiCoords(ImgNo, false), &Kinds);
  std::vector<TRoiOutline> Outlines(Points.size());
  for (size_t Roi = 0; Roi < Points.size(); ++Roi) {
    Outlines[Roi].Points = std::move(Points[Roi]);
    Outlines[Roi].Ellipse = Kinds[Roi] == kCoordKindEllipse;
  }
  return Outlines;
}

// The modulo joins the last point to the first: (0,0) (3,0) (3,4) gives 3 + 4 + 5 = 12. An
// ellipse's repeated first point adds a side of length 0, so both kinds share this loop. No points
// or a single one give 0.
double OutlinePerimeter(const std::vector<TRoiCoord> &Points) {
  double Length = 0;
  for (size_t Index = 0; Index < Points.size(); ++Index) {
    const TRoiCoord &From = Points[Index];
    const TRoiCoord &To = Points[(Index + 1) % Points.size()];
    Length += std::hypot(static_cast<double>(To.X) - From.X, static_cast<double>(To.Y) - From.Y);
  }
  return Length;
}

// Uses only the object's and the image's fields, so a row can be taken while the ROI exists and
// its outline measured later. The position, perimeter and range keep their defaults until
// MeasureOutline runs.
TRoiReportRow RoiRow(int32_t ImgNo, const THostImage &Image, const TRoiInfo &Roi) {
  TRoiReportRow Row;
  Row.ImgNo = ImgNo;
  Row.Letter = LetterOf(Roi);
  Row.Kind = KindName(Roi);
  Row.Unit = Image.Unit();
  Row.Scale = Image.ValueScale();
  for (const TLabelLine &Line : Roi.Lines) Row.Lines.push_back(LineText(Line));
  // The numbers count as current only when no full recalculation is pending and the drawing is
  // complete. They are copied below either way, so whoever reads them must check HasStats first.
  Row.HasStats = Roi.RecalcRequest != kRecalcAll && Roi.DrawState == kDrawComplete;
  // Mean and deviation are brought from stored pixel values into the image's unit: a mean of 1000
  // with a scale of 0.1 becomes 100. The area is no pixel value and stays unscaled.
  Row.Mean = static_cast<double>(Roi.Mean) * Row.Scale;
  Row.StdDev = static_cast<double>(Roi.StdDev) * Row.Scale;
  Row.PixelCount = Roi.PixelCount;
  Row.Area = static_cast<double>(Roi.Area);
  return Row;
}

// Call it on a row that RoiRow has filled: it reads the first label line for the position and
// Scale for the range. The row should be fresh, because an early return leaves HasRange, Min, Max
// and HostCount as they were.
void MeasureOutline(THostPlatform &Platform, const THostImage &Image, const TRoiOutline &Outline,
                    TRoiReportRow &Row) {
  Row.PointCount = static_cast<int32_t>(Outline.Points.size());
  Row.HasPerimeter = !Outline.Points.empty();
  Row.Perimeter = OutlinePerimeter(Outline.Points) * Image.PixelSpacing();
  LabelPosition(Row.Lines.empty() ? std::string() : Row.Lines[0], Outline.Points, Outline.Ellipse,
                Image.Width(), Image.Height(), Row.PosX, Row.PosY);
  std::vector<uint8_t> Mask;
  // Without points or without a mask only the range and the host's count are missing; the point
  // count, perimeter and position set above remain.
  if (Outline.Points.empty() ||
      !Platform.PolygonMask(Outline.Points, Image.Width(), Image.Height(), Mask)) {
    return;
  }
  int32_t Count = 0;
  int16_t Low = 0;
  int16_t High = 0;
  for (int Y = 0; Y < Image.Height(); ++Y) {
    for (int X = 0; X < Image.Width(); ++X) {
      // The mask holds one byte per pixel, row by row, and nonzero means inside. Widening to
      // size_t before multiplying keeps the index from overflowing int.
      if (Mask[static_cast<size_t>(Y) * static_cast<size_t>(Image.Width()) +
               static_cast<size_t>(X)] == 0) {
        continue;
      }
      const int16_t Value = Image.PixelAt(X, Y);
      // The first pixel inside sets both ends. Otherwise the starting 0 would pass for a pixel:
      // values 120, 95 and 130 must give 95 to 130, not 0 to 130.
      if (Count == 0 || Value < Low) Low = Value;
      if (Count == 0 || Value > High) High = Value;
      ++Count;
    }
  }
  Row.HostCount = Count;
  // An outline may enclose no pixel at all; then Min and Max stay 0 and this flag keeps them from
  // being shown as results.
  Row.HasRange = Count > 0;
  Row.Min = Low * Row.Scale;
  Row.Max = High * Row.Scale;
}

std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session) {
  std::vector<TRoiReportRow> Rows;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    const std::vector<TRoiOutline> Outlines = RoiOutlines(Session, ImgNo);
    // Counts ROIs only, while Index counts every object. With a ROI, another object and a ROI in
    // the list, the last has Index 2 but takes outline 1.
    size_t RoiNo = 0;
    THostObjectList &Objects = Image.Objects();
    for (int32_t Index = 0; Index < Objects.Count; ++Index) {
      const TObject *Object = Objects.Object(Index);
      if (Object == nullptr || !IsRoiObject(*Object)) continue;
      TRoiReportRow Row = RoiRow(ImgNo, Image, static_cast<const TRoiInfo &>(*Object));
      // If the export holds fewer outlines than the list has ROIs, the surplus ROIs get an empty
      // outline, so they still have a row with their plug-in values.
      MeasureOutline(Session.Platform(), Image,
                     RoiNo < Outlines.size() ? Outlines[RoiNo] : TRoiOutline(), Row);
      ++RoiNo;
      Rows.push_back(Row);
    }
  }
  return Rows;
}

std::vector<TRoiReportRow> CollectResults(THostSession &Session) {
  std::vector<TRoiReportRow> Rows = CollectRoiReport(Session);
  const std::vector<TRoiReportRow> Kept = Session.Removals().Rows(Session);
  // The kept rows must be appended after the present ROIs, since the sort compares image numbers
  // alone and leaves rows of the same image in this order.
  Rows.insert(Rows.end(), Kept.begin(), Kept.end());
  // Stable: within an image its ROIs stay first, in list order, then its kept rows.
  std::stable_sort(Rows.begin(), Rows.end(), [](const TRoiReportRow &A, const TRoiReportRow &B) {
    return A.ImgNo < B.ImgNo;
  });
  return Rows;
}

std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows) {
  std::string Out = "ROI statistics of the Tamrivel reference host\n";
  Out += "x, y: the label's position in image pixels from the image centre, x right, y up\n";
  Out += "  (an ellipse's centre, a freehand ROI's last vertex); area in mm2, perimeter in mm\n";
  Out += "  (the exported outline's length, closed); min and max from\n";
  Out += "  the pixels inside the exported outline; values in each image's unit; a removed ROI's\n";
  Out += "  last row stays, marked, until the results are exported\n";
  // Each piece is formatted here and then appended. A piece of more than 319 characters, for
  // instance through a long file name, is cut.
  char Text[320];
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    // Only images with results: a study of many slices would bury them among empty ones.
    const bool HasRows = std::any_of(Rows.begin(), Rows.end(), [ImgNo](const TRoiReportRow &Row) {
      return Row.ImgNo == ImgNo;
    });
    if (!HasRows) continue;
    THostImage &Image = Session.Image(ImgNo);
    std::snprintf(Text, sizeof(Text), "\nimage %d: %s, %d x %d pixels of %.4g mm, values in %s",
                  static_cast<int>(ImgNo), Image.FileName().c_str(), Image.Width(),
                  Image.Height(), Image.PixelSpacing(), Image.Unit().c_str());
    Out += Text;
    // The table's values are already multiplied by the scale while the label lines are not, so the
    // heading explains why the two differ.
    if (Image.ValueScale() != 1) {
      std::snprintf(Text, sizeof(Text), " (the labels show stored steps of %.9g %s)",
                    Image.ValueScale(), Image.Unit().c_str());
      Out += Text;
    }
    const TImageIdentity &Identity = Image.Identity();
    if (Identity.HasInstanceNumber) Out += ", instance " + std::to_string(Identity.InstanceNumber);
    if (Identity.FrameCount > 0) Out += ", frame " + std::to_string(Identity.Frame);
    if (Identity.HasLocation) Out += Format(", location %.2f mm", Identity.Location);
    Out += "\n";
    bool Any = false;
    for (const TRoiReportRow &Row : Rows) {
      // Rows are picked by image number on each pass, so the caller need not sort them; within an
      // image they print in the order given.
      if (Row.ImgNo != ImgNo) continue;
      if (!Any) {
        Out += "  ROI  kind         x     y        mean        SD       min       max   pixels"
               "        area  perimeter\n";
        Any = true;
      }
      // The width of 4 includes the sign, so 44 prints as +044 and -120 as -120, the form the
      // labels use.
      std::snprintf(Text, sizeof(Text), "  %-3s  %-8s  %+04d  %+04d", Row.Letter.c_str(),
                    Row.Kind.c_str(), static_cast<int>(Row.PosX), static_cast<int>(Row.PosY));
      Out += Text;
      if (Row.HasStats) {
        std::snprintf(Text, sizeof(Text), "  %10.4g  %8.4g", Row.Mean, Row.StdDev);
      } else {
        // The dashes take the same widths as the numbers in the other branch, which keeps the
        // columns aligned. Change both formats together.
        std::snprintf(Text, sizeof(Text), "  %10s  %8s", "-", "-");
      }
      Out += Text;
      if (Row.HasRange) {
        std::snprintf(Text, sizeof(Text), "  %8.4g  %8.4g", Row.Min, Row.Max);
      } else {
        std::snprintf(Text, sizeof(Text), "  %8s  %8s", "-", "-");
      }
      Out += Text;
      // The perimeter is printed only along with the statistics, because the note about drawing
      // takes its place otherwise; the CSV writes it regardless.
      if (Row.HasStats) {
        std::snprintf(Text, sizeof(Text), "  %7d  %10.1f  %9.1f", static_cast<int>(Row.PixelCount),
                      Row.Area, Row.Perimeter);
      } else {
        std::snprintf(Text, sizeof(Text), "  %7s  %10s  (not drawn since its last change)",
                      "-", "-");
      }
      Out += Text;
      if (!Row.Removed.empty()) Out += "  (removed: " + Row.Removed + ")";
      Out += "\n";
    }
  }
  return Out;
}

std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows,
                            char Separator) {
  const std::string S(1, Separator);
  // These 22 names must stay in the order in which CsvRow writes its fields; nothing but the
  // matching order ties a value to its name.
  static const char *const kColumns[] = {
      "image",      "file",        "letter", "kind",     "x_from_centre_px", "y_up_from_centre_px",
      "mean",       "sd",          "min",    "max",      "pixels",           "area_mm2",
      "perimeter_mm", "unit",      "label_step", "study_uid", "series_uid",  "sop_uid",
      "instance",   "frame",       "location_mm", "removed"};
  std::string Out;
  for (const char *Column : kColumns) Out += (Out.empty() ? "" : S) + Column;
  Out += "\n";
  for (const TRoiReportRow &Row : Rows) Out += CsvRow(Session, Row, Separator);
  return Out;
}

std::string ResultsExported(THostSession &Session) {
  // The kept rows must go before the CSV is built. Otherwise the returned text would hold rows
  // that the next collection lacks, and HasUnexportedResults would report a change at once. The
  // caller therefore needs to have its own copy of the results before calling this.
  Session.Removals().Exported();
  return FormatReportCsv(Session, CollectResults(Session));
}

bool HasUnexportedResults(THostSession &Session, const std::string &ExportedCsv) {
  const std::vector<TRoiReportRow> Rows = CollectResults(Session);
  // The whole text is compared, with the default comma, so ExportedCsv must be the comma form even
  // if the user copied tabs. Any difference in a written field counts, the image number included;
  // one below the written decimals does not.
  return !Rows.empty() && FormatReportCsv(Session, Rows) != ExportedCsv;
}

std::string LeavePrompt(THostSession &Session, const std::string &ExportedCsv) {
  if (!HasUnexportedResults(Session, ExportedCsv)) return std::string();
  return "Some ROI results have not been exported or copied since they changed" +
         RemovedNote(Session.Removals().Rows(Session).size()) +
         ".\n\nExport them as CSV before leaving?";
}

std::string CloseImagePrompt(THostSession &Session, int32_t ImgNo, const std::string &ExportedCsv) {
  // An index outside the session yields no question instead of reaching for an image that does not
  // exist.
  if (ImgNo < 0 || ImgNo >= Session.ImageCount()) return std::string();
  std::set<std::string> Exported;
  std::istringstream Lines(ExportedCsv);
  // getline strips the line feed that CsvRow ends its rows with, so it is put back; without it no
  // row would be found in the set.
  for (std::string Line; std::getline(Lines, Line);) Exported.insert(Line + "\n");
  size_t Changed = 0;
  size_t Removed = 0;
  for (const TRoiReportRow &Row : CollectResults(Session)) {
    if (Row.ImgNo != ImgNo) continue;
    // A kept row counts without a lookup, because exporting lets the kept rows go: one that is
    // still here has been removed since.
    if (!Row.Removed.empty()) {
      // The comma must match the separator of the exported text. Looking up single rows lets
      // changes in other images pass without a question about this one.
      ++Removed;
    } else if (Exported.count(CsvRow(Session, Row, ',')) == 0) {
      ++Changed;
    }
  }
  if (Changed == 0 && Removed == 0) return std::string();
  return "Image " + std::to_string(ImgNo) + " (" + Session.Image(ImgNo).FileName() +
         ") has ROI results that have not been exported or copied since they changed" +
         RemovedNote(Removed) +
         ". They go with the image.\n\nExport the results as CSV before closing it?";
}

TJsonValue ReportJson(const std::vector<TRoiReportRow> &Rows) {
  TJsonValue Out = TJsonValue::Array();
  for (const TRoiReportRow &Row : Rows) {
    TJsonValue Item = TJsonValue::Object();
    Item.Set("image", Row.ImgNo);
    Item.Set("letter", Row.Letter);
    Item.Set("kind", Row.Kind);
    Item.Set("x", Row.PosX);
    Item.Set("y", Row.PosY);
    Item.Set("points", Row.PointCount);
    // The four statistics below are written even when they are old; a reader must check "current"
    // before using them. The perimeter and the range are left out instead when there are none.
    Item.Set("current", Row.HasStats);
    Item.Set("mean", Row.Mean);
    Item.Set("sd", Row.StdDev);
    Item.Set("pixels", Row.PixelCount);
    Item.Set("area", Row.Area);
    if (Row.HasPerimeter) Item.Set("perimeter", Row.Perimeter);
    if (Row.HasRange) {
      Item.Set("min", Row.Min);
      Item.Set("max", Row.Max);
    }
    Item.Set("hostPixels", Row.HostCount);
    Item.Set("unit", Row.Unit);
    Item.Set("scale", Row.Scale);
    Item.Set("removed", Row.Removed);
    TJsonValue Lines = TJsonValue::Array();
    for (const std::string &Line : Row.Lines) Lines.Push(Line);
    Item.Set("lines", Lines);
    Out.Push(Item);
  }
  return Out;
}

TJsonValue RoiCoordsJson(THostSession &Session) {
  TJsonValue Images = TJsonValue::Array();
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    std::vector<int32_t> Kinds;
    const std::vector<std::vector<TRoiCoord>> Outlines =
        SplitCoords(Session.RoiCoords(ImgNo, false), &Kinds);
    const std::vector<std::string> Letters = RoiLetters(Image);
    TJsonValue Rois = TJsonValue::Array();
    for (size_t Roi = 0; Roi < Outlines.size(); ++Roi) {
      TJsonValue Item = TJsonValue::Object();
      // Letters and outlines share the list order. An outline beyond the listed ROIs keeps its
      // points and gets an empty letter.
      Item.Set("letter", Roi < Letters.size() ? Letters[Roi] : std::string());
      // The kind comes from the export's header, where anything but the ellipse's 0 is called
      // freehand.
      Item.Set("kind", Kinds[Roi] == kCoordKindEllipse ? "ellipse" : "freehand");
      TJsonValue Points = TJsonValue::Array();
      for (const TRoiCoord &Point : Outlines[Roi]) {
        TJsonValue Pair = TJsonValue::Array();
        Pair.Push(static_cast<int>(Point.X));
        Pair.Push(static_cast<int>(Point.Y));
        Points.Push(Pair);
      }
      Item.Set("points", Points);
      Rois.Push(Item);
    }
    TJsonValue Entry = TJsonValue::Object();
    Entry.Set("image", ImgNo);
    Entry.Set("file", Image.FileName());
    // The slice's identity, so that a program finds it again in its study; no patient
    // attribute is kept to be written.
    const TImageIdentity &Identity = Image.Identity();
    Entry.Set("studyUid", Identity.StudyUid);
    Entry.Set("seriesUid", Identity.SeriesUid);
    Entry.Set("sopUid", Identity.SopUid);
    if (Identity.HasInstanceNumber) Entry.Set("instance", Identity.InstanceNumber);
    if (Identity.FrameCount > 0) Entry.Set("frame", Identity.Frame);
    if (Identity.HasLocation) Entry.Set("locationMm", Identity.Location);
    Entry.Set("width", Image.Width());
    Entry.Set("height", Image.Height());
    // An image without ROIs still gets its entry, with an empty array, so the entries match the
    // session's images one for one.
    Entry.Set("rois", Rois);
    Images.Push(Entry);
  }
  TJsonValue Out = TJsonValue::Object();
  Out.Set("coordinates", "image pixels, x right and y down from the top-left pixel");
  Out.Set("images", Images);
  return Out;
}

std::string FormatRoiCoords(THostSession &Session, int32_t ImgNo, bool InDisplay) {
  if (ImgNo < 0 || ImgNo >= Session.ImageCount()) return "no image\n";
  const TRoiCoordList List = Session.RoiCoords(ImgNo, InDisplay);
  std::vector<int32_t> Kinds;
  const std::vector<std::vector<TRoiCoord>> Rois = SplitCoords(List, &Kinds);
  char Text[256];
  // The element count includes the headers: one ROI of 3 points makes 4 elements. RoiCount is the
  // number the list declares, not the number of outlines split from it.
  std::snprintf(Text, sizeof(Text), "image %d (%s): %d ROI, %d elements, %s\n",
                static_cast<int>(ImgNo), Session.Image(ImgNo).FileName().c_str(),
                static_cast<int>(List.RoiCount), static_cast<int>(List.Items.size()),
                InDisplay ? "display pixels of the panel" : "image pixels");
  std::string Out = Text;
  // Each ROI goes by the letter its label shows.
  const std::vector<std::string> Letters = RoiLetters(Session.Image(ImgNo));
  constexpr size_t kPerLine = 6;
  for (size_t Roi = 0; Roi < Rois.size(); ++Roi) {
    // Without a letter the ROI goes by its place counted from 1, so its heading is not blank.
    const std::string Letter = Roi < Letters.size() && !Letters[Roi].empty()
                                   ? Letters[Roi]
                                   : std::to_string(Roi + 1);
    std::snprintf(Text, sizeof(Text), "\nROI %s: %s, %d points\n", Letter.c_str(),
                  Kinds[Roi] == kCoordKindEllipse ? "ellipse" : "freehand",
                  static_cast<int>(Rois[Roi].size()));
    Out += Text;
    for (size_t Index = 0; Index < Rois[Roi].size(); ++Index) {
      std::snprintf(Text, sizeof(Text), "%s(%d, %d)", Index % kPerLine == 0 ? "  " : " ",
                    static_cast<int>(Rois[Roi][Index].X), static_cast<int>(Rois[Roi][Index].Y));
      Out += Text;
      // Breaks after every sixth point and after the last one: 14 points give lines of 6, 6 and 2.
      // When the last point is also a sixth, the single condition still adds just one line feed.
      if (Index % kPerLine == kPerLine - 1 || Index + 1 == Rois[Roi].size()) Out += "\n";
    }
  }
  return Out;
}

}  // namespace hostcore
