// The commands that drive the viewer itself: its operations on panels and images, the ROI
// labels and list, the reports and pictures it writes, the message pump, repaints, record dumps
// and the pixels and bitmaps of its panels.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BmpFile.h"
#include "core/HostOperations.h"
#include "core/PointerReadout.h"
#include "core/RecordDump.h"
#include "core/RoiList.h"
#include "core/RoiReport.h"
#include "core/ScriptCommands.h"
#include "core/TextFile.h"

namespace hostcore {

namespace {

// Writes a colour as # and six hex digits, lowest byte first, which puts red first for a value
// laid out like a Windows COLORREF: 0x00336699 gives 99, 66, 33 and the text #996633.
std::string ColorText(TColorRef Color) {
  static const char kDigits[] = "0123456789abcdef";
  std::string Text = "#";
  for (int Shift : {0, 8, 16}) {
    const unsigned Channel = (Color >> Shift) & 0xFF;
    Text += kDigits[Channel >> 4];
    Text += kDigits[Channel & 15];
  }
  return Text;
}

// The words of one operation after its name: each reads its own and runs it.
using TOpHandler = bool (*)(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result);

// Int takes both ends of its range as valid, so panel words run up to the last index, not the
// count.
constexpr int32_t kLastPanel = kMaxPanels - 1;

bool OpZoom(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  double Factor = 1;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.Real("factor", Factor) || !Args.End()) {
    return false;
  }
  Result = Ops.Zoom(Panel, Factor);
  return true;
}

bool OpPan(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  int32_t DX = 0;
  int32_t DY = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) ||
      !Args.Int("dx", kScriptCoordMin, kScriptCoordMax, DX) ||
      !Args.Int("dy", kScriptCoordMin, kScriptCoordMax, DY) || !Args.End()) {
    return false;
  }
  Result = Ops.Pan(Panel, DX, DY);
  return true;
}

bool OpTurn(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  int32_t Quarters = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.Int("quarters", -3, 3, Quarters) ||
      !Args.End()) {
    return false;
  }
  Result = Ops.Turn(Panel, Quarters);
  return true;
}

bool OpRotate(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  double Degrees = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.Real("degrees", Degrees) ||
      !Args.End()) {
    return false;
  }
  Result = Ops.Rotate(Panel, Degrees);
  return true;
}

// mirror and fit take only the panel.
template <THostOpResult (THostOperations::*Run)(int32_t)>
bool OpOnPanel(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.End()) return false;
  Result = (Ops.*Run)(Panel);
  return true;
}

bool OpLayout(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Count = 0;
  if (!Args.Int("panels", 1, kMaxPanels, Count) || !Args.End()) return false;
  Result = Ops.SetLayout(Count);
  return true;
}

bool OpStep(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  int32_t Delta = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.Int("delta", -100000, 100000, Delta) ||
      !Args.End()) {
    return false;
  }
  Result = Ops.StepImage(Panel, Delta);
  return true;
}

bool OpSelect(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  int32_t ImgNo = 0;
  if (!Call.Args.Int("image", 0, 100000, ImgNo) || !Call.Args.End()) return false;
  Result = Ops.ToggleSelected(ImgNo);
  return true;
}

// closeimage I: logs as "question" what the viewer asks before closing the image (empty when
// it asks nothing), then closes it, as the answer "no" does.
bool OpCloseImage(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  int32_t ImgNo = 0;
  if (!Call.Args.Int("image", 0, 100000, ImgNo) || !Call.Args.End()) return false;
  Call.Entry.Set("question", CloseImagePrompt(Call.Session, ImgNo, Call.ExportedCsv));
  Result = Ops.CloseImage(ImgNo);
  return true;
}

bool OpWindow(TScriptCall &Call, THostOperations &Ops, THostOpResult &Result) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  int32_t Level = 0;
  int32_t Width = 0;
  if (!Args.Int("panel", 0, kLastPanel, Panel) || !Args.Int("level", -100000, 100000, Level) ||
      !Args.Int("width", 1, 200000, Width) || !Args.End()) {
    return false;
  }
  Result = Ops.SetWindow(Panel, Level, Width);
  return true;
}

struct TOpCommand {
  const char *Name;
  TOpHandler Run;
};

const TOpCommand kOperations[] = {
    {"zoom", OpZoom},
    {"pan", OpPan},
    {"turn", OpTurn},
    {"rotate", OpRotate},
    {"mirror", OpOnPanel<&THostOperations::Mirror>},
    {"fit", OpOnPanel<&THostOperations::Fit>},
    {"layout", OpLayout},
    {"step", OpStep},
    {"closeimage", OpCloseImage},
    {"select", OpSelect},
    {"window", OpWindow},
};

