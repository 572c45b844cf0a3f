// The Win32 host under Wine: its canvas and host window on real GDI and user32, and
// TamrivelHost.exe run in script mode as a separate process, checked through its JSON log.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/HostHarness.h"
#include "core/HostSession.h"
#include "core/Json.h"
#include "win32/CursorSet.h"
#include "win32/HostCommands.h"
#include "win32/PanelInput.h"
#include "win32/PluginWindows.h"
#include "win32/Utf8.h"
#include "win32/Win32Platform.h"

namespace {

using hostcore::TJsonValue;

// Checks the Win32 host from two sides. The process tests write a script to the temp folder, run
// the host executable on it, wait for it to end and judge it by its exit code and the JSON log it
// leaves. The other tests build the host's objects inside the test program, where they can send
// window messages, read pixels and compare handles directly. Both sides depend on the difference
// between a sent message, handled before the call returns, and a posted one, which appears only
// after the message loop has been pumped.
std::wstring ProgramDir() {
  wchar_t Path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Dir(Path);
  // The separator stays on the end so a file name can be appended directly. With no separator in
  // the path, npos + 1 wraps to 0 and the folder is empty.
  return Dir.substr(0, Dir.find_last_of(L"\\/") + 1);
}

std::wstring TempPath(const wchar_t *Name) {
  wchar_t Dir[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, Dir);
  // GetTempPathW ends its result with a backslash, so none is added here.
  return std::wstring(Dir) + Name;
}

void WriteText(const std::wstring &Path, const std::string &Text) {
  // Binary mode keeps each "\n" a single byte, so the host reads the script exactly as the test
  // spelled it.
  std::ofstream Out(hostwin32::WideToUtf8(Path), std::ios::binary | std::ios::trunc);
  Out << Text;
}

// A file that cannot be opened reads as an empty string, so a host that wrote no log shows up in
// the caller's checks on the parsed log.
std::string ReadText(const std::wstring &Path) {
  std::ifstream In(hostwin32::WideToUtf8(Path), std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Runs TamrivelHost.exe beside this test on Script; returns its exit code, -1 if it did not run.
int RunHost(const std::string &Script, const std::wstring &LogPath) {
  const std::wstring ScriptPath = TempPath(L"tamrivel-host-test.txt");
  WriteText(ScriptPath, Script);
  // A log left by an earlier run must go first, or a host that fails before writing its own would
  // be judged by the old one.
  DeleteFileW(LogPath.c_str());
  // The quotes keep paths with spaces whole. The string is not const because CreateProcessW may
  // write into the command line buffer it is given.
  std::wstring CommandLine = L"\"" + ProgramDir() + L"TamrivelHost.exe\" --script \"" + ScriptPath +
                             L"\" --log \"" + LogPath + L"\"";
  STARTUPINFOW Startup = {};
  Startup.cb = sizeof(Startup);
  PROCESS_INFORMATION Process = {};
  if (!CreateProcessW(nullptr, &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Startup, &Process)) {
    ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
    return -1;
  }
  // The wait ends after two minutes at the latest. A process still running then reports
  // STILL_ACTIVE (259) as its exit code, which matches neither the 0 nor the 1 the tests expect.
  WaitForSingleObject(Process.hProcess, 120000);
  DWORD ExitCode = 0;
  GetExitCodeProcess(Process.hProcess, &ExitCode);
  // CreateProcessW hands over a thread handle as well as the process handle, and the caller has to
  // close both.
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return static_cast<int>(ExitCode);
}

// Returns the first message of that name in logged order, or null, so one helper serves both to
// require a message and to show that it is absent.
const TJsonValue *FindMessage(const TJsonValue &Entry, const char *Name) {
  for (const TJsonValue &Message : Entry["messages"].Elements()) {
    if (Message["name"].AsString() == Name) return &Message;
  }
  return nullptr;
}

TEST(TamrivelHostExe, ScriptRunsThePlugInAndLogsItsMessages) {
  const std::wstring LogPath = TempPath(L"tamrivel-host-test.json");
  const int ExitCode = RunHost(
      "image phantom\n"
      "open\n"
      "start\n"
      "version\n"
      "wheel\n"
      "dump startup\n"
      "close\n"
      "pump\n",
      LogPath);
  ASSERT_EQ(ExitCode, 0);
  std::string Error;
  const TJsonValue Log = TJsonValue::Parse(ReadText(LogPath), &Error);
  ASSERT_TRUE(Log.IsObject()) << Error;
  EXPECT_TRUE(Log["ok"].AsBool());
  EXPECT_EQ(Log["platform"].AsString(), "win32");
  const TJsonValue &Actions = Log["actions"];
  // One action is logged per script line, so an index is the line's place from 0: "open" is 1,
  // "version" 3, "close" 6 and "pump" 7. Lines added to the script shift the indices used below.
  ASSERT_EQ(Actions.Size(), 8u);

  const TJsonValue *Cursor = FindMessage(Actions[1], "UM_SETCURSOR");
  ASSERT_NE(Cursor, nullptr);
  EXPECT_EQ((*Cursor)["wParam"].AsInteger(), 38);
  EXPECT_EQ((*Cursor)["from"].AsString(), "call");

  const TJsonValue &Bytes = Actions[3]["bytes"];
  ASSERT_EQ(Bytes.Size(), 8u);
  EXPECT_EQ(Actions[3]["version"].AsString(), "1.1.1.0");
  EXPECT_EQ(Bytes[7].AsInteger(), 0xFF);
  EXPECT_EQ(Actions[4]["Byte33"].AsInteger(), 0);

  // The settings window is a real window, owned by the host's main window.
  const TJsonValue &Startup = Actions[5]["data"];
  EXPECT_NE(Startup["FormWnd"].AsInteger(), 0);
  EXPECT_NE(Startup["AppWnd"].AsInteger(), 0);
  EXPECT_NE(Startup["HostWnd"].AsInteger(), Startup["AppWnd"].AsInteger());

  // The closing message is posted, so it is absent from the entry of "close" and belongs to the
  // "pump" after it, marked as coming from the loop.
  EXPECT_EQ(FindMessage(Actions[6], "UM_ANACLOSED"), nullptr);
  const TJsonValue *Closed = FindMessage(Actions[7], "UM_ANACLOSED");
  ASSERT_NE(Closed, nullptr);
  EXPECT_EQ((*Closed)["from"].AsString(), "loop");
}

TEST(TamrivelHostExe, ScriptErrorGivesExitCodeOneAndALog) {
  const std::wstring LogPath = TempPath(L"tamrivel-host-error.json");
  ASSERT_EQ(RunHost("image phantom\nopen\nfrobnicate\nclose\n", LogPath), 1);
  const TJsonValue Log = TJsonValue::Parse(ReadText(LogPath));
  EXPECT_FALSE(Log["ok"].AsBool());
  EXPECT_NE(Log["error"].AsString().find("line 3"), std::string::npos);
  EXPECT_EQ(Log["actions"].Size(), 3u);
}

class Win32PlatformTest : public ::testing::Test {
protected:
  // Harness must stay declared before Session, since members are initialised in order and Session
  // is a reference obtained from it. It starts without images; each test adds its own.
  hostcore::THostHarness Harness{0};
  hostcore::THostSession &Session = Harness.Session();
};

TEST_F(Win32PlatformTest, CanvasHasTheHostsPenBrushAndTextColours) {
  Session.SetRoiColor(hostcore::MakeColorRef(0, 200, 40));
  const int32_t ImgNo = Session.AddImage(32, 32);
  hostcore::THostDisplayBitmap &Bitmap = Session.Image(ImgNo).Bitmap();
  Session.RepaintAll();
  // Nothing is selected into this DC by the test, so the pen, brush, text colour and background
  // mode seen below are those the host put there.
  HDC DC = Bitmap.CanvasDC();
  ASSERT_NE(DC, nullptr);
  MoveToEx(DC, 2, 5, nullptr);
  // LineTo leaves out its end point, so the line covers x 2 to 19 and the pixel read at x 10 is
  // well inside. For the rectangle, x 4 is the left outline and (8, 14) lies in the interior.
  LineTo(DC, 20, 5);
  // The brush fills, the pen draws the outline.
  Rectangle(DC, 4, 10, 12, 18);
  EXPECT_EQ(Bitmap.ColorAt(10, 5), hostcore::MakeColorRef(0, 200, 40));
  EXPECT_EQ(Bitmap.ColorAt(4, 14), hostcore::MakeColorRef(0, 200, 40));
  EXPECT_EQ(Bitmap.ColorAt(8, 14), 0u);
  EXPECT_EQ(GetTextColor(DC), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(DC), OPAQUE);
  TEXTMETRICW Metrics;
  ASSERT_TRUE(GetTextMetricsW(DC, &Metrics));
  // A range is accepted because the height depends on the font that GDI finds for the request.
  EXPECT_GE(Metrics.tmHeight, 12);
  EXPECT_LE(Metrics.tmHeight, 16);
}

TEST_F(Win32PlatformTest, HostWindowAnswersSentRedrawsAndLogsPostedMessagesFromTheLoop) {
  const int32_t ImgNo = Session.AddImage(8, 8);
  Session.Image(ImgNo).Fill(1000);
  TPanelRedrawRecord Record = {};
  Record.Panel = 0;
  // SendMessageW returns only after the window has handled the message, so Record can live on the
  // stack and the picture can be read on the next line.
  SendMessageW(Session.HostWindow(), UM_REDRAWPANEL, 0, reinterpret_cast<LPARAM>(&Record));
  EXPECT_EQ(Session.Image(ImgNo).Bitmap().ColorAt(3, 3), hostcore::MakeColorRef(255, 255, 255));

  PostMessageW(Session.HostWindow(), UM_ANACLOSED, 0, 0);
  // Posting only queues the message. Still finding none here proves that the later entry comes
  // from Pump and not from the post itself.
  EXPECT_EQ(Session.Messages().Of(UM_ANACLOSED).size(), 0u);
  Session.Pump();
  ASSERT_EQ(Session.Messages().Of(UM_ANACLOSED).size(), 1u);
  EXPECT_EQ(Session.Messages().Of(UM_ANACLOSED)[0].Origin, hostcore::TMessageOrigin::MessageLoop);
  EXPECT_EQ(Session.Messages().Of(UM_REDRAWPANEL).size(), 1u);
}

// Writes down what the windows hand on, as the interactive viewer would forward it.
class TRecordingInput final : public hostwin32::TPanelInput {
public:
  void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override {
    Add("down", Panel, Button, Shift, X, Y);
  }
  void MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) override {
    Add("move", Panel, 0, Shift, X, Y);
  }
  void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override {
    Add("up", Panel, Button, Shift, X, Y);
  }
  void DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override {
    Add("double", Panel, Button, Shift, X, Y);
  }
  void StripClicked(int32_t Panel) override { Add("strip", Panel, 0, 0, 0, 0); }
  // The key code takes the panel's place in the event text, as the command id does in Command.
  void KeyDown(uint16_t Key, uint8_t Shift) override { Add("key", Key, 0, Shift, 0, 0); }
  void Command(int Id) override { Add("command", Id, 0, 0, 0, 0); }
  // The wheel's delta is written in the X place, and the panel stays 0 because the event names
  // none.
  void Wheel(int Delta, uint8_t Shift) override { Add("wheel", 0, 0, Shift, Delta, 0); }
  void PointerLeft(int32_t Panel) override { Add("left", Panel, 0, 0, 0, 0); }
  void CloseRequested() override { Add("close", 0, 0, 0, 0, 0); }

  std::vector<std::string> Events;

private:
  // Every event has the same form: name, panel, button, shift, X, Y, with 0 for whatever the event
  // does not carry. The expected lists are compared as whole strings, so a change of order here
  // changes them all.
  void Add(const char *What, int32_t Panel, int Button, int Shift, int X, int Y) {
    Events.push_back(std::string(What) + " " + std::to_string(Panel) + " " +
                     std::to_string(Button) + " " + std::to_string(Shift) + " " +
                     std::to_string(X) + " " + std::to_string(Y));
  }
};

// Packs coordinates as mouse messages carry them, in signed 16-bit halves. An X of -5 becomes
// 0xFFFB in the low word and is -5 again once read as signed; without that, positions left of or
// above the panel could not be sent.
LPARAM Point(int X, int Y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(X)),
                    static_cast<WORD>(static_cast<int16_t>(Y)));
}

