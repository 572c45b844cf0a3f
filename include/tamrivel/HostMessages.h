// The window messages the plug-in sends or posts to the host window, and their lParam records.
//
// Sent messages are delivered synchronously; their lParam records are the sender's temporaries,
// valid only until the send returns, so a host copies what it needs. Every record is 128 bytes;
// bytes named `NotSet...` or `Unused` carry nothing.
#pragma once

#include <cstdint>

#include "tamrivel/HostRecords.h"
#include "tamrivel/Layout.h"
#include "tamrivel/Tamrivel.h"

constexpr uint32_t UM_ANACLOSED = 0x1400;     // posted: the analysis run has ended
constexpr uint32_t UM_HOSTOPS = 0x1402;       // wParam 1 disables host operations, 0 re-enables
constexpr uint32_t UM_REDRAWPANEL = 0x1410;   // lParam: TPanelRedrawRecord
constexpr uint32_t UM_SETCURSOR = 0x1415;     // wParam: cursor number, signed 32-bit
constexpr uint32_t UM_REDRAWPANELS = 0x1416;  // lParam: TAllPanelsRedrawRecord

// Cursor numbers of UM_SETCURSOR. Zero and the negative numbers are the standard screen
// cursors; the positive ones are the host's own.
enum : int32_t {
  kCursorEllipseTool = 38,
  kCursorFreehandTool = 25,
  kCursorEllipsePaste = 37,
  kCursorDefault = 0,
  kCursorNone = -1,
  kCursorArrow = -2,
  kCursorSizeNWSE = -8,
  kCursorSizeNESW = -6,
  kCursorSizeNS = -7,
  kCursorSizeWE = -9,
  kCursorSizeAll = -22,
  kCursorHandPoint = -21,
};

constexpr int kMessageRecordSize = 128;

#pragma pack(push, 1)

// lParam of UM_REDRAWPANEL.
struct TPanelRedrawRecord {
  int32_t Panel;
  int32_t Value4;    // 0
  int32_t Value8;    // 1
  int32_t Value12;   // 9
  int32_t Value16;   // 10
  int32_t Value20;   // 10
  uint8_t NotSet24[4];
  uint8_t Byte28;    // 0
  uint8_t Byte29;    // 0
  uint8_t Byte30;    // 0
  uint8_t LevelChanged31;
  uint8_t Byte32;    // 0
  uint8_t LevelChanged33;
  uint8_t Byte34;    // 1
  uint8_t Byte35;    // 1
  uint8_t Byte36;    // 1
  uint8_t Byte37;    // 0
  uint8_t Byte38;    // 1
  uint8_t Unused[89];
};

// lParam of UM_REDRAWPANELS.
struct TAllPanelsRedrawRecord {
  int32_t Panels[kMaxPanels];  // entry j is j when panel j shows an image, else -1
  int16_t Value100;  // 1
  int16_t Value102;  // 9
  int16_t Value104;  // 10
  int16_t Value106;  // 10
  uint8_t NotSet108[4];
  uint8_t Byte112;   // 0
  uint8_t Byte113;   // 0
  uint8_t Byte114;   // 0
  uint8_t LevelChanged115;
  uint8_t Byte116;   // 0
  uint8_t LevelChanged117;
  uint8_t Byte118;   // 1
  uint8_t Byte119;   // 1
  uint8_t Byte120;   // 1
  uint8_t Byte121;   // 0
  uint8_t Byte122;   // 1
  uint8_t Unused[5];
};

// lParam of UM_HOSTOPS: bytes 0..7 all hold the new enabled state.
struct THostOpsRecord {
  uint8_t Enabled[8];
  uint8_t NotSet[120];
};

#pragma pack(pop)

// The messages and their records are those of the C header.
static_assert(UM_ANACLOSED == TAM_UM_ANACLOSED && UM_HOSTOPS == TAM_UM_HOSTOPS &&
                  UM_REDRAWPANEL == TAM_UM_REDRAWPANEL && UM_SETCURSOR == TAM_UM_SETCURSOR &&
                  UM_REDRAWPANELS == TAM_UM_REDRAWPANELS,
              "message numbers");
static_assert(kCursorEllipseTool == TAM_CURSOR_ELLIPSE_TOOL &&
                  kCursorFreehandTool == TAM_CURSOR_FREEHAND_TOOL &&
                  kCursorEllipsePaste == TAM_CURSOR_ELLIPSE_PASTE &&
                  kCursorDefault == TAM_CURSOR_DEFAULT && kCursorNone == TAM_CURSOR_NONE &&
                  kCursorArrow == TAM_CURSOR_ARROW && kCursorSizeNWSE == TAM_CURSOR_SIZE_NWSE &&
                  kCursorSizeNESW == TAM_CURSOR_SIZE_NESW && kCursorSizeNS == TAM_CURSOR_SIZE_NS &&
                  kCursorSizeWE == TAM_CURSOR_SIZE_WE && kCursorSizeAll == TAM_CURSOR_SIZE_ALL &&
                  kCursorHandPoint == TAM_CURSOR_HAND_POINT,
              "cursor numbers");
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Panel)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Value4)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Value8)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Value12)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Value16)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Value20)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte28)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte29)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte30)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, LevelChanged31)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte32)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, LevelChanged33)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte34)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte35)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte36)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte37)
TAMRIVEL_CHECK_SAME(TPanelRedrawRecord, TamPanelRedrawRecord, Byte38)
TAMRIVEL_CHECK_SIZE(TPanelRedrawRecord, sizeof(TamPanelRedrawRecord));
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Panels)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Value100)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Value102)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Value104)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Value106)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte112)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte113)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte114)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, LevelChanged115)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte116)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, LevelChanged117)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte118)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte119)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte120)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte121)
TAMRIVEL_CHECK_SAME(TAllPanelsRedrawRecord, TamAllPanelsRedrawRecord, Byte122)
TAMRIVEL_CHECK_SIZE(TAllPanelsRedrawRecord, sizeof(TamAllPanelsRedrawRecord));
TAMRIVEL_CHECK_SAME(THostOpsRecord, TamHostOpsRecord, Enabled)
TAMRIVEL_CHECK_SIZE(THostOpsRecord, sizeof(TamHostOpsRecord));
