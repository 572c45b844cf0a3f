// Scripted sessions through the plug-in's real exports: natively with the library linked in,
// under Wine with Tamrivel.dll loaded by name and its windows on the screen. Each script of
// tests/reference_host/scripts draws or edits ROIs as a user would; the tests read the JSON log for the
// exact messages the host window received, the geometry of the coordinate export, the letters
// and label lines, and compare the statistics with the host's own pixels, under Wine through
// a mask that real GDI draws from the exported outline.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptSession.h"
#include "core/RoiReport.h"
#include "support/ShapeBox.h"
#ifdef _WIN32
#include "win32/GdiPolygonMask.h"
#endif

namespace {

using hostcore::TJsonValue;

using hosttest::ReadFile;

// The UM_ messages of a log entry as "UM_NAME wParam", panel redraws as "UM_REDRAWPANEL pN".
std::vector<std::string> Messages(const TJsonValue &Entry) {
  std::vector<std::string> Out;
  for (const TJsonValue &Message : Entry["messages"].Elements()) {
    const std::string &Name = Message["name"].AsString();
    if (Name.compare(0, 3, "UM_") != 0) continue;
    if (Name == "UM_REDRAWPANEL") {
      Out.push_back(Name + " p" + std::to_string(Message["record"]["Panel"].AsInteger()));
    } else if (Name == "UM_REDRAWPANELS") {
      Out.push_back(Name);
    } else {
      Out.push_back(Name + " " + std::to_string(Message["wParam"].AsInteger()));
    }
  }
  return Out;
}

using TStrings = std::vector<std::string>;

// The outlines of a "coords" entry, one list of points per ROI, and the ROIs' kinds.
struct TOutlines {
  std::vector<std::vector<TRoiCoord>> Rois;
  std::vector<int32_t> Kinds;
};

TOutlines Outlines(const TJsonValue &Entry) {
  TOutlines Out;
  const TJsonValue &Elements = Entry["elements"];
  size_t Next = 0;
  for (long long Roi = 0; Roi < Entry["RoiCount"].AsInteger(); ++Roi) {
    const size_t Count = static_cast<size_t>(Elements[Next][0].AsInteger());
    Out.Kinds.push_back(static_cast<int32_t>(Elements[Next][1].AsInteger()));
    ++Next;
    std::vector<TRoiCoord> Points;
    for (size_t Index = 0; Index < Count; ++Index, ++Next) {
      Points.push_back({static_cast<int32_t>(Elements[Next][0].AsInteger()),
                        static_cast<int32_t>(Elements[Next][1].AsInteger())});
    }
    Out.Rois.push_back(Points);
  }
  return Out;
}

// ROI RoiNo of a "coords" entry; empty (and a failure) when the export has no such ROI.
std::vector<TRoiCoord> OutlineOf(const TJsonValue &Entry, size_t RoiNo = 0) {
  const TOutlines All = Outlines(Entry);
  if (RoiNo < All.Rois.size()) return All.Rois[RoiNo];
  ADD_FAILURE() << "the coordinate export has no ROI " << RoiNo;
  return {};
}

std::vector<TRoiCoord> Points(std::initializer_list<std::pair<int32_t, int32_t>> List) {
  std::vector<TRoiCoord> Out;
  for (const auto &Point : List) Out.push_back({Point.first, Point.second});
  return Out;
}

bool SamePoints(const std::vector<TRoiCoord> &A, const std::vector<TRoiCoord> &B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](TRoiCoord P, TRoiCoord Q) {
           return P.X == Q.X && P.Y == Q.Y;
         });
}

// The colour of pixel X, Y of a 24-bit bottom-up BMP file as "#rrggbb", or "" if unreadable.
std::string BmpPixel(const std::string &Path, int X, int Y) {
  const std::string Bytes = ReadFile(Path);
  if (Bytes.size() < 54 || Bytes[0] != 'B' || Bytes[1] != 'M') return "";
  auto Int32 = [&](size_t At) {
    uint32_t Value = 0;
    for (int Byte = 3; Byte >= 0; --Byte) {
      Value = Value << 8 | static_cast<uint8_t>(Bytes[At + static_cast<size_t>(Byte)]);
    }
    return static_cast<int32_t>(Value);
  };
  const int32_t Width = Int32(18);
  const int32_t Height = Int32(22);
  if (X >= Width || Y >= Height) return "";
  const size_t Row = (static_cast<size_t>(Width) * 3 + 3) & ~size_t{3};
  const size_t At = static_cast<size_t>(Int32(10)) + Row * static_cast<size_t>(Height - 1 - Y) +
                    static_cast<size_t>(X) * 3;
  if (At + 3 > Bytes.size()) return "";
  char Text[8];
  std::snprintf(Text, sizeof(Text), "#%02x%02x%02x", static_cast<uint8_t>(Bytes[At + 2]),
                static_cast<uint8_t>(Bytes[At + 1]), static_cast<uint8_t>(Bytes[At]));
  return Text;
}

class HostScriptsTest : public hosttest::TScriptSessionTest {
protected:
  HostScriptsTest() : TScriptSessionTest("host_scripts_test", "tamrivel-host-scripts") {}

