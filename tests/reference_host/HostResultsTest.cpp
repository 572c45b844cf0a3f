// The viewer's results: which images they list, the CSV a spreadsheet or research database
// reads (the slice's UIDs, its location, each ROI's perimeter, fixed decimals), the grids'
// sorting and copied text, results that follow a number typed into the settings window without
// any mouse event, and how little the removal watch costs a mouse move that changes nothing.
// Natively and under Wine with Tamrivel.dll and its real windows; under Wine also the results
// window's list view itself.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/HostHarness.h"
#include "core/LiveResults.h"
#include "core/ResultsGrid.h"
#include "core/RoiReport.h"
#include "core/ScriptRunner.h"

#ifdef _WIN32
#include "win32/ResultsWindow.h"
#endif

namespace {

using hostcore::THostPlatform;
using hostcore::TRoiReportRow;

constexpr double kPi = 3.14159265358979323846;

std::vector<std::string> Split(const std::string &Line, char Separator) {
  std::vector<std::string> Cells;
  std::string Cell;
  std::istringstream In(Line);
  while (std::getline(In, Cell, Separator)) Cells.push_back(Cell);
  if (!Line.empty() && Line.back() == Separator) Cells.push_back("");
  return Cells;
}

std::vector<std::string> Lines(const std::string &Text) {
  std::vector<std::string> Out;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Out.push_back(Line);
  return Out;
}

// Digits after the point of a number cell; -1 without a point.
int Decimals(const std::string &Cell) {
  const size_t Point = Cell.find('.');
  return Point == std::string::npos ? -1 : static_cast<int>(Cell.size() - Point - 1);
}

// The coordinate exports the plug-in is asked for, counted: the host's platform with the
// plug-in's GetRoiDataArrayNum, which every coordinate export begins with, behind a counter.
// Everything else goes to the build's own platform.
int32_t ExportCount = 0;
TGetRoiDataArrayNumCall RealArrayNum = nullptr;

int32_t TAMRIVEL_STDCALL CountedArrayNum(THostList *List) {
  ++ExportCount;
  return RealArrayNum(List);
}

class TCountingPlatform final : public THostPlatform {
public:
  TCountingPlatform() : Inner_(hostcore::CreateHostPlatform()), Plugin_(Inner_->Plugin()) {
    RealArrayNum = Plugin_.GetRoiDataArrayNum;
    Plugin_.GetRoiDataArrayNum = CountedArrayNum;
  }
  const char *Name() const override { return Inner_->Name(); }
  const hostcore::TPluginApi &Plugin() const override { return Plugin_; }
  TOwned<hostcore::THostDisplayBitmap> CreateBitmap(int Width, int Height,
                                                    const hostcore::TCanvasStyle &Style) override {
    return Inner_->CreateBitmap(Width, Height, Style);
  }
  HWND AppWindow() override { return Inner_->AppWindow(); }
  HWND CreateHostWindow(hostcore::THostMessageHandler Handler) override {
    return Inner_->CreateHostWindow(std::move(Handler));
  }
  void DestroyHostWindow(HWND Wnd) override { Inner_->DestroyHostWindow(Wnd); }
  size_t PumpMessages() override { return Inner_->PumpMessages(); }
  void ShowPanels(const std::vector<hostcore::TPanelView> &Panels) override {
    Inner_->ShowPanels(Panels);
  }
  void PanelPainted(int32_t Panel) override { Inner_->PanelPainted(Panel); }
  hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                            const hostcore::TControlClick &Click) override {
    return Inner_->ClickPluginControl(SettingsWindow, Click);
  }
  bool SaveScreenshot(const std::string &Path, bool WholeScreen) override {
    return Inner_->SaveScreenshot(Path, WholeScreen);
  }
  bool PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                   std::vector<uint8_t> &Mask) override {
    return Inner_->PolygonMask(Points, Width, Height, Mask);
  }

private:
  std::unique_ptr<THostPlatform> Inner_;
  hostcore::TPluginApi Plugin_;
};

// Runs script lines on Session; every line must run.
void RunOn(hostcore::THostSession &Session, const std::string &Script) {
  hostcore::TScriptOptions Options;
  Options.ScriptName = "results";
  Options.Program = "host_results_test";
  Options.OutputDir = ::testing::TempDir();
  hostcore::TScriptRunner Runner(Session, Options);
  ASSERT_TRUE(Runner.Run(Script)) << Runner.Error();
}

// The one row of ROI Letter of image ImgNo in the results.
TRoiReportRow RowOf(hostcore::THostSession &Session, int32_t ImgNo, const std::string &Letter) {
  for (const TRoiReportRow &Row : hostcore::CollectResults(Session)) {
    if (Row.ImgNo == ImgNo && Row.Letter == Letter) return Row;
  }
  ADD_FAILURE() << "no row of " << Letter << " in image " << ImgNo;
  return TRoiReportRow();
}

