/*
 * Joins the plug-in's ROI objects with the session's coordinate export into report rows, and
 * prints rows as a table, CSV or JSON. CollectRoiReport walks an image's object list and pairs its
 * nth ROI with the nth outline that SplitCoords cuts from the export, so both must keep the same
 * order. The table and CSV writers also ask the session for image data, so their rows must belong
 * to the session's present images. RoiCoordsJson and FormatRoiCoords work without rows and pair
 * the outlines with RoiLetters instead. No state is kept between calls.
 */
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
// The export numbers its kinds differently from RoiKind: an ellipse is 0 in an export header but
// 40 in the object, so the constants must not be mixed.
constexpr int32_t kCoordKindEllipse = 0;

// The stored length ends the text, not a terminator, and it is capped at the size of the line's
// buffer.
std::string LineText(const TLabelLine &Line) {
  return std::string(Line.Text, std::min<size_t>(Line.Length, kLabelLineLength));
}

// A ROI of any other kind goes by its class name, so a row's Kind is not limited to the two words.
std::string KindName(const TRoiInfo &Roi) {
  if (Roi.RoiKind == kRoiKindEllipse) return "ellipse";
  if (Roi.RoiKind == kRoiKindFreehand) return "freehand";
  return std::string(Roi.ClassName());
}

// The points of each ROI of the export, in list order.
std::vector<std::vector<TRoiCoord>> SplitCoords(const TRoiCoordList &List,
                                               std::vector<int32_t> *Kinds = nullptr) {
  // The export is one flat array: each ROI has a header element, with its point count in X and its
  // kind in Y, followed by its points. Headers (3,0) and (2,1) with their points make 7 elements,
  // and come out as lists of 3 and 2 points with kinds 0 and 1.
  std::vector<std::vector<TRoiCoord>> Rois;
  size_t Next = 0;
  for (int32_t Roi = 0; Roi < List.RoiCount && Next < List.Items.size(); ++Roi) {
    const TRoiCoord Header = List.Items[Next++];
    // A negative count is taken as 0 and a count that runs past the array is cut at its end, so
    // the iterators below stay in range.
    const size_t Count = static_cast<size_t>(std::max(Header.X, 0));
    const size_t End = std::min(Next + Count, List.Items.size());
    Rois.emplace_back(List.Items.begin() + static_cast<std::ptrdiff_t>(Next),
                      List.Items.begin() + static_cast<std::ptrdiff_t>(End));
    // One kind is pushed per outline, so Kinds, if passed in empty, has the same length as the
    // result. Callers index both with one number.
    if (Kinds != nullptr) Kinds->push_back(Header.Y);
    Next = End;
  }
  return Rois;
}

// Index 0 is A and 2 is C; an index outside 0 to 25 gives an empty string.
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
    // A ROI without a letter still adds an empty string, or the letters after it would shift
    // against the outlines.
    Letters.push_back(LetterOf(static_cast<const TRoiInfo &>(*Object)));
  }
  return Letters;
}

// Pattern must hold exactly one conversion, for a double; the result is cut at 63 characters.
std::string Format(const char *Pattern, double Value) {
  char Text[64];
  std::snprintf(Text, sizeof(Text), Pattern, Value);
  return Text;
}

