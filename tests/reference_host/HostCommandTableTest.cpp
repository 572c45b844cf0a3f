// The viewer's command table and what is made from it: the key map, the main window's menu as
// user32 holds it, and the help screen. A key missing from the help or the menu, a key bound
// twice, a menu entry the table does not know or a key that no longer does what it did all
// fail here.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tamrivel/HostRecords.h"
#include "win32/HostCommandTable.h"
#include "win32/HostHelp.h"
#include "win32/MainWindow.h"
#include "win32/PanelInput.h"
#include "win32/Utf8.h"

namespace {

using hostwin32::FindCommand;
using hostwin32::FindKeyCommand;
using hostwin32::THostCommandEntry;
using hostwin32::THostKey;

std::vector<const THostCommandEntry *> AllCommands() {
  int Count = 0;
  const THostCommandEntry *Table = hostwin32::HostCommandTable(Count);
  std::vector<const THostCommandEntry *> Commands;
  for (int Index = 0; Index < Count; ++Index) Commands.push_back(&Table[Index]);
  return Commands;
}

std::vector<std::string> LinesOf(const std::string &Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

std::string FirstLine(const char *Text) {
  const std::string Line(Text);
  return Line.substr(0, Line.find('\n'));
}

TEST(HostCommandTable, EveryCommandHasAHandlerAUniqueIdAndKeysBoundOnce) {
  std::set<int> Ids;
  std::set<std::pair<uint16_t, uint8_t>> Keys;
  for (const THostCommandEntry *Entry : AllCommands()) {
    SCOPED_TRACE(Entry->Name);
    EXPECT_NE(Entry->Run, nullptr);
    EXPECT_TRUE(Ids.insert(Entry->Id).second) << "id " << Entry->Id << " twice";
    EXPECT_EQ(FindCommand(Entry->Id), Entry);
    ASSERT_NE(Entry->Help, nullptr);
    EXPECT_STRNE(Entry->Help, "");
    // A command the user can reach neither by a key nor by the menu is lost.
    EXPECT_TRUE(Entry->Keys[0].Key != 0 || Entry->MenuText != nullptr);
    EXPECT_FALSE(Entry->Keys[0].Key == 0 && Entry->Keys[1].Key != 0);
    for (const THostKey &Key : Entry->Keys) {
      if (Key.Key == 0) continue;
      EXPECT_TRUE(Keys.insert({Key.Key, Key.Mods}).second)
          << hostwin32::KeyName(Key) << " is bound twice";
      EXPECT_EQ(FindKeyCommand(Key.Key, Key.Mods), Entry) << hostwin32::KeyName(Key);
    }
  }
}

// What the keys did before there was a table, key by key: the plain keys with Shift held do
// what they do without it, except where Shift has a command of its own; Ctrl has only its own.
TEST(HostCommandTable, KeysRunTheCommandsTheyAlwaysRan) {
  struct TCase {
    uint16_t Key;
    uint8_t Mods;
    int Id;  // 0: the host does nothing with the key
  };
  constexpr uint8_t Shift = kShiftBit;
  constexpr uint8_t Ctrl = hostwin32::kCtrlBit;
  const TCase Cases[] = {
      {'O', Ctrl, hostwin32::kCmdOpenRun},
      {'O', Ctrl | Shift, hostwin32::kCmdOpenFiles},
      {'W', Ctrl | Shift, hostwin32::kCmdCloseRun},
      {VK_F4, Ctrl, hostwin32::kCmdCloseImage},
      {'E', Ctrl, hostwin32::kCmdExportCsv},
      {'C', Ctrl, hostwin32::kCmdCopyResults},
      {'C', Ctrl | Shift, hostwin32::kCmdCopyResults},
      {'J', Ctrl, hostwin32::kCmdExportCoords},
      {'C', 0, hostwin32::kCmdCoordsImage},
      {'C', Shift, hostwin32::kCmdCoordsDisplay},
      {VK_ADD, 0, hostwin32::kCmdZoomIn},
      {VK_OEM_PLUS, Shift, hostwin32::kCmdZoomIn},
      {VK_SUBTRACT, 0, hostwin32::kCmdZoomOut},
      {VK_OEM_MINUS, 0, hostwin32::kCmdZoomOut},
      {'0', 0, hostwin32::kCmdFit},
      {VK_NUMPAD0, 0, hostwin32::kCmdFit},
      {'R', Shift, hostwin32::kCmdTurnRight},
      {'L', 0, hostwin32::kCmdTurnLeft},
      {VK_OEM_6, 0, hostwin32::kCmdRotatePlus},
      {VK_OEM_4, 0, hostwin32::kCmdRotateMinus},
      {'M', 0, hostwin32::kCmdMirror},
      {VK_LEFT, 0, hostwin32::kCmdPanLeft},
      {VK_LEFT, Shift, hostwin32::kCmdPanLeftFar},
      {VK_RIGHT, Shift, hostwin32::kCmdPanRightFar},
      {VK_UP, Shift, hostwin32::kCmdPanUpFar},
      {VK_DOWN, Shift, hostwin32::kCmdPanDownFar},
      {VK_PRIOR, Ctrl, hostwin32::kCmdLevelUp},
      {VK_NEXT, Ctrl, hostwin32::kCmdLevelDown},
      {VK_PRIOR, Ctrl | Shift, hostwin32::kCmdLevelUpFar},
      {VK_NEXT, Ctrl | Shift, hostwin32::kCmdLevelDownFar},
      // Page Up and Down step through the series; with Shift too.
      {VK_NEXT, 0, hostwin32::kCmdNextSlice},
      {VK_PRIOR, 0, hostwin32::kCmdPreviousSlice},
      {VK_NEXT, Shift, hostwin32::kCmdNextSlice},
      {VK_END, Shift, hostwin32::kCmdWidthUpFar},
      {VK_HOME, Shift, hostwin32::kCmdWidthDownFar},
      {VK_F9, 0, hostwin32::kCmdPresetImage},
      {'3', 0, hostwin32::kCmdLayout9},
      {VK_TAB, 0, hostwin32::kCmdNextPanel},
      {VK_SPACE, 0, hostwin32::kCmdToggleSelected},
      {VK_F1, Shift, hostwin32::kCmdHelp},
      {VK_OEM_PERIOD, 0, hostwin32::kCmdNextSlice},
      {VK_OEM_COMMA, 0, hostwin32::kCmdPreviousSlice},
      // The plug-in's keys and Ctrl with a plain key are left alone.
      {VK_DELETE, 0, 0},
      {VK_ESCAPE, 0, 0},
      {'R', Ctrl, 0},
      {'1', Ctrl, 0},
      {VK_LEFT, Ctrl | Shift, 0},
  };
  for (const TCase &Case : Cases) {
    const THostKey Key{Case.Key, Case.Mods};
    SCOPED_TRACE(hostwin32::KeyName(Key));
    const THostCommandEntry *Entry = FindKeyCommand(Case.Key, Case.Mods);
    EXPECT_EQ(Entry != nullptr ? Entry->Id : 0, Case.Id);
  }
}

std::string Trimmed(const std::string &Text) {
  const size_t First = Text.find_first_not_of(' ');
  if (First == std::string::npos) return std::string();
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

// The help names every command with all its keys, then its help line; a command without a key
// is named with its menu.
TEST(HostCommandTable, HelpListsEveryCommandWithItsKeys) {
  const std::vector<std::string> Lines = LinesOf(hostwin32::HostHelpText());
  for (const THostCommandEntry *Entry : AllCommands()) {
    SCOPED_TRACE(Entry->Name);
    const std::string Keys = hostwin32::KeyNames(*Entry);
    const std::string Help = FirstLine(Entry->Help);
    size_t Found = 0;
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
      const std::string &Line = Lines[Index];
      if (Line.size() <= Help.size() ||
          Line.compare(Line.size() - Help.size(), Help.size(), Help) != 0) {
        continue;
      }
      std::string Named = Trimmed(Line.substr(0, Line.size() - Help.size()));
      // Keys too long for their column stand on the line above.
      if (Named.empty() && Index > 0) Named = Trimmed(Lines[Index - 1]);
      if (Keys.empty() ? Named.rfind("menu ", 0) == 0 : Named == Keys) ++Found;
    }
    EXPECT_EQ(Found, 1u) << "keys \"" << Keys << "\", help \"" << Entry->Help << "\"";
  }
}

// The help window shows the text through Utf8ToWide, which turns a broken byte into U+FFFD:
// the Japanese captions must come through whole.
TEST(HostCommandTable, HelpIsWholeUtf8WithTheCaptionsInJapanese) {
  const std::string Help = hostwin32::HostHelpText();
  const std::wstring Wide = hostwin32::Utf8ToWide(Help);
  EXPECT_EQ(Wide.find(L'\xFFFD'), std::wstring::npos);
  EXPECT_EQ(hostwin32::WideToUtf8(Wide), Help);
  for (const wchar_t *Caption : {L"中心X", L"半径Y", L"回転角度[度]", L"ｼﾞｬﾝﾌﾟ", L"ﾘｾｯﾄ",
                                 L"密集頂点削除", L"選択画像に貼り付け", L"実行"}) {
    EXPECT_NE(Wide.find(Caption), std::wstring::npos) << hostwin32::WideToUtf8(Caption);
  }
}

std::string MenuString(HMENU Menu, UINT Position) {
  wchar_t Text[256] = {};
  GetMenuStringW(Menu, Position, Text, 256, MF_BYPOSITION);
  return hostwin32::WideToUtf8(Text);
}

// The menu bar of the real main window, as user32 holds it: each entry is a command of the
// table with the table's text and first key, each command with a menu text is in its menu,
// and the menus are what they were: no entry lost, none moved.
TEST(HostCommandTable, TheMainWindowsMenuIsMadeFromTheTable) {
  hostwin32::TMainWindow Main;
  ASSERT_NE(Main.Handle(), nullptr);
  HMENU Bar = GetMenu(Main.Handle());
  ASSERT_NE(Bar, nullptr);
  std::vector<std::string> Shown;
  std::set<int> InMenu;
  for (int Menu = 0; Menu < GetMenuItemCount(Bar); ++Menu) {
    HMENU Popup = GetSubMenu(Bar, Menu);
    ASSERT_NE(Popup, nullptr);
    Shown.push_back(MenuString(Bar, static_cast<UINT>(Menu)));
    for (int Item = 0; Item < GetMenuItemCount(Popup); ++Item) {
      const UINT Id = GetMenuItemID(Popup, Item);
      if (Id == 0) {
        Shown.push_back("-");
        continue;
      }
      const THostCommandEntry *Entry = FindCommand(static_cast<int>(Id));
      ASSERT_NE(Entry, nullptr) << "menu entry " << Id << " is not in the table";
      EXPECT_TRUE(InMenu.insert(Entry->Id).second) << Entry->Name << " twice in the menu";
      EXPECT_EQ(MenuString(Popup, static_cast<UINT>(Item)), hostwin32::MenuItemText(*Entry));
      Shown.push_back("  " + MenuString(Popup, static_cast<UINT>(Item)));
    }
  }
  for (const THostCommandEntry *Entry : AllCommands()) {
    EXPECT_EQ(InMenu.count(Entry->Id) == 1, Entry->MenuText != nullptr) << Entry->Name;
  }
  const std::vector<std::string> Expected = {
      "&File",
      "  &Open images...\tCtrl+Shift+O",
      "  Open a &folder of images...",
      "-",
      "  &Export the results as CSV...\tCtrl+E",
      "  &Copy the results to the clipboard\tCtrl+C",
      "  Export the ROI &outlines as JSON...\tCtrl+J",
      "-",
      "  E&xit",
      "&Analysis",
      "  &Open analysis run\tCtrl+O",
      "  &Close analysis run\tCtrl+W",
      "&Layout",
      "  &1 panel\t1",
      "  &2 x 2 panels\t2",
      "  &3 x 3 panels\t3",
      "-",
      "  &Next panel\tTab",
      "  &Close image of the panel\tCtrl+F4",
      "-",
      "  &Series...\tF4",
      "&View",
      "  Zoom &in\t+",
      "  Zoom &out\t-",
      "  &Fit to the panel\t0",
      "-",
      "  Turn &right by 90\xC2\xB0\tR",
      "  Turn &left by 90\xC2\xB0\tL",
      "  Rotate +15\xC2\xB0\t]",
      "  Rotate -15\xC2\xB0\t[",
      "  &Mirror left to right\tM",
      "-",
      "  Pan left\tLeft",
      "  Pan right\tRight",
      "  Pan up\tUp",
      "  Pan down\tDown",
      "&Window",
      "  Level &up\tCtrl+PgUp",
      "  Level &down\tCtrl+PgDn",
      "  &Wider\tEnd",
      "  &Narrower\tHome",
      "-",
      "  &Soft tissue (40 / 400)\tF5",
      "  &Lung (-600 / 1500)\tF6",
      "  &Bone (400 / 1800)\tF7",
      "  B&rain (40 / 80)\tF8",
      "  The &image's own\tF9",
      "&Image",
      "  &Select for pasting\tSpace",
      "&ROIs",
      "  Results &table\tF2",
      "  ROI &list\tF3",
      "-",
      "  ROI coordinates in &image pixels\tC",
      "  ROI coordinates in &display pixels\tShift+C",
      "&Help",
      "  &Mouse and keys\tF1",
  };
  EXPECT_EQ(Shown, Expected);
}

}  // namespace