const TOpCommand *FindOperation(const std::string &Name) {
  for (const TOpCommand &Row : kOperations) {
    if (Name == Row.Name) return &Row;
  }
  return nullptr;
}

// op NAME ARGS...: one of the viewer's own operations, as its menus and keys run them.
bool Operation(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  std::string Name;
  if (!Args.Word("operation", Name)) return false;
  Call.Entry.Set("operation", Name);
  const TOpCommand *Op = FindOperation(Name);
  if (Op == nullptr) return Call.Fail("unknown operation: " + Name);
  THostOperations Ops(Call.Session);
  THostOpResult Result = THostOpResult::Done;
  if (!Op->Run(Call, Ops, Result)) return false;
  // A refusal is the host keeping its rule, not a fault of the script: it is logged.
  Call.Entry.Set("done", Result == THostOpResult::Done);
  Call.Entry.Set("result", HostOpResultText(Result));
  if (Result == THostOpResult::NoImage || Result == THostOpResult::BadValue) {
    return Call.Fail(std::string("op ") + Name + ": " + HostOpResultText(Result));
  }
  return true;
}

// Lists the ROIs of one image with their label lines. The report is collected for the whole
// session and filtered by image number, so an image without ROIs gives an empty list, not an
// error.
bool Labels(TScriptCall &Call) {
  THostSession &S = Call.Session;
  int32_t ImgNo = 0;
  // Without this check the range for Int would be 0..-1, and its message would mislead.
  if (S.ImageCount() == 0) return Call.Fail("no image yet");
  if (!Call.Args.Int("image", 0, S.ImageCount() - 1, ImgNo) || !Call.Args.End()) return false;
  TJsonValue Rois = TJsonValue::Array();
  for (const TRoiReportRow &Row : CollectRoiReport(S)) {
    if (Row.ImgNo != ImgNo) continue;
    TJsonValue Roi = TJsonValue::Object();
    Roi.Set("letter", Row.Letter);
    Roi.Set("kind", Row.Kind);
    TJsonValue Lines = TJsonValue::Array();
    for (const std::string &Line : Row.Lines) Lines.Push(Line);
    Roi.Set("lines", Lines);
    Rois.Push(Roi);
  }
  Call.Entry.Set("image", ImgNo);
  Call.Entry.Set("rois", Rois);
  return true;
}

// roilist [select|delete I LETTER...] | roilist compare I LETTER I LETTER
bool RoiListCommand(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  TRoiList List(Call.Session);
  // Refresh comes before any Find, since the indexes in Chosen refer to the list's current
  // entries.
  List.Refresh();
  std::string What;
  if (Args.Remaining() > 0 && !Args.Word("what", What)) return false;
  std::vector<int32_t> Chosen;
  // Words are read in pairs and every pair is resolved before anything is done, so one wrong
  // letter in a delete leaves all ROIs in place.
  while (Args.Remaining() > 0) {
    int32_t ImgNo = 0;
    std::string Letter;
    // The image number is checked against the slots, not the images loaded; a slot with no such
    // ROI is caught by Find.
    if (!Args.Int("image", 0, kSlotCount - 1, ImgNo) || !Args.Word("letter", Letter)) {
      return false;
    }
    const int32_t Found = List.Find(ImgNo, Letter);
    if (Found < 0) return Call.Fail("no ROI " + Letter + " in image " + std::to_string(ImgNo));
    Chosen.push_back(Found);
  }
  if (What == "select" || What == "delete") {
    const TRoiListResult Result = What == "select" ? List.Select(Chosen) : List.Delete(Chosen);
    Call.Entry.Set("result", RoiListResultText(Result));
    if (Result != TRoiListResult::Done) return Call.Fail(RoiListResultText(Result));
  } else if (What == "compare") {
    // Exactly two are needed before Chosen[0] and Chosen[1] may be read.
    if (Chosen.size() != 2) return Call.Fail("compare takes two ROIs: I LETTER I LETTER");
    Call.Entry.Set("comparison", List.Compare(Chosen[0], Chosen[1]));
  } else if (!What.empty()) {
    return Call.Fail("roilist takes select, delete or compare: " + What);
  }
  TJsonValue Lines = TJsonValue::Array();
  for (size_t Index = 0; Index < List.Entries().size(); ++Index) {
    Lines.Push(List.EntryText(Index));
  }
  Call.Entry.Set("rois", Lines);
  return true;
}

