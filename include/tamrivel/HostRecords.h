// The records the host viewer passes to the plug-in, byte for byte.
//
// The host owns every record; the plug-in reads them in place, writes the few fields named
// below and never frees, resizes or reallocates one. Offsets are bytes from the start of the
// record, values little-endian, pointers and window handles 32 bits wide. Bytes named
// `Reserved...` belong to the host and are neither read nor written by the plug-in.
#pragma once

#include <cstdint>

#include "tamrivel/Layout.h"
#include "tamrivel/Tamrivel.h"
#include "tamrivel/WinTypes.h"

class THostList;
class THostBitmap;

#pragma pack(push, 1)

// First argument of OpenAnalysis.
struct TStartupRecord {
  HWND AppWnd = nullptr;   // the host's application window; owns the plug-in's windows
  HWND HostWnd = nullptr;  // receives every UM_ message
  HWND FormWnd = nullptr;  // written: the settings window's handle
  int32_t AnaKind = 0;     // kind value of every ROI created (9 makes them combined objects)
  int32_t AnaParam = 0;    // second value of every ROI, not interpreted
};

// One view of an image; occurs twice in the image record. Only the fields named are used.
struct TImageGeom {
  uint8_t Reserved0[316];
  int16_t Scale;      // CurGeom.Scale / OrgGeom.Scale is the zoom
  float PixelBase;    // base of the pixel edge length
  uint8_t Reserved1[4];
  float PosX;         // horizontal position of the view, in pixel edge lengths
  float PosY;         // vertical position of the view, upwards positive
  uint8_t Reserved2[408];
  int16_t Width;      // OrgGeom: image columns; CurGeom: display bitmap width
  int16_t Height;     // OrgGeom: image rows; CurGeom: display bitmap height
  uint8_t Reserved3[1904];
  int16_t Orient;     // orientation code 0..7; 4..7 are mirrored
  double RotAngle;    // free rotation in degrees, 0 for none; may be written 0.0
  uint8_t Reserved4[1436];
};

// Label block position of one combined object; only x and y are read.
struct TLabelPosEntry {
  int32_t X;
  int32_t Y;
  uint8_t Reserved[8];
};

constexpr int kLabelPosCount = 4;
constexpr int kFileNameLength = 128;

// One per image; entry i of the image list points to the record of image i.
struct TImageRecord {
  int16_t *Pixels;               // Width x Height signed 16-bit values, top row first
  uint8_t Reserved0[40];
  THostBitmap *DispBitmap;       // the display bitmap every analysis object draws on
  THostList *ObjList;            // owning list of the image's analysis objects
  int32_t CombiCount;            // written: number of combined objects, 0..4
  uint8_t Reserved1[4];
  TLabelPosEntry LabelPos[kLabelPosCount];  // per combined-object index, display pixels
  uint8_t Reserved2[65592];
  int32_t WinMode;               // 0 single window, 1 double (upper set), else double (lower set)
  uint8_t Reserved3[4];
  int32_t WinWidth;
  int32_t UpWinLevel;
  int32_t UpWinWidth;
  int32_t LowWinLevel;
  int32_t LowWinWidth;
  int32_t NewWinLevel;           // written by the jump to the ROI's mean
  int32_t NewWinWidth;
  int32_t NewUpWinLevel;
  int32_t NewUpWinWidth;
  int32_t NewLowWinLevel;
  int32_t NewLowWinWidth;
  uint8_t Reserved4[1043];
  uint8_t ImgSelected;           // non-zero when the image is selected in the host
  uint8_t Reserved5[16];
  char ImgFileName[kFileNameLength];  // ends at the first zero byte, or all 128 characters
  uint8_t Reserved6[128];
  TImageGeom CurGeom;            // geometry of the current display
  TImageGeom OrgGeom;            // geometry of the image as stored
};

// One entry of the display record's panel table.
struct TPanelEntry {
  int32_t ImgSlot;  // image slot shown in the panel, negative when none
  uint8_t Reserved[252];
};

constexpr int kMaxPanels = 25;

// Third argument of OpenAnalysis and of the three mouse exports.
struct TDisplayRecord {
  uint8_t Reserved0[1060];
  int32_t RoiColor;    // red in the low byte, then green, blue
  int32_t FormLeft;    // settings window position at creation, screen pixels
  int32_t FormTop;
  uint8_t Reserved1[8];
  int32_t PanelCount;  // entries of Panels in use, at most 25
  uint8_t Reserved2[808];
  TPanelEntry Panels[kMaxPanels];
};

// Sixth argument of OpenAnalysis and of the mouse exports: image slot to image index.
struct TIndexMap {
  uint8_t Reserved0[8];
  int32_t *SlotToImage;  // element s is the image index of slot s
};

// Shift state: bit 0 is set while the Shift key is held; no other bit is read.
constexpr uint8_t kShiftBit = 0x01;

enum : uint8_t { kButtonLeft = 0, kButtonRight = 1, kButtonMiddle = 2 };

// First argument of ImageMouseOn and ImageMouseOff.
struct TButtonEvent {
  uint8_t Button;
  uint8_t Shift;
  int32_t X;      // display pixels of the image's display bitmap
  int32_t Y;
  int32_t Panel;  // index into the display record's panel table
};

// First argument of ImageMouseMove.
struct TMoveEvent {
  uint8_t Shift;
  int32_t X;
  int32_t Y;
  int32_t Panel;
};

constexpr uint16_t kVkDelete = 46;

// First argument of KeyDown.
struct TKeyEvent {
  uint16_t Key;  // virtual-key code
  uint8_t Shift;
};

// First argument of ImageWheel: the plug-in clears byte 33 and reads nothing.
struct TWheelEvent {
  uint8_t Reserved0[33];
  uint8_t PassOn;  // written 0: the plug-in does not handle the wheel
  uint8_t Reserved1[2];
};

