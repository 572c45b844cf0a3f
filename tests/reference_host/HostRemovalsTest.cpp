// ROIs that leave their image by the plug-in's rules or the user's hand, in scripted sessions
// through the real exports (natively, and under Wine with Tamrivel.dll and its windows): a
// fifth ROI replacing the oldest, the settings window's reset, the Delete key, its delete
// button and the viewer's ROI list. Each removal is said in a status line (the log's entry;
// under Wine also the main window's status bar), the removed ROI's last row stays in the
// results, marked, until they are exported, and the questions the viewer asks before leaving
// and before closing an image count it.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptSession.h"

namespace {

using hostcore::TJsonValue;

using hosttest::Contains;
using hosttest::ReadFile;

#ifdef _WIN32
// A child window whose text is Wanted (the status lines are plain ASCII).
struct TTextSearch {
  std::wstring Wanted;
  bool Found = false;
};

BOOL CALLBACK MatchText(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TTextSearch *>(Param);
  wchar_t Text[512] = {};
  GetWindowTextW(Wnd, Text, 512);
  if (Search.Wanted == Text) Search.Found = true;
  return TRUE;
}
#endif

class HostRemovalsTest : public hosttest::TScriptSessionTest {
protected:
  HostRemovalsTest() : TScriptSessionTest("host_removals_test", "tamrivel-host-removals") {}

  // Every status line of the log, in order.
  std::vector<std::string> StatusLines() {
    std::vector<std::string> Lines;
    for (const TJsonValue &Action : Log["actions"].Elements()) {
      for (const TJsonValue &Line : Action["status"].Elements()) Lines.push_back(Line.AsString());
    }
    return Lines;
  }

