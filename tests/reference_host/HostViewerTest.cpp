// The interactive viewer, TamrivelHost.exe without a script, run as a user runs it and looked
// at from outside through the window system only:
//   - where the plug-in's settings window opens for a run and where the viewer's own windows
//     (help, results table, ROI list, coordinates) open, with the viewer where it opened, near
//     the right or the bottom edge of the work area, and maximised: everything inside the work
//     area, each of the viewer's windows on top, its title bar not hidden by another window;
//   - what the viewer tells of ROIs the plug-in removes (a fifth in an image, the reset): its
//     status line, the results table, and the questions before leaving and closing an image;
//   - that its help explains every caption the plug-in's two windows show, in the characters
//     the windows show them in.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewerWindows.h"
#include "win32/HostCommands.h"
#include "win32/Utf8.h"

namespace {

using hosttest::ClassOf;
using hosttest::TextOf;
using hosttest::WaitFor;

std::string Describe(const RECT &Rect) {
  return "(" + std::to_string(Rect.left) + ", " + std::to_string(Rect.top) + ") - (" +
         std::to_string(Rect.right) + ", " + std::to_string(Rect.bottom) + ")";
}

bool Inside(const RECT &Inner, const RECT &Outer) {
  return Inner.left >= Outer.left && Inner.top >= Outer.top && Inner.right <= Outer.right &&
         Inner.bottom <= Outer.bottom;
}

// The results table's rows as the viewer copies them (WM_COPY: every row when none is chosen),
// read back from the clipboard: a list view's cells cannot be read from another process.
std::wstring CopiedTable(HWND Results) {
  DWORD_PTR Result = 0;
  if (!SendMessageTimeoutW(Results, WM_COPY, 0, 0, SMTO_ABORTIFHUNG, 5000, &Result) ||
      !OpenClipboard(nullptr)) {
    return std::wstring();
  }
  std::wstring Text;
  if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto *Chars = static_cast<const wchar_t *>(GlobalLock(Data))) Text = Chars;
    GlobalUnlock(Data);
  }
  CloseClipboard();
  return Text;
}

std::string Narrow(const std::wstring &Text) {
  std::string Out;
  for (wchar_t C : Text) Out += C < 128 ? static_cast<char>(C) : '?';
  return Out;
}

struct TChildSearch {
  const std::function<bool(HWND)> *Match;
  HWND Found;
};

BOOL CALLBACK MatchChild(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TChildSearch *>(Param);
  if (!(*Search.Match)(Wnd)) return TRUE;
  Search.Found = Wnd;
  return FALSE;
}

