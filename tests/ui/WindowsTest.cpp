// The settings and paste windows as real Win32 windows of Tamrivel.dll: their native controls,
// the font, clicks, typed characters, the Enter and Delete keys, focus moves, activation and
// the information box, all through window handles and the messages the host window receives.
// The suite also saves a picture of each window into the build directory.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/TestHost.h"

namespace {

// Works on the plug-in's windows from outside, knowing them just by their handles. The fixture
// opens and starts a run, takes the settings window's handle from the startup data, and finds
// controls by caption, control number or place. Input is sent with SendMessageW, which returns
// after the window has handled it, so the state of a control can be checked at once. What is
// posted needs Host.Pump first. Results are read from the windows themselves and from the messages
// recorded by the host, which are cleared after setup so that a test counts its own.
std::wstring TextOf(HWND Wnd) {
  wchar_t Buffer[256] = {};
  GetWindowTextW(Wnd, Buffer, 256);
  return Buffer;
}

std::wstring ClassOf(HWND Wnd) {
  wchar_t Buffer[64] = {};
  GetClassNameW(Wnd, Buffer, 64);
  return Buffer;
}

// A plain callback cannot capture variables, so the vector's address travels in the LPARAM.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectChild(HWND Child, LPARAM Into) {
  reinterpret_cast<std::vector<HWND> *>(Into)->push_back(Child);
  return TRUE;
}

std::vector<HWND> ChildrenOf(HWND Parent) {
  std::vector<HWND> Found;
  // EnumChildWindows goes down through all levels. Controls on a page or in the group box are
  // therefore found from the form's handle, although they are not its direct children.
  EnumChildWindows(Parent, CollectChild, reinterpret_cast<LPARAM>(&Found));
  return Found;
}

// What the information box showed, read by the timer that answers it.
std::wstring BoxTitle;
// These are globals because a timer procedure has no parameter for user data. Texts are appended,
// so a test clears both before it opens a box.
std::vector<std::wstring> BoxTexts;

// The box is modal: a timer of this thread answers it with OK from inside its message loop.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
  // #32770 is the system's class name for dialogs, message boxes included. If the box is not up
  // yet, this tick does nothing and the next one tries again.
  HWND Box = FindWindowW(L"#32770", nullptr);
  if (Box == nullptr) return;
  BoxTitle = TextOf(Box);
  for (HWND Child : ChildrenOf(Box)) {
    // An icon in the box is also a Static control but has no text, so it is passed over.
    if (ClassOf(Child) == L"Static" && !TextOf(Child).empty()) BoxTexts.push_back(TextOf(Child));
  }
  // Posted, not sent, so this procedure returns first and the box's own loop then takes the OK.
  PostMessageW(Box, WM_COMMAND, IDOK, 0);
}

// Returns the first match in enumeration order, or null, which the callers have to check.
HWND FindChild(HWND Parent, const std::function<bool(HWND)> &Match) {
  for (HWND Child : ChildrenOf(Parent)) {
    if (Match(Child)) return Child;
  }
  return nullptr;
}

// The text must match completely, and hidden controls are found too. Both pages have a button with
// the same paste caption; the one enumerated first is returned.
HWND ChildWithText(HWND Parent, const wchar_t *Text) {
  return FindChild(Parent, [Text](HWND C) { return TextOf(C) == Text; });
}

// The place of a child window in the client area of Form.
RECT PlaceIn(HWND Form, HWND Child) {
  RECT R = {};
  GetWindowRect(Child, &R);
  // A RECT is laid out as two POINTs, so both corners are converted in one call. The null source
  // window stands for screen coordinates.
  MapWindowPoints(nullptr, Form, reinterpret_cast<POINT *>(&R), 2);
  return R;
}

