// The analysis objects that live in the host's object lists.
//
// The host and sibling plug-ins share these objects through their layout and the order of their
// virtual operations, both fixed here and in the C tables of Tamrivel.h (TamAnaBaseVtbl,
// TamAnaCombiBaseVtbl, TamRoiInfoVtbl). TAnaBase and TAnaCombiBase are complete in this header,
// so a host can build its own kinds on them (for example another plug-in's "TDist2Info", kind 8)
// as final classes that implement Destroy. TRoiInfo is implemented by the plug-in; a host only
// calls its operations.
#pragma once

#include <cstdint>

#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"
#include "tamrivel/Layout.h"

// Kind codes of the combined objects: they carry letters and label blocks, four per image.
enum : int32_t { kAnaKindDist = 8, kAnaKindRoi = 9, kAnaKindScale = 10 };

class TAnaBase : public TObject {
public:
  // Positions 0 to 4 belong to the host and the sibling plug-ins. This library keeps their
  // places; calling one on an object of it does nothing and answers 0.
  // They are slots 2 to 6 of the class table.
  virtual int32_t TAMRIVEL_STDCALL HostOp0() { return 0; }
  virtual int32_t TAMRIVEL_STDCALL HostOp1() { return 0; }
  virtual int32_t TAMRIVEL_STDCALL HostOp2() { return 0; }
  virtual int32_t TAMRIVEL_STDCALL HostOp3() { return 0; }
  virtual int32_t TAMRIVEL_STDCALL HostOp4() { return 0; }
  // Position 5 (slot 7): draws the object onto the display bitmap of its image. The host calls
  // it for every object of the list when it repaints the image.
  virtual bool TAMRIVEL_STDCALL Draw() = 0;

  const char *TAMRIVEL_STDCALL ClassName() const override { return "TAnaBase"; }

  int32_t AnaKind = 0;           // offset 4
  int32_t AnaParam = 0;          // offset 8
  uint8_t Byte12 = 0;            // offset 12, zero at creation
  bool Selected = false;         // offset 13
  uint8_t Byte14 = 0;            // offset 14, zero at creation
  uint8_t Pad15 = 0;
  TImageRecord *Image = nullptr; // offset 16, the record whose object list holds the object
  int32_t BkSts = 0;             // offset 20, label background: 0 transparent, else opaque

protected:
  TAnaBase() = default;
  ~TAnaBase() = default;
};
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, AnaKind)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, AnaParam)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, Byte12)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, Selected)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, Byte14)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, Image)
TAMRIVEL_CHECK_SAME(TAnaBase, TamAnaBase, BkSts)
TAMRIVEL_CHECK_SIZE(TAnaBase, sizeof(TamAnaBase));

constexpr int kLabelLineCount = 6;
constexpr int kLabelLineLength = 32;

// A short string: a length byte followed by up to 32 characters.
struct TLabelLine {
  uint8_t Length = 0;
  char Text[kLabelLineLength] = {};
};

class TAnaCombiBase : public TAnaBase {
public:
  // Position 6 (slot 8): initialises the combined-object fields (no letter, no index, empty
  // lines).
  virtual void TAMRIVEL_STDCALL Create() {
    CombiIndex = -1;
    LetterIndex = -1;
    for (TLabelLine &Line : Lines) Line.Length = 0;
  }
  // Position 7 (slot 9): fills the label lines; the base makes all six empty.
  virtual void TAMRIVEL_STDCALL MakeLabelText() {
    for (TLabelLine &Line : Lines) Line.Length = 0;
  }

  const char *TAMRIVEL_STDCALL ClassName() const override { return "TAnaCombiBase"; }