  TStrings MessagesOf(const std::string &Text, size_t Nth = 0) { return Messages(Entry(Text, Nth)); }

  const TJsonValue &Roi(const TJsonValue &DumpEntry, size_t Index) {
    return DumpEntry["data"]["objects"][Index];
  }

  hostcore::THostSession &Session = Harness.Session();
};

TEST_F(HostScriptsTest, EllipseInTheWaterHasTheStatisticsOfItsMask) {
  ASSERT_NO_FATAL_FAILURE(Run("ellipse-water.txt"));
  // The press locks the host and repaints the panel, each move repaints it, the release
  // repaints all panels, unlocks the host and returns to no tool.
  EXPECT_EQ(MessagesOf("move 0 - 210 180"), TStrings{});
  EXPECT_EQ(MessagesOf("down 0 left - 210 180"), (TStrings{"UM_HOSTOPS 1", "UM_REDRAWPANEL p0"}));
  EXPECT_EQ(Entry("down 0 left - 210 180")["messages"][0]["record"]["Byte0"].AsInteger(), 0);
  EXPECT_EQ(MessagesOf("move 0 - 225 180"), TStrings{"UM_REDRAWPANEL p0"});
  EXPECT_EQ(MessagesOf("up 0 left - 240 180"),
            (TStrings{"UM_REDRAWPANELS", "UM_HOSTOPS 0", "UM_SETCURSOR 0"}));

  // The outline: 121 points (3-degree steps) on the circle of radius 30, closed.
  const TOutlines Org = Outlines(Entry("coords 0"));
  ASSERT_EQ(Org.Rois.size(), 1u);
  EXPECT_EQ(Org.Kinds[0], 0);
  const std::vector<TRoiCoord> &Outline = Org.Rois[0];
  ASSERT_EQ(Outline.size(), 121u);
  EXPECT_TRUE(Outline.front().X == Outline.back().X && Outline.front().Y == Outline.back().Y);
  for (const TRoiCoord &Point : Outline) {
    EXPECT_NEAR(std::hypot(Point.X - 210, Point.Y - 180), 30, 0.75) << Point.X << "," << Point.Y;
  }
  // The panel shows the image unzoomed, so display and image pixels agree.
  EXPECT_TRUE(SamePoints(OutlineOf(Entry("coords 0 cur")), Outline));

  const TJsonValue &Lines = Entry("labels 0")["rois"][0]["lines"];
  EXPECT_EQ(Entry("labels 0")["rois"][0]["letter"].AsString(), "A");
  EXPECT_EQ(Lines[0].AsString(), "A:-046,+076");
  const TJsonValue &Data = Roi(Entry("dump image 0"), 0);
  const long long Count = Data["PixelCount"].AsInteger();
  const double Mean = Data["Mean"].AsReal();
  EXPECT_EQ(Lines[3].AsString(), " #P=" + std::to_string(Count));
  // One decimal, halves away from zero; the pixels are 0.5 mm wide.
  char Text[64];
  std::snprintf(Text, sizeof(Text), " AR=%.1f", std::round(static_cast<double>(Count) * 2.5) / 10);
  EXPECT_EQ(Lines[4].AsString(), Text);
  std::snprintf(Text, sizeof(Text), " MN=%+.1f", std::round(Mean * 10) / 10);
  EXPECT_EQ(Lines[1].AsString(), Text);
  // Water is 0 HU with noise of at most 10 HU: the mean of thousands of pixels is near 0.
  EXPECT_NEAR(Mean, 0, 1);
  EXPECT_GT(Data["StdDev"].AsReal(), 2);
  EXPECT_LT(Data["StdDev"].AsReal(), 6);
  // The disc of radius 30 and its boundary line.
  EXPECT_NEAR(static_cast<double>(Count), 3.14159265 * 30 * 30, 2 * 3.14159265 * 30);
#ifdef _WIN32
  // Exactly the pixels GDI sets for the exported outline, and their mean on the host's image.
  const hostcore::THostImage &Image = Session.Image(0);
  std::vector<uint8_t> Mask;
  ASSERT_TRUE(hostwin32::GdiPolygonMask(Outline, Image.Width(), Image.Height(), Mask));
  long long Inside = 0;
  double Sum = 0;
  for (int Y = 0; Y < Image.Height(); ++Y) {
    for (int X = 0; X < Image.Width(); ++X) {
      if (Mask[static_cast<size_t>(Y * Image.Width() + X)] == 0) continue;
      ++Inside;
      Sum += Image.PixelAt(X, Y);
    }
  }
  EXPECT_EQ(Count, Inside);
  EXPECT_NEAR(Mean, Sum / static_cast<double>(Inside), 1e-9);
#endif

  // The picture: the outline in the ROI colour over the water's grey.
  EXPECT_EQ(Entry("pixel 0 240 180")["color"].AsString(), "#ffff00");
  const std::string Water = Entry("pixel 0 210 180")["color"].AsString();
  ASSERT_EQ(Water.size(), 7u);
  const long Grey = std::strtol(Water.substr(1, 2).c_str(), nullptr, 16);
  EXPECT_EQ(Water.substr(1, 2), Water.substr(3, 2));
  EXPECT_NEAR(static_cast<double>(Grey), 127, 2);
  EXPECT_EQ(BmpPixel(OutDir + "/water.bmp", 240, 180), "#ffff00");
  EXPECT_EQ(BmpPixel(OutDir + "/water.bmp", 210, 180), Water);
  EXPECT_FALSE(BmpPixel(OutDir + "/water-main.bmp", 500, 500).empty());
  const std::string Report = ReadFile(OutDir + "/water.csv");
  // The label's position: (210, 180) on the 512 x 512 phantom is 46 left of and 76 above the
  // centre, as line 0 of the label says.
  EXPECT_NE(Report.find("0,synthetic phantom,A,ellipse,-46,76,"), std::string::npos) << Report;
  EXPECT_NE(Report.find("," + std::to_string(Count) + ",727"), std::string::npos) << Report;
  // The host's minimum and maximum of that disc lie within the water's noise.
  const TJsonValue &Row = Entry("report water.csv")["rows"][0];
  EXPECT_EQ(Row["hostPixels"].AsInteger(), Count);
  EXPECT_GE(Row["min"].AsReal(), -10);
  EXPECT_LE(Row["max"].AsReal(), 10);
  EXPECT_LT(Row["min"].AsReal(), Row["max"].AsReal());

  // Copied for a spreadsheet: the same fields, tab-separated; under Wine on the clipboard.
  const std::string Copied = Entry("copy-results")["copiedText"].AsString();
  EXPECT_EQ(Copied.substr(0, 17), "image\tfile\tletter");
  EXPECT_NE(Copied.find("0\tsynthetic phantom\tA\tellipse\t-46\t76\t"), std::string::npos) << Copied;
#ifdef _WIN32
  ASSERT_TRUE(Entry("copy-results")["copied"].AsBool());
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE Clipboard = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(Clipboard, nullptr);
  const std::wstring Clip(static_cast<const wchar_t *>(GlobalLock(Clipboard)));
  GlobalUnlock(Clipboard);
  CloseClipboard();
  std::wstring Expected;
  for (char C : Copied) {
    if (C == '\n') Expected += L'\r';
    Expected += static_cast<wchar_t>(static_cast<unsigned char>(C));
  }
  EXPECT_EQ(Clip, Expected);
#else
  EXPECT_FALSE(Entry("copy-results")["copied"].AsBool());
#endif

  // The coordinates window names the ROI by its label's letter.
  EXPECT_NE(hostcore::FormatRoiCoords(Session, 0, false).find("ROI A: ellipse, 121 points"),
            std::string::npos)
      << hostcore::FormatRoiCoords(Session, 0, false);

  // The coordinate export as a file: the same outline under the ROI's letter.
  std::string JsonError;
  const TJsonValue Coords = TJsonValue::Parse(ReadFile(OutDir + "/water-coords.json"), &JsonError);
  ASSERT_TRUE(Coords.IsObject()) << JsonError;
  const TJsonValue &Exported = Coords["images"][0]["rois"][0];
  EXPECT_EQ(Coords["images"][0]["file"].AsString(), "synthetic phantom");
  EXPECT_EQ(Exported["letter"].AsString(), "A");
  EXPECT_EQ(Exported["kind"].AsString(), "ellipse");
  ASSERT_EQ(Exported["points"].Size(), Outline.size());
  for (size_t Index = 0; Index < Outline.size(); ++Index) {
    EXPECT_EQ(Exported["points"][Index][0].AsInteger(), Outline[Index].X);
    EXPECT_EQ(Exported["points"][Index][1].AsInteger(), Outline[Index].Y);
  }

  // Closing clears the selection and redraws; UM_ANACLOSED comes later, from the loop.
  EXPECT_EQ(MessagesOf("close"), (TStrings{"UM_SETCURSOR 0", "UM_REDRAWPANEL p0"}));
  EXPECT_EQ(MessagesOf("pump"), TStrings{"UM_ANACLOSED 0"});
  EXPECT_EQ(Entry("pump")["messages"][0]["from"].AsString(), "loop");
  EXPECT_FALSE(Entry("dump host", 1)["data"]["RunOpen"].AsBool());
  // The viewer would ask before closing until the CSV export, and not after it.
  EXPECT_TRUE(Entry("dump host", 0)["data"]["UnexportedResults"].AsBool());
  EXPECT_FALSE(Entry("dump host", 1)["data"]["UnexportedResults"].AsBool());
}

