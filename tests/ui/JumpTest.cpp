// "ｼﾞｬﾝﾌﾟ": the image's display window level moves to the shown ROI's mean, within what the
// host can show, after the user has confirmed every correction in the information box.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ui/JumpLevel.h"
#include "ui/UiFixture.h"

namespace {

using platform::TModalResult;

// Runs worked examples of the level jump. Each table case loads an image record with a mode, its
// windows and an ROI mean, presses JumpBtn with prepared answers, and compares the messages shown,
// the six New fields and the redraw sent to the host. Those fields start at kUntouched, a value
// that no case expects to be written, so a field left alone can be told from a written one. Two
// further tests cover a missing ROI and, by calling JumpToMeanLevel directly, extreme numbers.
constexpr int32_t kUntouched = 12345;

const std::string Lower = kLowerLimitMessage;
const std::string Upper = kUpperLimitMessage;
const std::string Level = kLevelWindowMessage;

struct TWindow {
  int32_t Level = kUntouched;
  int32_t Width = kUntouched;
};

struct TJumpCase {
  const char *Name;
  // 0 moves the single window and 1 the upper one; 2 and, as the case with 7 shows, other values
  // move the lower one.
  int32_t WinMode;
  int32_t WinWidth;
  TWindow Up;   // the current upper window
  TWindow Low;  // the current lower window
  long double Mean;
  // One answer for each expected message, in order. An answer other than Ok, here Cancel or None,
  // abandons the jump.
  std::vector<TModalResult> Answers;
  std::vector<std::string> Messages;
  // What is written; all kUntouched when the jump is abandoned.
  TWindow NewSingle;
  // In the two-window modes both pairs are written: the moved window gets its new level, the other
  // its current values unchanged.
  TWindow NewUp;
  TWindow NewLow;
};

const TModalResult Ok = TModalResult::Ok;
const TModalResult Cancel = TModalResult::Cancel;

// Half the width lies on each side of the level. At the top, 4200.4 is cut to 4000, and width 400
// lowers it to 3800, since 3800 + 200 = 4000. At the bottom, width 1200 gives -1401, since -1401 -
// 600 = -2001. The upper window lands on 301 because 301 - 100 = 201 is one above the lower
// window's top, 0 + 200. Width 7000 is fitted to the top only: 500 + 3500 = 4000.
const TJumpCase kCases[] = {
    {"above the upper limit, then past the top", 0, 400, {}, {}, 4200.4L, {Ok, Ok},
     {Upper, Level}, {3800, 400}, {}, {}},
    {"past the bottom", 0, 1200, {}, {}, -1500, {Ok}, {Level}, {-1401, 1200}, {}, {}},
    {"upper window above the lower one", 1, 0, {900, 200}, {0, 400}, 250, {Ok}, {Level}, {},
     {301, 200}, {0, 400}},
    {"lower window below the upper one", 2, 0, {500, 201}, {-300, 100}, 420, {Ok}, {Level}, {},
     {500, 201}, {348, 100}},
    {"any other mode sets the lower window", 7, 0, {500, 201}, {-300, 100}, 420, {Ok}, {Level},
     {}, {500, 201}, {348, 100}},
    {"half below the lower limit rounds up onto it", 0, 0, {}, {}, -2000.5L, {}, {},
     {-2000, 0}, {}, {}},
    {"just under a half above the upper limit", 0, 0, {}, {}, 4000.49L, {}, {}, {4000, 0}, {},
     {}},
    {"halves go up", 0, 400, {}, {}, 10.5L, {}, {}, {11, 400}, {}, {}},
    {"negative halves go up too", 0, 400, {}, {}, -10.5L, {}, {}, {-10, 400}, {}, {}},
    {"below the lower limit, then past the bottom", 0, 100, {}, {}, -2500, {Ok, Ok},
     {Lower, Level}, {-1951, 100}, {}, {}},
    {"a window wider than the range is corrected once", 0, 7000, {}, {}, 1000, {Ok}, {Level},
     {500, 7000}, {}, {}},
    {"upper limit not confirmed", 0, 400, {}, {}, 4200.4L, {Cancel}, {Upper}, {}, {}, {}},
    {"level window not confirmed after the limit", 0, 400, {}, {}, 4200.4L, {Ok, Cancel},
     {Upper, Level}, {}, {}, {}},
    {"lower limit not confirmed", 0, 100, {}, {}, -2500, {TModalResult::None}, {Lower}, {}, {},
     {}},
    {"level window not confirmed", 1, 0, {900, 200}, {0, 400}, 250, {Cancel}, {Level}, {}, {},
     {}},
};

class JumpTest : public uitest::UiTest, public ::testing::WithParamInterface<TJumpCase> {};

TEST_P(JumpTest, MovesTheLevelOfOneWindowAfterEveryConfirmation) {
  const TJumpCase &Case = GetParam();
  TImageRecord &Image = Host.Image(0);
  Image.WinMode = Case.WinMode;
  Image.WinWidth = Case.WinWidth;
  Image.UpWinLevel = Case.Up.Level;
  Image.UpWinWidth = Case.Up.Width;
  Image.LowWinLevel = Case.Low.Level;
  Image.LowWinWidth = Case.Low.Width;
  for (int32_t *Field : {&Image.NewWinLevel, &Image.NewWinWidth, &Image.NewUpWinLevel,
                         &Image.NewUpWinWidth, &Image.NewLowWinLevel, &Image.NewLowWinWidth}) {
    *Field = kUntouched;
  }
  TOvRoiInfo *Roi = AddEllipse(0, true);
  Roi->Mean = Case.Mean;
  RunSettingsWindow()->DispRoiInfo();
  ASSERT_TRUE(RunSettingsWindow()->JumpBtn.Enabled());
  Answers = Case.Answers;
  // Drops what the setup sent, because the last check counts every message.
  Host.ClearMessages();

  RunSettingsWindow()->JumpBtn.Click();

  EXPECT_EQ(Shown, Case.Messages);
  EXPECT_EQ(Image.NewWinLevel, Case.NewSingle.Level);
  EXPECT_EQ(Image.NewWinWidth, Case.NewSingle.Width);
  EXPECT_EQ(Image.NewUpWinLevel, Case.NewUp.Level);
  EXPECT_EQ(Image.NewUpWinWidth, Case.NewUp.Width);
  EXPECT_EQ(Image.NewLowWinLevel, Case.NewLow.Level);
  EXPECT_EQ(Image.NewLowWinWidth, Case.NewLow.Width);
  // NewLow need not be checked: in the table it is written only together with NewUp.
  const bool Written = Case.NewSingle.Level != kUntouched || Case.NewUp.Level != kUntouched;
  const std::vector<testhost::TMessage> Redraws = Host.MessagesOf(UM_REDRAWPANEL);
  ASSERT_EQ(Redraws.size(), Written ? 1u : 0u);
  if (Written) {
    TPanelRedrawRecord Record;
    std::memcpy(&Record, Redraws[0].Record.data(), sizeof(Record));
    EXPECT_EQ(Record.Panel, 0);
    EXPECT_EQ(Record.LevelChanged31, 1) << "the image is rendered anew from its pixels";
    EXPECT_EQ(Record.LevelChanged33, 1);
  }
  EXPECT_EQ(Host.Messages().size(), Redraws.size()) << "nothing else reaches the host";
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, JumpTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TJumpCase> &Info) {
                           // Test names may not contain spaces or commas, so only letters and
                           // digits are kept. Case names must still differ after that.
                           std::string Name;
                           for (const char *C = Info.param.Name; *C != '\0'; ++C) {
                             if (std::isalnum(static_cast<unsigned char>(*C))) Name += *C;
                           }
                           return Name;
                         });