// Quotes a field just when it holds a quote, a newline or the separator in use. Inner quotes are
// doubled: with a comma as separator, a"b,c becomes "a""b,c".
std::string CsvField(const std::string &Text, char Separator) {
  if (Text.find_first_of(std::string("\"\n") + Separator) == std::string::npos) return Text;
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '"') Out += '"';
    Out += C;
  }
  return Out + "\"";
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
    // The pattern %d reads decimal even with leading zeros, so "+044,-120" gives 44 and -120. All
    // three items must be read and the middle one be a comma; otherwise the outline decides.
    if (std::sscanf(FirstLine.c_str() + Colon + 1, "%d%c%d", &ReadX, &Comma, &ReadY) == 3 &&
        Comma == ',') {
      X = ReadX;
      Y = ReadY;
      return;
    }
  }
  X = 0;
  Y = 0;
  if (Outline.empty()) return;
  // A freehand ROI keeps this last vertex; an ellipse replaces it with its centre below. With no
  // outline the position stays 0, 0.
  int64_t ImageX = Outline.back().X;
  int64_t ImageY = Outline.back().Y;
  if (Ellipse) {
    // The outline runs once round the centre and repeats its first point at the end: the mean
    // of the points without that repeat is the centre, to within the rounding of the points.
    const size_t Count = Outline.size() > 1 ? Outline.size() - 1 : 1;
    // For (10,10), (20,10), (20,20), (10,20), (10,10) the four distinct points sum to 60 each way,
    // which gives the centre 15, 15. Counting the repeat would give 14, 14. The 64-bit sums leave
    // room for long outlines.
    int64_t SumX = 0;
    int64_t SumY = 0;
    for (size_t Index = 0; Index < Count; ++Index) {
      SumX += Outline[Index].X;
      SumY += Outline[Index].Y;
    }
    ImageX = static_cast<int64_t>(std::llround(static_cast<double>(SumX) / static_cast<double>(Count)));
    ImageY = static_cast<int64_t>(std::llround(static_cast<double>(SumY) / static_cast<double>(Count)));
  }
  // Moves the origin from the top-left pixel to the image centre and turns y upwards. In a 512 x
  // 512 image the vertex (300, 376) becomes 300 - 256 = 44 and 256 - 376 = -120. Halving an odd
  // size rounds down.
  X = static_cast<int32_t>(ImageX - Width / 2);
  Y = static_cast<int32_t>(Height / 2 - ImageY);
}

// Gives one row per ROI, by image and then by object order. TRoiList::Refresh relies on that order
// and on no ROI being left out, so a ROI without outline or current statistics still gets its row.
std::vector<TRoiReportRow> CollectRoiReport(THostSession &Session) {
  std::vector<TRoiReportRow> Rows;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    std::vector<int32_t> Kinds;
    const std::vector<std::vector<TRoiCoord>> Outlines =
        SplitCoords(Session.RoiCoords(ImgNo, false), &Kinds);
    size_t RoiNo = 0;
    THostObjectList &Objects = Image.Objects();
    std::vector<uint8_t> Mask;
    for (int32_t Index = 0; Index < Objects.Count; ++Index) {
      const TObject *Object = Objects.Object(Index);
      if (Object == nullptr || !IsRoiObject(*Object)) continue;
      const auto &Roi = static_cast<const TRoiInfo &>(*Object);
      TRoiReportRow Row;
      Row.ImgNo = ImgNo;
      Row.Letter = LetterOf(Roi);
      Row.Kind = KindName(Roi);
      Row.Unit = Image.Unit();
      Row.Scale = Image.ValueScale();
      for (const TLabelLine &Line : Roi.Lines) Row.Lines.push_back(LineText(Line));
      const std::vector<TRoiCoord> *Outline = RoiNo < Outlines.size() ? &Outlines[RoiNo] : nullptr;
      const bool Ellipse = RoiNo < Kinds.size() && Kinds[RoiNo] == kCoordKindEllipse;
      // Counts ROI objects, not all objects, and must advance for each of them even when the
      // export holds fewer outlines; otherwise later ROIs would get a neighbour's outline.
      ++RoiNo;
      if (Outline != nullptr) Row.PointCount = static_cast<int32_t>(Outline->size());
      LabelPosition(Row.Lines.empty() ? std::string() : Row.Lines[0],
                    Outline != nullptr ? *Outline : std::vector<TRoiCoord>(), Ellipse,
                    Image.Width(), Image.Height(), Row.PosX, Row.PosY);
      // The statistics count as current just when no full recalculation is requested and the
      // drawing is complete. The numbers below are copied either way, so a reader of the row must
      // look at HasStats first.
      Row.HasStats = Roi.RecalcRequest != kRecalcAll && Roi.DrawState == kDrawComplete;
      Row.Mean = static_cast<double>(Roi.Mean) * Row.Scale;
      Row.StdDev = static_cast<double>(Roi.StdDev) * Row.Scale;
      // The pixel count and area do not depend on the value scale, so they are taken over
      // unscaled.
      Row.PixelCount = Roi.PixelCount;
      Row.Area = static_cast<double>(Roi.Area);
      // The host's own range does not depend on HasStats: a ROI awaiting its redraw can still show
      // a minimum and maximum. Without an outline or a mask, HasRange stays false and HostCount 0.
      if (Outline != nullptr && !Outline->empty() &&
          Session.Platform().PolygonMask(*Outline, Image.Width(), Image.Height(), Mask)) {
        int32_t Count = 0;
        int16_t Low = 0;
        int16_t High = 0;
        for (int Y = 0; Y < Image.Height(); ++Y) {
          for (int X = 0; X < Image.Width(); ++X) {
            // The mask has one byte per pixel, row by row, and zero means outside the ROI.
            if (Mask[static_cast<size_t>(Y) * static_cast<size_t>(Image.Width()) +
                     static_cast<size_t>(X)] == 0) {
              continue;
            }
            const int16_t Value = Image.PixelAt(X, Y);
            // The first pixel found sets both limits. Comparing with the initial 0 instead would
            // report a minimum of 0 for the values 120, 95 and 130, where 95 is right.
            if (Count == 0 || Value < Low) Low = Value;
            if (Count == 0 || Value > High) High = Value;
            ++Count;
          }
        }
        Row.HostCount = Count;
        Row.HasRange = Count > 0;
        Row.Min = Low * Row.Scale;
        Row.Max = High * Row.Scale;
      }
      Rows.push_back(Row);
    }
  }
  return Rows;
}

