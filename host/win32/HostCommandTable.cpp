/*
 * Binds the viewer's commands to their ids, shortcut keys, menu items, help lines and the calls
 * that carry them out, all in one constant table. The lookups by id and by key return a pointer to
 * an entry, whose function the caller can then run on a host. Menu item texts and the help's key
 * column are built from the same entries, so a changed shortcut shows up in both without a second
 * edit. The tables do not change while the program runs, so the pointers handed out stay valid.
 */
#include "win32/HostCommandTable.h"

#include <windows.h>

#include "tamrivel/HostRecords.h"
#include "win32/InteractiveHost.h"
#include "win32/PanelInput.h"

namespace hostwin32 {
namespace {

// The sign gives the direction, and the far commands multiply the step by kFarSteps: Shift with an
// arrow pans by 16 * 5 = 80.
constexpr int32_t kPanStep = 16;
// Goes to ShiftWindow as the first argument, with 0 as the second: 10 for Ctrl+PgUp, and 10 * 5 =
// 50 when Shift is held too.
constexpr int32_t kLevelStep = 10;
// Goes to ShiftWindow as the second argument: 20 for End, -20 for Home, and 100 or -100 with
// Shift.
constexpr int32_t kWidthStep = 20;
// The menu and help texts of the two rotate commands spell out the 15 degrees, so a new step must
// be written there as well.
constexpr double kRotateStep = 15;
// Shift with the arrows, PgUp, PgDn, Home and End: five steps at once.
constexpr int32_t kFarSteps = 5;

// Serves both as the modifiers of a Ctrl+Shift shortcut and as the mask of the bits that
// FindKeyCommand compares.
constexpr uint8_t kCtrlShift = kCtrlBit | kShiftBit;
// Fills an unused key slot of an entry. Key 0 marks the slot as empty, and both the lookup and the
// text builders test for it.
constexpr THostKey kNoKey = {0, 0};

using THost = TInteractiveHost;

// clang-format off
const THostCommandEntry kCommands[] = {
    // File
    {kCmdOpenFiles, "open-images", {{'O', kCtrlShift}, kNoKey}, THostMenu::File,
     "&Open images...", false,
     "open images: converted .hu16 files, or DICOM files and\n"
     "folders when started by scripts/run.sh", false,
     [](THost &Host) { Host.OpenFiles(); }},
    {kCmdOpenFolder, "open-folder", {kNoKey, kNoKey}, THostMenu::File,
     "Open a &folder of images...", false,
     "open a folder of images: DICOM (with its subfolders) or .hu16", false,
     [](THost &Host) { Host.OpenFolder(); }},
    {kCmdExportCsv, "export-csv", {{'E', kCtrlBit}, kNoKey}, THostMenu::File,
     "&Export the results as CSV...", true,
     "export the results as CSV", false,
     [](THost &Host) { Host.ExportCsv(); }},
    {kCmdCopyResults, "copy-results", {{'C', kCtrlBit}, kNoKey}, THostMenu::File,
     "&Copy the results to the clipboard", false,
     "copy the results (tab-separated, for a spreadsheet)", false,
     [](THost &Host) { Host.CopyResults(); }},
    {kCmdExportCoords, "export-outlines", {{'J', kCtrlBit}, kNoKey}, THostMenu::File,
     "Export the ROI &outlines as JSON...", false,
     "export every ROI outline in image pixels as JSON", false,
     [](THost &Host) { Host.ExportCoords(); }},
    {kCmdExit, "exit", {kNoKey, kNoKey}, THostMenu::File,
     "E&xit", true,
     "leave the viewer (asks first when results are not exported)", false,
     [](THost &Host) { Host.CloseRequested(); }},

    // Analysis
    {kCmdOpenRun, "open-run", {{'O', kCtrlBit}, kNoKey}, THostMenu::Analysis,
     "&Open analysis run", false,
     "open the analysis run", false,
     [](THost &Host) { Host.OpenRun(); }},
    {kCmdCloseRun, "close-run", {{'W', kCtrlBit}, kNoKey}, THostMenu::Analysis,
     "&Close analysis run", false,
     "close the analysis run", false,
     [](THost &Host) { Host.CloseRun(); }},

    // Layout
    {kCmdLayout1, "layout-1", {{'1', 0}, kNoKey}, THostMenu::Layout,
     "&1 panel", false,
     "one panel", true,
     [](THost &Host) { Host.FillWindow(1); }},
    {kCmdLayout4, "layout-4", {{'2', 0}, kNoKey}, THostMenu::Layout,
     "&2 x 2 panels", false,
     "2 x 2 panels", true,
     [](THost &Host) { Host.FillWindow(4); }},
    {kCmdLayout9, "layout-9", {{'3', 0}, kNoKey}, THostMenu::Layout,
     "&3 x 3 panels", false,
     "3 x 3 panels", true,
     [](THost &Host) { Host.FillWindow(9); }},
    {kCmdNextPanel, "next-panel", {{VK_TAB, 0}, kNoKey}, THostMenu::Layout,
     "&Next panel", true,
     "next panel", false,
     [](THost &Host) { Host.NextPanel(); }},
    {kCmdNextSlice, "next-slice", {{VK_OEM_PERIOD, 0}, {VK_NEXT, 0}}, THostMenu::Layout,
     nullptr, false,
     "next slice of the panel's series (or Ctrl + wheel back),\n"
     "with the panel's window level, zoom and pan", true,
     [](THost &Host) { Host.Ops().StepImage(Host.ActivePanel(), 1); }},
    {kCmdPreviousSlice, "previous-slice", {{VK_OEM_COMMA, 0}, {VK_PRIOR, 0}}, THostMenu::Layout,
     nullptr, false,
     "previous slice of the series (or Ctrl + wheel forward)", true,
     [](THost &Host) { Host.Ops().StepImage(Host.ActivePanel(), -1); }},
    {kCmdCloseImage, "close-image", {{VK_F4, kCtrlBit}, kNoKey}, THostMenu::Layout,
     "&Close image of the panel", false,
     "close the image of the panel (asks first when its\n"
     "results are not exported)", true,
     [](THost &Host) { Host.CloseActiveImage(); }},
    {kCmdSeriesList, "series-list", {{VK_F4, 0}, kNoKey}, THostMenu::Layout,
     "&Series...", true,
     "series list: show a series in the active panel", false,
     [](THost &Host) { Host.ShowSeriesList(); }},

    // View
    {kCmdZoomIn, "zoom-in", {{VK_OEM_PLUS, 0}, {VK_ADD, 0}}, THostMenu::View,
     "Zoom &in", false,
     "zoom in", true,
     [](THost &Host) { Host.Ops().Zoom(Host.ActivePanel(), hostcore::kZoomStep); }},
    {kCmdZoomOut, "zoom-out", {{VK_OEM_MINUS, 0}, {VK_SUBTRACT, 0}}, THostMenu::View,
     "Zoom &out", false,
     "zoom out", true,
     [](THost &Host) { Host.Ops().Zoom(Host.ActivePanel(), 1 / hostcore::kZoomStep); }},
    {kCmdFit, "fit", {{'0', 0}, {VK_NUMPAD0, 0}}, THostMenu::View,
     "&Fit to the panel", false,
     "fit to the panel", true,
     [](THost &Host) { Host.Ops().Fit(Host.ActivePanel()); }},
    {kCmdTurnRight, "turn-right", {{'R', 0}, kNoKey}, THostMenu::View,
     "Turn &right by 90\xC2\xB0", true,
     "turn right by 90 degrees", true,
     [](THost &Host) { Host.Ops().Turn(Host.ActivePanel(), 1); }},
    {kCmdTurnLeft, "turn-left", {{'L', 0}, kNoKey}, THostMenu::View,
     "Turn &left by 90\xC2\xB0", false,
     "turn left by 90 degrees", true,
     [](THost &Host) { Host.Ops().Turn(Host.ActivePanel(), -1); }},
    {kCmdRotatePlus, "rotate-plus", {{VK_OEM_6, 0}, kNoKey}, THostMenu::View,
     "Rotate +15\xC2\xB0", false,
     "rotate by +15 degrees (clockwise)", true,
     [](THost &Host) { Host.Ops().Rotate(Host.ActivePanel(), kRotateStep); }},
    {kCmdRotateMinus, "rotate-minus", {{VK_OEM_4, 0}, kNoKey}, THostMenu::View,
     "Rotate -15\xC2\xB0", false,
     "rotate by -15 degrees", true,
     [](THost &Host) { Host.Ops().Rotate(Host.ActivePanel(), -kRotateStep); }},
    {kCmdMirror, "mirror", {{'M', 0}, kNoKey}, THostMenu::View,
     "&Mirror left to right", false,
     "mirror left to right", true,
     [](THost &Host) { Host.Ops().Mirror(Host.ActivePanel()); }},
    {kCmdPanLeft, "pan-left", {{VK_LEFT, 0}, kNoKey}, THostMenu::View,
     "Pan left", true,
     "pan left", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), -kPanStep, 0); }},
    {kCmdPanRight, "pan-right", {{VK_RIGHT, 0}, kNoKey}, THostMenu::View,
     "Pan right", false,
     "pan right", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), kPanStep, 0); }},
    {kCmdPanUp, "pan-up", {{VK_UP, 0}, kNoKey}, THostMenu::View,
     "Pan up", false,
     "pan up", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), 0, -kPanStep); }},
    {kCmdPanDown, "pan-down", {{VK_DOWN, 0}, kNoKey}, THostMenu::View,
     "Pan down", false,
     "pan down", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), 0, kPanStep); }},
    {kCmdPanLeftFar, "pan-left-far", {{VK_LEFT, kShiftBit}, kNoKey}, THostMenu::View,
     nullptr, false,
     "pan left five times as far", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), -kPanStep * kFarSteps, 0); }},
    {kCmdPanRightFar, "pan-right-far", {{VK_RIGHT, kShiftBit}, kNoKey}, THostMenu::View,
     nullptr, false,
     "pan right five times as far", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), kPanStep * kFarSteps, 0); }},
    {kCmdPanUpFar, "pan-up-far", {{VK_UP, kShiftBit}, kNoKey}, THostMenu::View,
     nullptr, false,
     "pan up five times as far", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), 0, -kPanStep * kFarSteps); }},
    {kCmdPanDownFar, "pan-down-far", {{VK_DOWN, kShiftBit}, kNoKey}, THostMenu::View,
     nullptr, false,
     "pan down five times as far", true,
     [](THost &Host) { Host.Ops().Pan(Host.ActivePanel(), 0, kPanStep * kFarSteps); }},

    // Window level. Page Up and Page Down step through the slices, as in the viewers a reader
    // knows; with Ctrl they move the level.
    {kCmdLevelUp, "level-up", {{VK_PRIOR, kCtrlBit}, kNoKey}, THostMenu::Window,
     "Level &up", false,
     "level up", false,
     [](THost &Host) { Host.ShiftWindow(kLevelStep, 0); }},
    {kCmdLevelDown, "level-down", {{VK_NEXT, kCtrlBit}, kNoKey}, THostMenu::Window,
     "Level &down", false,
     "level down", false,
     [](THost &Host) { Host.ShiftWindow(-kLevelStep, 0); }},
    {kCmdWidthUp, "wider", {{VK_END, 0}, kNoKey}, THostMenu::Window,
     "&Wider", false,
     "wider window", false,
     [](THost &Host) { Host.ShiftWindow(0, kWidthStep); }},
    {kCmdWidthDown, "narrower", {{VK_HOME, 0}, kNoKey}, THostMenu::Window,
     "&Narrower", false,
     "narrower window", false,
     [](THost &Host) { Host.ShiftWindow(0, -kWidthStep); }},
    {kCmdLevelUpFar, "level-up-far", {{VK_PRIOR, kCtrlShift}, kNoKey}, THostMenu::Window,
     nullptr, false,
     "level up by five steps", false,
     [](THost &Host) { Host.ShiftWindow(kLevelStep * kFarSteps, 0); }},
    {kCmdLevelDownFar, "level-down-far", {{VK_NEXT, kCtrlShift}, kNoKey}, THostMenu::Window,
     nullptr, false,
     "level down by five steps", false,
     [](THost &Host) { Host.ShiftWindow(-kLevelStep * kFarSteps, 0); }},
    {kCmdWidthUpFar, "wider-far", {{VK_END, kShiftBit}, kNoKey}, THostMenu::Window,
     nullptr, false,
     "wider by five steps", false,
     [](THost &Host) { Host.ShiftWindow(0, kWidthStep * kFarSteps); }},
    {kCmdWidthDownFar, "narrower-far", {{VK_HOME, kShiftBit}, kNoKey}, THostMenu::Window,
     nullptr, false,
     "narrower by five steps", false,
     [](THost &Host) { Host.ShiftWindow(0, -kWidthStep * kFarSteps); }},
    {kCmdPresetSoft, "preset-soft", {{VK_F5, 0}, kNoKey}, THostMenu::Window,
     "&Soft tissue (40 / 400)", true,
     "soft tissue window (level 40, width 400)", false,
     [](THost &Host) { Host.ApplyPreset(40, 400); }},
    {kCmdPresetLung, "preset-lung", {{VK_F6, 0}, kNoKey}, THostMenu::Window,
     "&Lung (-600 / 1500)", false,
     "lung window (level -600, width 1500)", false,
     [](THost &Host) { Host.ApplyPreset(-600, 1500); }},
    {kCmdPresetBone, "preset-bone", {{VK_F7, 0}, kNoKey}, THostMenu::Window,
     "&Bone (400 / 1800)", false,
     "bone window (level 400, width 1800)", false,
     [](THost &Host) { Host.ApplyPreset(400, 1800); }},
    {kCmdPresetBrain, "preset-brain", {{VK_F8, 0}, kNoKey}, THostMenu::Window,
     "B&rain (40 / 80)", false,
     "brain window (level 40, width 80)", false,
     [](THost &Host) { Host.ApplyPreset(40, 80); }},
    {kCmdPresetImage, "preset-image", {{VK_F9, 0}, kNoKey}, THostMenu::Window,
     "The &image's own", false,
     "the image's own window, as it came", false,
     [](THost &Host) { Host.ApplyOwnWindow(); }},

    // Image
    {kCmdToggleSelected, "select-for-paste", {{VK_SPACE, 0}, kNoKey}, THostMenu::Image,
     "&Select for pasting", false,
     "select the image for pasting (or click its caption)", false,
     [](THost &Host) { Host.Ops().ToggleSelected(Host.ActiveImage()); }},

    // ROIs
    {kCmdResultsTable, "results-table", {{VK_F2, 0}, kNoKey}, THostMenu::Rois,
     "Results &table", false,
     "results table: every ROI of every image, with min and max,\n"
     "and the removed ROIs' last rows", false,
     [](THost &Host) { Host.ShowResults(); }},
    {kCmdRoiList, "roi-list", {{VK_F3, 0}, kNoKey}, THostMenu::Rois,
     "ROI &list", false,
     "ROI list: select, delete and compare ROIs across images", false,
     [](THost &Host) { Host.ShowRoiList(); }},
    {kCmdCoordsImage, "coords-image", {{'C', 0}, kNoKey}, THostMenu::Rois,
     "ROI coordinates in &image pixels", true,
     "the image's ROI outlines in image pixels", false,
     [](THost &Host) { Host.ShowCoords(false); }},
    {kCmdCoordsDisplay, "coords-display", {{'C', kShiftBit}, kNoKey}, THostMenu::Rois,
     "ROI coordinates in &display pixels", false,
     "the image's ROI outlines in display pixels", false,
     [](THost &Host) { Host.ShowCoords(true); }},

    // Help
    {kCmdHelp, "help", {{VK_F1, 0}, kNoKey}, THostMenu::Help,
     "&Mouse and keys", false,
     "this help", false,
     [](THost &Host) { Host.ShowHelp(); }},
};
// clang-format on

