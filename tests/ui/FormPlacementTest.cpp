// Where the settings window opens: at the host's position whenever any part of the window shows
// on a monitor there, otherwise inside the nearest monitor's work area. First the rule on its
// own, on rectangles; then the run that opens the window, on a screen set for the test.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Monitors.h"
#include "platform/headless/HeadlessMonitors.h"
#include "support/TestHost.h"
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"

namespace {

using platform::PlaceOnMonitors;
using platform::TMonitor;
using platform::TWindowPlace;

// A 1600 x 1200 monitor whose task bar takes the bottom 40 rows.
const TMonitor kPrimary{{0, 0, 1600, 1200}, {0, 0, 1600, 1160}};
// A second monitor to its right, and one to its left at negative coordinates; no task bars.
const TMonitor kRight{{1600, 0, 2880, 1024}, {1600, 0, 2880, 1024}};
const TMonitor kLeft{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}};
// A monitor 100 pixels right of a window at 1700 that is 256 wide, as far as the primary is
// to its left.
const TMonitor kApart{{2056, 0, 3656, 1200}, {2056, 0, 3656, 1160}};

struct TPlacementCase {
  const char *Name;
  std::vector<TMonitor> Monitors;
  TWindowPlace Window;
  int32_t Left;  // where the window goes
  int32_t Top;
};

void PrintTo(const TPlacementCase &Case, std::ostream *Out) { *Out << Case.Name; }

// A window of 256 x 380 unless a case says otherwise.
TWindowPlace At(int32_t Left, int32_t Top) { return {Left, Top, 256, 380}; }

const TPlacementCase kPlacementCases[] = {
    // Entirely off the one monitor: into its work area, moved only as far as needed.
    {"OffToTheRight", {kPrimary}, At(1612, 40), 1600 - 256, 40},
    {"Below", {kPrimary}, At(100, 1250), 100, 1160 - 380},
    {"LeftAndAbove", {kPrimary}, At(-400, -500), 0, 0},
    {"OffTheCorner", {kPrimary}, At(2000, 1500), 1600 - 256, 1160 - 380},
    {"AtTheEndsOfTheRange", {kPrimary}, At(INT32_MAX, INT32_MIN), 1600 - 256, 0},
    // Touching an edge from outside shows no pixel; one row or column inside shows one.
    {"TouchingTheRightEdge", {kPrimary}, At(1600, 40), 1600 - 256, 40},
    {"TouchingTheBottomEdge", {kPrimary}, At(100, 1200), 100, 1160 - 380},
    {"TouchingTheLeftEdge", {kPrimary}, At(-256, 40), 0, 40},
    {"TouchingTheTopEdge", {kPrimary}, At(100, -380), 100, 0},
    {"TouchingTheCorner", {kPrimary}, At(1600, 1200), 1600 - 256, 1160 - 380},
    {"OneColumnOnTheRightEdge", {kPrimary}, At(1599, 40), 1599, 40},
    {"OneColumnOnTheLeftEdge", {kPrimary}, At(-255, 40), -255, 40},
    {"OneRowOnTheBottomEdge", {kPrimary}, At(100, 1199), 100, 1199},
    // Partly on the monitor: kept exactly, also where only the task bar lies under it.
    {"PartlyOffToTheRight", {kPrimary}, At(1500, 40), 1500, 40},
    {"PartlyOffLeftAndAbove", {kPrimary}, At(-200, -300), -200, -300},
    {"OnlyOverTheTaskBar", {kPrimary}, At(100, 1170), 100, 1170},
    // Larger than the work area: its top-left corner, with the caption, shows.
    {"LargerThanTheWorkArea", {kPrimary}, {5000, 5000, 2000, 1500}, 0, 0},
    // Two monitors: a window on either is kept; one beside both goes to the nearer one.
    {"OnTheSecondMonitor", {kPrimary, kRight}, At(1612, 40), 1612, 40},
    {"AcrossBothMonitors", {kPrimary, kRight}, At(1500, 1100), 1500, 1100},
    {"BeyondTheSecondMonitor", {kPrimary, kRight}, At(3000, 40), 2880 - 256, 40},
    {"BelowTheSecondMonitor", {kPrimary, kRight}, At(2000, 1100), 2000, 1024 - 380},
    {"LeftOfAMonitorAtNegativeCoordinates", {kPrimary, kLeft}, At(-2000, 40), -1280, 40},
    {"OnAMonitorAtNegativeCoordinates", {kPrimary, kLeft}, At(-1000, 40), -1000, 40},
    {"EquallyNearTwoTheFirstListed", {kPrimary, kApart}, At(1700, 40), 1600 - 256, 40},
    // Nothing to place it on: where it is.
    {"NoMonitors", {}, At(5000, 40), 5000, 40},
};

class PlaceOnMonitorsTest : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(PlaceOnMonitorsTest, GoesWhereItShowsAndKeepsItsSize) {
  const TPlacementCase &Case = GetParam();
  const TWindowPlace Placed = PlaceOnMonitors(Case.Window, Case.Monitors);
  EXPECT_EQ(Placed.Left, Case.Left);
  EXPECT_EQ(Placed.Top, Case.Top);
  EXPECT_EQ(Placed.Width, Case.Window.Width);
  EXPECT_EQ(Placed.Height, Case.Window.Height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceOnMonitorsTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The settings window is 248 x 354 pixels here, where no frame is drawn.
constexpr int32_t kFormWidth = 248;
constexpr int32_t kFormHeight = 354;

struct TRunCase {
  const char *Name;
  int32_t FormLeft;
  int32_t FormTop;
  int32_t Left;  // where the settings window opens
  int32_t Top;
};

void PrintTo(const TRunCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TRunCase kRunCases[] = {
    // The reference host's position beside a maximised window of a 1600-pixel screen.
    {"RightOfTheScreen", 1612, 40, 1600 - kFormWidth, 40},
    {"BelowTheScreen", 700, 1300, 700, 1160 - kFormHeight},
    {"PartlyOffTheScreen", 1500, -100, 1500, -100},
    {"OnTheScreen", 40, 60, 40, 60},
};

class SettingsWindowPlacementTest : public ::testing::TestWithParam<TRunCase> {
protected:
  void SetUp() override { headless::SetMonitors({kPrimary}); }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
    headless::SetMonitors(SavedMonitors);
  }

  const std::vector<TMonitor> SavedMonitors = platform::Monitors();
  testhost::THost Host;
};

TEST_P(SettingsWindowPlacementTest, OpensWhereTheUserCanReachIt) {
  const TRunCase &Case = GetParam();
  Host.Display.FormLeft = Case.FormLeft;
  Host.Display.FormTop = Case.FormTop;
  ASSERT_TRUE(Host.Open());
  TRoiForm *Settings = RunSettingsWindow();
  ASSERT_NE(Settings, nullptr);
  EXPECT_EQ(Settings->Left(), Case.Left);
  EXPECT_EQ(Settings->Top(), Case.Top);
  // Showing it does not move it again.
  ASSERT_TRUE(Host.Start());
  EXPECT_EQ(Settings->Left(), Case.Left);
  EXPECT_EQ(Settings->Top(), Case.Top);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWindowPlacementTest, ::testing::ValuesIn(kRunCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