// The first descendant of Parent that Match takes, or null.
HWND FindChild(HWND Parent, const std::function<bool(HWND)> &Match) {
  TChildSearch Search{&Match, nullptr};
  EnumChildWindows(Parent, MatchChild, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

// The viewer process, with its windows found by process and class or title.
class TViewer : public hosttest::TViewerProcess {
public:
  // Starts the viewer on its phantom and waits until its run's settings window shows.
  bool Start() { return TViewerProcess::Start(L""); }

  // The viewer's shown dialog box (a question it asks), or null.
  HWND Dialog() const {
    return Find([](HWND Wnd) { return ClassOf(Wnd) == L"#32770"; });
  }
  std::wstring StatusLine() const {
    HWND Status =
        FindChild(Main(), [](HWND Wnd) { return _wcsicmp(ClassOf(Wnd).c_str(), L"Static") == 0; });
    return Status != nullptr ? TextOf(Status, 5000) : std::wstring();
  }
  bool Command(int Id) const {
    DWORD_PTR Result = 0;
    return SendMessageTimeoutW(Main(), WM_COMMAND, MAKEWPARAM(Id, 0), 0, SMTO_ABORTIFHUNG, 20000,
                               &Result) != 0;
  }

  // Closes the run and opens a new one, as the user does with Ctrl+W and Ctrl+O.
  bool ReopenRun() const {
    if (!Command(hostwin32::kCmdCloseRun)) return false;
    // The run is over when the plug-in's posted message has reached the viewer.
    if (!WaitFor([this] {
          return TextOf(Main()).find(L"no analysis run") != std::wstring::npos &&
                 Settings() == nullptr;
        })) {
      return false;
    }
    if (!Command(hostwin32::kCmdOpenRun)) return false;
    return WaitFor([this] { return Settings() != nullptr; });
  }

  RECT WorkArea() const {
    MONITORINFO Info = {};
    Info.cbSize = sizeof(Info);
    GetMonitorInfoW(MonitorFromWindow(Main(), MONITOR_DEFAULTTONEAREST), &Info);
    return Info.rcWork;
  }
};

// The point belongs to Wnd on the screen: no other window covers it there.
bool ShowsAt(HWND Wnd, int X, int Y) {
  HWND Hit = WindowFromPoint(POINT{X, Y});
  return Hit != nullptr && GetAncestor(Hit, GA_ROOT) == Wnd;
}

// Every fourth pixel of a row of the screen as the screen shows it.
std::vector<COLORREF> ScreenRow(int Left, int Right, int Y) {
  std::vector<COLORREF> Row;
  HDC Screen = GetDC(nullptr);
  for (int X = Left; X < Right; X += 4) Row.push_back(GetPixel(Screen, X, Y));
  ReleaseDC(nullptr, Screen);
  return Row;
}

// The screen along a window's title bar once it has painted itself.
std::vector<COLORREF> TitleBarOnScreen(HWND Wnd, const RECT &Frame, int CaptionY) {
  if (IsWindowVisible(Wnd)) {
    RedrawWindow(Wnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
  }
  Sleep(250);
  return ScreenRow(Frame.left + 30, Frame.right - 90, CaptionY);
}

// Whether Upper is above Lower in the window order (both top-level windows).
bool Above(HWND Upper, HWND Lower) {
  for (HWND Wnd = GetWindow(Upper, GW_HWNDNEXT); Wnd != nullptr;
       Wnd = GetWindow(Wnd, GW_HWNDNEXT)) {
    if (Wnd == Lower) return true;
  }
  return false;
}

// The viewer's own windows open one after the other: each inside the work area, owned by the
// main window, with its title bar and middle showing; all of them stay above the main window.
void CheckToolWindows(const TViewer &Viewer) {
  struct TTool {
    int Command;
    const wchar_t *Title;
  };
  const TTool Tools[] = {
      {hostwin32::kCmdHelp, L"TamrivelHost - help"},
      {hostwin32::kCmdResultsTable, L"Results - every ROI of every image"},
      {hostwin32::kCmdRoiList, L"ROI list"},
      {hostwin32::kCmdCoordsImage, L"ROI coordinates - image pixels"},
  };
  // Each opens afresh, so that it is placed for the viewer as it is now.
  for (const TTool &Tool : Tools) {
    if (HWND Open = Viewer.Window(Tool.Title)) SendMessageW(Open, WM_CLOSE, 0, 0);
  }
  const RECT Work = Viewer.WorkArea();
  for (const TTool &Tool : Tools) {
    SCOPED_TRACE(std::string(Tool.Title, Tool.Title + wcslen(Tool.Title)));
    ASSERT_TRUE(Viewer.Command(Tool.Command));
    HWND Wnd = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (Wnd = Viewer.Window(Tool.Title)) != nullptr; }));
    RECT Frame;
    ASSERT_TRUE(GetWindowRect(Wnd, &Frame));
    EXPECT_TRUE(Inside(Frame, Work)) << Describe(Frame) << " outside " << Describe(Work);
    EXPECT_EQ(GetWindow(Wnd, GW_OWNER), Viewer.Main());
    const int CaptionY =
        Frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    const int Xs[] = {Frame.left + 40, (Frame.left + Frame.right) / 2, Frame.right - 90};
    for (int X : Xs) {
      EXPECT_TRUE(ShowsAt(Wnd, X, CaptionY))
          << "title bar hidden at " << X << ", " << CaptionY << " of " << Describe(Frame);
    }
    EXPECT_TRUE(ShowsAt(Wnd, (Frame.left + Frame.right) / 2, (Frame.top + Frame.bottom) / 2));
    // The window order above is the window system's own; the screen is what the user sees.
    // Along the title bar it must show the window, not what lies beneath it: the same row
    // with the window closed, which it then opens again where it was.
    const std::vector<COLORREF> Shown = TitleBarOnScreen(Wnd, Frame, CaptionY);
    SendMessageW(Wnd, WM_CLOSE, 0, 0);
    const std::vector<COLORREF> Beneath = TitleBarOnScreen(Wnd, Frame, CaptionY);
    size_t Differ = 0;
    for (size_t Index = 0; Index < Shown.size(); ++Index) Differ += Shown[Index] != Beneath[Index];
    EXPECT_GT(Differ * 2, Shown.size()) << "the title bar does not show on the screen";
    ASSERT_TRUE(Viewer.Command(Tool.Command));
    ASSERT_TRUE(WaitFor([&] { return Viewer.Window(Tool.Title) == Wnd; }));
    RECT Again;
    ASSERT_TRUE(GetWindowRect(Wnd, &Again));
    EXPECT_TRUE(EqualRect(&Again, &Frame)) << Describe(Again) << " after " << Describe(Frame);
  }
  for (const TTool &Tool : Tools) {
    HWND Wnd = Viewer.Window(Tool.Title);
    EXPECT_TRUE(Wnd != nullptr && Above(Wnd, Viewer.Main()))
        << std::string(Tool.Title, Tool.Title + wcslen(Tool.Title)) << " is below the viewer";
  }
}