// Writes a picture of the window into a 32-bit BMP file. The client area, with every control,
// is copied from the screen. Without a window manager on the X display nothing draws the
// window's frame and caption there, so the picture gets them from the system's own drawing
// routines for frames and captions.
bool SaveWindowPicture(HWND Wnd, const char *Path) {
  RECT Frame = {};
  RECT Client = {};
  POINT Origin = {0, 0};
  // If a rectangle cannot be had, the function leaves before it has created anything that would
  // need releasing.
  if (!GetWindowRect(Wnd, &Frame) || !GetClientRect(Wnd, &Client) ||
      !ClientToScreen(Wnd, &Origin)) {
    return false;
  }
  const int Width = Frame.right - Frame.left;
  const int Height = Frame.bottom - Frame.top;
  // The client area's offset inside the frame: the left border's width, and the height of the top
  // border with the caption.
  const int ClientLeft = Origin.x - Frame.left;
  const int ClientTop = Origin.y - Frame.top;
  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = Height;  // rows from the bottom, as a BMP file stores them
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void *Bits = nullptr;
  HBITMAP Picture = CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  HGDIOBJ Old = SelectObject(Memory, Picture);
  RECT Whole = {0, 0, Width, Height};
  // The face colour and the raised edge cover the whole picture first; the caption and the copied
  // client area are then laid over them.
  FillRect(Memory, &Whole, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(Memory, &Whole, EDGE_RAISED, BF_RECT);
  const bool Tool = (GetWindowLongW(Wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  RECT Caption = {ClientLeft, 3, Width - ClientLeft, ClientTop - 1};
  DrawCaption(Wnd, Memory, &Caption, DC_ACTIVE | DC_TEXT | DC_GRADIENT | (Tool ? DC_SMALLCAP : 0));
  if ((GetWindowLongW(Wnd, GWL_STYLE) & WS_SYSMENU) != 0) {
    // The close box is a square 2 pixels inside the caption. With ClientTop at 26 the caption runs
    // from 3 to 25, so Size is 22 - 4 = 18 and the box lies between 5 and 23.
    const int Size = Caption.bottom - Caption.top - 4;
    RECT Box = {Caption.right - Size - 2, Caption.top + 2, Caption.right - 2, Caption.bottom - 2};
    DrawFrameControl(Memory, &Box, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  }
  // The copy takes whatever is on the screen at that place, so the window has to be visible and
  // uncovered. A client rectangle starts at 0, hence right and bottom serve as width and height.
  const bool Copied = BitBlt(Memory, ClientLeft, ClientTop, Client.right, Client.bottom, Screen,
                             Origin.x, Origin.y, SRCCOPY) != 0;
  ReleaseDC(nullptr, Screen);
  // GDI may hold drawing calls back in a batch. They must be finished before Bits is read directly
  // from memory.
  GdiFlush();
  bool Written = false;
  if (Copied) {
    // At 4 bytes a pixel the rows need no padding, so the size is a plain product: 400 by 140
    // pixels make 224000 bytes.
    const DWORD ImageSize = static_cast<DWORD>(Width) * static_cast<DWORD>(Height) * 4;
    BITMAPFILEHEADER File = {};
    File.bfType = 0x4D42;  // "BM"
    // The pixels follow directly after the two headers, at 14 + 40 = 54 bytes.
    File.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    File.bfSize = File.bfOffBits + ImageSize;
    if (FILE *Out = std::fopen(Path, "wb")) {
      Written = std::fwrite(&File, sizeof(File), 1, Out) == 1 &&
                std::fwrite(&Info.bmiHeader, sizeof(BITMAPINFOHEADER), 1, Out) == 1 &&
                std::fwrite(Bits, ImageSize, 1, Out) == 1;
      std::fclose(Out);
    }
  }
  // The order matters: a bitmap cannot be deleted while it is selected into a device context, so
  // the old one goes back first.
  SelectObject(Memory, Old);
  DeleteObject(Picture);
  DeleteDC(Memory);
  return Written;
}

// Refuses every window this thread would create while it lives, as a system out of window
// handles would: a CBT hook that answers no to each creation.
class TWindowCreationRefused {
public:
  TWindowCreationRefused()
      : Hook_(SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId())) {}
  ~TWindowCreationRefused() {
    if (Hook_ != nullptr) UnhookWindowsHookEx(Hook_);
  }
  // A copy would remove the same hook a second time in its destructor.
  TWindowCreationRefused(const TWindowCreationRefused &) = delete;
  TWindowCreationRefused &operator=(const TWindowCreationRefused &) = delete;
  // Without this check a hook that could not be installed would refuse nothing, and a test would
  // not notice.
  bool Active() const { return Hook_ != nullptr; }

private:
  static LRESULT CALLBACK Refuse(int Code, WPARAM WParam, LPARAM LParam) {
    // A non-zero answer to HCBT_CREATEWND makes the creation fail with a null handle. Other events
    // go on to the next hook.
    if (Code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(nullptr, Code, WParam, LParam);
  }

  HHOOK Hook_;
};

class WindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Host.Plugin.OpenAnalysis, nullptr) << "plug-in not loaded";
    ASSERT_TRUE(Host.Open());
    ASSERT_TRUE(Host.Start());
    Form = Host.Startup.FormWnd;
    ASSERT_TRUE(IsWindowVisible(Form));
    // Messages still waiting from the start are delivered first and then cleared, so they do not
    // count in a test.
    Host.Pump();
    Host.ClearMessages();
  }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }

  HWND Control(const wchar_t *Caption) { return ChildWithText(Form, Caption); }
  // The edits have no caption of their own, so they are found by control number: 40 to 44 on the
  // ellipse page for centre X, centre Y, radius X, radius Y and angle, 50 and 51 on the freehand
  // page for X and Y.
  HWND Edit(int Tag) {
    return FindChild(Form, [&](HWND C) {
      return GetDlgCtrlID(C) == Tag && ClassOf(C) == L"Edit";
    });
  }
  // The speed buttons have no caption; they are told apart by their place.
  HWND ToolButton(int Left) {
    return FindChild(Form, [&](HWND C) {
      return ClassOf(C) == L"TamrivelSpeedButton" && PlaceIn(Form, C).left == Left;
    });
  }

  // Draws a circle of radius 30 around the middle of image 0 with the ellipse tool.
  void DrawEllipse() {
    // Pressed at the centre and dragged 30 pixels to the right, 286 - 256, which gives the radius.
    // An ASSERT that fails here leaves this helper but not the calling test.
    ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 256, 256));
    ASSERT_TRUE(Host.MouseMove(0, 0, 286, 256));
    ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 286, 256));
    Host.Pump();
    Host.ClearMessages();
  }

  // Focus and activation tests need the form to be the active window; the pump lets the messages
  // of the change arrive before the test goes on.
  void Activate(HWND Wnd) {
    SetForegroundWindow(Wnd);
    SetActiveWindow(Wnd);
    Host.Pump();
  }

  // Characters go straight to the control without key messages, so a carriage return in the text
  // acts as Enter.
  void Type(HWND Target, const std::wstring &Text) {
    for (wchar_t Ch : Text) SendMessageW(Target, WM_CHAR, Ch, 0);
  }
  // Only key messages are sent and no character follows, which suits Tab and Delete.
  void PressKey(HWND Target, WPARAM Key) {
    SendMessageW(Target, WM_KEYDOWN, Key, 0);
    SendMessageW(Target, WM_KEYUP, Key, 0);
  }

  testhost::THost Host{3};
  HWND Form = nullptr;
};