class HostResultsTest : public ::testing::Test {
protected:
  void Run(const std::string &Script) { RunOn(Harness.Session(), Script); }
  TRoiReportRow RowOf(int32_t ImgNo, const std::string &Letter) {
    return ::RowOf(Harness.Session(), ImgNo, Letter);
  }

  hostcore::THostHarness Harness{0};
};


TEST_F(HostResultsTest, AnImageWithoutRoisIsNotListed) {
  // Two phantoms; only the second gets a ROI.
  ASSERT_NO_FATAL_FAILURE(Run("image phantom\nimage phantom\nopen\nstart\n"
                              "drag 1 left - 256 256 286 256\npump\n"));
  hostcore::THostSession &Session = Harness.Session();
  const std::vector<TRoiReportRow> Rows = hostcore::CollectResults(Session);
  ASSERT_EQ(Rows.size(), 1u);
  EXPECT_EQ(Rows[0].ImgNo, 1);

  const std::string Text = hostcore::FormatReportText(Session, Rows);
  EXPECT_EQ(Text.find("image 0:"), std::string::npos) << Text;
  EXPECT_NE(Text.find("image 1: synthetic phantom 2"), std::string::npos) << Text;

  const std::vector<std::string> Csv = Lines(hostcore::FormatReportCsv(Session, Rows));
  ASSERT_EQ(Csv.size(), 2u);
  EXPECT_EQ(Csv[1].rfind("1,synthetic phantom 2,A,ellipse,", 0), 0u) << Csv[1];

  const hostcore::TGrid Grid = hostcore::ResultsGrid(Session, Rows);
  ASSERT_EQ(Grid.Rows.size(), 1u);
  EXPECT_EQ(Grid.Rows[0][1], "synthetic phantom 2");
}

TEST_F(HostResultsTest, TheCsvNamesTheSliceAndHasFixedDecimalsAndNoPatient) {
  ASSERT_NO_FATAL_FAILURE(Run("image phantom\nopen\nstart\ndrag 0 left - 256 256 286 256\npump\n"));
  hostcore::THostSession &Session = Harness.Session();
  hostcore::TImageIdentity Identity;
  Identity.StudyUid = "1.2.826.0.1.3680043.8.498.1";
  Identity.SeriesUid = "1.2.826.0.1.3680043.8.498.2";
  Identity.SopUid = "1.2.826.0.1.3680043.8.498.3";
  Identity.InstanceNumber = 17;
  Identity.HasInstanceNumber = true;
  Identity.Frame = 2;
  Identity.FrameCount = 5;
  Identity.Location = -37.5;
  Identity.HasLocation = true;
  Session.Image(0).SetIdentity(Identity);

  for (char Separator : {',', '\t'}) {
    SCOPED_TRACE(Separator == ',' ? "CSV" : "clipboard");
    const std::vector<std::string> Csv =
        Lines(hostcore::FormatReportCsv(Session, hostcore::CollectResults(Session), Separator));
    ASSERT_EQ(Csv.size(), 2u);
    const std::vector<std::string> Header = Split(Csv[0], Separator);
    const std::vector<std::string> Expected = {
        "image",       "file",       "letter",     "kind",    "x_from_centre_px",
        "y_up_from_centre_px", "mean", "sd",        "min",     "max",
        "pixels",      "area_mm2",   "perimeter_mm", "unit",  "label_step",
        "study_uid",   "series_uid", "sop_uid",    "instance", "frame",
        "location_mm", "removed"};
    ASSERT_EQ(Header, Expected);
    const std::vector<std::string> Row = Split(Csv[1], Separator);
    ASSERT_EQ(Row.size(), Header.size()) << Csv[1];
    auto Cell = [&](const char *Name) {
      for (size_t Column = 0; Column < Header.size(); ++Column) {
        if (Header[Column] == Name) return Row[Column];
      }
      return std::string("?");
    };
    EXPECT_EQ(Cell("study_uid"), Identity.StudyUid);
    EXPECT_EQ(Cell("series_uid"), Identity.SeriesUid);
    EXPECT_EQ(Cell("sop_uid"), Identity.SopUid);
    EXPECT_EQ(Cell("instance"), "17");
    EXPECT_EQ(Cell("frame"), "2");
    EXPECT_EQ(Cell("location_mm"), "-37.50");
    const struct {
      const char *Column;
      int Decimals;
    } Fixed[] = {{"mean", 2}, {"sd", 2}, {"min", 2}, {"max", 2},
                 {"area_mm2", 1}, {"perimeter_mm", 1}, {"location_mm", 2}};
    for (const auto &Case : Fixed) EXPECT_EQ(Decimals(Cell(Case.Column)), Case.Decimals) << Case.Column;
  }

  // No patient attribute is carried, so none can appear; the identity of the slice does, in
  // every export.
  const std::string Json = hostcore::RoiCoordsJson(Session).Dump();
  EXPECT_NE(Json.find(Identity.SopUid), std::string::npos) << Json;
  const std::string Text = hostcore::FormatReportText(Session, hostcore::CollectResults(Session));
  EXPECT_NE(Text.find("instance 17, frame 2, location -37.50 mm"), std::string::npos) << Text;
  for (const std::string &Export :
       {Json, Text, hostcore::FormatReportCsv(Session, hostcore::CollectResults(Session))}) {
    EXPECT_EQ(Export.find("atient"), std::string::npos) << Export;
  }
}