TEST(TamrivelHostViewer, SettingsAndViewerWindowsOpenInsideTheWorkAreaWhereverTheViewerIs) {
  TViewer Viewer;
  ASSERT_TRUE(Viewer.Start());
  const RECT Work = Viewer.WorkArea();
  RECT Opened;
  ASSERT_TRUE(GetWindowRect(Viewer.Main(), &Opened));
  const int Width = Opened.right - Opened.left;

  struct TPlacement {
    const char *Name;
    std::function<void(HWND)> Place;  // null: as the viewer opened
    bool RoomOnTheRight;
    bool ToolWindows;
  };
  const TPlacement Placements[] = {
      {"as it opened", nullptr, true, true},
      {"near the right edge",
       [&](HWND Main) {
         SetWindowPos(Main, nullptr, Work.right - Width - 100, Work.top + 40, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER);
       },
       false, false},
      {"near the bottom edge",
       [&](HWND Main) {
         SetWindowPos(Main, nullptr, Work.left + 20, Work.bottom - 200, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER);
       },
       true, false},
      {"maximised",
       [](HWND Main) {
         DWORD_PTR Result = 0;
         SendMessageTimeoutW(Main, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, 20000, &Result);
       },
       false, true},
  };
  for (const TPlacement &Placement : Placements) {
    SCOPED_TRACE(Placement.Name);
    if (Placement.Place) {
      Placement.Place(Viewer.Main());
      ASSERT_TRUE(Viewer.ReopenRun());
    }
    RECT Main;
    RECT Settings;
    ASSERT_TRUE(GetWindowRect(Viewer.Main(), &Main));
    ASSERT_TRUE(GetWindowRect(Viewer.Settings(), &Settings));
    EXPECT_TRUE(Inside(Settings, Work))
        << "settings window " << Describe(Settings) << ", work area " << Describe(Work)
        << ", viewer " << Describe(Main);
    if (Placement.RoomOnTheRight) {
      // Beside the viewer, covering none of it.
      EXPECT_GE(Settings.left, Main.right) << Describe(Settings) << " viewer " << Describe(Main);
    } else {
      // Against the work area's right edge.
      EXPECT_GE(Settings.right, Work.right - 16) << Describe(Settings);
    }
    if (Placement.ToolWindows) CheckToolWindows(Viewer);
  }
}

