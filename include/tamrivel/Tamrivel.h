/* Tamrivel.dll for hosts on any Windows compiler: the records, the window messages, the 33
 * exports and the class tables of every object that crosses the boundary.
 *
 * This header compiles as C and as C++, with gcc, g++, mingw-w64 and clang in the Visual C++
 * ABI, and needs nothing beyond <stdint.h> and <stddef.h>: window and device-context handles
 * are opaque handle types here, which a host converts from and to its own HWND and HDC.
 *
 * There are two Tamrivel.dll files, one per bitness, built from the same sources: a 32-bit one
 * (x86) for 32-bit hosts and a 64-bit one (x64) for 64-bit hosts. This header serves both. What
 * differs between them follows four rules:
 *   - Records (the packed structs below) keep their fields, their order and their reserved
 *     bytes. Every pointer and window handle in them is as wide as a pointer, so on x64 a field
 *     lies 4 bytes further on for every pointer before it.
 *   - Objects (the structs whose first field points to a class table) are laid out as the
 *     target's C compiler lays the struct out. On x64 the header spells out each 4-byte gap the
 *     compiler leaves before a pointer, so no field moves by surprise.
 *   - The calling convention is the platform's own: __stdcall on x86; on x64 the one calling
 *     convention of the platform, for which TAM_STDCALL expands to nothing.
 *   - Message parameters (wParam, lParam) are as wide as a pointer; a record in lParam is passed
 *     by its full address.
 * Every offset below is written once, as its 32-bit offset and the number of 4-byte steps by
 * which the fields before it widen on x64 (TAM_AT), and checked by a static assertion on both
 * targets, so a compiler that lays a struct out differently fails to build.
 *
 * Objects follow the component-object convention. The first pointer-sized word of every object
 * points to its class table, a struct of function pointers. On x86 every operation is
 * __stdcall: arguments pushed right to left, the object itself pushed last (so it is the first
 * stack argument), and the callee removes them; on x64 the object is the first argument of the
 * platform's convention. No table holds a C++ destructor: slot 0 is Destroy, which frees the
 * object, slot 1 is ClassName, which answers a zero-terminated single-byte name. A table struct
 * repeats the slots of its base tables first, so a pointer to a derived table is usable as a
 * pointer to each base table.
 *
 * Boolean results are one byte in the low byte of the return register. No C++ exception ever
 * crosses the boundary in either direction.
 */
#ifndef TAMRIVEL_TAMRIVEL_H
#define TAMRIVEL_TAMRIVEL_H

/* The library's version, stated once: GetVersionNo writes TAM_VERSION_TEXT, the DLL's version
 * resource carries the four numbers and the text, and the build takes its version from here. */
#define TAM_VERSION_MAJOR 1
#define TAM_VERSION_MINOR 1
#define TAM_VERSION_PATCH 1
#define TAM_VERSION_BUILD 0
#define TAM_VERSION_TEXT "1.1.1.0"

/* A resource compiler reads only the version above. */
#ifndef RC_INVOKED

#include <stddef.h>
#include <stdint.h>

/* The one place where the two targets part: TAM_64BIT says which one this is. */
#if defined(__x86_64__) || defined(_M_X64) || defined(_M_AMD64)
#define TAM_64BIT 1
#elif defined(__i386__) || defined(_M_IX86)
#define TAM_64BIT 0
#else
#error "Tamrivel.dll is built for x86 and x64"
#endif

#if TAM_64BIT
#define TAM_STDCALL
#elif defined(__GNUC__) || defined(__clang__)
#define TAM_STDCALL __attribute__((stdcall))
#else
#define TAM_STDCALL __stdcall
#endif

/* Bytes by which a pointer outgrows 32 bits: 0 on x86, 4 on x64. */
#define TAM_WIDENING (TAM_64BIT ? 4 : 0)
/* The offset of a field that lies at Offset32 on x86 and has Widened 4-byte steps of pointer
 * growth (and, in objects, of the gaps that come with it) before it on x64. */
#define TAM_AT(Offset32, Widened) ((Offset32) + TAM_WIDENING * (Widened))
/* A 4-byte gap that the x64 compiler leaves before a pointer in an object, named so that no
 * field moves unseen; nothing on x86. */
#if TAM_64BIT
#define TAM_GAP64(Name, Bytes) uint8_t Name[Bytes];
#else
#define TAM_GAP64(Name, Bytes)
#endif

#ifdef __cplusplus
#define TAM_STATIC_ASSERT(Cond, Message) static_assert(Cond, Message)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define TAM_STATIC_ASSERT(Cond, Message) _Static_assert(Cond, Message)
#else
/* Before C11: an array of negative size stops the build when Cond is false. The layout lists
 * below expand many checks on one line, so each needs a name of its own from __COUNTER__, which
 * every compiler this header names has. */
#define TAM_STATIC_ASSERT_NAME2(Number) TamStaticAssert##Number
#define TAM_STATIC_ASSERT_NAME(Number) TAM_STATIC_ASSERT_NAME2(Number)
#define TAM_STATIC_ASSERT(Cond, Message) \
  typedef char TAM_STATIC_ASSERT_NAME(__COUNTER__)[(Cond) ? 1 : -1]
#endif

#ifdef __cplusplus
#define TAM_CAST(Type, Value) static_cast<Type>(Value)
#else
#define TAM_CAST(Type, Value) ((Type)(Value))
#endif