constexpr THostMenuTitle kMenuTitles[] = {
    {THostMenu::File, "&File"},     {THostMenu::Analysis, "&Analysis"},
    {THostMenu::Layout, "&Layout"}, {THostMenu::View, "&View"},
    {THostMenu::Window, "&Window"}, {THostMenu::Image, "&Image"},
    {THostMenu::Rois, "&ROIs"},     {THostMenu::Help, "&Help"},
};

// Pairs a virtual-key code with its name in menus and help. A newly bound key that is no letter,
// digit or function key needs such a label, or KeyName would append its raw code as a character.
struct TKeyLabel {
  uint16_t Key;
  const char *Name;
};

// Keys whose name is not their own character.
constexpr TKeyLabel kKeyLabels[] = {
    {VK_OEM_PLUS, "+"},     {VK_ADD, "Num +"},      {VK_OEM_MINUS, "-"},
    {VK_SUBTRACT, "Num -"}, {VK_NUMPAD0, "Num 0"},  {VK_OEM_6, "]"},
    {VK_OEM_4, "["},        {VK_OEM_PERIOD, "."},   {VK_OEM_COMMA, ","},
    {VK_LEFT, "Left"},      {VK_RIGHT, "Right"},    {VK_UP, "Up"},
    {VK_DOWN, "Down"},      {VK_PRIOR, "PgUp"},     {VK_NEXT, "PgDn"},
    {VK_HOME, "Home"},      {VK_END, "End"},        {VK_TAB, "Tab"},
    {VK_SPACE, "Space"},
};