// picture results|roilist FILE: the viewer's window as the user sees it.
bool Picture(TScriptCall &Call) {
  std::string What;
  std::string Name;
  if (!Call.Args.Word("window", What) || !Call.Args.Word("file", Name) || !Call.Args.End()) {
    return false;
  }
  // The window word is checked before the entry gets a path, and from here on anything but results
  // means roilist.
  if (What != "results" && What != "roilist") {
    return Call.Fail("picture takes results or roilist: " + What);
  }
  const std::string Path = Call.OutputPath(Name);
  Call.Entry.Set("file", Path);
  THostSession &S = Call.Session;
  const bool Saved = S.Platform().SaveToolWindowPicture(
      S, What == "results" ? TToolWindow::Results : TToolWindow::RoiList, Path);
  // Without a screen (the headless twin) there is nothing to take a picture of.
  Call.Entry.Set("written", Saved);
  return true;
}

// report FILE: the statistics of every ROI, as CSV when FILE ends in ".csv".
bool Report(TScriptCall &Call) {
  std::string Name;
  if (!Call.Args.Word("file", Name) || !Call.Args.End()) return false;
  THostSession &S = Call.Session;
  const std::vector<TRoiReportRow> Rows = CollectResults(S);
  const bool Csv = Name.size() >= 4 && Name.compare(Name.size() - 4, 4, ".csv") == 0;
  const std::string Text = Csv ? FormatReportCsv(S, Rows) : FormatReportText(S, Rows);
  const std::string Path = Call.OutputPath(Name);
  Call.Entry.Set("file", Path);
  Call.Entry.Set("rows", ReportJson(Rows));
  if (!WriteTextFile(Path, Text)) return Call.Fail("cannot write " + Path);
  // A CSV file is an export, as the viewer's; the table is only something to read.
  if (Csv) Call.ExportedCsv = ResultsExported(S);
  return true;
}

// copy-results: the results table as the viewer's Ctrl+C copies it, tab-separated.
bool CopyResults(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  THostSession &S = Call.Session;
  const std::string Text = FormatReportCsv(S, CollectResults(S), '\t');
  Call.Entry.Set("copiedText", Text);
  // Without a clipboard (the headless twin) nothing is copied; the results count as handed on
  // all the same, so that a script runs alike on both.
  Call.Entry.Set("copied", S.Platform().CopyText(Text));
  Call.ExportedCsv = ResultsExported(S);
  return true;
}

// export-coords FILE: every image's ROI outlines in image pixels, as JSON.
bool ExportCoords(TScriptCall &Call) {
  std::string Name;
  if (!Call.Args.Word("file", Name) || !Call.Args.End()) return false;
  const TJsonValue Coords = RoiCoordsJson(Call.Session);
  const std::string Text = Coords.Dump() + "\n";
  const std::string Path = Call.OutputPath(Name);
  Call.Entry.Set("file", Path);
  // Set before the write, so the entry tells path and count even if the file cannot be written.
  Call.Entry.Set("images", static_cast<int>(Coords["images"].Size()));
  if (!WriteTextFile(Path, Text)) return Call.Fail("cannot write " + Path);
  return true;
}

bool Pump(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  Call.Entry.Set("delivered", static_cast<int>(Call.Session.Pump()));
  return true;
}

// redraw [P]: every panel, or one.
bool Redraw(TScriptCall &Call) {
  if (Call.Args.Remaining() == 0) {
    Call.Session.RepaintAll();
    return true;
  }
  int32_t Panel = 0;
  // Any panel up to the last possible one may be named, whether or not the layout now uses it.
  if (!Call.Args.Int("panel", 0, kMaxPanels - 1, Panel) || !Call.Args.End()) return false;
  Call.Session.RepaintPanel(Panel);
  return true;
}

// dump image I | startup | display | host
bool Dump(TScriptCall &Call) {
  THostSession &S = Call.Session;
  TScriptArgs &Args = Call.Args;
  std::string What;
  if (!Args.Word("what", What)) return false;
  if (What == "image") {
    int32_t ImgNo = 0;
    if (S.ImageCount() == 0) return Call.Fail("no image yet");
    if (!Args.Int("image", 0, S.ImageCount() - 1, ImgNo) || !Args.End()) return false;
    Call.Entry.Set("image", ImgNo);
    Call.Entry.Set("data", DescribeImage(S.Image(ImgNo)));
    return true;
  }
  if (What == "startup") {
    if (!Args.End()) return false;
    Call.Entry.Set("data", DescribeStartup(S.Startup()));
    return true;
  }
  if (What == "display") {
    if (!Args.End()) return false;
    Call.Entry.Set("data", DescribeDisplay(S.Display()));
    return true;
  }
  if (What == "host") {
    if (!Args.End()) return false;
    TJsonValue Data = TJsonValue::Object();
    Data.Set("Cursor", S.Cursor());
    Data.Set("HostOpsEnabled", S.HostOpsEnabled());
    Data.Set("RunOpen", S.RunOpen());
    Data.Set("ImageCount", S.ImageCount());
    // What the viewer would ask about before closing, and the question it would ask.
    Data.Set("UnexportedResults", HasUnexportedResults(S, Call.ExportedCsv));
    Data.Set("RemovedRows", static_cast<int>(S.Removals().Rows(S).size()));
    Data.Set("LeavePrompt", LeavePrompt(S, Call.ExportedCsv));
    Call.Entry.Set("data", Data);
    return true;
  }
  return Call.Fail("dump takes image, startup, display or host: " + What);
}