// The host counts a ROI's pixels from nothing but the exported outline (GDI's own Polygon on
// a mask under Wine): on random ellipses and freehand outlines, self-crossing ones and ones
// that leave the image included, it finds exactly the label's #P, and the minimum and maximum
// it finds there bracket the plug-in's mean.
TEST_F(HostScriptsTest, HostCountOfTheOutlineIsTheLabelsPixelCountOnRandomRois) {
  std::mt19937 Random(20261225);
  constexpr int kImages = 3;
  constexpr int kSide = 200;
  std::ostringstream Script;
  for (int Image = 0; Image < kImages; ++Image) Script << "image phantom " << kSide << " " << kSide << "\n";
  Script << "open\nstart\n";
  std::uniform_int_distribution<int> Inside(0, kSide - 1);
  std::uniform_int_distribution<int> Reach(-30, kSide + 30);
  for (int Image = 0; Image < kImages; ++Image) {
    for (int Roi = 0; Roi < 4; ++Roi) {
      if ((Roi + Image) % 2 == 0) {
        const int X = Inside(Random);
        const int Y = Inside(Random);
        Script << "button ellipse\ndrag " << Image << " left - " << X << " " << Y << " "
               << std::clamp(X + static_cast<int>(Random() % 60) - 30, 0, kSide - 1) << " "
               << std::clamp(Y + static_cast<int>(Random() % 60) - 30, 0, kSide - 1) << "\n";
        continue;
      }
      Script << "button freehand\n";
      const int X0 = Inside(Random);
      const int Y0 = Inside(Random);
      Script << "down " << Image << " left - " << X0 << " " << Y0 << "\n";
      int X = X0;
      int Y = Y0;
      for (int Step = 0; Step < 6; ++Step) {
        X = Step % 2 == 0 ? Reach(Random) : Inside(Random);
        Y = Inside(Random);
        Script << "move " << Image << " - " << X << " " << Y << "\n";
      }
      Script << "up " << Image << " left - " << X << " " << Y << "\ndblclick\ndown " << Image
             << " left - " << X << " " << Y << "\nup " << Image << " left - " << X << " " << Y
             << "\n";
    }
  }
  Script << "redraw\nreport random.csv\n";
  ASSERT_NO_FATAL_FAILURE(RunText("random-rois", Script.str()));
  const TJsonValue &Rows = Entry("report random.csv")["rows"];
  // A press that lands on an earlier ROI selects it instead of drawing: most presses draw.
  ASSERT_GE(Rows.Size(), static_cast<size_t>(3 * kImages));
  for (const TJsonValue &Row : Rows.Elements()) {
    SCOPED_TRACE(Row["letter"].AsString() + " of image " + std::to_string(Row["image"].AsInteger()));
    ASSERT_TRUE(Row["current"].AsBool());
    EXPECT_EQ(Row["hostPixels"].AsInteger(), Row["pixels"].AsInteger());
    EXPECT_EQ(" #P=" + std::to_string(Row["hostPixels"].AsInteger()), Row["lines"][3].AsString());
    ASSERT_TRUE(Row.Has("min") && Row.Has("max"));
    EXPECT_LE(Row["min"].AsReal(), Row["mean"].AsReal() + 1e-9);
    EXPECT_GE(Row["max"].AsReal(), Row["mean"].AsReal() - 1e-9);
  }
}