#define TAM_CHECK_OFFSET(Type, Field, Offset) \
  TAM_STATIC_ASSERT(offsetof(Type, Field) == (Offset), #Type "." #Field " must be at " #Offset)
#define TAM_CHECK_SIZE(Type, Size) \
  TAM_STATIC_ASSERT(sizeof(Type) == (Size), "sizeof(" #Type ") must be " #Size)
/* Slot N of a class table sits at N pointers from its start. */
#define TAM_CHECK_SLOT(Table, Slot, N) TAM_CHECK_OFFSET(Table, Slot, sizeof(void *) * (N))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Basic types ------------------------------------------------------------------------ */

typedef uint8_t TamBool;    /* one byte: 0 false, 1 true */
typedef uintptr_t TamArg;   /* an export argument the plug-in does not read; pass 0 */
typedef struct TamHWND_ *TamHWND;  /* a Win32 HWND */
typedef struct TamHDC_ *TamHDC;    /* a Win32 HDC */

TAM_STATIC_ASSERT(sizeof(void *) == 4 + TAM_WIDENING, "pointers are 32 or 64 bits wide");
TAM_STATIC_ASSERT(sizeof(TamHWND) == sizeof(void *) && sizeof(TamHDC) == sizeof(void *),
                  "handles are as wide as pointers");

/* ---- Constants -------------------------------------------------------------------------- */

/* Window messages the plug-in sends (or, for TAM_UM_ANACLOSED, posts) to the host window. */
#define TAM_UM_ANACLOSED 0x1400    /* posted: the analysis run has ended */
#define TAM_UM_HOSTOPS 0x1402      /* wParam 1 disables host operations, 0 re-enables */
#define TAM_UM_REDRAWPANEL 0x1410  /* lParam: TamPanelRedrawRecord */
#define TAM_UM_SETCURSOR 0x1415    /* wParam: cursor number, signed 32-bit */
#define TAM_UM_REDRAWPANELS 0x1416 /* lParam: TamAllPanelsRedrawRecord */

/* Cursor numbers of TAM_UM_SETCURSOR: zero and the negative numbers are the standard screen
 * cursors, the positive ones the host's own. */
#define TAM_CURSOR_ELLIPSE_TOOL 38
#define TAM_CURSOR_FREEHAND_TOOL 25
#define TAM_CURSOR_ELLIPSE_PASTE 37
#define TAM_CURSOR_DEFAULT 0
#define TAM_CURSOR_NONE (-1)
#define TAM_CURSOR_ARROW (-2)
#define TAM_CURSOR_SIZE_NWSE (-8)
#define TAM_CURSOR_SIZE_NESW (-6)
#define TAM_CURSOR_SIZE_NS (-7)
#define TAM_CURSOR_SIZE_WE (-9)
#define TAM_CURSOR_SIZE_ALL (-22)
#define TAM_CURSOR_HAND_POINT (-21)

/* Kind codes of the combined objects, which carry letters and label blocks, four per image. */
#define TAM_ANA_KIND_DIST 8
#define TAM_ANA_KIND_ROI 9
#define TAM_ANA_KIND_SCALE 10

/* ROI kinds: what TamRoiInfo.RoiKind holds, the numbers of the tools that draw the two kinds.
 * The coordinate export does not use them: its TamRoiCoord headers carry 0 for an ellipse and 1
 * for a freehand ROI. */
#define TAM_ROI_KIND_ELLIPSE 40
#define TAM_ROI_KIND_FREEHAND 50

#define TAM_MAX_PANELS 25
#define TAM_LABEL_POS_COUNT 4
#define TAM_FILE_NAME_LENGTH 128
#define TAM_LABEL_LINE_COUNT 6
#define TAM_LABEL_LINE_LENGTH 32
#define TAM_MESSAGE_RECORD_SIZE 128
#define TAM_VERSION_LENGTH 7 /* GetVersionNo writes TAM_VERSION_TEXT without its terminating zero */

#define TAM_SHIFT_BIT 0x01 /* bit 0 of an event's shift state: Shift held */
#define TAM_BUTTON_LEFT 0
#define TAM_BUTTON_RIGHT 1
#define TAM_BUTTON_MIDDLE 2
#define TAM_VK_DELETE 46

/* ---- Objects ---------------------------------------------------------------------------- */

struct TamImageRecord;

typedef struct TamObject TamObject;
typedef struct TamHostList TamHostList;
typedef struct TamHostBitmap TamHostBitmap;
typedef struct TamAnaBase TamAnaBase;
typedef struct TamAnaCombiBase TamAnaCombiBase;

/* Slots 0 and 1 of every class table. Destroy frees the object: an owning list calls it when
 * its entry is deleted, and nobody touches the object afterwards. ClassName's text lives as
 * long as the module that made the object. */
#define TAM_OBJECT_SLOTS(Self)                    \
  void(TAM_STDCALL *Destroy)(Self * This);        \
  const char *(TAM_STDCALL *ClassName)(Self * This);

typedef struct TamObjectVtbl {
  TAM_OBJECT_SLOTS(TamObject)
} TamObjectVtbl;

struct TamObject {
  const TamObjectVtbl *Vtbl; /* offset 0 */
};

/* The image list and every object list; the host implements them. The plug-in reads Items and
 * Count in place and changes a list only through Add and Delete. */
#define TAM_HOST_LIST_SLOTS(Self)                              \
  TAM_OBJECT_SLOTS(Self)                                       \
  int32_t(TAM_STDCALL *Add)(Self * This, void *Item);          \
  void(TAM_STDCALL *Delete)(Self * This, int32_t Index);

typedef struct TamHostListVtbl {
  TAM_HOST_LIST_SLOTS(TamHostList)
} TamHostListVtbl;

struct TamHostList {
  const TamHostListVtbl *Vtbl; /* offset 0 */
  void **Items;                /* offset 4 */
  int32_t Count;               /* offset 8 */
};

/* The image record's display bitmap; the host implements it. CanvasDC answers a device context
 * with the host's pen, brush and font selected, valid for as long as the bitmap lives. */
#define TAM_HOST_BITMAP_SLOTS(Self) \
  TAM_OBJECT_SLOTS(Self)            \
  TamHDC(TAM_STDCALL *CanvasDC)(Self * This);

typedef struct TamHostBitmapVtbl {
  TAM_HOST_BITMAP_SLOTS(TamHostBitmap)
} TamHostBitmapVtbl;

struct TamHostBitmap {
  const TamHostBitmapVtbl *Vtbl; /* offset 0 */
};

/* The analysis objects of the object lists. Slots 2 to 6 belong to the host and its sibling
 * plug-ins: the plug-in's own objects answer 0 and do nothing there. Draw (slot 7) draws the
 * object on its image's display bitmap; the host calls it for every object of the list. */
#define TAM_ANA_BASE_SLOTS(Self)                  \
  TAM_OBJECT_SLOTS(Self)                          \
  int32_t(TAM_STDCALL *HostOp0)(Self * This);     \
  int32_t(TAM_STDCALL *HostOp1)(Self * This);     \
  int32_t(TAM_STDCALL *HostOp2)(Self * This);     \
  int32_t(TAM_STDCALL *HostOp3)(Self * This);     \
  int32_t(TAM_STDCALL *HostOp4)(Self * This);     \
  TamBool(TAM_STDCALL *Draw)(Self * This);

typedef struct TamAnaBaseVtbl {
  TAM_ANA_BASE_SLOTS(TamAnaBase)
} TamAnaBaseVtbl;

#define TAM_ANA_BASE_FIELDS                                                                   \
  int32_t AnaKind;               /* offset 4 */                                               \
  int32_t AnaParam;              /* offset 8 */                                               \
  uint8_t Byte12;                /* offset 12, zero at creation */                            \
  uint8_t Selected;              /* offset 13, non-zero: the handles are shown */             \
  uint8_t Byte14;                /* offset 14, zero at creation */                            \
  uint8_t Pad15;                                                                              \
  TAM_GAP64(Gap16, 4)                                                                         \
  struct TamImageRecord *Image;  /* offset 16, the record whose object list holds the object */ \
  int32_t BkSts;                 /* offset 20, label background: 0 transparent, else opaque */

struct TamAnaBase {
  const TamAnaBaseVtbl *Vtbl; /* offset 0 */
  TAM_ANA_BASE_FIELDS
};

/* A short string: a length byte followed by up to 32 single-byte characters. */
typedef struct TamLabelLine {
  uint8_t Length;
  char Text[TAM_LABEL_LINE_LENGTH];
} TamLabelLine;

/* Combined objects. Create (slot 8) initialises the combined-object fields: CombiIndex and
 * LetterIndex -1, every label line empty. MakeLabelText (slot 9) fills the label lines; the
 * base empties them. */
#define TAM_ANA_COMBI_BASE_SLOTS(Self) \
  TAM_ANA_BASE_SLOTS(Self)             \
  void(TAM_STDCALL *Create)(Self * This); \
  void(TAM_STDCALL *MakeLabelText)(Self * This);

typedef struct TamAnaCombiBaseVtbl {
  TAM_ANA_COMBI_BASE_SLOTS(TamAnaCombiBase)
} TamAnaCombiBaseVtbl;

struct TamAnaCombiBase {
  const TamAnaCombiBaseVtbl *Vtbl; /* offset 0 */
  TAM_ANA_BASE_FIELDS
  int32_t CombiIndex;                         /* offset 24, position among the combined objects */
  int32_t LetterIndex;                        /* offset 28, 0 for A; -1 for none */
  TamLabelLine Lines[TAM_LABEL_LINE_COUNT];   /* offset 32 */
  uint8_t Pad230[2];
};

/* The plug-in's ROIs (class names "TOvRoiInfo" and "TMnRoiInfo"). Their fields after those of
 * TamAnaCombiBase are the plug-in's own. A host calls Draw (and may read ClassName); the
 * operations below are the plug-in's own, listed so that the table is complete (the host guide
 * says what CreateRoi and Assign leave undone if a host calls them anyway).
 *   GetCursorKind: cursor kind for a hit code on the ROI's current display.
 *   CreateRoi: a new ROI of the receiver's own class, or null without memory; the caller frees
 *     it with Destroy unless it adds it to an object list.
 *   PaintPreview: the plug-in's own picture control; a host never calls it.
 *   Assign: copies the definition of another ROI of the plug-in; ignores anything else.
 *   HitTest: tests a display point against the handles (Mode 1) or the outline; writes the
 *     cursor number and the hit code, answers true when a cursor was chosen.
 *   EditShape: Op 0 begins a drag, 1 drags to (XNow, YNow) from (XPress, YPress) in image
 *     pixels, 2 ends it, 3 sets the value selected by Code to XNow.
 *   CalcStatistics: recomputes pixel count, area, mean and deviation. */
#define TAM_ROI_INFO_SLOTS(Self)                                                            \
  TAM_ANA_COMBI_BASE_SLOTS(Self)                                                            \
  int32_t(TAM_STDCALL *GetCursorKind)(Self * This, int32_t Code);                           \
  Self *(TAM_STDCALL *CreateRoi)(Self * This, int32_t AnaKind, int32_t AnaParam);          \
  void(TAM_STDCALL *PaintPreview)(Self * This, void *Picture);                              \
  void(TAM_STDCALL *Assign)(Self * This, TamObject *Source);                                \
  TamBool(TAM_STDCALL *HitTest)(Self * This, int32_t Mode, int32_t X, int32_t Y,            \
                                int16_t *Cursor, int32_t *Code);                            \
  int32_t(TAM_STDCALL *EditShape)(Self * This, int32_t Op, int32_t Code, int32_t XNow,      \
                                  int32_t XPress, int32_t YNow, int32_t YPress);            \
  void(TAM_STDCALL *CalcStatistics)(Self * This);

typedef struct TamRoiInfo TamRoiInfo;

typedef struct TamRoiInfoVtbl {
  TAM_ROI_INFO_SLOTS(TamRoiInfo)
} TamRoiInfoVtbl;

/* An x87 extended-precision value as the plug-in stores it: 10 bytes of value (64-bit
 * significand with its integer bit, then the sign and a 15-bit exponent biased by 16383),
 * followed by padding: 2 bytes on x86 (12 in all, aligned as its neighbours), 6 bytes on x64
 * (16 in all, on a 16-byte boundary, which is where the x64 compiler of the plug-in keeps it).
 * Compilers in the Visual C++ ABI have no type for it; TamExtendedToDouble reads it on any
 * compiler and either target. */
#if TAM_64BIT
#if defined(_MSC_VER)
#define TAM_EXTENDED_ALIGN __declspec(align(16))
#else
#define TAM_EXTENDED_ALIGN __attribute__((aligned(16)))
#endif
#define TAM_EXTENDED_SIZE 16
#else
#define TAM_EXTENDED_ALIGN
#define TAM_EXTENDED_SIZE 12
#endif
typedef struct TAM_EXTENDED_ALIGN TamExtended {
  uint8_t Bytes[TAM_EXTENDED_SIZE];
} TamExtended;

/* Drawing states of a ROI (DrawState) and its pending recalculation (RecalcRequest). */
#define TAM_DRAW_NEW (-1)
#define TAM_DRAW_COMPLETE 0
#define TAM_DRAW_DRAGGING 1
#define TAM_DRAW_CLICKING 2
#define TAM_RECALC_NONE 0
#define TAM_RECALC_LABEL 1
#define TAM_RECALC_ALL 2

/* A ROI as a host may read it: the combined-object fields, then the plug-in's own. The
 * statistics are those of the ROI's last Draw that served a request; while RecalcRequest is
 * TAM_RECALC_ALL they belong to the shape before its last change. A host only reads these.
 * The offsets in the comments of this and the other structs are those of x86; the layout
 * checks at the end of the header give both targets'. */
struct TamRoiInfo {
  const TamRoiInfoVtbl *Vtbl; /* offset 0 */
  TAM_ANA_BASE_FIELDS
  int32_t CombiIndex;
  int32_t LetterIndex;
  TamLabelLine Lines[TAM_LABEL_LINE_COUNT];
  uint8_t Pad230[2];
  int32_t DrawState;          /* offset 232, TAM_DRAW_* */
  TamRoiInfo *EditSnapshot;   /* offset 236, the plug-in's own, set only during a drag */
  TamExtended StdDev;         /* offset 240, standard deviation of the pixel values */
  int32_t PixelCount;         /* offset 252 */
  TAM_GAP64(Gap256, 12)       /* x64: Area on its 16-byte boundary */
  TamExtended Area;           /* offset 256, in the image's unit of area */
  int32_t RoiKind;            /* offset 268, TAM_ROI_KIND_* */
  TAM_GAP64(Gap272, 12)       /* x64: Mean on its 16-byte boundary */
  TamExtended Mean;           /* offset 272, mean pixel value */
  int32_t RecalcRequest;      /* offset 284, TAM_RECALC_* */
};

/* The value of an extended-precision field as a double: rounded to nearest, a signed zero for
 * values below the normal range of a double, infinite for values too large. */
static inline double TamExtendedToDouble(const TamExtended *Value) {
  union {
    uint64_t Bits;
    double Real;
  } Out;
  uint64_t Significand = 0;
  uint64_t Kept, Dropped;
  uint32_t SignExponent;
  int32_t Exponent;
  int I;
  for (I = 7; I >= 0; --I) Significand = (Significand << 8) | Value->Bytes[I];
  SignExponent = TAM_CAST(uint32_t, Value->Bytes[8]) | (TAM_CAST(uint32_t, Value->Bytes[9]) << 8);
  Exponent = TAM_CAST(int32_t, SignExponent & 0x7FFFu);
  Out.Bits = TAM_CAST(uint64_t, SignExponent >> 15) << 63;
  if (Exponent == 0x7FFF) {
    /* Infinity, or not a number when any bit below the integer bit is set. */
    Out.Bits |= TAM_CAST(uint64_t, 0x7FF) << 52;
    if ((Significand << 1) != 0) Out.Bits |= TAM_CAST(uint64_t, 1) << 51;
    return Out.Real;
  }
  if (Significand == 0) return Out.Real;
  /* Normalised (integer bit set), then rounded to 53 bits, to nearest with ties to even as a
   * conversion by the processor does, and rebiased from 16383 to 1023. */
  while ((Significand >> 63) == 0) {
    Significand <<= 1;
    --Exponent;
  }
  Kept = Significand >> 11;
  Dropped = Significand & 0x7FF;
  if (Dropped > 0x400 || (Dropped == 0x400 && (Kept & 1) != 0)) ++Kept;
  if ((Kept >> 53) != 0) {
    Kept >>= 1;
    ++Exponent;
  }
  Exponent = Exponent - 16383 + 1023;
  if (Exponent >= 0x7FF) {
    Out.Bits |= TAM_CAST(uint64_t, 0x7FF) << 52;
    return Out.Real;
  }
  if (Exponent <= 0) return Out.Real;
  Out.Bits |= (TAM_CAST(uint64_t, Exponent) << 52) | (Kept & ((TAM_CAST(uint64_t, 1) << 52) - 1));
  return Out.Real;
}

/* ---- Records ---------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* First argument of OpenAnalysis. */
typedef struct TamStartupRecord {
  TamHWND AppWnd;   /* the host's application window; owns the plug-in's windows */
  TamHWND HostWnd;  /* receives every UM_ message */
  TamHWND FormWnd;  /* written: the settings window's handle */
  int32_t AnaKind;  /* kind value of every ROI created (9 makes them combined objects) */
  int32_t AnaParam; /* second value of every ROI, not interpreted */
} TamStartupRecord;

/* One view of an image; occurs twice in the image record. Only the fields named are used. */
typedef struct TamImageGeom {
  uint8_t Reserved0[316];
  int16_t Scale;   /* CurGeom.Scale / OrgGeom.Scale is the zoom */
  float PixelBase; /* base of the pixel edge length */
  uint8_t Reserved1[4];
  float PosX; /* horizontal position of the view, in pixel edge lengths */
  float PosY; /* vertical position of the view, upwards positive */
  uint8_t Reserved2[408];
  int16_t Width;  /* OrgGeom: image columns; CurGeom: display bitmap width */
  int16_t Height; /* OrgGeom: image rows; CurGeom: display bitmap height */
  uint8_t Reserved3[1904];
  int16_t Orient;  /* orientation code 0..7; 4..7 are mirrored */
  double RotAngle; /* free rotation in degrees, 0 for none; may be written 0.0 */
  uint8_t Reserved4[1436];
} TamImageGeom;

/* Label block position of one combined object; only X and Y are read. */
typedef struct TamLabelPosEntry {
  int32_t X;
  int32_t Y;
  uint8_t Reserved[8];
} TamLabelPosEntry;

/* One per image; entry i of the image list points to the record of image i. */
typedef struct TamImageRecord {
  int16_t *Pixels; /* Width x Height signed 16-bit values, top row first */
  uint8_t Reserved0[40];
  TamHostBitmap *DispBitmap; /* the display bitmap every analysis object draws on */
  TamHostList *ObjList;      /* owning list of the image's analysis objects */
  int32_t CombiCount;        /* written: number of combined objects, 0..4 */
  uint8_t Reserved1[4];
  TamLabelPosEntry LabelPos[TAM_LABEL_POS_COUNT]; /* per combined-object index, display pixels */
  uint8_t Reserved2[65592];
  int32_t WinMode; /* 0 single window, 1 double (upper set), else double (lower set) */
  uint8_t Reserved3[4];
  int32_t WinWidth;
  int32_t UpWinLevel;
  int32_t UpWinWidth;
  int32_t LowWinLevel;
  int32_t LowWinWidth;
  int32_t NewWinLevel; /* written by the jump to the ROI's mean */
  int32_t NewWinWidth;
  int32_t NewUpWinLevel;
  int32_t NewUpWinWidth;
  int32_t NewLowWinLevel;
  int32_t NewLowWinWidth;
  uint8_t Reserved4[1043];
  uint8_t ImgSelected; /* non-zero when the image is selected in the host */
  uint8_t Reserved5[16];
  char ImgFileName[TAM_FILE_NAME_LENGTH]; /* ends at the first zero byte, or all 128 */
  uint8_t Reserved6[128];
  TamImageGeom CurGeom; /* geometry of the current display */
  TamImageGeom OrgGeom; /* geometry of the image as stored */
} TamImageRecord;

/* One entry of the display record's panel table. */
typedef struct TamPanelEntry {
  int32_t ImgSlot; /* image slot shown in the panel, negative when none */
  uint8_t Reserved[252];
} TamPanelEntry;

/* Third argument of OpenAnalysis and of the three mouse exports. */
typedef struct TamDisplayRecord {
  uint8_t Reserved0[1060];
  int32_t RoiColor; /* red in the low byte, then green, blue */
  int32_t FormLeft; /* settings window position at creation, screen pixels */
  int32_t FormTop;
  uint8_t Reserved1[8];
  int32_t PanelCount; /* entries of Panels in use, at most 25 */
  uint8_t Reserved2[808];
  TamPanelEntry Panels[TAM_MAX_PANELS];
} TamDisplayRecord;

/* Sixth argument of OpenAnalysis and of the mouse exports: image slot to image index. */
typedef struct TamIndexMap {
  uint8_t Reserved0[8];
  int32_t *SlotToImage; /* element s is the image index of slot s */
} TamIndexMap;

/* First argument of ImageMouseOn and ImageMouseOff. */
typedef struct TamButtonEvent {
  uint8_t Button; /* TAM_BUTTON_... */
  uint8_t Shift;
  int32_t X; /* display pixels of the image's display bitmap */
  int32_t Y;
  int32_t Panel; /* index into the display record's panel table */
} TamButtonEvent;

/* First argument of ImageMouseMove. */
typedef struct TamMoveEvent {
  uint8_t Shift;
  int32_t X;
  int32_t Y;
  int32_t Panel;
} TamMoveEvent;

/* First argument of KeyDown. */
typedef struct TamKeyEvent {
  uint16_t Key; /* virtual-key code */
  uint8_t Shift;
} TamKeyEvent;

/* First argument of ImageWheel: the plug-in clears byte 33 and reads nothing. */
typedef struct TamWheelEvent {
  uint8_t Reserved0[33];
  uint8_t PassOn; /* written 0: the plug-in does not handle the wheel */
  uint8_t Reserved1[2];
} TamWheelEvent;

/* One element of the ROI coordinate export: a header {count, kind} or a point {x, y}. */
typedef struct TamRoiCoord {
  int32_t X;
  int32_t Y;
} TamRoiCoord;

/* lParam of TAM_UM_REDRAWPANEL, valid only until the send returns. */
typedef struct TamPanelRedrawRecord {
  int32_t Panel;
  int32_t Value4;  /* 0 */
  int32_t Value8;  /* 1 */
  int32_t Value12; /* 9 */
  int32_t Value16; /* 10 */
  int32_t Value20; /* 10 */
  uint8_t NotSet24[4];
  uint8_t Byte28; /* 0 */
  uint8_t Byte29; /* 0 */
  uint8_t Byte30; /* 0 */
  uint8_t LevelChanged31;
  uint8_t Byte32; /* 0 */
  uint8_t LevelChanged33;
  uint8_t Byte34; /* 1 */
  uint8_t Byte35; /* 1 */
  uint8_t Byte36; /* 1 */
  uint8_t Byte37; /* 0 */
  uint8_t Byte38; /* 1 */
  uint8_t Unused[89];
} TamPanelRedrawRecord;

/* lParam of TAM_UM_REDRAWPANELS, valid only until the send returns. */
typedef struct TamAllPanelsRedrawRecord {
  int32_t Panels[TAM_MAX_PANELS]; /* entry j is j when panel j shows an image, else -1 */
  int16_t Value100; /* 1 */
  int16_t Value102; /* 9 */
  int16_t Value104; /* 10 */
  int16_t Value106; /* 10 */
  uint8_t NotSet108[4];
  uint8_t Byte112; /* 0 */
  uint8_t Byte113; /* 0 */
  uint8_t Byte114; /* 0 */
  uint8_t LevelChanged115;
  uint8_t Byte116; /* 0 */
  uint8_t LevelChanged117;
  uint8_t Byte118; /* 1 */
  uint8_t Byte119; /* 1 */
  uint8_t Byte120; /* 1 */
  uint8_t Byte121; /* 0 */
  uint8_t Byte122; /* 1 */
  uint8_t Unused[5];
} TamAllPanelsRedrawRecord;

/* lParam of TAM_UM_HOSTOPS: bytes 0..7 all hold the new enabled state. */
typedef struct TamHostOpsRecord {
  uint8_t Enabled[8];
  uint8_t NotSet[120];
} TamHostOpsRecord;

#pragma pack(pop)

/* ---- Exports ---------------------------------------------------------------------------- */

/* Every export: X(Ordinal, Name, ArgumentCount, Result, (Parameters)). Names are undecorated on
 * both targets. On x86 the calling convention is stdcall and every argument is 32 bits wide, so
 * the callee removes 4 x ArgumentCount bytes; on x64 every argument takes one pointer-wide slot
 * of the platform's convention. Arguments the plug-in does not read (TamArg) are still passed. */
#define TAM_EXPORT_LIST(X)                                                                    \
  X(1, GetRoiDataCurCoord, 10, void,                                                          \
    (TamHostList * ObjList, int32_t ImgWidth, int32_t ImgHeight, TamImageGeom *OrgGeom,       \
     int32_t DispWidth, int32_t DispHeight, TamImageGeom *CurGeom, int32_t *Count,            \
     TamRoiCoord *Items, TamArg Reserved))                                                    \
  X(2, GetRoiDataOrgCoord, 4, void,                                                           \
    (TamHostList * ObjList, int32_t *Count, TamRoiCoord *Items, TamArg Reserved))             \
  X(3, GetRoiDataArrayNum, 1, int32_t, (TamHostList * ObjList))                              \
  X(4, CallBack10, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(5, CallBack09, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(6, CallBack08, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(7, CallBack07, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(8, CallBack06, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(9, CallBack05, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(10, CallBack04, 7, TamBool, TAM_UNREAD_7)                                                \
  X(11, CallBack03, 7, TamBool, TAM_UNREAD_7)                                                \
  X(12, CallBack02, 7, TamBool, TAM_UNREAD_7)                                                \
  X(13, CallBack01, 7, TamBool, TAM_UNREAD_7)                                                \
  X(14, CreateAnaObj, 2, int32_t, (TamArg A1, TamArg A2))                                    \
  X(15, EditOpenAna, 7, int32_t, TAM_UNREAD_7)                                               \
  X(16, GetNowImage, 7, int32_t, TAM_UNREAD_7)                                               \
  X(17, ResumeReq, 7, TamBool, TAM_UNREAD_7)                                                 \
  X(18, SuspendReq, 7, TamBool, TAM_UNREAD_7)                                                \
  X(19, KeyUp, 7, TamBool, TAM_UNREAD_7)                                                     \
  X(20, KeyPress, 7, TamBool, TAM_UNREAD_7)                                                  \
  X(21, KeyDown, 7, TamBool,                                                                 \
    (const TamKeyEvent *Event, TamArg A2, TamArg A3, TamArg A4, TamArg A5, TamArg A6,        \
     TamArg A7))                                                                             \
  X(22, ImageDblClick, 7, TamBool, TAM_UNREAD_7)                                             \
  X(23, ImageClick, 7, TamBool, TAM_UNREAD_7)                                                \
  X(24, ImageWheel, 7, TamBool,                                                              \
    (TamWheelEvent * Event, TamArg A2, TamArg A3, TamArg A4, TamArg A5, TamArg A6,           \
     TamArg A7))                                                                             \
  X(25, ImageMouseOff, 7, TamBool,                                                           \
    (const TamButtonEvent *Event, TamArg A2, const TamDisplayRecord *DispInfo, TamArg A4,    \
     TamArg A5, const TamIndexMap *IndexMap, TamArg A7))                                     \
  X(26, ImageMouseMove, 7, TamBool,                                                          \
    (const TamMoveEvent *Event, TamArg A2, const TamDisplayRecord *DispInfo, TamArg A4,      \
     TamArg A5, const TamIndexMap *IndexMap, TamArg A7))                                     \
  X(27, ImageMouseOn, 7, TamBool,                                                            \
    (const TamButtonEvent *Event, TamArg A2, const TamDisplayRecord *DispInfo, TamArg A4,    \
     TamArg A5, const TamIndexMap *IndexMap, TamArg A7))                                     \
  X(28, ChangeLevWin, 7, TamBool, TAM_UNREAD_7)                                              \
  X(29, ChangeImage, 7, TamBool, TAM_UNREAD_7)                                               \
  X(30, StartAnalysis, 7, TamBool, TAM_UNREAD_7)                                             \
  X(31, CloseAnalysis, 7, TamBool,                                                           \
    (const uint8_t *QuietFlag, TamArg A2, TamArg A3, TamArg A4, TamArg A5, TamArg A6,        \
     TamArg A7))                                                                             \
  X(32, OpenAnalysis, 7, TamBool,                                                            \
    (TamStartupRecord * StartRec, TamHostList *ImgList, TamDisplayRecord *DispInfo,          \
     TamArg A4, TamArg A5, TamIndexMap *IndexMap, TamArg A7))                                \
  X(33, GetVersionNo, 1, void, (char *Buffer))

#define TAM_UNREAD_7 (TamArg A1, TamArg A2, TamArg A3, TamArg A4, TamArg A5, TamArg A6, TamArg A7)

/* TamFn_OpenAnalysis and so on: the type of each export, for a host that finds it with
 * GetProcAddress. */
#define TAM_DECLARE_EXPORT_TYPE(Ordinal, Name, ArgCount, Result, Params) \
  typedef Result(TAM_STDCALL *TamFn_##Name) Params;
TAM_EXPORT_LIST(TAM_DECLARE_EXPORT_TYPE)
#undef TAM_DECLARE_EXPORT_TYPE

/* Prototypes, for a host that links against an import library of Tamrivel.dll. */
#define TAM_DECLARE_EXPORT(Ordinal, Name, ArgCount, Result, Params) \
  Result TAM_STDCALL Name Params;
TAM_EXPORT_LIST(TAM_DECLARE_EXPORT)
#undef TAM_DECLARE_EXPORT

/* The ordinals run from 1 to 33 without a gap. */
#define TAM_COUNT_EXPORT(Ordinal, Name, ArgCount, Result, Params) +1
enum { TAM_EXPORT_COUNT = 0 TAM_EXPORT_LIST(TAM_COUNT_EXPORT) };
#undef TAM_COUNT_EXPORT
TAM_STATIC_ASSERT(TAM_EXPORT_COUNT == 33, "the library exports 33 functions");

/* ---- Layout checks ---------------------------------------------------------------------- */

/* Every slot position: X(Table, Slot, N), slot N lying N pointers from the table's start. */
#define TAM_SLOT_LAYOUT(Entry)                                                                    \
  Entry(TamObjectVtbl, Destroy, 0)                                                                \
  Entry(TamObjectVtbl, ClassName, 1)                                                              \
  Entry(TamHostListVtbl, Destroy, 0)                                                              \
  Entry(TamHostListVtbl, ClassName, 1)                                                            \
  Entry(TamHostListVtbl, Add, 2)                                                                  \
  Entry(TamHostListVtbl, Delete, 3)                                                               \
  Entry(TamHostBitmapVtbl, Destroy, 0)                                                            \
  Entry(TamHostBitmapVtbl, ClassName, 1)                                                          \
  Entry(TamHostBitmapVtbl, CanvasDC, 2)                                                           \
  Entry(TamAnaBaseVtbl, Destroy, 0)                                                               \
  Entry(TamAnaBaseVtbl, ClassName, 1)                                                             \
  Entry(TamAnaBaseVtbl, HostOp0, 2)                                                               \
  Entry(TamAnaBaseVtbl, HostOp1, 3)                                                               \
  Entry(TamAnaBaseVtbl, HostOp2, 4)                                                               \
  Entry(TamAnaBaseVtbl, HostOp3, 5)                                                               \
  Entry(TamAnaBaseVtbl, HostOp4, 6)                                                               \
  Entry(TamAnaBaseVtbl, Draw, 7)                                                                  \
  Entry(TamAnaCombiBaseVtbl, Draw, 7)                                                             \
  Entry(TamAnaCombiBaseVtbl, Create, 8)                                                           \
  Entry(TamAnaCombiBaseVtbl, MakeLabelText, 9)                                                    \
  Entry(TamRoiInfoVtbl, Destroy, 0)                                                               \
  Entry(TamRoiInfoVtbl, ClassName, 1)                                                             \
  Entry(TamRoiInfoVtbl, HostOp0, 2)                                                               \
  Entry(TamRoiInfoVtbl, HostOp4, 6)                                                               \
  Entry(TamRoiInfoVtbl, Draw, 7)                                                                  \
  Entry(TamRoiInfoVtbl, Create, 8)                                                                \
  Entry(TamRoiInfoVtbl, MakeLabelText, 9)                                                         \
  Entry(TamRoiInfoVtbl, GetCursorKind, 10)                                                        \
  Entry(TamRoiInfoVtbl, CreateRoi, 11)                                                            \
  Entry(TamRoiInfoVtbl, PaintPreview, 12)                                                         \
  Entry(TamRoiInfoVtbl, Assign, 13)                                                               \
  Entry(TamRoiInfoVtbl, HitTest, 14)                                                              \
  Entry(TamRoiInfoVtbl, EditShape, 15)                                                            \
  Entry(TamRoiInfoVtbl, CalcStatistics, 16)

/* The slot count of every table: X(Table, Slots). */
#define TAM_TABLE_SIZES(Entry)                                                                    \
  Entry(TamObjectVtbl, 2)                                                                         \
  Entry(TamHostListVtbl, 4)                                                                       \
  Entry(TamHostBitmapVtbl, 3)                                                                     \
  Entry(TamAnaBaseVtbl, 8)                                                                        \
  Entry(TamAnaCombiBaseVtbl, 10)                                                                  \
  Entry(TamRoiInfoVtbl, 17)

/* Every field offset: X(Type, Field, Offset32, Widened). The field lies at Offset32 on x86 and
 * at TAM_AT(Offset32, Widened) on x64: Widened counts the 4-byte steps by which what comes
 * before it grows there (one for each pointer or handle, one for each 4 bytes of a TAM_GAP64
 * and one for the wider padding of an extended value). This list is the one statement of the
 * layout of both targets; the host guide's offset table is checked against it. */
#define TAM_FIELD_LAYOUT(Entry)                                                                   \
  Entry(TamHostList, Vtbl, 0, 0)                                                                  \
  Entry(TamHostList, Items, 4, 1)                                                                 \
  Entry(TamHostList, Count, 8, 2)                                                                 \
  Entry(TamAnaBase, Vtbl, 0, 0)                                                                   \
  Entry(TamAnaBase, AnaKind, 4, 1)                                                                \
  Entry(TamAnaBase, AnaParam, 8, 1)                                                               \
  Entry(TamAnaBase, Byte12, 12, 1)                                                                \
  Entry(TamAnaBase, Selected, 13, 1)                                                              \
  Entry(TamAnaBase, Byte14, 14, 1)                                                                \
  Entry(TamAnaBase, Image, 16, 2)                                                                 \
  Entry(TamAnaBase, BkSts, 20, 3)                                                                 \
  Entry(TamAnaCombiBase, BkSts, 20, 3)                                                            \
  Entry(TamAnaCombiBase, CombiIndex, 24, 3)                                                       \
  Entry(TamAnaCombiBase, LetterIndex, 28, 3)                                                      \
  Entry(TamAnaCombiBase, Lines, 32, 3)                                                            \
  Entry(TamRoiInfo, Lines, 32, 3)                                                                 \
  Entry(TamRoiInfo, DrawState, 232, 3)                                                            \
  Entry(TamRoiInfo, EditSnapshot, 236, 3)                                                         \
  Entry(TamRoiInfo, StdDev, 240, 4)                                                               \
  Entry(TamRoiInfo, PixelCount, 252, 5)                                                           \
  Entry(TamRoiInfo, Area, 256, 8)                                                                 \
  Entry(TamRoiInfo, RoiKind, 268, 9)                                                              \
  Entry(TamRoiInfo, Mean, 272, 12)                                                                \
  Entry(TamRoiInfo, RecalcRequest, 284, 13)                                                       \
  Entry(TamStartupRecord, AppWnd, 0, 0)                                                           \
  Entry(TamStartupRecord, HostWnd, 4, 1)                                                          \
  Entry(TamStartupRecord, FormWnd, 8, 2)                                                          \
  Entry(TamStartupRecord, AnaKind, 12, 3)                                                         \
  Entry(TamStartupRecord, AnaParam, 16, 3)                                                        \
  Entry(TamImageGeom, Scale, 316, 0)                                                              \
  Entry(TamImageGeom, PixelBase, 318, 0)                                                          \
  Entry(TamImageGeom, PosX, 326, 0)                                                               \
  Entry(TamImageGeom, PosY, 330, 0)                                                               \
  Entry(TamImageGeom, Width, 742, 0)                                                              \
  Entry(TamImageGeom, Height, 744, 0)                                                             \
  Entry(TamImageGeom, Orient, 2650, 0)                                                            \
  Entry(TamImageGeom, RotAngle, 2652, 0)                                                          \
  Entry(TamImageRecord, Pixels, 0, 0)                                                             \
  Entry(TamImageRecord, DispBitmap, 44, 1)                                                        \
  Entry(TamImageRecord, ObjList, 48, 2)                                                           \
  Entry(TamImageRecord, CombiCount, 52, 3)                                                        \
  Entry(TamImageRecord, LabelPos, 60, 3)                                                          \
  Entry(TamImageRecord, WinMode, 65716, 3)                                                        \
  Entry(TamImageRecord, WinWidth, 65724, 3)                                                       \
  Entry(TamImageRecord, UpWinLevel, 65728, 3)                                                     \
  Entry(TamImageRecord, UpWinWidth, 65732, 3)                                                     \
  Entry(TamImageRecord, LowWinLevel, 65736, 3)                                                    \
  Entry(TamImageRecord, LowWinWidth, 65740, 3)                                                    \
  Entry(TamImageRecord, NewWinLevel, 65744, 3)                                                    \
  Entry(TamImageRecord, NewWinWidth, 65748, 3)                                                    \
  Entry(TamImageRecord, NewUpWinLevel, 65752, 3)                                                  \
  Entry(TamImageRecord, NewUpWinWidth, 65756, 3)                                                  \
  Entry(TamImageRecord, NewLowWinLevel, 65760, 3)                                                 \
  Entry(TamImageRecord, NewLowWinWidth, 65764, 3)                                                 \
  Entry(TamImageRecord, ImgSelected, 66811, 3)                                                    \
  Entry(TamImageRecord, ImgFileName, 66828, 3)                                                    \
  Entry(TamImageRecord, CurGeom, 67084, 3)                                                        \
  Entry(TamImageRecord, OrgGeom, 71180, 3)                                                        \
  Entry(TamDisplayRecord, RoiColor, 1060, 0)                                                      \
  Entry(TamDisplayRecord, FormLeft, 1064, 0)                                                      \
  Entry(TamDisplayRecord, FormTop, 1068, 0)                                                       \
  Entry(TamDisplayRecord, PanelCount, 1080, 0)                                                    \
  Entry(TamDisplayRecord, Panels, 1892, 0)                                                        \
  Entry(TamIndexMap, SlotToImage, 8, 0)                                                           \
  Entry(TamButtonEvent, Button, 0, 0)                                                             \
  Entry(TamButtonEvent, Shift, 1, 0)                                                              \
  Entry(TamButtonEvent, X, 2, 0)                                                                  \
  Entry(TamButtonEvent, Y, 6, 0)                                                                  \
  Entry(TamButtonEvent, Panel, 10, 0)                                                             \
  Entry(TamMoveEvent, Shift, 0, 0)                                                                \
  Entry(TamMoveEvent, X, 1, 0)                                                                    \
  Entry(TamMoveEvent, Y, 5, 0)                                                                    \
  Entry(TamMoveEvent, Panel, 9, 0)                                                                \
  Entry(TamKeyEvent, Key, 0, 0)                                                                   \
  Entry(TamKeyEvent, Shift, 2, 0)                                                                 \
  Entry(TamWheelEvent, PassOn, 33, 0)                                                             \
  Entry(TamPanelRedrawRecord, Value20, 20, 0)                                                     \
  Entry(TamPanelRedrawRecord, Byte28, 28, 0)                                                      \
  Entry(TamPanelRedrawRecord, LevelChanged31, 31, 0)                                              \
  Entry(TamPanelRedrawRecord, LevelChanged33, 33, 0)                                              \
  Entry(TamPanelRedrawRecord, Byte38, 38, 0)                                                      \
  Entry(TamAllPanelsRedrawRecord, Value100, 100, 0)                                               \
  Entry(TamAllPanelsRedrawRecord, Value106, 106, 0)                                               \
  Entry(TamAllPanelsRedrawRecord, Byte112, 112, 0)                                                \
  Entry(TamAllPanelsRedrawRecord, LevelChanged115, 115, 0)                                        \
  Entry(TamAllPanelsRedrawRecord, LevelChanged117, 117, 0)                                        \
  Entry(TamAllPanelsRedrawRecord, Byte122, 122, 0)

/* Every struct's size: X(Type, Size32, Widened), in the same terms. */
#define TAM_SIZE_LAYOUT(Entry)                                                                    \
  Entry(TamObject, 4, 1)                                                                          \
  Entry(TamHostList, 12, 3)                                                                       \
  Entry(TamHostBitmap, 4, 1)                                                                      \
  Entry(TamAnaBase, 24, 4)                                                                        \
  Entry(TamLabelLine, 33, 0)                                                                      \
  Entry(TamAnaCombiBase, 232, 4)                                                                  \
  Entry(TamExtended, 12, 1)                                                                       \
  Entry(TamRoiInfo, 288, 16)                                                                      \
  Entry(TamStartupRecord, 20, 3)                                                                  \
  Entry(TamImageGeom, 4096, 0)                                                                    \
  Entry(TamLabelPosEntry, 16, 0)                                                                  \
  Entry(TamImageRecord, 75276, 3)                                                                 \
  Entry(TamPanelEntry, 256, 0)                                                                    \
  Entry(TamDisplayRecord, 8292, 0)                                                                \
  Entry(TamIndexMap, 12, 1)                                                                       \
  Entry(TamButtonEvent, 14, 0)                                                                    \
  Entry(TamMoveEvent, 13, 0)                                                                      \
  Entry(TamKeyEvent, 3, 0)                                                                        \
  Entry(TamWheelEvent, 36, 0)                                                                     \
  Entry(TamRoiCoord, 8, 0)                                                                        \
  Entry(TamPanelRedrawRecord, TAM_MESSAGE_RECORD_SIZE, 0)                                         \
  Entry(TamAllPanelsRedrawRecord, TAM_MESSAGE_RECORD_SIZE, 0)                                     \
  Entry(TamHostOpsRecord, TAM_MESSAGE_RECORD_SIZE, 0)

#define TAM_CHECK_SLOT_ENTRY(Table, Slot, N) TAM_CHECK_SLOT(Table, Slot, N);
#define TAM_CHECK_TABLE_ENTRY(Table, Slots) TAM_CHECK_SIZE(Table, sizeof(void *) * (Slots));
#define TAM_CHECK_FIELD_ENTRY(Type, Field, Offset32, Widened) \
  TAM_CHECK_OFFSET(Type, Field, TAM_AT(Offset32, Widened));
#define TAM_CHECK_SIZE_ENTRY(Type, Size32, Widened) TAM_CHECK_SIZE(Type, TAM_AT(Size32, Widened));
TAM_SLOT_LAYOUT(TAM_CHECK_SLOT_ENTRY)
TAM_TABLE_SIZES(TAM_CHECK_TABLE_ENTRY)
TAM_FIELD_LAYOUT(TAM_CHECK_FIELD_ENTRY)
TAM_SIZE_LAYOUT(TAM_CHECK_SIZE_ENTRY)
#undef TAM_CHECK_SLOT_ENTRY
#undef TAM_CHECK_TABLE_ENTRY
#undef TAM_CHECK_FIELD_ENTRY
#undef TAM_CHECK_SIZE_ENTRY

TAM_STATIC_ASSERT(sizeof(TAM_VERSION_TEXT) - 1 == TAM_VERSION_LENGTH, "the version text's length");

#ifdef __cplusplus
}
#endif

#endif /* RC_INVOKED */

#endif /* TAMRIVEL_TAMRIVEL_H */