// Counted from the array itself, so an added entry is included without a second edit.
constexpr int kCommandCount = static_cast<int>(sizeof(kCommands) / sizeof(kCommands[0]));
// Where the help lines start; longer keys push their line to the next one.
constexpr size_t kHelpColumn = 25;

// The menu title without its access-key mark: "&View" is "View".
std::string PlainTitle(const char *Title) {
  // Every & is dropped, so a title cannot show a literal one in the help.
  std::string Plain;
  for (const char *C = Title; *C != 0; ++C) {
    if (*C != '&') Plain += *C;
  }
  return Plain;
}

void AppendHelpEntry(std::string &Text, const THostCommandEntry &Entry, const char *MenuTitle) {
  std::string Keys = KeyNames(Entry);
  // A command without a key is found in its menu.
  if (Keys.empty()) Keys = "menu " + PlainTitle(MenuTitle);
  std::string Line = "    " + Keys;
  // Keys of up to 20 characters leave at least one space before the help text: 4 + 20 = 24 is
  // padded to 25. With 21 the line already reaches the column, so the keys get a line of their
  // own.
  if (Line.size() >= kHelpColumn) {
    Text += Line + "\n";
    Line.clear();
  }
  Line.resize(kHelpColumn, ' ');
  // Continuation lines of the help line start in its column.
  for (const char *C = Entry.Help; *C != 0; ++C) {
    Line += *C;
    if (*C == '\n') Line += std::string(kHelpColumn, ' ');
  }
  Text += Line + "\n";
}

}  // namespace