// DICOM opened from inside the host, as File > Open does: the converter runs on files of
// pydicom's, every frame of the multi-frame dose becomes an image in the dose's own unit, and
// the RT plan is named as skipped with the reason.
TEST_F(HostScriptsTest, DicomOpensThroughTheConverterFrameByFrameWithNotes) {
  const std::string Files = TAMRIVEL_PYDICOM_FILES;
  ASSERT_NO_FATAL_FAILURE(RunText("open-dicom", "image dicom " + Files + "/rtdose.dcm " + Files +
                                                    "/rtplan.dcm " + Files + "/CT_small.dcm\n"));
  const TJsonValue &Opened = Log["actions"][0];
  const TJsonValue &Names = Opened["names"];
  ASSERT_EQ(Names.Size(), 16u);
  EXPECT_EQ(Names[0].AsString(), "rtdose.dcm frame 1");
  EXPECT_EQ(Names[14].AsString(), "rtdose.dcm frame 15");
  EXPECT_EQ(Names[15].AsString(), "CT_small.dcm");
  EXPECT_NE(Opened["notes"].AsString().find("rtplan.dcm: skipped: DICOM without an image"),
            std::string::npos)
      << Opened["notes"].AsString();
  EXPECT_EQ(Session.ImageCount(), 16);
  EXPECT_EQ(Session.Image(0).Unit(), "relative dose");
  EXPECT_DOUBLE_EQ(Session.Image(0).ValueScale(), 0.0001);
  EXPECT_EQ(Session.Image(15).Unit(), "HU");
  // The dose's values in the file are about 0.8 to 1.25: thousands of steps, not one clip.
  EXPECT_GT(Session.Image(0).PixelAt(0, 0), 7000);
  EXPECT_LT(Session.Image(0).PixelAt(0, 0), 13000);
}

