/*
 * Holds the host's menus as constant tables and tells which commands count as locked. The item
 * tables pair command numbers with labels, and kMenus joins each table to its title and length.
 * HostMenus hands out that array itself, which lives as long as the program, so the caller must
 * not free it.
 */
#include "win32/HostCommands.h"

namespace hostwin32 {
namespace {

// A row of 0 and a null label has no command and divides groups, so code walking the table must
// test the label before using it as text. In a label, & marks the mnemonic letter and the tab
// starts the key column; the key named there is text and binds nothing by itself.
constexpr TMenuItem kFileItems[] = {
    {kCmdOpenFiles, "&Open images...\tCtrl+Shift+O"},
    {kCmdOpenFolder, "Open a &folder of images..."},
    {0, nullptr},
    {kCmdExportCsv, "&Export the results as CSV...\tCtrl+E"},
    {kCmdCopyResults, "&Copy the results to the clipboard\tCtrl+C"},
    {kCmdExportCoords, "Export the ROI &outlines as JSON...\tCtrl+J"},
    {0, nullptr},
    {kCmdExit, "E&xit"},
};

constexpr TMenuItem kRoiItems[] = {
    {kCmdResultsTable, "Results &table\tF2"},
    {kCmdRoiList, "ROI &list\tF3"},
    {0, nullptr},
    {kCmdCoordsImage, "ROI coordinates in &image pixels\tC"},
    {kCmdCoordsDisplay, "ROI coordinates in &display pixels\tShift+C"},
};

constexpr TMenuItem kAnalysisItems[] = {
    {kCmdOpenRun, "&Open analysis run\tCtrl+O"},
    {kCmdCloseRun, "&Close analysis run\tCtrl+W"},
};

constexpr TMenuItem kLayoutItems[] = {
    {kCmdLayout1, "&1 panel\t1"},
    {kCmdLayout4, "&2 x 2 panels\t2"},
    {kCmdLayout9, "&3 x 3 panels\t3"},
    {0, nullptr},
    {kCmdNextPanel, "&Next panel\tTab"},
    {kCmdCloseImage, "&Close image of the panel\tCtrl+F4"},
};

// \xC2\xB0 is the degree sign in UTF-8. A hex escape runs on over any hex digits that follow, so
// the backslash of \t is what ends it here.
constexpr TMenuItem kViewItems[] = {
    {kCmdZoomIn, "Zoom &in\t+"},
    {kCmdZoomOut, "Zoom &out\t-"},
    {kCmdFit, "&Fit to the panel\t0"},
    {0, nullptr},
    {kCmdTurnRight, "Turn &right by 90\xC2\xB0\tR"},
    {kCmdTurnLeft, "Turn &left by 90\xC2\xB0\tL"},
    {kCmdRotatePlus, "Rotate +15\xC2\xB0\t]"},
    {kCmdRotateMinus, "Rotate -15\xC2\xB0\t["},
    {kCmdMirror, "&Mirror left to right\tM"},
    {0, nullptr},
    {kCmdPanLeft, "Pan left\tLeft"},
    {kCmdPanRight, "Pan right\tRight"},
    {kCmdPanUp, "Pan up\tUp"},
    {kCmdPanDown, "Pan down\tDown"},
};

// The numbers in the preset labels are text only; editing them does not alter a command.
constexpr TMenuItem kWindowItems[] = {
    {kCmdLevelUp, "Level &up\tPgUp"},
    {kCmdLevelDown, "Level &down\tPgDn"},
    {kCmdWidthUp, "&Wider\tEnd"},
    {kCmdWidthDown, "&Narrower\tHome"},
    {0, nullptr},
    {kCmdPresetSoft, "&Soft tissue (40 / 400)\tF5"},
    {kCmdPresetLung, "&Lung (-600 / 1500)\tF6"},
    {kCmdPresetBone, "&Bone (400 / 1800)\tF7"},
    {kCmdPresetBrain, "B&rain (40 / 80)\tF8"},
    {kCmdPresetImage, "The &image's own\tF9"},
};

constexpr TMenuItem kImageItems[] = {
    {kCmdToggleSelected, "&Select for pasting\tSpace"},
};

constexpr TMenuItem kHelpItems[] = {
    {kCmdHelp, "&Mouse and keys\tF1"},
};

// The order here is the order callers get. Lengths come from sizeof, so a new row is counted by
// itself, but a new table must be listed here.
constexpr TMenu kMenus[] = {
    {"&File", kFileItems, sizeof(kFileItems) / sizeof(kFileItems[0])},
    {"&Analysis", kAnalysisItems, sizeof(kAnalysisItems) / sizeof(kAnalysisItems[0])},
    {"&Layout", kLayoutItems, sizeof(kLayoutItems) / sizeof(kLayoutItems[0])},
    {"&View", kViewItems, sizeof(kViewItems) / sizeof(kViewItems[0])},
    {"&Window", kWindowItems, sizeof(kWindowItems) / sizeof(kWindowItems[0])},
    {"&Image", kImageItems, sizeof(kImageItems) / sizeof(kImageItems[0])},
    {"&ROIs", kRoiItems, sizeof(kRoiItems) / sizeof(kRoiItems[0])},
    {"&Help", kHelpItems, sizeof(kHelpItems) / sizeof(kHelpItems[0])},
};

}  // namespace

const TMenu *HostMenus(int &Count) {
  Count = static_cast<int>(sizeof(kMenus) / sizeof(kMenus[0]));
  return kMenus;
}

// The answer is true for the layouts, closing an image, zoom, fit, turning, mirroring and panning.
// Everything else, kCmdNextPanel and unknown numbers included, is false, so a new command that
// belongs with these must be added by hand.
bool IsLockedCommand(int Id) {
  switch (Id) {
    case kCmdLayout1:
    case kCmdLayout4:
    case kCmdLayout9:
    case kCmdCloseImage:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdFit:
    case kCmdTurnRight:
    case kCmdTurnLeft:
    case kCmdRotatePlus:
    case kCmdRotateMinus:
    case kCmdMirror:
    case kCmdPanLeft:
    case kCmdPanRight:
    case kCmdPanUp:
    case kCmdPanDown:
      return true;
    default:
      return false;
  }
}

}  // namespace hostwin32
