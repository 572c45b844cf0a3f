// The ROI kinds of this library, each stated once: the number the host reads in a ROI's RoiKind,
// the tool that draws it, its class name, the host cursors of its tool and of its paste, its
// code in the coordinate export, and what the settings window shows for it. Every layer above
// asks this table instead of spelling the kinds out again; a new kind is a new row here (and
// its class).
#pragma once

#include <cstdint>

#include "platform/ControlTypes.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostMessages.h"
#include "tamrivel/Tamrivel.h"

// What TRoiInfo::RoiKind holds for each kind.
constexpr int32_t kRoiKindEllipse = 40;
constexpr int32_t kRoiKindFreehand = 50;

// The tool modes of a run: no tool (select and edit), or the tool that draws a kind. A tool
// has the number of the kind it draws, so that the host reads one number for both.
enum : int32_t {
  kToolNone = 0,
  kToolEllipse = kRoiKindEllipse,
  kToolFreehand = kRoiKindFreehand,
};

struct TRoiKindInfo {
  int32_t RoiKind = 0;
  int32_t Tool = kToolNone;
  // What the class's ClassName answers; the host tells the kinds apart by it.
  const char *ClassName = nullptr;
  // The host's cursor number while the kind's tool is selected, and while a ROI of the kind is
  // being pasted.
  int32_t DrawCursor = kCursorDefault;
  int32_t PasteCursor = kCursorDefault;
  // The kind in the header entry of the coordinate export, which has codes of its own.
  int32_t ExportCode = 0;
  // The settings window: the index of the kind's page in its page control, the tag of its tool
  // button, the button's picture and hint, and the tags of the page's value edits, which are
  // ValueTagBase plus the value's code.
  int32_t SettingsPage = 0;
  int32_t ButtonTag = 0;
  platform::TGlyphKind Glyph = platform::TGlyphKind::None;
  const char *ButtonHint = "";
  int32_t ValueTagBase = 0;
  // Whether a drawing of the kind is a series of clicks that a double-click closes; otherwise
  // the release of the press that began it ends the drawing.
  bool ClosesOnDoubleClick = false;
};

// One row a kind, in the order of the settings window's pages.
inline constexpr TRoiKindInfo kRoiKinds[] = {
    {kRoiKindEllipse, kToolEllipse, "TOvRoiInfo", kCursorEllipseTool, kCursorEllipsePaste, 0, 0,
     1, platform::TGlyphKind::EllipseOutline, "だ円", 40, false},
    {kRoiKindFreehand, kToolFreehand, "TMnRoiInfo", kCursorFreehandTool, kCursorFreehandTool, 1,
     1, 2, platform::TGlyphKind::PolygonOutline, "任意", 50, true},
};
constexpr int32_t kRoiKindCount = static_cast<int32_t>(sizeof(kRoiKinds) / sizeof(kRoiKinds[0]));

namespace roikinds_detail {

// A row's index by one of its fields, or -1. Lookups go through indexes, not pointers, so that
// they stay constant expressions under the sanitizers too.
template <typename TField>
constexpr int32_t IndexOf(TField TRoiKindInfo::*Field, TField Value) {
  for (int32_t I = 0; I < kRoiKindCount; ++I) {
    if (kRoiKinds[I].*Field == Value) return I;
  }
  return -1;
}

inline const TRoiKindInfo *RowAt(int32_t Index) {
  return Index >= 0 ? &kRoiKinds[Index] : nullptr;
}

}  // namespace roikinds_detail

// The row of a kind this library defines; for the kinds' own constants, where a wrong number is
// a programmer's error that the compiler reports when the call is a constant expression.
constexpr const TRoiKindInfo &RoiKindInfo(int32_t RoiKind) {
  const int32_t Index = roikinds_detail::IndexOf(&TRoiKindInfo::RoiKind, RoiKind);
  return Index >= 0 ? kRoiKinds[Index] : throw "not a ROI kind of this library";
}

// The rows of the two kinds, by name, for the code of each kind's own class.
inline constexpr const TRoiKindInfo &kEllipseKind = RoiKindInfo(kRoiKindEllipse);
inline constexpr const TRoiKindInfo &kFreehandKind = RoiKindInfo(kRoiKindFreehand);

// The row of a kind, or null for a number that is no kind of this library (a RoiKind field is
// host-visible memory, so a caller that reads one at run time checks the answer).
inline const TRoiKindInfo *FindRoiKind(int32_t RoiKind) {
  return roikinds_detail::RowAt(roikinds_detail::IndexOf(&TRoiKindInfo::RoiKind, RoiKind));
}

// The row of the kind that tool Tool draws, or null for kToolNone and any unknown number.
inline const TRoiKindInfo *FindToolKind(int32_t Tool) {
  return roikinds_detail::RowAt(roikinds_detail::IndexOf(&TRoiKindInfo::Tool, Tool));
}

// The row of the kind with export code Code, or null.
inline const TRoiKindInfo *FindExportKind(int32_t Code) {
  return roikinds_detail::RowAt(roikinds_detail::IndexOf(&TRoiKindInfo::ExportCode, Code));
}

// The table against the host contract: the kind numbers, the combined objects' kind codes and
// the cursor numbers are those of the C header, which is what a host compiles against.
static_assert(kRoiKindEllipse == TAM_ROI_KIND_ELLIPSE && kRoiKindFreehand == TAM_ROI_KIND_FREEHAND,
              "ROI kind numbers");
static_assert(kAnaKindDist == TAM_ANA_KIND_DIST && kAnaKindRoi == TAM_ANA_KIND_ROI &&
                  kAnaKindScale == TAM_ANA_KIND_SCALE,
              "combined object kind codes");
static_assert(kEllipseKind.DrawCursor == TAM_CURSOR_ELLIPSE_TOOL &&
                  kEllipseKind.PasteCursor == TAM_CURSOR_ELLIPSE_PASTE,
              "the ellipse's cursors");
static_assert(kFreehandKind.DrawCursor == TAM_CURSOR_FREEHAND_TOOL &&
                  kFreehandKind.PasteCursor == TAM_CURSOR_FREEHAND_TOOL,
              "the freehand ROI's cursors: its paste shows the tool's cursor");
// The coordinate export's header says 0 for an ellipse and 1 for a freehand ROI.
static_assert(kEllipseKind.ExportCode == 0 && kFreehandKind.ExportCode == 1,
              "export kind codes");

namespace roikinds_detail {

// Whether no two rows share what tells a kind apart: its number, tool, export code, page, tool
// button or value tags; and whether each tool has its kind's number.
constexpr bool RowsDistinct() {
  for (int32_t I = 0; I < kRoiKindCount; ++I) {
    const TRoiKindInfo &A = kRoiKinds[I];
    if (A.Tool != A.RoiKind || A.Tool == kToolNone || A.ButtonTag == 0) return false;
    if (A.SettingsPage != I) return false;
    for (int32_t J = I + 1; J < kRoiKindCount; ++J) {
      const TRoiKindInfo &B = kRoiKinds[J];
      if (A.RoiKind == B.RoiKind || A.ExportCode == B.ExportCode ||
          A.ButtonTag == B.ButtonTag || A.ValueTagBase == B.ValueTagBase || A.Glyph == B.Glyph) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace roikinds_detail

static_assert(roikinds_detail::RowsDistinct(),
              "every ROI kind has its own number, tool, export code, page, button and tags");