TEST_F(WindowsTest, SettingsWindowHoldsItsNativeControlsInTheUiFont) {
  struct TCase {
    const wchar_t *Caption;
    const wchar_t *Class;
    RECT Place;
  };
  // Places in the window's client area: the pages lie 4 pixels inside the page control.
  const TCase Cases[] = {
      {L"X.Pos , Y.Pos", L"Static", {156, 4, 240, 21}},
      {L"+000 , +000", L"TamrivelContainer", {156, 20, 240, 38}},
      {L"文字の背景を透過", L"Button", {16, 268, 241, 285}},
      {L"削除", L"Button", {17, 292, 117, 317}},
      {L"ｼﾞｬﾝﾌﾟ", L"Button", {129, 292, 229, 317}},
      {L"ﾘｾｯﾄ", L"Button", {17, 324, 117, 349}},
      {L"閉じる", L"Button", {129, 324, 229, 349}},
      {L"中心X", L"TamrivelLabel", {8 + 25, 48 + 20, 8 + 56, 48 + 32}},
      {L"回転角度[度]", L"TamrivelLabel", {8 + 104, 48 + 68, 8 + 172, 48 + 80}},
      {L"頂点の編集", L"Button", {8 + 92, 48 + 2, 8 + 174, 48 + 19}},
      {L"頂点の移動", L"Button", {8 + 84 + 8, 48 + 4 + 18, 8 + 84 + 144, 48 + 4 + 35}},
      {L"密集頂点削除", L"Button", {8 + 84 + 8, 48 + 4 + 70, 8 + 84 + 138, 48 + 4 + 95}},
  };
  for (const TCase &Case : Cases) {
    // The index is traced because the captions are wide strings. Subtracting the table's start
    // from the address of the case yields it.
    SCOPED_TRACE(testing::Message() << "control " << &Case - Cases);
    HWND C = Control(Case.Caption);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(ClassOf(C), Case.Class);
    // Places are given by their edges, not by sizes: a button at 17 with a width of 100 ends at
    // 117.
    const RECT R = PlaceIn(Form, C);
    EXPECT_EQ(R.left, Case.Place.left);
    EXPECT_EQ(R.top, Case.Place.top);
    EXPECT_EQ(R.right, Case.Place.right);
    EXPECT_EQ(R.bottom, Case.Place.bottom);
  }
  // The edits take only single-byte characters: they have no input context.
  using TGetContext = HANDLE(WINAPI *)(HWND);
  // The function is looked up at run time, so the test does not link against imm32. The cast goes
  // through void * because the looked-up pointer has a different function type.
  auto GetContext = reinterpret_cast<TGetContext>(
      reinterpret_cast<void *>(GetProcAddress(LoadLibraryW(L"imm32.dll"), "ImmGetContext")));
  ASSERT_NE(GetContext, nullptr);
  for (int Tag : {40, 41, 42, 43, 44, 50, 51}) {
    HWND E = Edit(Tag);
    ASSERT_NE(E, nullptr) << Tag;
    EXPECT_EQ(TextOf(E), L"0");
    // A null input context means that no input method can compose text in the edit.
    EXPECT_EQ(GetContext(E), nullptr) << Tag;
    EXPECT_FALSE(IsWindowVisible(E)) << "the ellipse page is not shown yet";
  }
  EXPECT_EQ(PlaceIn(Form, Edit(40)).left, 8 + 60);
  EXPECT_EQ(PlaceIn(Form, Edit(50)).top, 48 + 20);
  EXPECT_FALSE(IsWindowEnabled(Control(L"ｼﾞｬﾝﾌﾟ")));
  EXPECT_FALSE(IsWindowVisible(Control(L"DummyButton")));
  for (int Left : {16, 43, 68}) EXPECT_NE(ToolButton(Left), nullptr) << Left;

  // The three tool buttons explain themselves in the form's one tooltip window.
  HWND Tips = FindWindowW(L"tooltips_class32", nullptr);
  ASSERT_NE(Tips, nullptr);
  // The search by class could meet a tooltip of another window, so the owner is checked.
  EXPECT_EQ(GetWindow(Tips, GW_OWNER), Form);
  EXPECT_EQ(SendMessageW(Tips, TTM_GETTOOLCOUNT, 0, 0), 3);
  wchar_t Hint[64] = {};
  TOOLINFOW Tool = {};
  // The older structure size is used because it is accepted by old and new versions of the common
  // controls alike.
  Tool.cbSize = TTTOOLINFOW_V1_SIZE;
  Tool.hwnd = Form;
  // The tool is identified by the button's window handle, with the form as the window that holds
  // it.
  Tool.uId = reinterpret_cast<UINT_PTR>(ToolButton(43));
  Tool.lpszText = Hint;
  SendMessageW(Tips, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&Tool));
  EXPECT_STREQ(Hint, L"だ円");

  auto Font = reinterpret_cast<HFONT>(SendMessageW(Control(L"削除"), WM_GETFONT, 0, 0));
  LOGFONTW Log = {};
  ASSERT_EQ(GetObjectW(Font, sizeof(Log), &Log), static_cast<int>(sizeof(Log)));
  // A negative height asks for a character height of 12 pixels, without the internal leading.
  EXPECT_EQ(Log.lfHeight, -12);
  EXPECT_EQ(Log.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_STREQ(Log.lfFaceName, L"ＭＳ Ｐゴシック");
}

