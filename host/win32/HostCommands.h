// The ids of the Win32 host's commands: a menu entry sends its id in WM_COMMAND, and a key
// runs the command of the same id. What each one does, its keys, its menu entry and its help
// line are in the command table (win32/HostCommandTable.h).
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
  kCmdSeriesList,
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
  // Keys without a menu entry: the big steps with Shift and the slices.
  kCmdPanLeftFar = 900,
  kCmdPanRightFar,
  kCmdPanUpFar,
  kCmdPanDownFar,
  kCmdLevelUpFar,
  kCmdLevelDownFar,
  kCmdWidthUpFar,
  kCmdWidthDownFar,
  kCmdNextSlice,
  kCmdPreviousSlice,
};

}  // namespace hostwin32