class JumpWithoutRoiTest : public uitest::UiTest {};

TEST_F(JumpWithoutRoiTest, DoesNothingWithoutAShownRoi) {
  // Enabled by hand so that the click reaches the handler, whose own check must then stop the
  // jump.
  RunSettingsWindow()->JumpBtn.SetEnabled(true);
  RunSettingsWindow()->JumpBtn.Click();
  EXPECT_TRUE(Shown.empty());
  EXPECT_TRUE(Host.Messages().empty());
}

TEST(JumpLevelTest, HugeMeansAndWidthsStayWithinTheirFields) {
  TImageRecord Image = {};
  Image.WinMode = 1;
  Image.UpWinWidth = 0;
  // The lower window's top lies at about one and a half times INT32_MAX, so a level above it
  // cannot fit the field and is cut to INT32_MAX. One question is for the mean over the upper
  // limit, the other for this correction.
  Image.LowWinLevel = INT32_MAX;
  Image.LowWinWidth = INT32_MAX;
  int Asked = 0;
  ASSERT_TRUE(JumpToMeanLevel(Image, 1e30L, [&](const char *) {
    ++Asked;
    return true;
  }));
  EXPECT_EQ(Asked, 2);
  EXPECT_EQ(Image.NewUpWinLevel, INT32_MAX) << "limited, not wrapped";
  EXPECT_EQ(Image.NewUpWinWidth, 0);
}

}  // namespace