// The ellipse button is down at the start, so the first click at 43 releases it and sends cursor
// 0; the second click at 43, after freehand, selects the ellipse and sends 38.
TEST_F(WindowsTest, ToolButtonsClickedWithTheMouseSelectTheTools) {
  const struct {
    int Left;
    int32_t Cursor;
  } Steps[] = {{43, 0}, {68, 25}, {43, 38}, {16, 0}};
  for (const auto &Step : Steps) {
    SCOPED_TRACE(Step.Left);
    Host.ClearMessages();
    HWND Button = ToolButton(Step.Left);
    RECT Client = {};
    GetClientRect(Button, &Client);
    const LPARAM Middle = MAKELPARAM(Client.right / 2, Client.bottom / 2);
    // The click needs both messages inside the button, so the press and the release use the same
    // middle point.
    SendMessageW(Button, WM_LBUTTONDOWN, MK_LBUTTON, Middle);
    SendMessageW(Button, WM_LBUTTONUP, 0, Middle);
    const std::vector<testhost::TMessage> Cursors = Host.MessagesOf(UM_SETCURSOR);
    ASSERT_EQ(Cursors.size(), 1u);
    EXPECT_EQ(Cursors[0].WParam, Step.Cursor);
  }
}

TEST_F(WindowsTest, TypedNumbersAreAppliedByEnterAndLimitedToFourCharacters) {
  DrawEllipse();
  HWND CenterX = Edit(40);
  ASSERT_TRUE(IsWindowVisible(CenterX)) << "the drawn ellipse is shown on its page";
  EXPECT_EQ(TextOf(Edit(42)), L"30");
  Activate(Form);
  SetFocus(CenterX);
  // Selecting from 0 to -1 marks the whole text, so the first typed character replaces it.
  SendMessageW(CenterX, EM_SETSEL, 0, -1);
  Type(CenterX, L"12345");
  EXPECT_EQ(TextOf(CenterX), L"1234") << "at most four characters";
  EXPECT_TRUE(Host.MessagesOf(UM_REDRAWPANEL).empty()) << "nothing is applied while typing";
  Type(CenterX, L"\r");
  // The accepted 1234 would put the centre at 256 + 1234 = 1490. It stops at column 511, which is
  // shown as 511 - 256 = 255.
  EXPECT_EQ(TextOf(CenterX), L"255") << "the centre stays on the image";
  EXPECT_EQ(Host.MessagesOf(UM_REDRAWPANEL).size(), 1u);
  EXPECT_EQ(GetFocus(), CenterX) << "Enter keeps the focus in the edit";

  SendMessageW(CenterX, EM_SETSEL, 0, -1);
  Type(CenterX, L"-100\r");
  EXPECT_EQ(TextOf(CenterX), L"-100");
}

