// The commands of the Win32 host's menu, and the menu they make.
#pragma once

namespace hostwin32 {

enum THostCommand : int {
  kCmdOpenRun = 100,
  kCmdCloseRun,
  kCmdExit,
  kCmdLayout1 = 200,
  kCmdLayout4,
  kCmdLayout9,
  kCmdNextPanel,
  kCmdCloseImage,
  kCmdZoomIn = 300,
  kCmdZoomOut,
  kCmdFit,
  kCmdTurnRight,
  kCmdTurnLeft,
  kCmdRotatePlus,
  kCmdRotateMinus,
  kCmdMirror,
  kCmdPanLeft,
  kCmdPanRight,
  kCmdPanUp,
  kCmdPanDown,
  kCmdLevelUp = 400,
  kCmdLevelDown,
  kCmdWidthUp,
  kCmdWidthDown,
  kCmdPresetSoft,
  kCmdPresetLung,
  kCmdPresetBone,
  kCmdPresetBrain,
  kCmdPresetImage,
  kCmdToggleSelected = 500,
  kCmdCoordsImage,
  kCmdCoordsDisplay,
  kCmdHelp = 600,
  kCmdOpenFiles = 700,
  kCmdOpenFolder,
  kCmdResultsTable = 800,
  kCmdRoiList,
  kCmdExportCsv,
  kCmdCopyResults,
  kCmdExportCoords,
};

struct TMenuItem {
  int Id;  // 0: a separator
  const char *Text;  // UTF-8; a tab separates the key
};

struct TMenu {
  const char *Title;
  const TMenuItem *Items;
  int Count;
};

// The menu bar, left to right.
const TMenu *HostMenus(int &Count);

// The commands refused while the plug-in has disabled the host's operations.
bool IsLockedCommand(int Id);

}  // namespace hostwin32
