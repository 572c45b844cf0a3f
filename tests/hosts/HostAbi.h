/* Stand-in for the C header of include/tamrivel/ until it is committed: the declarations the
 * test hosts use, in the layout the library's objects and records have. */
#ifndef TAMRIVEL_TEST_HOSTS_HOSTABI_H
#define TAMRIVEL_TEST_HOSTS_HOSTABI_H

#include <stddef.h>
#include <stdint.h>

/* Lets C code and the library work on the same memory and call each other by fixed offsets alone.
   Objects start with a pointer to a table of stdcall functions, and a call goes through that table
   with the object itself as first argument. The records after them are packed to single bytes, and
   their Reserved arrays hold the named fields at their offsets. An image record ties the two
   together through its bitmap and object list. Reordering a slot or resizing a field still
   compiles but shifts what follows it. */
#define TAMRIVEL_CALL __stdcall

typedef struct HWND__ *HWND;
typedef struct HDC__ *HDC;

typedef struct TObject TObject;
typedef struct THostList THostList;
typedef struct THostBitmap THostBitmap;
/* TAnaBase and TRoiInfo are never completed here, so hosts can pass pointers to them but cannot
   read their fields. */
typedef struct TAnaBase TAnaBase;
typedef struct TAnaCombiBase TAnaCombiBase;
typedef struct TRoiInfo TRoiInfo;

/* Later tables repeat these two slots first, which lets an object of unknown kind be destroyed or
   named through TObject. */
typedef struct TObjectVtbl {
  void(TAMRIVEL_CALL *Destroy)(TObject *Self);
  const char *(TAMRIVEL_CALL *ClassName)(TObject *Self);
} TObjectVtbl;
struct TObject {
  const TObjectVtbl *Vtbl;
};

typedef struct THostListVtbl {
  void(TAMRIVEL_CALL *Destroy)(THostList *Self);
  const char *(TAMRIVEL_CALL *ClassName)(THostList *Self);
  int32_t(TAMRIVEL_CALL *Add)(THostList *Self, void *Item);
  void(TAMRIVEL_CALL *Delete)(THostList *Self, int32_t Index);
} THostListVtbl;
struct THostList {
  const THostListVtbl *Vtbl;
  void **Items;
  int32_t Count;
};

typedef struct THostBitmapVtbl {
  void(TAMRIVEL_CALL *Destroy)(THostBitmap *Self);
  const char *(TAMRIVEL_CALL *ClassName)(THostBitmap *Self);
  HDC(TAMRIVEL_CALL *CanvasDC)(THostBitmap *Self);
} THostBitmapVtbl;
struct THostBitmap {
  const THostBitmapVtbl *Vtbl;
};

/* Position is the contract: with 4-byte pointers Draw is slot 7, at byte 28. */
typedef struct TAnaCombiBaseVtbl {
  void(TAMRIVEL_CALL *Destroy)(TAnaCombiBase *Self);
  const char *(TAMRIVEL_CALL *ClassName)(TAnaCombiBase *Self);
  int32_t(TAMRIVEL_CALL *HostOp0)(TAnaCombiBase *Self);
  int32_t(TAMRIVEL_CALL *HostOp1)(TAnaCombiBase *Self);
  int32_t(TAMRIVEL_CALL *HostOp2)(TAnaCombiBase *Self);
  int32_t(TAMRIVEL_CALL *HostOp3)(TAnaCombiBase *Self);
  int32_t(TAMRIVEL_CALL *HostOp4)(TAnaCombiBase *Self);
  uint8_t(TAMRIVEL_CALL *Draw)(TAnaCombiBase *Self);
  void(TAMRIVEL_CALL *Create)(TAnaCombiBase *Self);
  void(TAMRIVEL_CALL *MakeLabelText)(TAnaCombiBase *Self);
} TAnaCombiBaseVtbl;

/* Length counts the characters, so Text needs no terminator. At 33 bytes with alignment 1, lines
   follow each other without gaps. */
typedef struct TLabelLine {
  uint8_t Length;
  char Text[32];
} TLabelLine;

/* Digits in the filler names are byte offsets with 4-byte pointers: Lines starts at 32, six lines
   of 33 bytes end at 230, and Pad230 rounds the size to 232. */
struct TAnaCombiBase {
  const TAnaCombiBaseVtbl *Vtbl;
  int32_t AnaKind;
  int32_t AnaParam;
  uint8_t Byte12;
  uint8_t Selected;
  uint8_t Byte14;
  uint8_t Pad15;
  void *Image;
  int32_t BkSts;
  int32_t CombiIndex;
  int32_t LetterIndex;
  TLabelLine Lines[6];
  uint8_t Pad230[2];
};

#pragma pack(push, 1)
typedef struct TStartupRecord {
  HWND AppWnd;
  HWND HostWnd;
  HWND FormWnd;
  int32_t AnaKind;
  int32_t AnaParam;
} TStartupRecord;