TEST_F(WindowsTest, FocusMovesApplyNumbersAndActivationDropsThem) {
  DrawEllipse();
  Activate(Form);
  HWND RadiusX = Edit(42);
  SetFocus(RadiusX);
  SendMessageW(RadiusX, EM_SETSEL, 0, -1);
  Type(RadiusX, L"77");
  SetFocus(Edit(43));
  EXPECT_EQ(TextOf(RadiusX), L"77") << "leaving the edit within the window applies it";
  EXPECT_EQ(Host.MessagesOf(UM_REDRAWPANEL).size(), 1u);

  // Applying the 77 caused a redraw. It is cleared so that the empty list at the end speaks for
  // the 55 alone.
  Host.ClearMessages();
  HWND RadiusY = Edit(43);
  SendMessageW(RadiusY, EM_SETSEL, 0, -1);
  Type(RadiusY, L"55");
  Activate(Host.AppWnd);
  // If the form had stayed active, nothing would be dropped and the checks after it would test
  // something else.
  ASSERT_NE(GetActiveWindow(), Form);
  Activate(Form);
  EXPECT_EQ(TextOf(RadiusY), L"30") << "typed but not applied: dropped on activation";
  EXPECT_NE(GetFocus(), RadiusY);
  EXPECT_TRUE(Host.MessagesOf(UM_REDRAWPANEL).empty());
}