// Hands out the static table itself, which the caller must not free; valid indexes run from 0 to
// Count - 1.
const THostCommandEntry *HostCommandTable(int &Count) {
  Count = kCommandCount;
  return kCommands;
}

// The order of these titles is also the order of the sections in CommandsHelpText.
const THostMenuTitle *HostMenuTitles(int &Count) {
  Count = static_cast<int>(sizeof(kMenuTitles) / sizeof(kMenuTitles[0]));
  return kMenuTitles;
}

// Returns the first entry with this id, or null when there is none, so a caller must check the
// result before using it.
const THostCommandEntry *FindCommand(int Id) {
  for (const THostCommandEntry &Entry : kCommands) {
    if (Entry.Id == Id) return &Entry;
  }
  return nullptr;
}

// Tries the exact key and modifiers first, and only without a match tries again with Shift left
// out. Shift+Left finds its own far command at once, while Shift+PgUp has no entry and falls back
// to PgUp, the previous slice. Ctrl is not dropped: Ctrl+M finds nothing rather than mirroring the
// image.
const THostCommandEntry *FindKeyCommand(uint16_t Key, uint8_t Mods) {
  // Empty slots hold key 0 without modifiers, so without this test a key of 0 would match the
  // spare slot of the first entry, open-images.
  if (Key == 0) return nullptr;
  // Other modifier bits are masked off, so they cannot keep a shortcut from matching.
  const uint8_t Wanted = static_cast<uint8_t>(Mods & kCtrlShift);
  for (const THostCommandEntry &Entry : kCommands) {
    for (const THostKey &Bound : Entry.Keys) {
      // The first match in table order wins; a later entry with the same key and modifiers could
      // not be reached by that key.
      if (Bound.Key == Key && Bound.Mods == Wanted) return &Entry;
    }
  }
  // With no Shift left to drop the search is over. This also ends the recursion, since the second
  // call arrives with that bit cleared.
  if ((Wanted & kShiftBit) == 0) return nullptr;
  return FindKeyCommand(Key, static_cast<uint8_t>(Wanted & ~kShiftBit));
}

