// The export table as a host sees it: the run's lifecycle, the messages it sends and posts, and
// the placeholders. Under Wine this drives the real DLL in a real Win32 process.
#include <gtest/gtest.h>

#include <cstring>

#include "support/TestHost.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/headless/HeadlessWindows.h"
#endif

using testhost::TMessage;

namespace {

// Drives the plug-in's exports through the test host kit and judges each call by its answer, the
// messages the kit recorded and the state of the host's window and object lists. Messages sent
// during a call are on record when it returns, while posted ones arrive only once Host.Pump() has
// run the message loop, so checks for silence pump first. A run goes through Open, Start and
// Close, and the fixture closes quietly and pumps again after each test, so that a test that stops
// early leaves no run behind. The Windows-only tests also look up the exports in the loaded DLL.
class ExportsTest : public ::testing::Test {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so no body calls through a null
  // function pointer.
  void SetUp() override { ASSERT_NE(Host.Plugin.OpenAnalysis, nullptr) << "plug-in not loaded"; }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }

  testhost::THost Host{3};
};

TEST_F(ExportsTest, OpenSelectsTheEllipseToolAndHandsBackTheHiddenSettingsWindow) {
  ASSERT_TRUE(Host.Open());
  ASSERT_EQ(Host.Messages().size(), 1u);
  EXPECT_EQ(Host.Messages()[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(Host.Messages()[0].WParam, 38);
  // Not from the loop: the cursor message was sent while Open was still running, so it is here
  // without a pump.
  EXPECT_FALSE(Host.Messages()[0].FromLoop);
  ASSERT_NE(Host.Startup.FormWnd, nullptr);
#ifdef _WIN32
  HWND Form = Host.Startup.FormWnd;
  EXPECT_TRUE(IsWindow(Form));
  EXPECT_FALSE(IsWindowVisible(Form));
  EXPECT_EQ(GetWindow(Form, GW_OWNER), Host.AppWnd);
  // The mask leaves a nonzero number, not 1, when the bit is set; EXPECT_TRUE only needs it to be
  // nonzero.
  EXPECT_TRUE(GetWindowLongW(Form, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongW(Form, GWL_STYLE) & WS_SYSMENU) << "no title-bar buttons";
  RECT Frame;
  ASSERT_TRUE(GetWindowRect(Form, &Frame));
  EXPECT_EQ(Frame.left, Host.Display.FormLeft);
  EXPECT_EQ(Frame.top, Host.Display.FormTop);
  RECT Client;
  ASSERT_TRUE(GetClientRect(Form, &Client));
  // A client rectangle starts at 0, 0, so right and bottom are the width and height, whatever the
  // borders of the current theme add.
  EXPECT_EQ(Client.right, 248);
  EXPECT_EQ(Client.bottom, 354);
  wchar_t Caption[32] = {};
  GetWindowTextW(Form, Caption, 32);
  // The two characters after "ROI" are written as escapes, so the comparison does not depend on
  // the encoding the compiler assumes for this source.
  EXPECT_STREQ(Caption, L"ROI\x8A2D\x5B9A");

  // Opening only creates the window; it stays hidden until the start event.
  ASSERT_TRUE(Host.Start());
  EXPECT_TRUE(IsWindowVisible(Form));
#endif
}

TEST_F(ExportsTest, NormalClosePostsAnaClosedAfterTheCallReturns) {
  ASSERT_TRUE(Host.Open());
  ASSERT_TRUE(Host.Start());
  // The handle is copied before the close because the check after the pump still needs it.
  HWND Form = Host.Startup.FormWnd;
  Host.ClearMessages();

  ASSERT_TRUE(Host.Close(false));
  // Hiding the window releases the tool: the cursor goes back to the default.
  ASSERT_EQ(Host.Messages().size(), 1u);
  EXPECT_EQ(Host.Messages()[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(Host.Messages()[0].WParam, 0);

  Host.Pump();
  // The list was not cleared after the close, so the cursor message still counts as the first and
  // the posted one is the second.
  ASSERT_EQ(Host.Messages().size(), 2u);
  EXPECT_EQ(Host.Messages()[1].Msg, UM_ANACLOSED);
  EXPECT_EQ(Host.Messages()[1].WParam, 0);
  EXPECT_TRUE(Host.Messages()[1].FromLoop);
#ifdef _WIN32
  EXPECT_FALSE(IsWindow(Form)) << "the settings window is released after the current message";
#else
  (void)Form;
#endif

  Host.ClearMessages();
  EXPECT_TRUE(Host.Close(false));
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty()) << "a second close only answers true";
}

// The argument true drops both messages of a normal close: the cursor reset and UM_ANACLOSED. The
// list is cleared after Open because opening sends a cursor message of its own.
TEST_F(ExportsTest, QuietCloseSendsAndPostsNothing) {
  ASSERT_TRUE(Host.Open());
  Host.ClearMessages();
  ASSERT_TRUE(Host.Close(true));
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty());
}

// Nothing is opened here, so even a left drag and the Delete key, which act on ROIs during a run,
// must answer true and leave no message.
TEST_F(ExportsTest, EventsWithoutAnAnalysisRunAnswerTrue) {
  EXPECT_TRUE(Host.Start());
  EXPECT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 10, 10));
  EXPECT_TRUE(Host.MouseMove(0, 0, 11, 11));
  EXPECT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 11, 11));
  TKeyEvent Key = {kVkDelete, 0};
  EXPECT_TRUE(Host.Plugin.KeyDown(&Key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(Host.Plugin.ImageDblClick(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
  EXPECT_TRUE(Host.Close(false));
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty());
}

// Makes every window the settings window needs fail to be created while it lives: under Wine
// the application window that would own it is gone; headless the window quota is used up.
class TWindowsRefused {
public:
  explicit TWindowsRefused(testhost::THost &Host) : Host_(Host) {
#ifdef _WIN32
    // A window is made and destroyed at once to get a handle that is no longer valid. A null owner
    // would not do: Windows would then simply create a window without an owner.
    HWND Gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                nullptr, nullptr);
    DestroyWindow(Gone);
    Host_.Startup.AppWnd = Gone;
#else
    // The quota is set to the number of windows that exist now, so with two windows it is 2 and a
    // third is refused.
    headless::SetWindowQuota(headless::WindowCount());
#endif
  }
  ~TWindowsRefused() {
#ifdef _WIN32
    // The constructor changed only the startup record; the host's own AppWnd still holds the valid
    // handle to put back.
    Host_.Startup.AppWnd = Host_.AppWnd;
#else
    headless::SetWindowQuota(headless::kNoWindowQuota);
#endif
  }
  // A copy would lift the refusal when it is destroyed, while the first object still counts on it.
  TWindowsRefused(const TWindowsRefused &) = delete;
  TWindowsRefused &operator=(const TWindowsRefused &) = delete;

private:
  testhost::THost &Host_;
};

TEST_F(ExportsTest, ASettingsWindowThatCannotBeMadeOpensNoRunAndLeavesTheHostAsItWas) {
  // A handle the host left in the record must not pass for the settings window.
  Host.Startup.FormWnd = Host.HostWnd;
  {
    // The inner block limits the refusal to this one Open; its end restores window creation for
    // the second open below.
    TWindowsRefused Refused(Host);
    EXPECT_TRUE(Host.Open()) << "the export answers true whatever happens";
  }
  EXPECT_EQ(Host.Startup.FormWnd, nullptr);
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty()) << "no cursor, no lock, nothing posted";

  // No run is open: the events only answer and a close has nothing to end.
  EXPECT_TRUE(Host.Start());
  // In an open run this press, move and release would draw an ellipse, so the empty object list
  // below shows that no run took them.
  EXPECT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 100, 100));
  EXPECT_TRUE(Host.MouseMove(0, 0, 140, 130));
  EXPECT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 140, 130));
  EXPECT_TRUE(Host.Close(false));
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_EQ(Host.Objects(0).Count, 0);

  // Once windows can be made again, the next open is a whole run.
  ASSERT_TRUE(Host.Open());
  ASSERT_NE(Host.Startup.FormWnd, nullptr);