// Goes through the session's images rather than the rows, so an image without a ROI still gets its
// heading and a "no ROI" line. Each piece is formatted into Text and cut at 319 characters, so a
// very long file name shortens its heading line.
std::string FormatReportText(THostSession &Session, const std::vector<TRoiReportRow> &Rows) {
  std::string Out = "ROI statistics of the Tamrivel reference host\n";
  Out += "x, y: the label's position in image pixels from the image centre, x right, y up\n";
  Out += "  (an ellipse's centre, a freehand ROI's last vertex); area in mm2; min and max from\n";
  Out += "  the pixels inside the exported outline; values in each image's unit\n";
  char Text[320];
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    std::snprintf(Text, sizeof(Text), "\nimage %d: %s, %d x %d pixels of %.4g mm, values in %s",
                  static_cast<int>(ImgNo), Image.FileName().c_str(), Image.Width(),
                  Image.Height(), Image.PixelSpacing(), Image.Unit().c_str());
    Out += Text;
    // The rows hold scaled values while the labels show stored ones. With a scale of 0.5, a stored
    // mean of 200 appears here as 100, and this note explains the gap.
    if (Image.ValueScale() != 1) {
      std::snprintf(Text, sizeof(Text), " (the labels show stored steps of %.9g %s)",
                    Image.ValueScale(), Image.Unit().c_str());
      Out += Text;
    }
    Out += "\n";
    bool Any = false;
    for (const TRoiReportRow &Row : Rows) {
      if (Row.ImgNo != ImgNo) continue;
      if (!Any) {
        Out += "  ROI  kind         x     y        mean        SD       min       max   pixels"
               "        area\n";
        Any = true;
      }
      // The sign counts towards the width of four, so 44 prints as +044, just as in the label.
      std::snprintf(Text, sizeof(Text), "  %-3s  %-8s  %+04d  %+04d", Row.Letter.c_str(),
                    Row.Kind.c_str(), static_cast<int>(Row.PosX), static_cast<int>(Row.PosY));
      Out += Text;
      if (Row.HasStats) {
        std::snprintf(Text, sizeof(Text), "  %10.4g  %8.4g", Row.Mean, Row.StdDev);
      } else {
        std::snprintf(Text, sizeof(Text), "  %10s  %8s", "-", "-");
      }
      Out += Text;
      // Tested apart from HasStats because the range comes from the host's own count; either pair
      // of columns can be dashes while the other has numbers.
      if (Row.HasRange) {
        std::snprintf(Text, sizeof(Text), "  %8.4g  %8.4g", Row.Min, Row.Max);
      } else {
        std::snprintf(Text, sizeof(Text), "  %8s  %8s", "-", "-");
      }
      Out += Text;
      if (Row.HasStats) {
        std::snprintf(Text, sizeof(Text), "  %7d  %10.1f\n", static_cast<int>(Row.PixelCount),
                      Row.Area);
      } else {
        std::snprintf(Text, sizeof(Text), "  %7s  %10s  (not drawn since its last change)\n",
                      "-", "-");
      }
      Out += Text;
    }
    if (!Any) Out += "  no ROI\n";
  }
  return Out;
}