TEST_F(WindowsTest, TabMovesTheFocusInTabOrderAndLeavingAnEditAppliesIt) {
  DrawEllipse();
  Activate(Form);
  HWND CenterX = Edit(40);
  SetFocus(CenterX);
  SendMessageW(CenterX, EM_SETSEL, 0, -1);
  Type(CenterX, L"10");
  PressKey(CenterX, VK_TAB);
  EXPECT_EQ(GetFocus(), Edit(41));
  EXPECT_EQ(Host.MessagesOf(UM_REDRAWPANEL).size(), 1u) << "the number was applied";
  // Centre Y is 0 and thus one character long, so a full selection runs from 0 to 1.
  EXPECT_EQ(SendMessageW(Edit(41), EM_GETSEL, 0, 0), MAKELRESULT(0, 1))
      << "the edit entered by Tab has its text selected";

  HWND Paste = Control(L"貼り付け...");
  SetFocus(Paste);
  PressKey(Paste, VK_TAB);
  // The paste button is the last stop on the ellipse page. The freehand page follows it in the
  // page control but is hidden, so the focus goes to the form's next control.
  EXPECT_EQ(GetFocus(), Control(L"文字の背景を透過")) << "the hidden pages are passed over";
  PressKey(GetFocus(), VK_TAB);
  EXPECT_EQ(GetFocus(), Control(L"削除"));
}

TEST_F(WindowsTest, DeleteKeyDeletesFromAButtonButEditsTheTextInAnEdit) {
  DrawEllipse();
  ASSERT_EQ(Host.Objects(0).Count, 1);
  Activate(Form);
  HWND CenterY = Edit(41);
  SetFocus(CenterY);
  PressKey(CenterY, VK_DELETE);
  EXPECT_EQ(Host.Objects(0).Count, 1);

  // The reset button merely holds the focus; Delete does not press it but deletes the selected
  // ROI.
  HWND Reset = Control(L"ﾘｾｯﾄ");
  SetFocus(Reset);
  ASSERT_EQ(GetFocus(), Reset);
  PressKey(Reset, VK_DELETE);
  EXPECT_EQ(Host.Objects(0).Count, 0);
  EXPECT_FALSE(IsWindowVisible(CenterY)) << "the empty page is shown";
}

TEST_F(WindowsTest, JumpAsksInTheInformationBoxAndMovesTheLevel) {
  DrawEllipse();
  TImageRecord &Image = Host.Image(0);
  Image.WinMode = 0;
  Image.WinWidth = 7000;
  BoxTitle.clear();
  BoxTexts.clear();
  // The timer must run before the click, because BM_CLICK does not return until the box has been
  // closed.
  const UINT_PTR Timer = SetTimer(nullptr, 0, 50, AnswerBox);
  SendMessageW(Control(L"ｼﾞｬﾝﾌﾟ"), BM_CLICK, 0, 0);
  KillTimer(nullptr, Timer);
  EXPECT_EQ(BoxTitle, L"情報");
  ASSERT_EQ(BoxTexts.size(), 1u);
  EXPECT_NE(BoxTexts[0].find(L"レベルウィンドウを変更します。"), std::wstring::npos);
  // The mean of a ROI whose statistics were never drawn is 0; the window's bottom meets -2001.
  EXPECT_EQ(Image.NewWinLevel, 1499);
  EXPECT_EQ(Image.NewWinWidth, 7000);
  const std::vector<testhost::TMessage> Redraws = Host.MessagesOf(UM_REDRAWPANEL);
  ASSERT_FALSE(Redraws.empty());
  EXPECT_EQ(Redraws.back().Record[31], 1) << "the level changed";
}

