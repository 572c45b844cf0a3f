// Where Tamrivel.dll's settings window opens on a real screen: a position from which no part of
// it would show goes into the work area of the monitor, and one from which a part shows is kept
// to the pixel, even where the rest of the window lies beyond the screen's edges.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "support/TestHost.h"

namespace {

class WindowsPlacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Host.Plugin.OpenAnalysis, nullptr) << "plug-in not loaded";
    MONITORINFO Info = {};
    Info.cbSize = sizeof(Info);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &Info));
    Screen = Info.rcMonitor;
    Work = Info.rcWork;
  }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }

  // Opens and starts the run with the settings window at Left, Top; its frame on the screen.
  RECT OpenAt(int32_t Left, int32_t Top) {
    Host.Display.FormLeft = Left;
    Host.Display.FormTop = Top;
    RECT Frame = {};
    EXPECT_TRUE(Host.Open());
    EXPECT_TRUE(Host.Start());
    Host.Pump();
    EXPECT_TRUE(IsWindowVisible(Host.Startup.FormWnd));
    EXPECT_TRUE(GetWindowRect(Host.Startup.FormWnd, &Frame));
    return Frame;
  }

  testhost::THost Host;
  RECT Screen = {};
  RECT Work = {};
};

TEST_F(WindowsPlacementTest, AWindowThatWouldShowNowhereOpensInTheWorkArea) {
  struct TCase {
    const char *Name;
    int32_t DLeft;  // from the screen's right edge
    int32_t Top;
  };
  // Past the right edge as a host puts it beside a maximised window, and right at it.
  const TCase Cases[] = {{"beyond", 12, 40}, {"touching", 0, 40}};
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const RECT Frame = OpenAt(Screen.right + Case.DLeft, Case.Top);
    EXPECT_GE(Frame.left, Work.left);
    EXPECT_LE(Frame.right, Work.right);
    EXPECT_GE(Frame.top, Work.top);
    EXPECT_LE(Frame.bottom, Work.bottom);
    EXPECT_EQ(Frame.right, Work.right) << "moved no further than needed";
    EXPECT_EQ(Frame.top, Case.Top) << "the height fitted already";
    Host.Close(true);
    Host.Pump();
  }
}

TEST_F(WindowsPlacementTest, AWindowThatShowsInPartIsKeptWhereTheHostPutIt) {
  struct TCase {
    const char *Name;
    int32_t Left;
    int32_t Top;
  };
  const TCase Cases[] = {
      {"right edge", Screen.right - 100, 40},
      {"one column", Screen.right - 1, 40},
      {"above and left", Screen.left - 200, Screen.top - 20},
      {"bottom edge", 100, Screen.bottom - 30},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const RECT Frame = OpenAt(Case.Left, Case.Top);
    EXPECT_EQ(Frame.left, Case.Left);
    EXPECT_EQ(Frame.top, Case.Top);
    Host.Close(true);
    Host.Pump();
  }
}

}  // namespace