  // The rows of a report entry marked removed.
  static std::vector<const TJsonValue *> RemovedRows(const TJsonValue &Report) {
    std::vector<const TJsonValue *> Rows;
    for (const TJsonValue &Row : Report["rows"].Elements()) {
      if (!Row["removed"].AsString().empty()) Rows.push_back(&Row);
    }
    return Rows;
  }
};

TEST_F(HostRemovalsTest, AFifthRoiReplacesTheOldestAndItsLastRowStaysUntilExported) {
  ASSERT_NO_FATAL_FAILURE(Run("fifth-roi.txt"));
  const char *const Replaced =
      "ROI A of synthetic phantom was replaced: at most four ROIs per image";
  // Said once, on the line of the fifth drawing, and nowhere before it.
  const std::vector<std::string> Lines = StatusLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_TRUE(Contains(Lines[0], Replaced)) << Lines[0];
  const TJsonValue &Fifth = Entry("drag 0 left - 128 128 143 128 2");
  ASSERT_EQ(Fifth["status"].Size(), 1u);
  EXPECT_EQ(Fifth["status"][0].AsString(), Lines[0]);

  // The image holds B, C, D and the new A at the centre.
  const TJsonValue &Labels = Entry("labels 0")["rois"];
  ASSERT_EQ(Labels.Size(), 4u);
  EXPECT_EQ(Labels[3]["letter"].AsString(), "A");
  EXPECT_EQ(Labels[3]["lines"][0].AsString(), "A:+000,+000");

  // The kept row is the old A's last one, host minimum and maximum included, marked replaced.
  const TJsonValue &Before = Entry("report four.csv")["rows"][0];
  ASSERT_EQ(Before["letter"].AsString(), "A");
  EXPECT_EQ(Before["removed"].AsString(), "");
  const std::string Table = ReadFile(OutDir + "/five.txt");
  EXPECT_TRUE(Contains(Table, "removed: replaced")) << Table;
  const std::string Copied = Entry("copy-results")["copiedText"].AsString();
  std::istringstream CopiedLines(Copied);
  std::string Header;
  std::getline(CopiedLines, Header);
  EXPECT_TRUE(Contains(Header, "\tremoved")) << Header;
  std::vector<std::string> Marked;
  for (std::string Line; std::getline(CopiedLines, Line);) {
    if (Contains(Line, "\treplaced")) Marked.push_back(Line);
  }
  ASSERT_EQ(Marked.size(), 1u) << Copied;
  char Expected[256];
  std::snprintf(Expected, sizeof(Expected), "0\tsynthetic phantom\tA\tellipse\t%lld\t%lld\t",
                Before["x"].AsInteger(), Before["y"].AsInteger());
  EXPECT_EQ(Marked[0].rfind(Expected, 0), 0u) << Marked[0];
  std::snprintf(Expected, sizeof(Expected), "\t%lld\t", Before["pixels"].AsInteger());
  EXPECT_TRUE(Contains(Marked[0], Expected)) << Marked[0];

  // Before the export the viewer would ask on leaving, counting the kept row; after it, not,
  // and the row is gone.
  const TJsonValue &Unexported = Entry("dump host", 0)["data"];
  EXPECT_TRUE(Unexported["UnexportedResults"].AsBool());
  EXPECT_EQ(Unexported["RemovedRows"].AsInteger(), 1);
  EXPECT_TRUE(Contains(Unexported["LeavePrompt"].AsString(), "1 removed ROI"))
      << Unexported["LeavePrompt"].AsString();
  const TJsonValue &Exported = Entry("dump host", 1)["data"];
  EXPECT_FALSE(Exported["UnexportedResults"].AsBool());
  EXPECT_EQ(Exported["RemovedRows"].AsInteger(), 0);
  EXPECT_EQ(Exported["LeavePrompt"].AsString(), "");
  const TJsonValue &After = Entry("report after.csv")["rows"];
  EXPECT_EQ(After.Size(), 4u);
  EXPECT_TRUE(RemovedRows(Entry("report after.csv")).empty());

#ifdef _WIN32
  // The main window's status bar says the same.
  TTextSearch Find;
  Find.Wanted.assign(Lines[0].begin(), Lines[0].end());
  EnumChildWindows(Harness.Platform().AppWindow(), MatchText, reinterpret_cast<LPARAM>(&Find));
  EXPECT_TRUE(Find.Found) << "no status bar shows: " << Lines[0];
#endif
}

// Two images with three ROIs: A and B in the first, A (selected, drawn last) in the second.
// Each way of removing ROIs is named in the status line, and the removed rows are kept with
// their cause in the results until the CSV export.
TEST_F(HostRemovalsTest, EachRemovalIsNamedAndItsRowsKeptUntilTheExport) {
  struct TCase {
    const char *Lines;
    const char *Status;
    const char *Cause;
    int Removed;
  };
  const TCase Cases[] = {
      {"button \"ﾘｾｯﾄ\"\n",
       "ROIs A and B of synthetic phantom and ROI A of synthetic phantom 2 were removed by reset",
       "reset", 3},
      // Every ROI selected: still the reset, which removes them whatever their selection.
      {"roilist select 0 A 0 B 1 A\nbutton \"ﾘｾｯﾄ\"\n",
       "ROIs A and B of synthetic phantom and ROI A of synthetic phantom 2 were removed by reset",
       "reset", 3},
      {"key 46\n", "ROI A of synthetic phantom 2 was deleted", "deleted", 1},
      {"button \"削除\"\n", "ROI A of synthetic phantom 2 was deleted", "deleted", 1},
      {"roilist delete 0 A 0 B\n", "ROIs A and B of synthetic phantom were deleted", "deleted", 2},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Lines);
    hostcore::THostHarness Host{0};
    hostcore::TScriptRunner Runner(Host.Session(), ScriptOptions("removals"));
    const std::string Script = std::string(
                                   "image phantom 256 256\n"
                                   "image phantom 256 256\n"
                                   "open\n"
                                   "start\n"
                                   "drag 0 left - 70 70 85 70 2\n"
                                   "button ellipse\n"
                                   "drag 0 left - 186 186 201 186 2\n"
                                   "button ellipse\n"
                                   "drag 1 left - 128 128 143 128 2\n"
                                   "report before.csv\n") +
                               Case.Lines +
                               "pump\n"
                               "dump host\n"
                               "report removed.csv\n"
                               "dump host\n";
    ASSERT_TRUE(Runner.Run(Script)) << Runner.Error();
    Log = TJsonValue::Parse(Runner.Log().Dump());
    const std::vector<std::string> Lines = StatusLines();
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_TRUE(Contains(Lines[0], Case.Status)) << Lines[0];

    const TJsonValue &Waiting = Entry("dump host", 0)["data"];
    EXPECT_EQ(Waiting["RemovedRows"].AsInteger(), Case.Removed);
    const std::string Count = std::to_string(Case.Removed) + " removed ROI";
    EXPECT_TRUE(Contains(Waiting["LeavePrompt"].AsString(), Count))
        << Waiting["LeavePrompt"].AsString();

    // The rows as they were before, each once, now with the cause.
    const std::vector<const TJsonValue *> Kept = RemovedRows(Entry("report removed.csv"));
    ASSERT_EQ(static_cast<int>(Kept.size()), Case.Removed);
    for (const TJsonValue *Row : Kept) {
      EXPECT_EQ((*Row)["removed"].AsString(), Case.Cause);
      int Matches = 0;
      for (const TJsonValue &Old : Entry("report before.csv")["rows"].Elements()) {
        if (Old["image"].AsInteger() == (*Row)["image"].AsInteger() &&
            Old["letter"].AsString() == (*Row)["letter"].AsString()) {
          ++Matches;
          EXPECT_EQ(Old["pixels"].AsInteger(), (*Row)["pixels"].AsInteger());
          EXPECT_EQ(Old["hostPixels"].AsInteger(), (*Row)["hostPixels"].AsInteger());
          EXPECT_DOUBLE_EQ(Old["mean"].AsReal(), (*Row)["mean"].AsReal());
          EXPECT_DOUBLE_EQ(Old["min"].AsReal(), (*Row)["min"].AsReal());
          EXPECT_DOUBLE_EQ(Old["max"].AsReal(), (*Row)["max"].AsReal());
        }
      }
      EXPECT_EQ(Matches, 1) << (*Row)["letter"].AsString();
    }
    const std::string Csv = ReadFile(OutDir + "/removed.csv");
    EXPECT_TRUE(Contains(Csv, std::string(",") + Case.Cause + "\n")) << Csv;
    const TJsonValue &Exported = Entry("dump host", 1)["data"];
    EXPECT_EQ(Exported["RemovedRows"].AsInteger(), 0);
    EXPECT_FALSE(Exported["UnexportedResults"].AsBool());
  }
}