TEST_F(WindowsTest, PasteWindowIsACentredToolWindowThatDisablesTheSettingsWindow) {
  DrawEllipse();
  HWND Paste = Control(L"貼り付け...");
  ASSERT_NE(Paste, nullptr);
  SendMessageW(Paste, BM_CLICK, 0, 0);
  Host.Pump();
  // The button's caption ends in dots and the window's title does not, and FindWindowW looks at
  // top-level windows, so the two are not confused.
  HWND PasteWnd = FindWindowW(L"TamrivelForm", L"貼り付け");
  ASSERT_NE(PasteWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(PasteWnd));
  EXPECT_FALSE(IsWindowEnabled(Form));
  EXPECT_TRUE(GetWindowLongW(PasteWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetWindowLongW(PasteWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(PasteWnd, GW_OWNER), Host.AppWnd);
  RECT Client = {};
  GetClientRect(PasteWnd, &Client);
  EXPECT_EQ(Client.right, 392);
  EXPECT_EQ(Client.bottom, 111);
  RECT Frame = {};
  GetWindowRect(PasteWnd, &Frame);
  // Halving in whole pixels may lose half a pixel on either side, hence the tolerance of 1.
  EXPECT_NEAR((Frame.left + Frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((Frame.top + Frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(Host.MessagesOf(UM_SETCURSOR).size(), 2u);

  HWND Execute = ChildWithText(PasteWnd, L"実行");
  HWND Selected = ChildWithText(PasteWnd, L"選択画像に貼り付け");
  ASSERT_NE(Execute, nullptr);
  ASSERT_NE(Selected, nullptr);
  // Nothing can be pasted until a way of pasting has been chosen.
  EXPECT_FALSE(IsWindowEnabled(Execute));
  SendMessageW(Selected, BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(Execute));
  EXPECT_EQ(SendMessageW(Selected, BM_GETCHECK, 0, 0), BST_CHECKED);
  // The host marks the image as selected only now; the execute button reads the mark when it is
  // clicked.
  Host.Image(1).ImgSelected = 1;
  SendMessageW(Execute, BM_CLICK, 0, 0);
  EXPECT_EQ(Host.Objects(1).Count, 1) << "pasted into the selected image";
  SendMessageW(ChildWithText(PasteWnd, L"クリックする画像に貼り付け"), BM_CLICK, 0, 0);
  EXPECT_TRUE(SaveWindowPicture(PasteWnd, "paste-window.bmp"));

  Host.ClearMessages();
  SendMessageW(PasteWnd, WM_CLOSE, 0, 0);
  Host.Pump();
  EXPECT_FALSE(IsWindow(PasteWnd));
  EXPECT_TRUE(IsWindowEnabled(Form));
  const std::vector<testhost::TMessage> Cursors = Host.MessagesOf(UM_SETCURSOR);
  ASSERT_EQ(Cursors.size(), 1u);
  EXPECT_EQ(Cursors[0].WParam, 0) << "no tool was selected";
}

TEST_F(WindowsTest, APasteWindowThatCannotBeMadeLeavesTheSettingsWindowUsable) {
  DrawEllipse();
  HWND Paste = Control(L"貼り付け...");
  ASSERT_NE(Paste, nullptr);
  {
    // The inner block limits the refusal to this one click, since the hook is removed at its
    // closing brace.
    TWindowCreationRefused Refused;
    ASSERT_TRUE(Refused.Active());
    SendMessageW(Paste, BM_CLICK, 0, 0);
  }
  Host.Pump();
  EXPECT_EQ(FindWindowW(L"TamrivelForm", L"貼り付け"), nullptr);
  // The settings window must not stay disabled when the paste window fails, as no window would be
  // left to enable it again.
  EXPECT_TRUE(IsWindowEnabled(Form));
  EXPECT_TRUE(Host.MessagesOf(UM_SETCURSOR).empty()) << "the host's cursor stays the tool's";

  // The run goes on: once windows can be made, the paste window opens as ever.
  SendMessageW(Paste, BM_CLICK, 0, 0);
  HWND PasteWnd = FindWindowW(L"TamrivelForm", L"貼り付け");
  ASSERT_NE(PasteWnd, nullptr);
  EXPECT_FALSE(IsWindowEnabled(Form));
  SendMessageW(PasteWnd, WM_CLOSE, 0, 0);
  Host.Pump();
  EXPECT_TRUE(IsWindowEnabled(Form));
}

TEST_F(WindowsTest, SettingsWindowPicture) {
  DrawEllipse();
  Activate(Form);
  // The picture is not compared with anything; the test fails if it cannot be copied or written.
  // The window is activated first because the client area is taken from the screen.
  EXPECT_TRUE(SaveWindowPicture(Form, "settings-window.bmp"));
}

TEST_F(WindowsTest, CloseButtonEndsTheRun) {
  DrawEllipse();
  SendMessageW(Control(L"閉じる"), BM_CLICK, 0, 0);
  Host.Pump();
  EXPECT_EQ(Host.MessagesOf(UM_ANACLOSED).size(), 1u);
  EXPECT_FALSE(IsWindow(Form));
  // The list belongs to the host and outlives the run, so the ROI can still be read after the form
  // has gone.
  EXPECT_FALSE(static_cast<TRoiInfo *>(Host.Objects(0).Item(0))->Selected);
}

}  // namespace
