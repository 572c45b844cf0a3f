// The viewer's series: images grouped by series UID and ordered along the normal (the frames of
// a multi-frame file in frame order), stepping through a series with the panel's window level,
// zoom and pan, the caption's "slice k/N", and the series list putting a series into a panel;
// natively and under Wine with Tamrivel.dll, through the script runner as the viewer's keys
// and its series list drive the same operations.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScriptSession.h"
#include "core/HostOperations.h"
#include "core/RawImageFile.h"
#ifdef _WIN32
#include "ViewerWindows.h"
#include "win32/Utf8.h"
#endif

namespace {

using hostcore::TJsonValue;
using hostcore::TRawImage;

using hosttest::ReadFile;
using hosttest::StartsWith;

// A 128 x 128 slice of one value, named Name, of series SeriesUid.
TRawImage Slice(const std::string &Name, const std::string &SeriesUid, int16_t Value) {
  TRawImage Raw;
  Raw.Width = 128;
  Raw.Height = 128;
  Raw.Name = Name;
  Raw.Pixels.assign(128 * 128, Value);
  Raw.Identity.SeriesUid = SeriesUid;
  Raw.Identity.SopUid = SeriesUid.empty() ? std::string() : SeriesUid + "." + Name;
  return Raw;
}

TRawImage Located(TRawImage Raw, double Location) {
  Raw.Identity.Location = Location;
  Raw.Identity.HasLocation = true;
  return Raw;
}

TRawImage Numbered(TRawImage Raw, int32_t Instance) {
  Raw.Identity.InstanceNumber = Instance;
  Raw.Identity.HasInstanceNumber = true;
  return Raw;
}

// Frame Frame of Count of the multi-frame file Sop.
TRawImage Frame(TRawImage Raw, const std::string &Sop, int32_t Frame, int32_t Count) {
  Raw.Identity.SopUid = Sop;
  Raw.Identity.Frame = Frame;
  Raw.Identity.FrameCount = Count;
  return Raw;
}

TRawImage Described(TRawImage Raw, const std::string &Description) {
  Raw.Identity.SeriesDescription = Description;
  return Raw;
}

TRawImage SeriesNumber(TRawImage Raw, int32_t Number) {
  Raw.Identity.SeriesNumber = Number;
  Raw.Identity.HasSeriesNumber = true;
  return Raw;
}

std::vector<int32_t> Images(const TJsonValue &List) {
  std::vector<int32_t> Out;
  for (const TJsonValue &Item : List.Elements()) {
    Out.push_back(static_cast<int32_t>(Item.AsInteger()));
  }
  return Out;
}

class HostSeriesTest : public ::testing::Test {
protected:
  void SetUp() override {
    OutDir = (std::filesystem::path(::testing::TempDir()) / "tamrivel-host-series").string();
    std::filesystem::create_directories(OutDir);
  }

  // Writes Raw as a converted file in the test's folder; returns its path.
  std::string Write(const TRawImage &Raw) {
    const std::string Path = (std::filesystem::path(OutDir) / (Raw.Name + ".hu16")).string();
    std::ofstream(Path, std::ios::binary) << hostcore::FormatRawImage(Raw);
    return Path;
  }

  // Three slices of one series, opened as 10, 20 and 0 mm along the normal.
  std::vector<std::string> ChestSlices() {
    auto Chest = [](const char *Name, double Location, int16_t Value) {
      return Located(SeriesNumber(Described(Slice(Name, "1.2.826.7.1", Value), "Chest 1mm"), 2),
                     Location);
    };
    return {Write(Chest("chest-10", 10, 200)), Write(Chest("chest-20", 20, 300)),
            Write(Chest("chest-00", 0, 100))};
  }

  // Runs Script on a fresh host with Images as the command line's; returns whether every line
  // ran (Error says which did not).
  bool RunText(const char *Name, const std::string &Script,
               const std::vector<std::string> &Images) {
    Harness = std::make_unique<hostcore::THostHarness>(0);
    hostcore::TScriptOptions Options;
    Options.ScriptName = Name;
    Options.Program = "host_series_test";
    Options.OutputDir = OutDir;
    Options.Images = Images;
    hostcore::TScriptRunner Runner(Harness->Session(), Options);
    const bool Ok = Runner.Run(Script);
    Error = Runner.Error();
    std::string ParseError;
    Log = TJsonValue::Parse(Runner.Log().Dump(), &ParseError);
    EXPECT_TRUE(Log.IsObject()) << ParseError;
    return Ok;
  }