// The ROI list selects across images, compares two ROIs and deletes one, through the host's
// own rights on the objects: their selection mark and the image's object list.
TEST_F(HostScriptsTest, RoiListSelectsComparesAndDeletesAcrossImages) {
  ASSERT_NO_FATAL_FAILURE(Run("roi-list.txt"));
  const TJsonValue &Before = Entry("roilist", 0)["rois"];
  ASSERT_EQ(Before.Size(), 3u);
  // Each ROI by its image's file name, which the user knows it by.
  EXPECT_NE(Before[0].AsString().find(" synthetic phantom A  ellipse"), std::string::npos)
      << Before[0].AsString();
  EXPECT_NE(Before[1].AsString().find(" synthetic phantom B  freehand"), std::string::npos);
  EXPECT_NE(Before[2].AsString().find(" synthetic phantom 2 A  ellipse"), std::string::npos);
  // Both A are selected, in two images at once; B is not.
  EXPECT_TRUE(Roi(Entry("dump image 0"), 0)["Selected"].AsBool());
  EXPECT_FALSE(Roi(Entry("dump image 0"), 1)["Selected"].AsBool());
  EXPECT_TRUE(Roi(Entry("dump image 1"), 0)["Selected"].AsBool());
  const TJsonValue &Selected = Entry("roilist select 0 A 1 A")["rois"];
  EXPECT_EQ(Selected[0].AsString().substr(0, 1), "*");
  EXPECT_EQ(Selected[1].AsString().substr(0, 1), " ");
  // The comparison names both and their difference of means.
  const std::string Comparison = Entry("roilist compare 0 A 1 A")["comparison"].AsString();
  EXPECT_NE(Comparison.find("A of synthetic phantom against A of synthetic phantom 2"),
            std::string::npos)
      << Comparison;
  EXPECT_NE(Comparison.find("difference"), std::string::npos) << Comparison;
  // After the delete the first image holds B alone, and the list says so.
  const TOutlines After = Outlines(Entry("coords 0"));
  ASSERT_EQ(After.Rois.size(), 1u);
  EXPECT_EQ(After.Kinds[0], 1);
  const TJsonValue &Left = Entry("roilist", 1)["rois"];
  ASSERT_EQ(Left.Size(), 2u);
  EXPECT_NE(Left[0].AsString().find(" synthetic phantom B"), std::string::npos);
#ifdef _WIN32
  // Under Wine the pictures of the two windows are written.
  EXPECT_TRUE(Entry("picture roilist rois.bmp")["written"].AsBool());
  EXPECT_FALSE(BmpPixel(OutDir + "/rois.bmp", 10, 10).empty());
  EXPECT_TRUE(Entry("picture results results.bmp")["written"].AsBool());
#endif
}

TEST_F(HostScriptsTest, FreehandInTwoStrokesIsClosedByADoubleClick) {
  ASSERT_NO_FATAL_FAILURE(Run("freehand-strokes.txt"));
  EXPECT_EQ(MessagesOf("button freehand"), TStrings{"UM_SETCURSOR 25"});
  EXPECT_EQ(MessagesOf("down 0 left - 150 150"), (TStrings{"UM_HOSTOPS 1", "UM_REDRAWPANEL p0"}));
  // Between the strokes the outline stays open and the host stays locked.
  EXPECT_EQ(MessagesOf("up 0 left - 250 160"), TStrings{});
  EXPECT_EQ(MessagesOf("move 0 - 260 220"), TStrings{"UM_REDRAWPANEL p0"});
  EXPECT_EQ(MessagesOf("down 0 left - 260 220"), TStrings{"UM_REDRAWPANEL p0"});
  EXPECT_EQ(MessagesOf("dblclick"),
            (TStrings{"UM_REDRAWPANELS", "UM_HOSTOPS 0", "UM_SETCURSOR 0"}));
  // The press and release of the double-click reach the plug-in and change nothing.
  EXPECT_EQ(MessagesOf("down 0 left - 160 240"), TStrings{});
  EXPECT_EQ(MessagesOf("up 0 left - 160 240", 1), TStrings{});

  const TOutlines Org = Outlines(Entry("coords 0"));
  ASSERT_EQ(Org.Rois.size(), 1u);
  EXPECT_EQ(Org.Kinds[0], 1);
  EXPECT_TRUE(SamePoints(Org.Rois[0], Points({{150, 150}, {200, 150}, {250, 160}, {260, 220},
                                              {220, 260}, {160, 240}, {150, 150}})));
  EXPECT_EQ(Entry("labels 0")["rois"][0]["lines"][0].AsString(), "A:-106,+106");
  const TJsonValue &Data = Roi(Entry("dump image 0"), 0);
  EXPECT_EQ(Data["class"].AsString(), "TMnRoiInfo");
  EXPECT_EQ(Data["DrawState"].AsInteger(), 0);
  EXPECT_TRUE(Data["Selected"].AsBool());
  EXPECT_EQ(Data["RecalcRequest"].AsInteger(), 0);
  EXPECT_NEAR(Data["Mean"].AsReal(), 0, 1);
}