  int32_t CombiIndex = -1;   // offset 24, position among the image's combined objects
  int32_t LetterIndex = -1;  // offset 28, 0 for A; -1 for none
  TLabelLine Lines[kLabelLineCount];  // offset 32
  uint8_t Pad230[2] = {};

protected:
  TAnaCombiBase() = default;
  ~TAnaCombiBase() = default;
};
TAMRIVEL_CHECK_SAME(TAnaCombiBase, TamAnaCombiBase, CombiIndex)
TAMRIVEL_CHECK_SAME(TAnaCombiBase, TamAnaCombiBase, LetterIndex)
TAMRIVEL_CHECK_SAME(TAnaCombiBase, TamAnaCombiBase, Lines)
TAMRIVEL_CHECK_SIZE(TAnaCombiBase, sizeof(TamAnaCombiBase));
TAMRIVEL_CHECK_SIZE(TLabelLine, sizeof(TamLabelLine));

class TImage;  // the plug-in's picture control (settings and paste windows)

// Drawing states of a ROI.
enum : int32_t {
  kDrawNew = TAM_DRAW_NEW,
  kDrawComplete = TAM_DRAW_COMPLETE,
  kDrawDragging = TAM_DRAW_DRAGGING,
  kDrawClicking = TAM_DRAW_CLICKING
};
// Recalculation requests, served by the ROI's next Draw.
enum : int32_t {
  kRecalcNone = TAM_RECALC_NONE,
  kRecalcLabel = TAM_RECALC_LABEL,
  kRecalcAll = TAM_RECALC_ALL
};

// The base of the plug-in's two ROI kinds. Its fields after those of TAnaCombiBase are the
// plug-in's own; the order of its operations is shared with the host.
class TRoiInfo : public TAnaCombiBase {
public:
  // Position 5 (slot 7): draws the label lines; the kinds draw their outline first.
  bool TAMRIVEL_STDCALL Draw() override;
  // Position 8 (slot 10): cursor kind for a hit code on the ROI's current display.
  virtual int32_t TAMRIVEL_STDCALL GetCursorKind(int32_t Code) = 0;
  // Position 9 (slot 11): a new ROI of the receiver's own class, made as the constructor says;
  // null when there is no memory for it.
  virtual TRoiInfo *TAMRIVEL_STDCALL CreateRoi(int32_t AnaKindValue,
                                              int32_t AnaParamValue) const = 0;
  // Position 10 (slot 12): draws the outline, scaled, into a small picture.
  virtual void TAMRIVEL_STDCALL PaintPreview(TImage &Picture) = 0;
  // Position 11 (slot 13): copies the definition of another ROI of this library.
  virtual void TAMRIVEL_STDCALL Assign(const TObject *Source);
  // Position 12 (slot 14): tests a display point against the handles (Mode 1) or the outline.
  virtual bool TAMRIVEL_STDCALL HitTest(int32_t Mode, int32_t X, int32_t Y, int16_t &Cursor,
                                        int32_t &Code) = 0;
  // Position 13 (slot 15): 0 begins a drag, 1 drags, 2 ends it, 3 sets the value selected by
  // Code.
  virtual int32_t TAMRIVEL_STDCALL EditShape(int32_t Op, int32_t Code, int32_t XNow,
                                             int32_t XPress, int32_t YNow, int32_t YPress) = 0;
  // Position 14 (slot 16): collects the pixels inside the ROI and sets the four results.
  virtual void TAMRIVEL_STDCALL CalcStatistics() = 0;

  const char *TAMRIVEL_STDCALL ClassName() const override { return "TRoiInfo"; }

  int32_t DrawState = kDrawNew;
  TRoiInfo *EditSnapshot = nullptr;  // owned; set only during a drag
  long double StdDev = 0;
  int32_t PixelCount = 0;
  long double Area = 0;
  int32_t RoiKind = 0;  // 40 ellipse, 50 freehand
  long double Mean = 0;
  int32_t RecalcRequest = kRecalcNone;

protected:
  TRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue);
  // Frees the drag snapshot.
  ~TRoiInfo();
};
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, Lines)
// DrawState is not named here: <windows.h> makes it a macro. It lies right before EditSnapshot.
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, EditSnapshot)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, StdDev)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, PixelCount)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, Area)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, RoiKind)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, Mean)
TAMRIVEL_CHECK_SAME(TRoiInfo, TamRoiInfo, RecalcRequest)