  // The Nth entry (from 0) whose script line is Text.
  const TJsonValue &Entry(const std::string &Text, size_t Nth = 0) {
    return hosttest::LogEntry(Log, Text, Nth, Missing);
  }

  std::string OutDir;
  std::unique_ptr<hostcore::THostHarness> Harness;
  std::string Error;
  TJsonValue Log;
  TJsonValue Missing;
};

TEST_F(HostSeriesTest, ImagesGroupIntoSeriesInOrderAlongTheNormalFramesInFrameOrder) {
  Harness = std::make_unique<hostcore::THostHarness>(0);
  hostcore::THostSession &Session = Harness->Session();
  auto Abdomen = [](const char *Name, double Location, int32_t Instance) {
    return Numbered(Located(Described(Slice(Name, "1.2.826.7.2", 0), "Abdomen 5mm"), Location),
                    Instance);
  };
  auto Dose = [](const char *Name) {
    TRawImage Raw = SeriesNumber(Slice(Name, "1.2.826.7.3", 0), 7);
    Raw.Unit = "Gy";
    return Raw;
  };
  auto Cine = [](const char *Name, double Location) {
    return Located(Described(Slice(Name, "1.2.826.7.4", 0), "Cine"), Location);
  };
  // In the order of opening: the image index is the position in this list.
  const TRawImage Opened[] = {
      Abdomen("a20", 20, 3),                           // 0
      Numbered(Dose("d2"), 2),                         // 1: no place, instance 2
      TRawImage(),                                     // 2: the phantom
      Abdomen("a-10", -10, 1),                         // 3
      Frame(Cine("m2", 5), "1.2.826.7.4.9", 2, 3),     // 4
      Numbered(Dose("d1"), 1),                         // 5
      Frame(Cine("m3", 0), "1.2.826.7.4.9", 3, 3),     // 6
      Frame(Cine("m1", 10), "1.2.826.7.4.9", 1, 3),    // 7: the file's first frame lies at 10
      Abdomen("a00", 0, 2),                            // 8
      Dose("d-none"),                                  // 9: neither place nor instance
      Slice("old", "", 0),                             // 10: converted before identities
      Cine("c7", 7),                                   // 11: a file of one frame at 7
  };
  for (const TRawImage &Raw : Opened) {
    if (Raw.Width == 0) {
      Session.AddPhantom();
    } else {
      Session.AddRawImage(Raw);
    }
  }

  struct TExpected {
    const char *Label;
    const char *Modality;
    std::vector<int32_t> Images;
  };
  const TExpected Expected[] = {
      {"Abdomen 5mm", "CT", {3, 8, 0}},
      {"series 7", "", {5, 1, 9}},
      {"synthetic phantom", "CT", {2}},
      // The multi-frame file stays whole, in frame order, placed by its first frame.
      {"Cine", "CT", {11, 7, 4, 6}},
      {"old", "CT", {10}},
  };
  const hostcore::TSeriesIndex &Index = Session.Series();
  ASSERT_EQ(Index.SeriesCount(), 5);
  for (int32_t Series = 0; Series < 5; ++Series) {
    const TExpected &Want = Expected[Series];
    const hostcore::TSeries &Got = Index.Series()[static_cast<size_t>(Series)];
    EXPECT_EQ(Got.Label, Want.Label) << Series;
    EXPECT_EQ(Got.Modality, Want.Modality) << Series;
    EXPECT_EQ(Got.Images, Want.Images) << Series;
    for (size_t Slice = 0; Slice < Want.Images.size(); ++Slice) {
      const hostcore::TSeriesPlace Place = Index.Place(Want.Images[Slice]);
      EXPECT_EQ(Place.Series, Series);
      EXPECT_EQ(Place.Slice, static_cast<int32_t>(Slice));
      EXPECT_EQ(Place.Count, static_cast<int32_t>(Want.Images.size()));
    }
  }
  EXPECT_EQ(Index.SliceText(8), "Abdomen 5mm  slice 2/3");
  EXPECT_EQ(Index.SliceText(6), "Cine  slice 4/4");
  EXPECT_EQ(Index.SliceText(2), "");
  EXPECT_EQ(Index.Step(3, 2), 0);
  EXPECT_EQ(Index.Step(0, 1), -1);
  EXPECT_EQ(Index.Step(3, -1), -1);

  // Closing an image rebuilds the index: the later images moved up one index.
  ASSERT_TRUE(Session.RemoveImage(3));
  EXPECT_EQ(Index.Series()[0].Images, (std::vector<int32_t>{7, 0}));
  EXPECT_EQ(Index.SliceText(7), "Abdomen 5mm  slice 1/2");
  EXPECT_EQ(Index.Series()[3].Images, (std::vector<int32_t>{10, 6, 3, 5}));
}

TEST_F(HostSeriesTest, SteppingStaysInTheSeriesAndKeepsTheViewTheListSwitchesSeries) {
  const std::string Path = std::string(TAMRIVEL_HOST_SCRIPT_DIR) + "/series-step.txt";
  const std::string Script = ReadFile(Path);
  ASSERT_FALSE(Script.empty()) << "cannot read " << Path;
  ASSERT_TRUE(RunText("series-step.txt", Script, ChestSlices())) << Error;

  // The series in the order of the first opened image: the chest slices by place, then the
  // phantom.
  const TJsonValue &First = Entry("series");
  ASSERT_EQ(First["series"].Size(), 2u);
  EXPECT_EQ(First["series"][0]["label"].AsString(), "Chest 1mm");
  EXPECT_EQ(First["series"][0]["modality"].AsString(), "CT");
  EXPECT_EQ(First["series"][0]["count"].AsInteger(), 3);
  EXPECT_EQ(Images(First["series"][0]["images"]), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(First["series"][0]["line"].AsString(), "Chest 1mm  3 images  CT");
  EXPECT_EQ(First["series"][1]["line"].AsString(), "synthetic phantom  1 image  CT");
  EXPECT_EQ(First["series"][1]["count"].AsInteger(), 1);

  // Each step: the panel's image, its caption, and the view it was given.
  struct TStep {
    size_t SeriesEntry;
    const char *Dump;
    int32_t Image;
    const char *Caption;
  };
  const TStep Steps[] = {
      {1, "dump image 1", 1, "Chest 1mm  slice 3/3  chest-20"},
      {2, "dump image 2", 2, "Chest 1mm  slice 1/3  chest-00"},
  };
  const TJsonValue &Before = Entry("dump image 0")["data"];
  EXPECT_EQ(Before["window"]["Level"].AsInteger(), 60);
  EXPECT_EQ(Before["window"]["WinWidth"].AsInteger(), 350);
  for (const TStep &Step : Steps) {
    const TJsonValue &Panel = Entry("series", Step.SeriesEntry)["panels"][0];
    EXPECT_EQ(Panel["image"].AsInteger(), Step.Image);
    EXPECT_TRUE(StartsWith(Panel["caption"].AsString(), Step.Caption))
        << Panel["caption"].AsString();
    const TJsonValue &After = Entry(Step.Dump)["data"];
    for (const char *Field : {"Level", "WinWidth", "WinMode"}) {
      EXPECT_EQ(After["window"][Field].AsInteger(), Before["window"][Field].AsInteger())
          << Step.Dump << " " << Field;
    }
    for (const char *Field : {"DisplayWidth", "DisplayHeight", "Scale", "Orient"}) {
      EXPECT_EQ(After["view"][Field].AsInteger(), Before["view"][Field].AsInteger())
          << Step.Dump << " " << Field;
    }
    for (const char *Field : {"PosX", "PosY"}) {
      EXPECT_EQ(After["view"][Field].AsReal(), Before["view"][Field].AsReal())
          << Step.Dump << " " << Field;
    }
  }
  EXPECT_EQ(Before["view"]["Scale"].AsInteger(), 4096);
  EXPECT_NE(Before["view"]["PosX"].AsReal(), 0);
  EXPECT_TRUE(StartsWith(Entry("series")["panels"][0]["caption"].AsString(),
                         "Chest 1mm  slice 2/3  chest-10"));

  // Refused while the ROI was drawn: the panel kept slice 1.
  const TJsonValue &Locked = Entry("op step 0 1", 1);
  EXPECT_FALSE(Locked["done"].AsBool());
  EXPECT_EQ(Entry("series", 3)["panels"][0]["image"].AsInteger(), 2);

  // The layout of four kept the panel's slice and filled the next panel with the phantom.
  const TJsonValue &Layout = Entry("series", 3)["panels"];
  ASSERT_EQ(Layout.Size(), 4u);
  EXPECT_EQ(Layout[1]["image"].AsInteger(), 3);
  EXPECT_EQ(Layout[2]["image"].AsInteger(), -1);
  EXPECT_EQ(Layout[3]["image"].AsInteger(), -1);

  // The series list: the phantom into panel 0, its caption without a slice; the chest's first
  // slice into panel 1, fitted to the panel.
  const TJsonValue &Phantom = Entry("series", 4)["panels"][0];
  EXPECT_EQ(Phantom["image"].AsInteger(), 3);
  EXPECT_TRUE(StartsWith(Phantom["caption"].AsString(), "synthetic phantom  WL"))
      << Phantom["caption"].AsString();
  const TJsonValue &Chest = Entry("series", 5)["panels"][1];
  EXPECT_EQ(Chest["image"].AsInteger(), 2);
  EXPECT_TRUE(StartsWith(Chest["caption"].AsString(),
                         "Chest 1mm  slice 1/3  chest-00  WL 60/350  x3.00"))
      << Chest["caption"].AsString();
}

// Stepping never leaves the series, and the list takes only series that are there: each line
// fails and the panel keeps its image.
TEST_F(HostSeriesTest, SteppingStopsAtTheEndsOfTheSeries) {
  struct TCase {
    const char *Script;
    const char *Error;
    int32_t Image;  // what panel 0 shows afterwards
  };
  const TCase Cases[] = {
      {"showseries 0\nop step 0 -1\n", "no image there", 2},
      {"showseries 0\nop step 0 3\n", "no image there", 2},
      {"op step 0 2\n", "no image there", 0},  // from slice 2 of 3
      // The phantom is a series of its own: nothing before it, although the chest slices
      // were opened before it.
      {"showseries 1\nop step 0 -1\n", "no image there", 3},
      {"showseries 2\n", "no series 2", 0},
  };
  for (const TCase &Case : Cases) {
    const std::string Script =
        std::string("image files\nimage phantom\nop layout 1\n") + Case.Script;
    EXPECT_FALSE(RunText("ends", Script, ChestSlices())) << Case.Script;
    EXPECT_NE(Error.find(Case.Error), std::string::npos) << Error;
    EXPECT_EQ(Harness->Session().Display().PanelImage(0), Case.Image) << Case.Script;
  }
}

#ifdef _WIN32
// The interactive viewer, TamrivelHost.exe without a script, looked at from outside through the
// window system: its panels' captions (each panel's window text), its slice keys and its series
// list.

using hosttest::ClassOf;
using hosttest::WaitFor;

// A window's text as another program reads it.
std::string TextOf(HWND Wnd) {
  return hostwin32::WideToUtf8(hosttest::TextOf(Wnd, 5000));
}

class TSeriesViewer {
public:
  // Starts the viewer on Images and the phantom and waits for its run's settings window.
  bool Start(const std::vector<std::string> &Images) {
    std::wstring Arguments;
    for (const std::string &Image : Images) {
      Arguments += L" --image \"" + hostwin32::Utf8ToWide(Image) + L"\"";
    }
    return Process_.Start(Arguments);
  }

  HWND Main() const { return Process_.Main(); }

  // The shown top-level window of the viewer with this title (UTF-8), or null.
  HWND Window(const std::string &Title) const {
    return Process_.Window(hostwin32::Utf8ToWide(Title));
  }

  // The caption of each panel, in the order the panels were made (panel 0 first).
  std::vector<std::string> Captions() const {
    const std::vector<HWND> Panels =
        hosttest::TWindowSearch(Process_.ProcessId(), [](HWND Wnd) {
          return ClassOf(Wnd) == L"TamrivelHostPanel";
        }).ChildrenOf(Main());
    std::vector<std::string> Texts;
    for (HWND Panel : Panels) Texts.push_back(TextOf(Panel));
    return Texts;
  }

  // Waits until panel Panel's caption starts with Start.
  bool CaptionStarts(size_t Panel, const std::string &Start) const {
    return WaitFor([this, Panel, &Start] {
      const std::vector<std::string> Texts = Captions();
      return Texts.size() > Panel && StartsWith(Texts[Panel], Start);
    });
  }

  std::string Caption(size_t Panel) const {
    const std::vector<std::string> Texts = Captions();
    return Texts.size() > Panel ? Texts[Panel] : std::string("(no panel)");
  }

private:
  hosttest::TViewerProcess Process_;
};

HWND ChildOfClass(HWND Parent, const wchar_t *Class) {
  HWND Child = nullptr;
  while ((Child = FindWindowExW(Parent, Child, nullptr, nullptr)) != nullptr) {
    if (_wcsicmp(ClassOf(Child).c_str(), Class) == 0) return Child;
  }
  return nullptr;
}

TEST_F(HostSeriesTest, TheViewerShowsASeriesPerPanelStepsWithItsKeysAndSwitchesFromItsList) {
  TSeriesViewer Viewer;
  ASSERT_TRUE(Viewer.Start(ChestSlices()));
  // Two series, so 2 x 2 panels: the chest's first slice (at 0 mm, opened last of the three),
  // then the phantom.
  ASSERT_TRUE(Viewer.CaptionStarts(0, "Chest 1mm  slice 1/3  chest-00")) << Viewer.Caption(0);
  ASSERT_TRUE(Viewer.CaptionStarts(1, "synthetic phantom  WL")) << Viewer.Caption(1);

  // The slice keys step through the series of the active panel, and no further.
  const struct {
    WPARAM Key;
    const char *Caption;
  } Keys[] = {
      {VK_OEM_PERIOD, "Chest 1mm  slice 2/3  chest-10"},
      {VK_OEM_PERIOD, "Chest 1mm  slice 3/3  chest-20"},
      {VK_OEM_PERIOD, "Chest 1mm  slice 3/3  chest-20"},
      {VK_OEM_COMMA, "Chest 1mm  slice 2/3  chest-10"},
      {VK_NEXT, "Chest 1mm  slice 3/3  chest-20"},
      {VK_PRIOR, "Chest 1mm  slice 2/3  chest-10"},
      {VK_PRIOR, "Chest 1mm  slice 1/3  chest-00"},
  };
  for (const auto &Key : Keys) {
    PostMessageW(Viewer.Main(), WM_KEYDOWN, Key.Key, 0);
    EXPECT_TRUE(Viewer.CaptionStarts(0, Key.Caption)) << Key.Caption << ": " << Viewer.Caption(0);
  }
  // With Ctrl the wheel steps too: towards the user (a negative turn) is the next slice.
  const struct {
    short Delta;
    const char *Caption;
  } Turns[] = {
      {-WHEEL_DELTA, "Chest 1mm  slice 2/3  chest-10"},
      {-WHEEL_DELTA, "Chest 1mm  slice 3/3  chest-20"},
      {WHEEL_DELTA, "Chest 1mm  slice 2/3  chest-10"},
  };
  for (const auto &Turn : Turns) {
    PostMessageW(Viewer.Main(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, Turn.Delta),
                 MAKELPARAM(100, 100));
    EXPECT_TRUE(Viewer.CaptionStarts(0, Turn.Caption)) << Turn.Caption << ": " << Viewer.Caption(0);
  }
  EXPECT_TRUE(StartsWith(Viewer.Caption(1), "synthetic phantom  WL")) << Viewer.Caption(1);

  // F4: the series list, one line per series; its choice goes into the active panel.
  PostMessageW(Viewer.Main(), WM_KEYDOWN, VK_F4, 0);
  HWND List = nullptr;
  ASSERT_TRUE(WaitFor([&Viewer, &List] { return (List = Viewer.Window("Series")) != nullptr; }));
  HWND Lines = ChildOfClass(List, L"ListBox");
  HWND Button = ChildOfClass(List, L"Button");
  ASSERT_NE(Lines, nullptr);
  ASSERT_NE(Button, nullptr);
  ASSERT_EQ(SendMessageW(Lines, LB_GETCOUNT, 0, 0), 2);
  std::vector<std::string> Texts;
  for (WPARAM Line = 0; Line < 2; ++Line) {
    wchar_t Text[256] = {};
    SendMessageW(Lines, LB_GETTEXT, Line, reinterpret_cast<LPARAM>(Text));
    Texts.push_back(hostwin32::WideToUtf8(Text));
  }
  EXPECT_EQ(Texts, (std::vector<std::string>{"Chest 1mm  3 images  CT",
                                              "synthetic phantom  1 image  CT"}));
  SendMessageW(Lines, LB_SETCURSEL, 1, 0);
  PostMessageW(Button, BM_CLICK, 0, 0);
  EXPECT_TRUE(Viewer.CaptionStarts(0, "synthetic phantom  WL")) << Viewer.Caption(0);
  SendMessageW(Lines, LB_SETCURSEL, 0, 0);
  PostMessageW(Button, BM_CLICK, 0, 0);
  EXPECT_TRUE(Viewer.CaptionStarts(0, "Chest 1mm  slice 1/3  chest-00")) << Viewer.Caption(0);
}
#endif

}  // namespace