// One element of the ROI coordinate export: a header {count, kind} or a point {x, y}.
struct TRoiCoord {
  int32_t X;
  int32_t Y;
};

#pragma pack(pop)

// Every record lies exactly as the C header declares it for other host compilers.
TAMRIVEL_CHECK_SAME(TStartupRecord, TamStartupRecord, AppWnd)
TAMRIVEL_CHECK_SAME(TStartupRecord, TamStartupRecord, HostWnd)
TAMRIVEL_CHECK_SAME(TStartupRecord, TamStartupRecord, FormWnd)
TAMRIVEL_CHECK_SAME(TStartupRecord, TamStartupRecord, AnaKind)
TAMRIVEL_CHECK_SAME(TStartupRecord, TamStartupRecord, AnaParam)
TAMRIVEL_CHECK_SIZE(TStartupRecord, sizeof(TamStartupRecord));
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, Scale)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, PixelBase)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, PosX)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, PosY)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, Width)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, Height)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, Orient)
TAMRIVEL_CHECK_SAME(TImageGeom, TamImageGeom, RotAngle)
TAMRIVEL_CHECK_SIZE(TImageGeom, sizeof(TamImageGeom));
TAMRIVEL_CHECK_SAME(TLabelPosEntry, TamLabelPosEntry, X)
TAMRIVEL_CHECK_SAME(TLabelPosEntry, TamLabelPosEntry, Y)
TAMRIVEL_CHECK_SIZE(TLabelPosEntry, sizeof(TamLabelPosEntry));
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, Pixels)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, DispBitmap)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, ObjList)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, CombiCount)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, LabelPos)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, WinMode)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, WinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, UpWinLevel)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, UpWinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, LowWinLevel)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, LowWinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewWinLevel)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewWinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewUpWinLevel)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewUpWinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewLowWinLevel)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, NewLowWinWidth)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, ImgSelected)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, ImgFileName)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, CurGeom)
TAMRIVEL_CHECK_SAME(TImageRecord, TamImageRecord, OrgGeom)
TAMRIVEL_CHECK_SIZE(TImageRecord, sizeof(TamImageRecord));
TAMRIVEL_CHECK_SAME(TPanelEntry, TamPanelEntry, ImgSlot)
TAMRIVEL_CHECK_SIZE(TPanelEntry, sizeof(TamPanelEntry));
TAMRIVEL_CHECK_SAME(TDisplayRecord, TamDisplayRecord, RoiColor)
TAMRIVEL_CHECK_SAME(TDisplayRecord, TamDisplayRecord, FormLeft)
TAMRIVEL_CHECK_SAME(TDisplayRecord, TamDisplayRecord, FormTop)
TAMRIVEL_CHECK_SAME(TDisplayRecord, TamDisplayRecord, PanelCount)
TAMRIVEL_CHECK_SAME(TDisplayRecord, TamDisplayRecord, Panels)
TAMRIVEL_CHECK_SIZE(TDisplayRecord, sizeof(TamDisplayRecord));
TAMRIVEL_CHECK_SAME(TIndexMap, TamIndexMap, SlotToImage)
TAMRIVEL_CHECK_SIZE(TIndexMap, sizeof(TamIndexMap));
TAMRIVEL_CHECK_SAME(TButtonEvent, TamButtonEvent, Button)
TAMRIVEL_CHECK_SAME(TButtonEvent, TamButtonEvent, Shift)
TAMRIVEL_CHECK_SAME(TButtonEvent, TamButtonEvent, X)
TAMRIVEL_CHECK_SAME(TButtonEvent, TamButtonEvent, Y)
TAMRIVEL_CHECK_SAME(TButtonEvent, TamButtonEvent, Panel)
TAMRIVEL_CHECK_SIZE(TButtonEvent, sizeof(TamButtonEvent));
TAMRIVEL_CHECK_SAME(TMoveEvent, TamMoveEvent, Shift)
TAMRIVEL_CHECK_SAME(TMoveEvent, TamMoveEvent, X)
TAMRIVEL_CHECK_SAME(TMoveEvent, TamMoveEvent, Y)
TAMRIVEL_CHECK_SAME(TMoveEvent, TamMoveEvent, Panel)
TAMRIVEL_CHECK_SIZE(TMoveEvent, sizeof(TamMoveEvent));
TAMRIVEL_CHECK_SAME(TKeyEvent, TamKeyEvent, Key)
TAMRIVEL_CHECK_SAME(TKeyEvent, TamKeyEvent, Shift)
TAMRIVEL_CHECK_SIZE(TKeyEvent, sizeof(TamKeyEvent));
TAMRIVEL_CHECK_SAME(TWheelEvent, TamWheelEvent, PassOn)
TAMRIVEL_CHECK_SIZE(TWheelEvent, sizeof(TamWheelEvent));
TAMRIVEL_CHECK_SAME(TRoiCoord, TamRoiCoord, X)
TAMRIVEL_CHECK_SAME(TRoiCoord, TamRoiCoord, Y)
TAMRIVEL_CHECK_SIZE(TRoiCoord, sizeof(TamRoiCoord));
static_assert(kMaxPanels == TAM_MAX_PANELS && kLabelPosCount == TAM_LABEL_POS_COUNT &&
                  kFileNameLength == TAM_FILE_NAME_LENGTH && kVkDelete == TAM_VK_DELETE &&
                  kShiftBit == TAM_SHIFT_BIT && kButtonLeft == TAM_BUTTON_LEFT &&
                  kButtonRight == TAM_BUTTON_RIGHT && kButtonMiddle == TAM_BUTTON_MIDDLE,
              "the record constants are those of the C header");