// The question's text of a dialog box the viewer shows.
std::string DialogText(HWND Dialog) {
  std::string Text;
  HWND Static = FindChild(Dialog, [](HWND Wnd) { return GetDlgCtrlID(Wnd) == 0xFFFF; });
  return Static != nullptr ? Narrow(TextOf(Static, 5000)) : std::string();
}

// Five ellipses in the one image, drawn with the mouse; then the reset. The viewer says what
// went in its status line, keeps the rows, and asks before closing the image and before
// leaving, counting them.
TEST(TamrivelHostViewer, RemovedRoisAreToldKeptAndCountedBeforeAnythingIsLost) {
  TViewer Viewer;
  ASSERT_TRUE(Viewer.Start());
  HWND Panel =
      FindChild(Viewer.Main(), [](HWND Wnd) { return ClassOf(Wnd) == L"TamrivelHostPanel"; });
  ASSERT_NE(Panel, nullptr);
  HWND Settings = Viewer.Settings();
  // The settings window's ellipse tool button carries the tool's number as its control ID.
  HWND Ellipse = FindChild(Settings, [](HWND Wnd) {
    return ClassOf(Wnd) == L"TamrivelSpeedButton" && GetDlgCtrlID(Wnd) == 1;
  });
  HWND Reset = FindChild(Settings, [](HWND Wnd) { return TextOf(Wnd) == L"ﾘｾｯﾄ"; });
  ASSERT_NE(Ellipse, nullptr);
  ASSERT_NE(Reset, nullptr);
  const POINT Centres[] = {{100, 100}, {400, 100}, {100, 400}, {400, 400}, {256, 256}};
  for (size_t Index = 0; Index < 5; ++Index) {
    const POINT P = Centres[Index];
    // The run starts with the ellipse tool on; each ROI after the first takes the tool again.
    if (Index > 0) PostMessageW(Ellipse, BM_CLICK, 0, 0);
    PostMessageW(Panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(P.x, P.y));
    PostMessageW(Panel, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(P.x + 10, P.y));
    PostMessageW(Panel, WM_LBUTTONUP, 0, MAKELPARAM(P.x + 20, P.y));
  }
  ASSERT_TRUE(WaitFor([&] { return Viewer.StatusLine().find(L"replaced") != std::wstring::npos; }))
      << Narrow(Viewer.StatusLine());
  EXPECT_NE(Narrow(Viewer.StatusLine())
                .find("ROI A of synthetic phantom was replaced: at most four ROIs per image"),
            std::string::npos)
      << Narrow(Viewer.StatusLine());
  ASSERT_TRUE(Viewer.Command(hostwin32::kCmdResultsTable));
  HWND Results = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] { return (Results = Viewer.Window(L"Results - every ROI of every image")) != nullptr; }));
  // A list view grid; the removed column is the last of each copied row.
  HWND Table = FindChild(
      Results, [](HWND Wnd) { return _wcsicmp(ClassOf(Wnd).c_str(), L"SysListView32") == 0; });
  ASSERT_NE(Table, nullptr);
  EXPECT_NE(Narrow(CopiedTable(Results)).find("\treplaced\r\n"), std::string::npos)
      << Narrow(CopiedTable(Results));

  // The reset through its button, as the user clicks it.
  PostMessageW(Reset, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return Viewer.StatusLine().find(L"reset") != std::wstring::npos; }))
      << Narrow(Viewer.StatusLine());
  EXPECT_NE(Narrow(Viewer.StatusLine())
                .find("ROIs A, B, C and D of synthetic phantom were removed by reset"),
            std::string::npos)
      << Narrow(Viewer.StatusLine());
  // The table follows at once: five kept rows, four of them from the reset.
  ASSERT_TRUE(WaitFor([&] {
    const std::string Text = Narrow(CopiedTable(Results));
    size_t Count = 0;
    for (size_t At = Text.find("\treset\r\n"); At != std::string::npos;
         At = Text.find("\treset\r\n", At + 1))
      ++Count;
    return Count == 4;
  })) << Narrow(CopiedTable(Results));

  struct TQuestion {
    UINT Message;
    WPARAM Command;
    const char *Says;
  };
  const TQuestion Questions[] = {
      {WM_COMMAND, hostwin32::kCmdCloseImage, "Image 0 (synthetic phantom) has ROI results"},
      {WM_CLOSE, 0, "Some ROI results have not been exported"},
  };
  for (const TQuestion &Question : Questions) {
    SCOPED_TRACE(Question.Says);
    // Posted: the question holds the viewer until it is answered.
    PostMessageW(Viewer.Main(), Question.Message, Question.Command, 0);
    HWND Dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (Dialog = Viewer.Dialog()) != nullptr; }));
    const std::string Text = DialogText(Dialog);
    EXPECT_NE(Text.find(Question.Says), std::string::npos) << Text;
    EXPECT_NE(Text.find("5 removed ROIs"), std::string::npos) << Text;
    // Cancel keeps everything as it was.
    PostMessageW(Dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return Viewer.Dialog() == nullptr; }));
    EXPECT_EQ(Viewer.ExitCode(), static_cast<DWORD>(STILL_ACTIVE));
  }
  // Leaving without the export: the viewer goes.
  PostMessageW(Viewer.Main(), WM_CLOSE, 0, 0);
  HWND Dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (Dialog = Viewer.Dialog()) != nullptr; }));
  PostMessageW(Dialog, WM_COMMAND, IDNO, 0);
  ASSERT_TRUE(Viewer.WaitForExit());
  EXPECT_EQ(Viewer.ExitCode(), 0u);
}