// An ellipse's perimeter from its exported outline against Ramanujan's formula; a freehand
// polygon's, closed, exactly.
TEST(HostPerimeterTest, PerimetersFollowTheExportedOutline) {
  struct TEllipseCase {
    int RadiusX;
    int RadiusY;
    double Spacing;
  };
  const TEllipseCase Ellipses[] = {{30, 30, 0.5}, {60, 20, 0.5}, {100, 45, 0.25}, {12, 40, 1.0}};
  for (const TEllipseCase &Case : Ellipses) {
    SCOPED_TRACE(testing::Message() << Case.RadiusX << " x " << Case.RadiusY);
    hostcore::THostHarness Host{0};
    std::ostringstream Script;
    Script << "image phantom\nspacing 0 " << Case.Spacing << "\nopen\nstart\n"
           << "drag 0 left - 256 256 " << 256 + Case.RadiusX << " 256\npump\n"
           << "type 43 " << Case.RadiusY << "\npump\n";
    ASSERT_NO_FATAL_FAILURE(RunOn(Host.Session(), Script.str()));
    const TRoiReportRow Row = RowOf(Host.Session(), 0, "A");
    ASSERT_TRUE(Row.HasPerimeter);
    const double A = Case.RadiusX;
    const double B = Case.RadiusY;
    const double Ramanujan = kPi * (3 * (A + B) - std::sqrt((3 * A + B) * (A + 3 * B)));
    // Each exported point is the ellipse's point rounded to the pixel grid: the outline's
    // length is the ellipse's to within a pixel per ten points, and the inscribed polygon's
    // shortfall.
    const double Allowed = Row.PointCount * 0.1 + 1;
    EXPECT_NEAR(Row.Perimeter / Case.Spacing, Ramanujan, Allowed) << Row.PointCount << " points";
  }

  struct TPolygonCase {
    const char *Clicks;  // the freehand vertices, clicked
    double Pixels;       // the closed outline's length
  };
  const TPolygonCase Polygons[] = {
      {"100 100 180 100 180 160 100 160", 280},
      {"100 100 160 100 160 180", 240},
  };
  for (const TPolygonCase &Case : Polygons) {
    SCOPED_TRACE(Case.Clicks);
    hostcore::THostHarness Host{0};
    std::ostringstream Script;
    Script << "image phantom\nopen\nstart\nbutton freehand\n";
    std::istringstream Points(Case.Clicks);
    int X = 0;
    int Y = 0;
    while (Points >> X >> Y) {
      Script << "down 0 left - " << X << " " << Y << "\nup 0 left - " << X << " " << Y << "\n";
    }
    Script << "dblclick\ndown 0 left - " << X << " " << Y << "\nup 0 left - " << X << " " << Y
           << "\npump\nredraw\n";
    ASSERT_NO_FATAL_FAILURE(RunOn(Host.Session(), Script.str()));
    const TRoiReportRow Row = RowOf(Host.Session(), 0, "A");
    ASSERT_TRUE(Row.HasPerimeter);
    // In pixels exactly; the pixel edge is the plug-in's, from the record's single floats.
    EXPECT_DOUBLE_EQ(Row.Perimeter / Host->Image(0).PixelSpacing(), Case.Pixels);
    const std::string Csv = hostcore::FormatReportCsv(Host.Session(), {Row});
    char Expected[32];
    std::snprintf(Expected, sizeof(Expected), ",%.1f,", Case.Pixels * 0.5);
    EXPECT_NE(Csv.find(Expected), std::string::npos) << Csv;
  }
}