/* Exactly 4096 bytes. Packing matters here: PixelBase sits at 318, right after Scale, where
   natural alignment would move it to 320. */
typedef struct TImageGeom {
  uint8_t Reserved0[316];
  int16_t Scale;
  float PixelBase;
  uint8_t Reserved1[4];
  float PosX;
  float PosY;
  uint8_t Reserved2[408];
  int16_t Width;
  int16_t Height;
  uint8_t Reserved3[1904];
  int16_t Orient;
  double RotAngle;
  uint8_t Reserved4[1436];
} TImageGeom;

typedef struct TLabelPosEntry {
  int32_t X;
  int32_t Y;
  uint8_t Reserved[8];
} TLabelPosEntry;

/* Contains pointers, so its offsets depend on their size; with 4-byte ones CurGeom starts at 67084
   and OrgGeom 4096 bytes later. */
typedef struct TImageRecord {
  int16_t *Pixels;
  uint8_t Reserved0[40];
  THostBitmap *DispBitmap;
  THostList *ObjList;
  int32_t CombiCount;
  uint8_t Reserved1[4];
  TLabelPosEntry LabelPos[4];
  uint8_t Reserved2[65592];
  int32_t WinMode;
  uint8_t Reserved3[4];
  int32_t WinWidth;
  int32_t UpWinLevel;
  int32_t UpWinWidth;
  int32_t LowWinLevel;
  int32_t LowWinWidth;
  int32_t NewWinLevel;
  int32_t NewWinWidth;
  int32_t NewUpWinLevel;
  int32_t NewUpWinWidth;
  int32_t NewLowWinLevel;
  int32_t NewLowWinWidth;
  uint8_t Reserved4[1043];
  uint8_t ImgSelected;
  uint8_t Reserved5[16];
  char ImgFileName[128];
  uint8_t Reserved6[128];
  TImageGeom CurGeom;
  TImageGeom OrgGeom;
} TImageRecord;

typedef struct TPanelEntry {
  int32_t ImgSlot;
  uint8_t Reserved[252];
} TPanelEntry;

typedef struct TDisplayRecord {
  uint8_t Reserved0[1060];
  int32_t RoiColor;
  int32_t FormLeft;
  int32_t FormTop;
  uint8_t Reserved1[8];
  int32_t PanelCount;
  uint8_t Reserved2[808];
  TPanelEntry Panels[25];
} TDisplayRecord;

typedef struct TIndexMap {
  uint8_t Reserved0[8];
  int32_t *SlotToImage;
} TIndexMap;

/* Packed to 14 bytes, with X at offset 2; default alignment would give 16. */
typedef struct TButtonEvent {
  uint8_t Button;
  uint8_t Shift;
  int32_t X;
  int32_t Y;
  int32_t Panel;
} TButtonEvent;

/* Has one leading byte where TButtonEvent has two, so X is at offset 1 and the two cannot be read
   through each other. */
typedef struct TMoveEvent {
  uint8_t Shift;
  int32_t X;
  int32_t Y;
  int32_t Panel;
} TMoveEvent;

typedef struct TKeyEvent {
  uint16_t Key;
  uint8_t Shift;
} TKeyEvent;

typedef struct TRoiCoord {
  int32_t X;
  int32_t Y;
} TRoiCoord;
#pragma pack(pop)

/* These values lie in the range from WM_USER (0x0400) to 0x7FFF, whose meaning is private to the
   receiving window class. */
#define UM_ANACLOSED 0x1400
#define UM_HOSTOPS 0x1402
#define UM_REDRAWPANEL 0x1410
#define UM_SETCURSOR 0x1415
#define UM_REDRAWPANELS 0x1416

/* Under 32-bit stdcall the callee pops its arguments, here 28 bytes, so a pointer type with
   another argument count would unbalance the caller's stack. */
typedef uint8_t(TAMRIVEL_CALL *TAnalysisCall)(void *A1, void *A2, void *A3, void *A4, void *A5,
                                              void *A6, void *A7);
typedef int32_t(TAMRIVEL_CALL *TGetRoiDataArrayNumCall)(THostList *ObjList);
typedef void(TAMRIVEL_CALL *TGetRoiDataOrgCoordCall)(THostList *ObjList, int32_t *Count,
                                                     TRoiCoord *Items, uint32_t Reserved);
/* OrgGeom comes before CurGeom here, the reverse of their order in TImageRecord; both have one
   type, so a swap compiles silently. */
typedef void(TAMRIVEL_CALL *TGetRoiDataCurCoordCall)(THostList *ObjList, int32_t ImgWidth,
                                                     int32_t ImgHeight, TImageGeom *OrgGeom,
                                                     int32_t DispWidth, int32_t DispHeight,
                                                     TImageGeom *CurGeom, int32_t *Count,
                                                     TRoiCoord *Items, uint32_t Reserved);
/* No length is passed, so the caller must supply a buffer large enough for the whole text. */
typedef void(TAMRIVEL_CALL *TGetVersionNoCall)(char *Buffer);

#endif