TEST(Win32Panels, WindowMessagesBecomeEventsOfTheirPanelInDisplayPixels) {
  hostcore::THostHarness Harness(2, 64);
  auto &Platform = static_cast<hostwin32::TWin32Platform &>(Harness.Platform());
  TRecordingInput Input;
  Platform.SetInput(&Input);
  HWND Panel = Platform.PanelHandle(1);
  ASSERT_NE(Panel, nullptr);
  EXPECT_NE(Panel, Platform.PanelHandle(0));
  // MK_SHIFT arrives as shift state 1, while MK_LBUTTON is not part of that state: "down 1 0 1 10
  // 20".
  SendMessageW(Panel, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Point(10, 20));
  // The press captures the mouse, so a move beyond the panel's left edge still arrives.
  SendMessageW(Panel, WM_MOUSEMOVE, MK_LBUTTON, Point(-5, 30));
  SendMessageW(Panel, WM_LBUTTONUP, 0, Point(12, 22));
  // Windows sends the double-click message in place of the second press, so a release follows it
  // without another "down".
  SendMessageW(Panel, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(12, 22));
  SendMessageW(Panel, WM_LBUTTONUP, 0, Point(12, 22));
  SendMessageW(Panel, WM_RBUTTONDOWN, MK_RBUTTON, Point(1, 2));
  // This release has no press before it and is still handed on, as button 2, unlike the left
  // release that follows a press on the strip.
  SendMessageW(Panel, WM_MBUTTONUP, 0, Point(3, 4));
  // The caption strip below the 64-pixel picture: a press there is the host's, its release
  // goes nowhere, and a move over it without a button is the pointer leaving the picture;
  // Ctrl is bit 2 of the shift state.
  SendMessageW(Panel, WM_LBUTTONDOWN, MK_LBUTTON, Point(10, 70));
  SendMessageW(Panel, WM_MOUSEMOVE, 0, Point(11, 71));
  SendMessageW(Panel, WM_LBUTTONUP, 0, Point(10, 70));
  SendMessageW(Panel, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, Point(5, 6));
  // At y 75 the pointer is over the strip, but this drag began in the picture, so it stays a move
  // with its real position and its release is reported too.
  SendMessageW(Panel, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, Point(5, 75));
  SendMessageW(Panel, WM_LBUTTONUP, MK_CONTROL, Point(5, 75));
  SendMessageW(Platform.AppWindow(), WM_KEYDOWN, VK_DELETE, 0);
  // The wheel with the keys the message says were held.
  SendMessageW(Platform.AppWindow(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -WHEEL_DELTA),
               Point(5, 6));
  // The expected text holds this id as the literal 300, so the two have to change together.
  SendMessageW(Platform.AppWindow(), WM_COMMAND, MAKEWPARAM(hostwin32::kCmdZoomIn, 0), 0);
  SendMessageW(Platform.AppWindow(), WM_CLOSE, 0, 0);
  // Input is declared after Harness and destroyed before it, so the platform must let go of the
  // pointer while Input still exists.
  Platform.SetInput(nullptr);
  // Seventeen messages give sixteen events: the release over the strip at (10, 70) is the one that
  // leaves no trace.
  const std::vector<std::string> Expected = {
      "down 1 0 1 10 20",   "move 1 0 0 -5 30", "up 1 0 0 12 22",
      "double 1 0 0 12 22", "up 1 0 0 12 22",   "down 1 1 0 1 2",
      "up 1 2 0 3 4",       "strip 1 0 0 0 0",  "left 1 0 0 0 0",   "down 1 0 4 5 6",
      "move 1 0 4 5 75",    "up 1 0 4 5 75",    "key 46 0 0 0 0",
      "wheel 0 0 4 -120 0",
      "command 300 0 0 0 0", "close 0 0 0 0 0"};
  EXPECT_EQ(Input.Events, Expected);
}