TEST_F(HostResultsTest, GridsSortNumbersAsNumbersAndCopyTheChosenRowsWithTheHeader) {
  hostcore::TGrid Grid;
  Grid.Columns = {{"file", false, 80}, {"mean", true, 60}};
  Grid.Rows = {{"b", "10.00"}, {"a", "9.50"}, {"c", ""}, {"d", "-2.25"}, {"e", "100.00"}};
  const struct {
    size_t Column;
    bool Ascending;
    std::vector<size_t> Order;
  } Cases[] = {
      {1, true, {2, 3, 1, 0, 4}},   // the empty cell first, then -2.25 < 9.5 < 10 < 100
      {1, false, {4, 0, 1, 3, 2}},
      {0, true, {1, 0, 2, 3, 4}},
  };
  for (const auto &Case : Cases) {
    EXPECT_EQ(hostcore::SortedRows(Grid, Case.Column, Case.Ascending), Case.Order)
        << Case.Column << (Case.Ascending ? " up" : " down");
  }
  EXPECT_EQ(hostcore::GridText(Grid, {4, 2}), "file\tmean\ne\t100.00\nc\t\n");
}

// A number typed into the settings window changes the ROI; the plug-in asks for a repaint and
// the results follow, with no mouse event after the typing.
TEST_F(HostResultsTest, ResultsFollowANumberTypedIntoTheSettingsWindow) {
  ASSERT_NO_FATAL_FAILURE(Run("image phantom\nopen\nstart\ndrag 0 left - 256 256 286 256\npump\n"));
  hostcore::THostSession &Session = Harness.Session();
  int Stale = 0;
  hostcore::TLiveResults Live(Session, [&Stale] { ++Stale; });
  ASSERT_EQ(Live.Rows().size(), 1u);
  const double Before = Live.Rows()[0].Area;
  EXPECT_FALSE(Live.OutOfDate());
#ifdef _WIN32
  hostwin32::TResultsWindow Window(Harness.Platform().AppWindow(), Session);
  Window.Show();
  const std::string Shown = Window.CellText(0, "area mm2");
  char Expected[32];
  std::snprintf(Expected, sizeof(Expected), "%.1f", Before);
  EXPECT_EQ(Shown, Expected);
#endif

  ASSERT_NO_FATAL_FAILURE(Run("type 42 45\npump\n"));
  EXPECT_EQ(Stale, 1) << "told once that the results went out of date";
  ASSERT_EQ(Live.Rows().size(), 1u);
  const TRoiReportRow After = Live.Rows()[0];
  // A 45 x 30 ellipse in place of the circle of radius 30.
  EXPECT_NEAR(After.Area / Before, 45.0 / 30.0, 0.05);
  EXPECT_EQ(After.Area, RowOf(0, "A").Area);
#ifdef _WIN32
  std::snprintf(Expected, sizeof(Expected), "%.1f", After.Area);
  EXPECT_EQ(Window.CellText(0, "area mm2"), Expected) << "the list view shows the new area";
#endif
}

// A mouse move that changes no ROI costs the removal watch no coordinate export: it sees that
// every ROI is as it was.
TEST(HostResultsCostTest, AMouseMoveThatChangesNothingExportsNoOutline) {
  TCountingPlatform Platform;
  hostcore::THostSession Session(Platform);
  Session.SetWatchingRemovals(true);
  Session.AddPhantom();
  Session.AddPhantom();
  ASSERT_TRUE(Session.Open());
  Session.Start();
  for (int32_t Panel : {0, 1}) {
    ASSERT_TRUE(Session.MouseDown(Panel, kButtonLeft, 0, 200, 200));
    ASSERT_TRUE(Session.MouseMove(Panel, 0, 230, 200));
    ASSERT_TRUE(Session.MouseUp(Panel, kButtonLeft, 0, 230, 200));
    Session.Pump();
    // The next ROI needs its tool again.
    Platform.ClickPluginControl(Session.Startup().FormWnd, hostcore::ToolButtonClick(1));
    Session.Pump();
  }
  ExportCount = 0;
  constexpr int kMoves = 100;
  for (int Move = 0; Move < kMoves; ++Move) {
    Session.MouseMove(Move % 2, 0, 400 + Move % 50, 420);
    Session.Pump();
  }
  EXPECT_EQ(ExportCount, 0) << "exports over " << kMoves << " moves";

  // A change is still seen: the ROI of image 0 deleted, its row kept, one look for it.
  Session.Image(0).Objects().Delete(Session.Image(0).Objects().Count - 1);
  ExportCount = 0;
  EXPECT_TRUE(Session.NoteRoiChanges(hostcore::TRemovalHint::Delete));
  EXPECT_EQ(Session.Removals().Rows(Session).size(), 1u);
  EXPECT_EQ(ExportCount, 0) << "the other image's ROI is unchanged: no export for it";
}

}  // namespace