// Writes the modifiers and then the first form that fits: a label, a function key, or the code
// itself as a character, so 'E' with Ctrl gives "Ctrl+E". The key must not be 0, which would put a
// null character into the string; KeyNames and MenuItemText test for it before they call.
std::string KeyName(const THostKey &Key) {
  std::string Name;
  if ((Key.Mods & kCtrlBit) != 0) Name += "Ctrl+";
  if ((Key.Mods & kShiftBit) != 0) Name += "Shift+";
  for (const TKeyLabel &Label : kKeyLabels) {
    if (Label.Key == Key.Key) return Name + Label.Name;
  }
  // Function keys have consecutive codes, so the distance from VK_F1 gives the number: VK_F5 lies
  // 4 above it, and 4 + 1 gives F5.
  if (Key.Key >= VK_F1 && Key.Key <= VK_F24) return Name + "F" + std::to_string(Key.Key - VK_F1 + 1);
  // Letters and digits are their own virtual-key codes.
  return Name + static_cast<char>(Key.Key);
}

// Joins the names of the used slots, so next-slice gives "., PgDn". A command without keys gives
// an empty string, which AppendHelpEntry takes as the sign to name the menu instead.
std::string KeyNames(const THostCommandEntry &Entry) {
  std::string Names;
  for (const THostKey &Key : Entry.Keys) {
    if (Key.Key == 0) continue;
    // Tests the text so far and not the slot's position, so an empty first slot leaves no leading
    // comma.
    if (!Names.empty()) Names += ", ";
    Names += KeyName(Key);
  }
  return Names;
}

std::string MenuItemText(const THostCommandEntry &Entry) {
  // Commands without a menu item, such as the far steps, have a null text here and give an empty
  // string.
  if (Entry.MenuText == nullptr) return std::string();
  std::string Text = Entry.MenuText;
  // A Win32 menu sets what follows the tab in a column of its own. Only the first slot is shown:
  // zoom-in reads "Zoom &in", a tab and "+", although Num + works too.
  if (Entry.Keys[0].Key != 0) Text += "\t" + KeyName(Entry.Keys[0]);
  return Text;
}

// Walks the menus in title order and, within each, the commands in table order. Commands without a
// menu item are listed too, because only the menu they belong to is compared.
std::string CommandsHelpText() {
  std::string Text;
  for (const THostMenuTitle &Menu : kMenuTitles) {
    Text += "  " + PlainTitle(Menu.Title) + "\n";
    for (const THostCommandEntry &Entry : kCommands) {
      // An entry whose menu has no row in kMenuTitles would be left out of the help without
      // notice.
      if (Entry.Menu == Menu.Menu) AppendHelpEntry(Text, Entry, Menu.Title);
    }
  }
  return Text;
}

}  // namespace hostwin32