TEST(Win32Cursors, ToolCursorsAreTheHostsOwnAndTheOthersTheSystems) {
  hostwin32::TCursorSet Cursors;
  using hostcore::TCursorShape;
  HCURSOR Ellipse = Cursors.Cursor(TCursorShape::CrossEllipse);
  HCURSOR Polygon = Cursors.Cursor(TCursorShape::CrossPolygon);
  ASSERT_NE(Ellipse, nullptr);
  ASSERT_NE(Polygon, nullptr);
  EXPECT_NE(Ellipse, Polygon);
  // Made once and kept.
  EXPECT_EQ(Cursors.Cursor(TCursorShape::CrossEllipse), Ellipse);
  ICONINFO Info = {};
  ASSERT_TRUE(GetIconInfo(Ellipse, &Info));
  EXPECT_EQ(Info.xHotspot, static_cast<DWORD>(hostcore::kCursorHotSpot));
  EXPECT_EQ(Info.yHotspot, static_cast<DWORD>(hostcore::kCursorHotSpot));
  // GetIconInfo creates copies of the cursor's bitmaps that the caller must delete. The colour
  // bitmap is null for a black and white cursor.
  if (Info.hbmMask != nullptr) DeleteObject(Info.hbmMask);
  if (Info.hbmColor != nullptr) DeleteObject(Info.hbmColor);
  // System cursors are shared, so loading one again gives the same handle and plain equality is
  // enough. The numbers are the ids of the system's size-all, hand and arrow cursors.
  EXPECT_EQ(Cursors.Cursor(TCursorShape::SizeAll), LoadCursorW(nullptr, MAKEINTRESOURCEW(32646)));
  EXPECT_EQ(Cursors.Cursor(TCursorShape::Hand), LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  EXPECT_EQ(Cursors.Cursor(TCursorShape::Arrow), LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
  // A null cursor is how Windows is told to show no pointer, so null is the right answer here and
  // not a failed load.
  EXPECT_EQ(Cursors.Cursor(TCursorShape::Hidden), nullptr);
}

// The settings window holds a "貼り付け..." button on the ellipse's page and another on the
// freehand's; only the page of the ROI shown is on the screen. A click by caption is the user's
// click on the button they see.
BOOL CALLBACK CollectPasteButtons(HWND Wnd, LPARAM Param) {
  wchar_t Text[32] = {};
  GetWindowTextW(Wnd, Text, 32);
  if (hostwin32::WideToUtf8(Text) == "貼り付け...") {
    reinterpret_cast<std::vector<HWND> *>(Param)->push_back(Wnd);
  }
  // TRUE keeps the enumeration going, so buttons on hidden pages are collected as well as the one
  // on the screen.
  return TRUE;
}

TEST(Win32PluginControls, ACaptionOnTwoPagesFindsTheButtonOfThePageShown) {
  hostcore::THostHarness Harness(1, 128);
  ASSERT_TRUE(Harness->PluginLoaded());
  ASSERT_TRUE(Harness->Open());
  ASSERT_TRUE(Harness->Start());
  HWND Form = Harness->Startup().FormWnd;
  std::vector<HWND> Buttons;
  // EnumChildWindows also visits children of children, which reaches buttons that sit on a page
  // and not directly on the form.
  EnumChildWindows(Form, CollectPasteButtons, reinterpret_cast<LPARAM>(&Buttons));
  ASSERT_EQ(Buttons.size(), 2u);
  hostcore::TControlClick Click;
  Click.Caption = "貼り付け...";

  // A circle, then a triangle: each in turn is the ROI the window shows, with its own page.
  Harness->MouseDown(0, kButtonLeft, 0, 40, 40);
  Harness->MouseUp(0, kButtonLeft, 0, 50, 40);
  hostcore::TControlClick Freehand;
  Freehand.ToolButton = 2;
  HWND Shown[2] = {};
  for (int Kind = 0; Kind < 2; ++Kind) {
    if (Kind == 1) {
      ASSERT_EQ(Harness.Platform().ClickPluginControl(Form, Freehand),
                hostcore::TClickResult::Clicked);
      for (const auto &P : {std::make_pair(70, 70), std::make_pair(110, 70), std::make_pair(90, 110)}) {
        // Pressing and releasing at one point places a corner without dragging. The double click
        // then ends the outline, and the last click falls on its final corner at (90, 110).
        Harness->MouseDown(0, kButtonLeft, 0, P.first, P.second);
        Harness->MouseUp(0, kButtonLeft, 0, P.first, P.second);
      }
      Harness->DblClick();
      Harness->MouseDown(0, kButtonLeft, 0, 90, 110);
      Harness->MouseUp(0, kButtonLeft, 0, 90, 110);
    }
    // Messages still queued by the drawing are handled before the test looks at which page is
    // showing.
    Harness->Pump();
    int Visible = 0;
    // IsWindowVisible also requires every parent to be visible, so a button on a hidden page
    // counts as 0 even if its own visible style is set.
    for (HWND Button : Buttons) Visible += IsWindowVisible(Button) ? 1 : 0;
    EXPECT_EQ(Visible, 1) << "kind " << Kind;
    // Starting from NotFound means that Clicked below can only have been set by the call.
    hostcore::TClickResult Result = hostcore::TClickResult::NotFound;
    Shown[Kind] = hostwin32::FindPluginControl(Form, Click, Result);
    EXPECT_EQ(Result, hostcore::TClickResult::Clicked) << "kind " << Kind;
    EXPECT_TRUE(IsWindowVisible(Shown[Kind])) << "kind " << Kind;
  }
  // The caption is the same in both rounds, so a search that ignored visibility and took the first
  // match would give the same handle twice.
  EXPECT_NE(Shown[0], Shown[1]) << "each page's own button";
  ASSERT_TRUE(Harness->Close(false));
  Harness->Pump();
}

}  // namespace