// The whole text of a window, however long.
std::wstring FullTextOf(HWND Wnd) {
  DWORD_PTR Length = 0;
  if (!SendMessageTimeoutW(Wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &Length)) {
    return std::wstring();
  }
  std::vector<wchar_t> Text(Length + 1, L'\0');
  DWORD_PTR Copied = 0;
  SendMessageTimeoutW(Wnd, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()),
                      SMTO_ABORTIFHUNG, 5000, &Copied);
  return Text.data();
}

BOOL CALLBACK CollectChild(HWND Wnd, LPARAM Param) {
  reinterpret_cast<std::vector<HWND> *>(Param)->push_back(Wnd);
  return TRUE;
}

// The captions of a window's controls: every text but the edits' numbers, the pointer
// position's figures and the hidden button that only takes the focus.
std::vector<std::wstring> CaptionsOf(HWND Window) {
  std::vector<HWND> Children;
  EnumChildWindows(Window, CollectChild, reinterpret_cast<LPARAM>(&Children));
  std::vector<std::wstring> Captions;
  for (HWND Child : Children) {
    const std::wstring Text = TextOf(Child, 5000);
    if (Text.empty() || _wcsicmp(ClassOf(Child).c_str(), L"Edit") == 0) continue;
    if (Text.find_first_not_of(L"+-0123456789 ,") == std::wstring::npos) continue;
    if (!IsWindowVisible(Child) && Text == L"DummyButton") continue;
    Captions.push_back(Text);
  }
  return Captions;
}