TEST_F(HostScriptsTest, ShiftSelectsAcrossImagesAndABodyDragMovesAllSelected) {
  ASSERT_NO_FATAL_FAILURE(Run("select-drag.txt"));
  // After the three drawings only the last ROI is selected; the click selects the first
  // alone, Shift adds the others, each change repainting every panel.
  EXPECT_EQ(MessagesOf("down 0 left - 111 79"), TStrings{"UM_REDRAWPANELS"});
  EXPECT_EQ(MessagesOf("down 0 left shift 131 119"), TStrings{"UM_REDRAWPANELS"});
  EXPECT_EQ(MessagesOf("down 1 left shift 121 99"), TStrings{"UM_REDRAWPANELS"});
  const TJsonValue &Image0 = Entry("dump image 0");
  const TJsonValue &Image1 = Entry("dump image 1");
  EXPECT_EQ(Roi(Image0, 0)["Letter"].AsString(), "A");
  EXPECT_EQ(Roi(Image0, 1)["Letter"].AsString(), "B");
  EXPECT_EQ(Roi(Image1, 0)["Letter"].AsString(), "A");
  EXPECT_TRUE(Roi(Image0, 0)["Selected"].AsBool());
  EXPECT_TRUE(Roi(Image0, 1)["Selected"].AsBool());
  EXPECT_TRUE(Roi(Image1, 0)["Selected"].AsBool());

  // The press on a selected ROI changes nothing yet; the first move hides the pointer, every
  // move repaints both images, the release repaints all and gives the default cursor back.
  EXPECT_EQ(MessagesOf("down 0 left - 111 79", 1), TStrings{});
  EXPECT_EQ(MessagesOf("move 0 - 116 79"),
            (TStrings{"UM_SETCURSOR -1", "UM_REDRAWPANEL p0", "UM_REDRAWPANEL p1"}));
  EXPECT_EQ(MessagesOf("move 0 - 121 79"), (TStrings{"UM_REDRAWPANEL p0", "UM_REDRAWPANEL p1"}));
  EXPECT_EQ(MessagesOf("up 0 left - 121 79"), (TStrings{"UM_REDRAWPANELS", "UM_SETCURSOR 0"}));

  // All three outlines moved by the drag, 10 image pixels to the right.
  for (const char *Image : {"coords 0", "coords 1"}) {
    const TOutlines Before = Outlines(Entry(Image, 0));
    const TOutlines After = Outlines(Entry(Image, 1));
    ASSERT_EQ(Before.Rois.size(), After.Rois.size());
    for (size_t RoiNo = 0; RoiNo < Before.Rois.size(); ++RoiNo) {
      std::vector<TRoiCoord> Moved = Before.Rois[RoiNo];
      for (TRoiCoord &Point : Moved) Point.X += 10;
      EXPECT_TRUE(SamePoints(Moved, After.Rois[RoiNo])) << Image << " ROI " << RoiNo;
    }
  }
}

TEST_F(HostScriptsTest, EllipseHandlesResizeAndRotate) {
  ASSERT_NO_FATAL_FAILURE(Run("ellipse-handles.txt"));
  EXPECT_EQ(MessagesOf("move 0 - 296 256"), TStrings{"UM_SETCURSOR -9"});
  EXPECT_EQ(MessagesOf("down 0 left - 296 256"), TStrings{});
  EXPECT_EQ(MessagesOf("move 0 - 301 256"), (TStrings{"UM_SETCURSOR -1", "UM_REDRAWPANEL p0"}));
  EXPECT_EQ(MessagesOf("up 0 left - 306 256"), (TStrings{"UM_REDRAWPANELS", "UM_SETCURSOR 0"}));
  // Radius 40 became 45 along x, the left side stayed at 216, the centre moved to (261, 256).
  const TShapeBox Resized = TShapeBox::Of(OutlineOf(Entry("coords 0", 0)));
  EXPECT_EQ(Resized.MinX, 216);
  EXPECT_EQ(Resized.MaxX, 306);
  EXPECT_EQ(Resized.MinY, 216);
  EXPECT_EQ(Resized.MaxY, 296);
  EXPECT_EQ(Entry("labels 0", 0)["rois"][0]["lines"][0].AsString(), "A:+005,+000");

  // The rotation handle shows the pointing hand; a quarter turn about the centre turns the
  // long axis from across to down.
  EXPECT_EQ(MessagesOf("move 0 - 306 236"), TStrings{"UM_SETCURSOR -21"});
  EXPECT_EQ(MessagesOf("drag 0 left - 306 236 281 301 3"),
            (TStrings{"UM_SETCURSOR -1", "UM_REDRAWPANEL p0", "UM_REDRAWPANEL p0",
                      "UM_REDRAWPANEL p0", "UM_REDRAWPANELS", "UM_SETCURSOR 0"}));
  const std::vector<TRoiCoord> Turned = OutlineOf(Entry("coords 0", 1));
  ASSERT_FALSE(Turned.empty());
  const TShapeBox Box = TShapeBox::Of(Turned);
  EXPECT_EQ(Box.MinX, 221);
  EXPECT_EQ(Box.MaxX, 301);
  EXPECT_EQ(Box.MinY, 211);
  EXPECT_EQ(Box.MaxY, 301);
  // The outline starts on the ellipse's own x axis, now pointing down the screen.
  EXPECT_EQ(Turned[0].X, 261);
  EXPECT_EQ(Turned[0].Y, 301);
  EXPECT_EQ(Entry("labels 0", 1)["rois"][0]["lines"][0].AsString(), "A:+005,+000");
}