// The image a panel shows, or a failure naming the panel.
bool PanelImage(TScriptCall &Call, int32_t Panel, int32_t &ImgNo) {
  // ImgNo is set even on failure, so callers must test the result before they use it as an index.
  // Both ends are checked because a negative number or one past the last image would be no valid
  // index.
  ImgNo = Call.Session.Display().PanelImage(Panel);
  if (ImgNo < 0 || ImgNo >= Call.Session.ImageCount()) {
    return Call.Fail("panel " + std::to_string(Panel) + " shows no image");
  }
  return true;
}

// The arguments P X Y of a command about display pixel X Y of panel P: the image the panel
// shows, and the point.
bool PanelPoint(TScriptCall &Call, int32_t &ImgNo, int &X, int &Y) {
  int32_t Panel = 0;
  if (!Call.Args.Int("panel", 0, kMaxPanels - 1, Panel) || !Call.Args.Int("x", 0, 4095, X) ||
      !Call.Args.Int("y", 0, 4095, Y) || !Call.Args.End()) {
    return false;
  }
  return PanelImage(Call, Panel, ImgNo);
}

// pixel P X Y: the colour of a display pixel of the panel's bitmap.
bool Pixel(TScriptCall &Call) {
  int32_t ImgNo = 0;
  int X = 0;
  int Y = 0;
  if (!PanelPoint(Call, ImgNo, X, Y)) return false;
  THostDisplayBitmap &Bitmap = Call.Session.Image(ImgNo).Bitmap();
  if (X >= Bitmap.Width() || Y >= Bitmap.Height()) {
    return Call.Fail("pixel outside the display bitmap");
  }
  Call.Entry.Set("color", ColorText(Bitmap.ColorAt(X, Y)));
  return true;
}

// readout P X Y: what the viewer's status bar says with the pointer at display pixel X Y of the
// panel: the image pixel shown there and its value in the image's unit.
bool Readout(TScriptCall &Call) {
  int32_t ImgNo = 0;
  int X = 0;
  int Y = 0;
  if (!PanelPoint(Call, ImgNo, X, Y)) return false;
  const THostImage &Image = Call.Session.Image(ImgNo);
  if (X >= Image.DisplayWidth() || Y >= Image.DisplayHeight()) {
    return Call.Fail("point outside the display bitmap");
  }
  const TPointerReadout Pointer = ReadPointer(Image, X, Y);
  Call.Entry.Set("readout", PointerReadoutText(Pointer, Image.ValueScale()));
  Call.Entry.Set("inside", Pointer.Inside);
  if (!Pointer.Inside) return true;
  Call.Entry.Set("column", Pointer.Column);
  Call.Entry.Set("row", Pointer.Row);
  Call.Entry.Set("stored", static_cast<int>(Pointer.Stored));
  Call.Entry.Set("value", Pointer.Value);
  Call.Entry.Set("unit", Pointer.Unit);
  return true;
}

// bmp P FILE: a panel's display bitmap as a BMP file.
bool Bmp(TScriptCall &Call) {
  std::string Name;
  int32_t Panel = 0;
  if (!Call.Args.Int("panel", 0, kMaxPanels - 1, Panel) || !Call.Args.Word("file", Name) ||
      !Call.Args.End()) {
    return false;
  }
  const std::string Path = Call.OutputPath(Name);
  int32_t ImgNo = 0;
  // The index must have passed this check before Image(ImgNo) is called, and a panel without an
  // image writes no file.
  if (!PanelImage(Call, Panel, ImgNo)) return false;
  const bool Written = WriteBmp(Path, CaptureBitmap(Call.Session.Image(ImgNo).Bitmap()));
  Call.Entry.Set("file", Path);
  if (!Written) return Call.Fail("cannot write " + Path);
  return true;
}