#ifdef _WIN32
  EXPECT_TRUE(IsWindow(Host.Startup.FormWnd));
#endif
  // Exactly one message: the failed open has left nothing behind that arrives with this one.
  ASSERT_EQ(Host.Messages().size(), 1u);
  EXPECT_EQ(Host.Messages()[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(Host.Messages()[0].WParam, 38);
}

TEST_F(ExportsTest, VersionTextIsSevenCharactersWithoutTerminator) {
  char Buffer[9];
  // The 0xFF fill makes a terminator visible: a zero written after the seven characters would
  // change Buffer[7].
  std::memset(Buffer, 0xFF, sizeof(Buffer));
  Host.Plugin.GetVersionNo(Buffer);
  EXPECT_EQ(std::memcmp(Buffer, "1.1.1.0", 7), 0);
  // Where char is signed, 0xFF reads back as -1, so the byte is cast before it is compared.
  EXPECT_EQ(static_cast<uint8_t>(Buffer[7]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(Buffer[8]), 0xFF);
}

TEST_F(ExportsTest, WheelClearsByteThirtyThreeOnly) {
  uint8_t Record[64];
  // The fill is nonzero, so the one cleared byte stands out and a write to any other of the 64
  // bytes shows, unless it stores the same value.
  std::memset(Record, 0xA5, sizeof(Record));
  EXPECT_TRUE(Host.Plugin.ImageWheel(Record, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr));
  for (int I = 0; I < 64; ++I) {
    EXPECT_EQ(Record[I], I == 33 ? 0 : 0xA5) << "byte " << I;
  }
}

#ifdef _WIN32
// Each placeholder is called with its own argument count (the callee removes them) and with
// arguments pointing at guarded bytes that must stay untouched.
TEST_F(ExportsTest, PlaceholdersAnswerAndTouchNothing) {
  // The result is declared as 32 bits even for exports that answer a Boolean, so the test can
  // decide itself how much of the register to compare.
  typedef uint32_t(TAMRIVEL_STDCALL * TSeven)(void *, void *, void *, void *, void *, void *,
                                              void *);
  typedef uint32_t(TAMRIVEL_STDCALL * TTwo)(void *, void *);
  struct TCase {
    const char *Name;
    uint32_t Result;  // low byte for Booleans
  };
  const TCase Cases[] = {
      {"ChangeImage", 1}, {"ChangeLevWin", 1}, {"ImageClick", 1}, {"KeyPress", 1},
      {"KeyUp", 1},       {"SuspendReq", 1},   {"ResumeReq", 1},  {"GetNowImage", 0},
      {"EditOpenAna", 0}, {"CallBack01", 1},   {"CallBack02", 1}, {"CallBack03", 1},
      {"CallBack04", 1},  {"CallBack05", 1},   {"CallBack06", 1}, {"CallBack07", 1},
      {"CallBack08", 1},  {"CallBack09", 1},   {"CallBack10", 1},
  };
  // This only finds a module that is already loaded and does not load it; the test host must have
  // done so.
  HMODULE Module = GetModuleHandleA("Tamrivel.dll");
  ASSERT_NE(Module, nullptr);
  uint8_t Guard[7][16];
  std::memset(Guard, 0x5A, sizeof(Guard));
  for (const TCase &Case : Cases) {
    auto Call = reinterpret_cast<TSeven>(reinterpret_cast<void *>(GetProcAddress(Module, Case.Name)));
    ASSERT_NE(Call, nullptr) << Case.Name;
    uint32_t Result = Call(Guard[0], Guard[1], Guard[2], Guard[3], Guard[4], Guard[5], Guard[6]);
    // A Boolean result defines only the low byte, so 0x12345601 must count as 1. An expected 0 is
    // compared in all 32 bits.
    uint32_t Mask = Case.Result == 1 ? 0xFFu : 0xFFFFFFFFu;
    EXPECT_EQ(Result & Mask, Case.Result) << Case.Name;
  }
  // CreateAnaObj takes two arguments, not seven, so it cannot go through the table: the callee
  // would remove too few and leave the stack unbalanced.
  auto Create = reinterpret_cast<TTwo>(
      reinterpret_cast<void *>(GetProcAddress(Module, "CreateAnaObj")));
  ASSERT_NE(Create, nullptr);
  EXPECT_EQ(Create(Guard[0], Guard[1]), 0u);
  // The guard is checked once, after all the calls, so a changed byte shows that some placeholder
  // wrote but not which one.
  for (auto &Row : Guard) {
    for (uint8_t Byte : Row) ASSERT_EQ(Byte, 0x5A);
  }
}

TEST_F(ExportsTest, EveryExportIsFoundByNameAndByItsOrdinal) {
  HMODULE Module = GetModuleHandleA("Tamrivel.dll");
  ASSERT_NE(Module, nullptr);
  for (const TExportInfo &Export : kExports) {
    void *ByName = reinterpret_cast<void *>(GetProcAddress(Module, Export.Name));
    EXPECT_NE(ByName, nullptr) << Export.Name;
    // MAKEINTRESOURCEA puts the ordinal into the low word of a pointer whose upper part is zero,
    // which GetProcAddress takes as an ordinal instead of a name.
    void *ByOrdinal = reinterpret_cast<void *>(
        GetProcAddress(Module, MAKEINTRESOURCEA(Export.Ordinal)));
    // Two failed lookups would also compare equal; the null check on ByName above rules that out.
    EXPECT_EQ(ByName, ByOrdinal) << Export.Name;
  }
}
#endif

}  // namespace