TEST_F(HostScriptsTest, VerticesAreDeletedAndInsertedInVertexModes) {
  ASSERT_NO_FATAL_FAILURE(Run("vertex-edit.txt"));
  EXPECT_TRUE(SamePoints(OutlineOf(Entry("coords 0", 0)),
                         Points({{180, 180}, {280, 180}, {300, 250}, {230, 300}, {160, 250},
                                 {180, 180}})));
  // Vertex moving shows the move-vertex cursor over a vertex, deleting the pointing hand.
  EXPECT_EQ(MessagesOf("button \"頂点の編集\""), TStrings{"UM_REDRAWPANEL p0"});
  EXPECT_EQ(MessagesOf("move 0 - 300 250", 1), TStrings{"UM_SETCURSOR -8"});
  EXPECT_EQ(MessagesOf("move 0 - 300 250", 2), TStrings{"UM_SETCURSOR -21"});
  EXPECT_EQ(MessagesOf("down 0 left - 300 250", 1), TStrings{"UM_REDRAWPANEL p0"});
  EXPECT_TRUE(SamePoints(OutlineOf(Entry("coords 0", 1)),
                         Points({{180, 180}, {280, 180}, {230, 300}, {160, 250}, {180, 180}})));
  // Adding puts the new vertex on the edge that was pressed.
  EXPECT_EQ(MessagesOf("move 0 - 230 180"), TStrings{"UM_SETCURSOR -21"});
  EXPECT_TRUE(SamePoints(OutlineOf(Entry("coords 0", 2)),
                         Points({{180, 180}, {230, 180}, {280, 180}, {230, 300}, {160, 250},
                                 {180, 180}})));
}

// A button line that pressed nothing fails with what the host saw of the window and of the
// controls it looked at, so that a failure explains itself.
TEST_F(HostScriptsTest, AButtonThatPressesNothingSaysWhatTheHostSaw) {
  struct TCase {
    const char *Script;
    const char *Failure;
    const char *State;  // in the failure and in the entry's "windowState"
  };
#ifdef _WIN32
  const char *const Hidden = "WS_VISIBLE clear";
  const char *const NoPasteWindow = "paste window 0: no such window";
#else
  const char *const Hidden = "settings window: shown no";
  const char *const NoPasteWindow = "paste window: no such form";
#endif
  const TCase Cases[] = {
      // Opened, not started: the settings window is made but not shown yet.
      {"image phantom\nopen\nbutton freehand\n", "line 3: button freehand: the control is not shown",
       Hidden},
      {"image phantom\nopen\nstart\nbutton paste \"閉じる\"\n",
       "line 4: button 閉じる: the window is not open", NoPasteWindow},
      // No ROI is shown, so there is no level to jump to.
      {"image phantom\nopen\nstart\nbutton \"ｼﾞｬﾝﾌﾟ\"\n",
       "line 4: button ｼﾞｬﾝﾌﾟ: the control is disabled", "enabled no"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Script);
    hostcore::THostHarness Host{0};
    hostcore::TScriptRunner Runner(Host.Session(), ScriptOptions("button-failures"));
    EXPECT_FALSE(Runner.Run(Case.Script));
    EXPECT_EQ(Runner.Error().rfind(Case.Failure, 0), 0u) << Runner.Error();
    EXPECT_NE(Runner.Error().find(Case.State), std::string::npos) << Runner.Error();
    const TJsonValue RunLog = Runner.Log();
    EXPECT_NE(RunLog["actions"].Elements().back()["windowState"].AsString().find(Case.State),
              std::string::npos);
  }
}

TEST_F(HostScriptsTest, DeleteKeyRemovesTheSelectedRoisOfEveryImage) {
  ASSERT_NO_FATAL_FAILURE(Run("delete-key.txt"));
  EXPECT_EQ(MessagesOf("key 65"), TStrings{});
  EXPECT_EQ(MessagesOf("key 46"), (TStrings{"UM_REDRAWPANEL p0", "UM_REDRAWPANEL p1"}));
  for (const char *Image : {"dump image 0", "dump image 1"}) {
    EXPECT_EQ(Entry(Image)["data"]["ObjectCount"].AsInteger(), 0) << Image;
    EXPECT_EQ(Entry(Image)["data"]["CombiCount"].AsInteger(), 0) << Image;
  }
}

TEST_F(HostScriptsTest, HostOperationsWaitWhileARoiIsDrawn) {
  ASSERT_NO_FATAL_FAILURE(Run("host-lock.txt"));
  for (const char *Refused : {"op zoom 0 2", "op pan 0 10 10", "op turn 0 1", "op mirror 0",
                              "op layout 4", "op closeimage 0"}) {
    EXPECT_FALSE(Entry(Refused)["done"].AsBool()) << Refused;
    EXPECT_NE(Entry(Refused)["result"].AsString().find("refused"), std::string::npos);
  }
  EXPECT_TRUE(Entry("op window 0 40 400")["done"].AsBool());
  EXPECT_TRUE(Entry("op select 0")["done"].AsBool());
  EXPECT_TRUE(Entry("op zoom 0 2", 1)["done"].AsBool());
  const TJsonValue &Data = Entry("dump image 0")["data"];
  // Only the zoom after the release took effect.
  EXPECT_EQ(Data["view"]["Scale"].AsInteger(), 1024);
  EXPECT_EQ(Data["view"]["Orient"].AsInteger(), 0);
  EXPECT_EQ(Data["window"]["WinWidth"].AsInteger(), 400);
  EXPECT_TRUE(Data["Selected"].AsBool());
  EXPECT_EQ(Data["ObjectCount"].AsInteger(), 1);
}