// The status line's right part shows the image pixel under the pointer with its value, and
// nothing once the pointer has left the picture: a value that outlives the pointer would be
// read as the value of wherever the reader looks next.
TEST(TamrivelHostViewer, ThePixelUnderThePointerShowsUntilThePointerLeavesThePicture) {
  TViewer Viewer;
  ASSERT_TRUE(Viewer.Start());
  HWND Panel =
      FindChild(Viewer.Main(), [](HWND Wnd) { return ClassOf(Wnd) == L"TamrivelHostPanel"; });
  ASSERT_NE(Panel, nullptr);
  HWND Readout = FindChild(Viewer.Main(), [](HWND Wnd) {
    return _wcsicmp(ClassOf(Wnd).c_str(), L"Static") == 0 &&
           (GetWindowLongW(Wnd, GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT;
  });
  ASSERT_NE(Readout, nullptr);
  const auto Shows = [&](const wchar_t *Part) {
    return TextOf(Readout, 200).find(Part) != std::wstring::npos;
  };
  PostMessageW(Panel, WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
  ASSERT_TRUE(WaitFor([&] { return Shows(L"column ") && Shows(L" HU"); }))
      << Narrow(TextOf(Readout, 200));
  PostMessageW(Panel, WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return TextOf(Readout, 200).empty(); }))
      << Narrow(TextOf(Readout, 200));
  // Back on the picture, then onto the caption strip below it.
  PostMessageW(Panel, WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
  ASSERT_TRUE(WaitFor([&] { return Shows(L"column "); }));
  RECT Client = {};
  GetClientRect(Panel, &Client);
  PostMessageW(Panel, WM_MOUSEMOVE, 0, MAKELPARAM(200, Client.bottom - 2));
  EXPECT_TRUE(WaitFor([&] { return TextOf(Readout, 200).empty(); }))
      << Narrow(TextOf(Readout, 200));
}

// The help names each caption of the settings window and of the paste window, read from the
// windows as the plug-in made them, and its text reaches the screen as the same characters.
TEST(TamrivelHostViewer, HelpExplainsEveryCaptionOfThePluginsWindows) {
  TViewer Viewer;
  ASSERT_TRUE(Viewer.Start());
  HWND Panel =
      FindChild(Viewer.Main(), [](HWND Wnd) { return ClassOf(Wnd) == L"TamrivelHostPanel"; });
  ASSERT_NE(Panel, nullptr);
  // An ellipse, selected once drawn, shows the ellipse page with its paste button.
  PostMessageW(Panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
  PostMessageW(Panel, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(230, 200));
  PostMessageW(Panel, WM_LBUTTONUP, 0, MAKELPARAM(240, 200));
  HWND Settings = Viewer.Settings();
  ASSERT_NE(Settings, nullptr);
  HWND PasteButton = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    PasteButton = FindChild(Settings, [](HWND Wnd) {
      return IsWindowVisible(Wnd) && TextOf(Wnd) == L"貼り付け...";
    });
    return PasteButton != nullptr;
  }));
  const std::vector<std::wstring> SettingsCaptions = CaptionsOf(Settings);
  PostMessageW(PasteButton, BM_CLICK, 0, 0);
  HWND Paste = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (Paste = Viewer.Window(L"貼り付け")) != nullptr; }));
  const std::vector<std::wstring> PasteCaptions = CaptionsOf(Paste);

  ASSERT_TRUE(Viewer.Command(hostwin32::kCmdHelp));
  HWND Help = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (Help = Viewer.Window(L"TamrivelHost - help")) != nullptr; }));
  HWND Edit =
      FindChild(Help, [](HWND Wnd) { return _wcsicmp(ClassOf(Wnd).c_str(), L"Edit") == 0; });
  ASSERT_NE(Edit, nullptr);
  const std::wstring Text = FullTextOf(Edit);
  ASSERT_NE(Text.find(L"The plug-in's windows in English"), std::wstring::npos);
  EXPECT_NE(Text.find(L"radii are in image pixels"), std::wstring::npos);
  // Enough captions that the windows were read at all: the tool page and the paste method.
  EXPECT_GE(SettingsCaptions.size(), 10u);
  EXPECT_GE(PasteCaptions.size(), 5u);
  std::vector<std::wstring> Captions = {L"ROI設定", L"貼り付け"};
  Captions.insert(Captions.end(), SettingsCaptions.begin(), SettingsCaptions.end());
  Captions.insert(Captions.end(), PasteCaptions.begin(), PasteCaptions.end());
  for (const std::wstring &Caption : Captions) {
    EXPECT_NE(Text.find(Caption), std::wstring::npos)
        << "the help does not explain " << hostwin32::WideToUtf8(Caption);
  }
  // The ellipse's results were never exported: the viewer asks before it goes.
  PostMessageW(Viewer.Main(), WM_CLOSE, 0, 0);
  HWND Dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (Dialog = Viewer.Dialog()) != nullptr; }));
  PostMessageW(Dialog, WM_COMMAND, IDNO, 0);
  ASSERT_TRUE(Viewer.WaitForExit());
}

}  // namespace