// Each Row.ImgNo is used to look up a file name in Session, so rows collected before an image was
// closed must not be passed in.
std::string FormatReportCsv(THostSession &Session, const std::vector<TRoiReportRow> &Rows,
                            char Separator) {
  const std::string S(1, Separator);
  const auto Field = [Separator](const std::string &Text) { return CsvField(Text, Separator); };
  // The statistics fields stay empty for a ROI the plug-in has not drawn since its last change.
  std::string Out = "image" + S + "file" + S + "letter" + S + "kind" + S + "x_from_centre_px" +
                    S + "y_up_from_centre_px" + S + "mean" + S + "sd" + S + "min" + S + "max" +
                    S + "pixels" + S + "area_mm2" + S + "unit" + S + "label_step\n";
  for (const TRoiReportRow &Row : Rows) {
    Out += std::to_string(Row.ImgNo) + S + Field(Session.Image(Row.ImgNo).FileName()) + S +
           Row.Letter + S + Row.Kind + S + std::to_string(Row.PosX) + S +
           std::to_string(Row.PosY) + S;
    // A missing pair still writes its two separators, so each line keeps the 14 columns of the
    // header.
    Out += Row.HasStats ? Format("%.6g", Row.Mean) + S + Format("%.6g", Row.StdDev) + S : S + S;
    Out += Row.HasRange ? Format("%.6g", Row.Min) + S + Format("%.6g", Row.Max) + S : S + S;
    Out += Row.HasStats ? std::to_string(Row.PixelCount) + S + Format("%.3f", Row.Area) + S
                        : S + S;
    Out += Field(Row.Unit) + S + Format("%.9g", Row.Scale) + "\n";
  }
  return Out;
}

// Compares whole CSV texts made with the default comma, so ExportedCsv must be the comma form even
// if tabs were copied. A changed position or file name counts as well as a changed statistic,
// while a change too small for the printed digits does not: 41.23456 and 41.234561 both print as
// 41.2346. An empty ExportedCsv differs from any report, which has at least its header.
bool HasUnexportedResults(THostSession &Session, const std::string &ExportedCsv) {
  const std::vector<TRoiReportRow> Rows = CollectRoiReport(Session);
  return !Rows.empty() && FormatReportCsv(Session, Rows) != ExportedCsv;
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
    // The statistics are written even when they are old; a reader must check "current" before
    // using them. The minimum and maximum are instead left out when there is no range.
    Item.Set("current", Row.HasStats);
    Item.Set("mean", Row.Mean);
    Item.Set("sd", Row.StdDev);
    Item.Set("pixels", Row.PixelCount);
    Item.Set("area", Row.Area);
    if (Row.HasRange) {
      Item.Set("min", Row.Min);
      Item.Set("max", Row.Max);
    }
    Item.Set("hostPixels", Row.HostCount);
    Item.Set("unit", Row.Unit);
    Item.Set("scale", Row.Scale);
    TJsonValue Lines = TJsonValue::Array();
    for (const std::string &Line : Row.Lines) Lines.Push(Line);
    Item.Set("lines", Lines);
    Out.Push(Item);
  }
  return Out;
}

// An image without ROIs keeps its entry with an empty "rois" array, so the array index equals the
// image number.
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
      Item.Set("letter", Roi < Letters.size() ? Letters[Roi] : std::string());
      // The export's kind decides here, not RoiKind, and any kind other than the ellipse is called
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
    Entry.Set("width", Image.Width());
    Entry.Set("height", Image.Height());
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
  // The element count includes one header per ROI: two ROIs with 3 and 2 points make 7 elements.
  std::snprintf(Text, sizeof(Text), "image %d (%s): %d ROI, %d elements, %s\n",
                static_cast<int>(ImgNo), Session.Image(ImgNo).FileName().c_str(),
                static_cast<int>(List.RoiCount), static_cast<int>(List.Items.size()),
                InDisplay ? "display pixels of the panel" : "image pixels");
  std::string Out = Text;
  // Each ROI goes by the letter its label shows.
  const std::vector<std::string> Letters = RoiLetters(Session.Image(ImgNo));
  constexpr size_t kPerLine = 6;
  for (size_t Roi = 0; Roi < Rois.size(); ++Roi) {
    // A ROI with no letter goes by its place in the export, counted from 1.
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
      // Ends the line after six points and after the last one. Eight points give lines of six and
      // two; with exactly six both conditions hold at once and still add a single newline.
      if (Index % kPerLine == kPerLine - 1 || Index + 1 == Rois[Roi].size()) Out += "\n";
    }
  }
  return Out;
}

}  // namespace hostcore