TEST_F(HostScriptsTest, ClosingTheSettingsWindowEndsTheRun) {
  ASSERT_NO_FATAL_FAILURE(Run("settings-close.txt"));
  EXPECT_EQ(MessagesOf("button \"閉じる\""), (TStrings{"UM_SETCURSOR 0", "UM_REDRAWPANEL p0"}));
  EXPECT_EQ(MessagesOf("pump", 0), TStrings{"UM_ANACLOSED 0"});
  EXPECT_FALSE(Entry("dump host")["data"]["RunOpen"].AsBool());
  // The host's own CloseAnalysis afterwards only answers.
  EXPECT_TRUE(Entry("close")["result"].AsBool());
  EXPECT_EQ(MessagesOf("close"), TStrings{});
  EXPECT_EQ(MessagesOf("pump", 1), TStrings{});
  // The ROI stays in its image, unselected.
  const TJsonValue &Data = Roi(Entry("dump image 0"), 0);
  EXPECT_EQ(Data["class"].AsString(), "TOvRoiInfo");
  EXPECT_FALSE(Data["Selected"].AsBool());
}

TEST_F(HostScriptsTest, SelectedImagesReceiveCopiesFromThePasteWindow) {
  ASSERT_NO_FATAL_FAILURE(Run("paste-selected.txt"));
  // Image 2 was selected and unselected again; the source image 0 is selected but is the source.
  EXPECT_TRUE(Entry("dump image 1")["data"]["Selected"].AsBool());
  EXPECT_FALSE(Entry("dump image 2")["data"]["Selected"].AsBool());
  // Opening the paste window shows the arrow and then the default cursor; "実行" repaints
  // every selected image, the source too, and pastes into image 1 alone.
  EXPECT_EQ(MessagesOf("button \"貼り付け...\""), (TStrings{"UM_SETCURSOR -2", "UM_SETCURSOR 0"}));
  EXPECT_EQ(MessagesOf("button paste \"実行\""),
            (TStrings{"UM_REDRAWPANEL p0", "UM_REDRAWPANEL p1"}));
  EXPECT_EQ(Entry("dump image 0")["data"]["ObjectCount"].AsInteger(), 1);
  EXPECT_EQ(Entry("dump image 1")["data"]["ObjectCount"].AsInteger(), 1);
  EXPECT_EQ(Entry("dump image 2")["data"]["ObjectCount"].AsInteger(), 0);
  // The copy has the source's outline, its own letter and statistics from its own image.
  EXPECT_TRUE(SamePoints(OutlineOf(Entry("coords 0")), OutlineOf(Entry("coords 1"))));
  const TJsonValue &Copy = Roi(Entry("dump image 1"), 0);
  EXPECT_EQ(Copy["Letter"].AsString(), "A");
  EXPECT_FALSE(Copy["Selected"].AsBool());
  EXPECT_EQ(Copy["RecalcRequest"].AsInteger(), 0);
  EXPECT_GT(Copy["PixelCount"].AsInteger(), 0);
}

TEST_F(HostScriptsTest, AFreehandRoiIsPastedByAPressOnAnotherImage) {
  ASSERT_NO_FATAL_FAILURE(Run("paste-freehand.txt"));
  // The button of the freehand page opens the window; the press on image 1 pastes there and
  // repaints that image alone; closing the window gives the host its cursor back.
  EXPECT_EQ(Entry("button \"貼り付け...\"")["result"].AsString(), "clicked");
  EXPECT_EQ(MessagesOf("button \"貼り付け...\""), (TStrings{"UM_SETCURSOR -2", "UM_SETCURSOR 0"}));
  EXPECT_EQ(MessagesOf("down 1 left - 128 128"), TStrings{"UM_REDRAWPANEL p1"});
  EXPECT_EQ(MessagesOf("pump", 0), TStrings{"UM_SETCURSOR 0"});
  const TOutlines Copy = Outlines(Entry("coords 1"));
  ASSERT_EQ(Copy.Rois.size(), 1u);
  EXPECT_EQ(Copy.Kinds[0], 1);
  EXPECT_TRUE(SamePoints(Copy.Rois[0], Points({{80, 80}, {160, 80}, {170, 150}, {90, 160},
                                               {80, 80}})));
  EXPECT_TRUE(SamePoints(Copy.Rois[0], OutlineOf(Entry("coords 0"))));
  const TJsonValue &Pasted = Roi(Entry("dump image 1"), 0);
  EXPECT_EQ(Pasted["class"].AsString(), "TMnRoiInfo");
  EXPECT_EQ(Pasted["Letter"].AsString(), "A");
  EXPECT_FALSE(Pasted["Selected"].AsBool());
  EXPECT_EQ(Pasted["DrawState"].AsInteger(), 0);
  EXPECT_EQ(Pasted["RecalcRequest"].AsInteger(), 0);
  EXPECT_GT(Pasted["PixelCount"].AsInteger(), 5000);
}

}  // namespace