// Closing an image asks first when its results are not all exported: ROIs changed since the
// export, or kept rows of its removed ROIs. Closing it takes those rows with it.
TEST_F(HostRemovalsTest, ClosingAnImageAsksWhenItsResultsAreNotExported) {
  ASSERT_NO_FATAL_FAILURE(Run("close-image.txt"));
  EXPECT_EQ(Entry("op closeimage 0", 0)["question"].AsString(), "");
  const std::string Second = Entry("op closeimage 0", 1)["question"].AsString();
  EXPECT_TRUE(Contains(Second, "synthetic phantom 2")) << Second;
  EXPECT_FALSE(Contains(Second, "removed ROI")) << Second;
  EXPECT_EQ(Entry("dump host", 0)["data"]["RemovedRows"].AsInteger(), 1);
  const std::string Third = Entry("op closeimage 0", 2)["question"].AsString();
  EXPECT_TRUE(Contains(Third, "synthetic phantom 3")) << Third;
  EXPECT_TRUE(Contains(Third, "1 removed ROI")) << Third;
  const TJsonValue &Empty = Entry("dump host", 1)["data"];
  EXPECT_EQ(Empty["ImageCount"].AsInteger(), 0);
  EXPECT_EQ(Empty["RemovedRows"].AsInteger(), 0);
  EXPECT_FALSE(Empty["UnexportedResults"].AsBool());
}

}  // namespace