// screenshot FILE [screen]: the viewer's window, or the whole screen.
bool Screenshot(TScriptCall &Call) {
  std::string Name;
  bool WholeScreen = false;
  if (!Call.Args.Word("file", Name)) return false;
  if (Call.Args.Remaining() > 0) {
    std::string Area;
    // Remaining was tested just above, so Word cannot fail here and its result is not needed.
    Call.Args.Word("area", Area);
    if (Area != "screen") return Call.Fail("screenshot takes only the word screen: " + Area);
    WholeScreen = true;
  }
  if (!Call.Args.End()) return false;
  const std::string Path = Call.OutputPath(Name);
  const bool Written = Call.Session.Platform().SaveScreenshot(Path, WholeScreen);
  Call.Entry.Set("file", Path);
  if (!Written) return Call.Fail("cannot write " + Path);
  return true;
}

// series: the viewer's series list (F4), each series with its label, modality, image count
// and images in order, and the captions of the panels in use.
bool SeriesList(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  THostSession &S = Call.Session;
  const TSeriesIndex &Index = S.Series();
  TJsonValue List = TJsonValue::Array();
  for (const TSeries &Series : Index.Series()) {
    TJsonValue Entry = TJsonValue::Object();
    Entry.Set("label", Series.Label);
    Entry.Set("modality", Series.Modality);
    Entry.Set("count", static_cast<int>(Series.Images.size()));
    TJsonValue Images = TJsonValue::Array();
    for (int32_t ImgNo : Series.Images) Images.Push(ImgNo);
    Entry.Set("images", Images);
    Entry.Set("line", Index.ListLine(static_cast<int32_t>(List.Size())));
    List.Push(Entry);
  }
  Call.Entry.Set("series", List);
  TJsonValue Panels = TJsonValue::Array();
  for (int32_t Panel = 0; Panel < S.Display().PanelCount(); ++Panel) {
    const int32_t ImgNo = S.Display().PanelImage(Panel);
    TJsonValue Entry = TJsonValue::Object();
    Entry.Set("panel", Panel);
    Entry.Set("image", ImgNo);
    const bool Shown = ImgNo >= 0 && ImgNo < S.ImageCount();
    Entry.Set("caption", Shown ? DescribeView(S.Image(ImgNo), Index.SliceText(ImgNo)) : "");
    Panels.Push(Entry);
  }
  Call.Entry.Set("panels", Panels);
  return true;
}

// showseries S [P]: panel P (0 unless given) shows the first image of series S, as choosing
// it in the series list does for the active panel. Locked like the other operations.
bool ShowSeries(TScriptCall &Call) {
  int32_t Series = 0;
  int32_t Panel = 0;
  if (!Call.Args.Int("series", 0, 100000, Series)) return false;
  if (Call.Args.Remaining() > 0 && !Call.Args.Int("panel", 0, kLastPanel, Panel)) return false;
  if (!Call.Args.End()) return false;
  const THostOpResult Result = THostOperations(Call.Session).ShowSeries(Panel, Series);
  Call.Entry.Set("done", Result == THostOpResult::Done);
  Call.Entry.Set("result", HostOpResultText(Result));
  if (Result == THostOpResult::NoImage) {
    return Call.Fail("showseries: no series " + std::to_string(Series) + " or no panel " +
                     std::to_string(Panel));
  }
  return true;
}

const TScriptCommand kCommands[] = {
    {"op", TScriptNeed::Nothing, Operation},
    {"labels", TScriptNeed::Nothing, Labels},
    {"roilist", TScriptNeed::Nothing, RoiListCommand},
    {"picture", TScriptNeed::Nothing, Picture},
    {"report", TScriptNeed::Nothing, Report},
    {"copy-results", TScriptNeed::Nothing, CopyResults},
    {"export-coords", TScriptNeed::Nothing, ExportCoords},
    {"pump", TScriptNeed::Nothing, Pump},
    {"redraw", TScriptNeed::Nothing, Redraw},
    {"dump", TScriptNeed::Nothing, Dump},
    {"pixel", TScriptNeed::Nothing, Pixel},
    {"readout", TScriptNeed::Nothing, Readout},
    {"bmp", TScriptNeed::Nothing, Bmp},
    {"screenshot", TScriptNeed::Nothing, Screenshot},
    {"series", TScriptNeed::Nothing, SeriesList},
    {"showseries", TScriptNeed::Nothing, ShowSeries},
};

}  // namespace

TScriptCommandTable HostCommands() {
  return {kCommands, sizeof(kCommands) / sizeof(kCommands[0])};
}

}  // namespace hostcore
