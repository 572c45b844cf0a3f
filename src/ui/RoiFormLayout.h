// The settings window's controls as a table: for each control its parent, kind, place, caption,
// tag and tab order. The window makes its controls from it and nothing else states them; the
// settings that only some controls have (hints, glyphs, groups, colours) are set beside it, in
// RoiFormLayout.cpp.
#pragma once

#include <cstdint>

#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiKinds.h"
#include "platform/ControlTypes.h"

// The controls of the window, each a member of TRoiForm of the same name, in the order the
// window makes them: parents first, and where two overlap the later one lies above.
enum class TRoiFormControl : int32_t {
  Form,  // the window itself, as the parent of the controls on its client area
  NoSetSpeedButton,
  OvRoiSpeedButton,
  MnRoiSpeedButton,
  PosTitleLbl,
  PosPanel,
  PageControl1,
  OvRoiTabSheet,
  OvRoiCXLabel,
  OvRoiCXEdit,
  OvRoiCYLabel,
  OvRoiCYEdit,
  OvRoiALabel,
  OvRoiAEdit,
  OvRoiBLabel,
  OvRoiBEdit,
  OvRoiAngLabel,
  OvRoiAngEdit,
  OvPreviewImage,
  OvPasteButton,
  MnRoiTabSheet,
  MnRoiPosLabel,
  MnRoiPosXLabel,
  MnRoiPosXEdit,
  MnRoiPosYLabel,
  MnRoiPosYEdit,
  VertexChgGroupBox,
  VertexMovRadioButton,
  VertexDelRadioButton,
  VertexAddRadioButton,
  DelCrowdedVertexButton,
  VertexChgCheckBox,
  MnPreviewImage,
  MnPasteButton,
  NoSetTabSheet,
  BkStsCheckBox,
  DeleteBtn,
  JumpBtn,
  ResetBtn,
  CloseBtn,
  DummyButton,
};

// A control without a window of its own takes no part in the tab order.
constexpr int32_t kNoTabOrder = -1;

struct TRoiFormControlDesign {
  TRoiFormControl Control;
  TRoiFormControl Parent;
  platform::TControlKind Kind;
  // Relative to the parent's client area. A page has none of its own: it fills its page
  // control's page area.
  platform::TBounds Bounds;
  const char *Caption;  // UTF-8
  int32_t Tag;
  int32_t TabOrder;
};

namespace roiformdesign {

using K = platform::TControlKind;
using C = TRoiFormControl;

// Every edit of the window has the same size; only its place differs.
constexpr platform::TBounds EditAt(int32_t Left, int32_t Top) { return {Left, Top, 50, 20}; }

// The tags of the edits: the base of their kind's page plus the code of the value for the
// ROI's EditShape.
enum : int32_t {
  kTagCenterX = kEllipseKind.ValueTagBase + kEllipseValueCenterX,
  kTagCenterY = kEllipseKind.ValueTagBase + kEllipseValueCenterY,
  kTagRadiusX = kEllipseKind.ValueTagBase + kEllipseValueRadiusX,
  kTagRadiusY = kEllipseKind.ValueTagBase + kEllipseValueRadiusY,
  kTagAngle = kEllipseKind.ValueTagBase + kEllipseValueAngle,
  kTagFirstX = kFreehandKind.ValueTagBase + kFreehandValueFirstX,
  kTagFirstY = kFreehandKind.ValueTagBase + kFreehandValueFirstY,
};

// The tool buttons' tags: the button without a tool has none, each kind's the one its row says.
constexpr int32_t kTagNoTool = 0;

// One row a control, in the order of TRoiFormControl.
inline constexpr TRoiFormControlDesign kRoiFormDesign[] = {
    // clang-format off
    // control                   parent                 kind             bounds                caption           tag          tab order
    {C::NoSetSpeedButton,        C::Form,               K::SpeedButton,  {16, 8, 25, 25},      "",               kTagNoTool,  kNoTabOrder},
    {C::OvRoiSpeedButton,        C::Form,               K::SpeedButton,  {43, 8, 25, 25},      "",               kEllipseKind.ButtonTag, kNoTabOrder},
    {C::MnRoiSpeedButton,        C::Form,               K::SpeedButton,  {68, 8, 25, 25},      "",               kFreehandKind.ButtonTag, kNoTabOrder},
    {C::PosTitleLbl,             C::Form,               K::StaticText,   {156, 4, 84, 17},     "X.Pos , Y.Pos",  0,           1},
    {C::PosPanel,                C::Form,               K::Panel,        {156, 20, 84, 18},    "+000 , +000",    0,           2},
    {C::PageControl1,            C::Form,               K::PageControl,  {4, 44, 240, 217},    "",               0,           3},
    {C::OvRoiTabSheet,           C::PageControl1,       K::TabSheet,     {},                   "",               0,           0},
    {C::OvRoiCXLabel,            C::OvRoiTabSheet,      K::Label,        {25, 20, 31, 12},     "中心X",            0,           kNoTabOrder},
    {C::OvRoiCXEdit,             C::OvRoiTabSheet,      K::Edit,         EditAt(60, 16),       "",               kTagCenterX, 0},
    {C::OvRoiCYLabel,            C::OvRoiTabSheet,      K::Label,        {141, 20, 31, 12},    "中心Y",            0,           kNoTabOrder},
    {C::OvRoiCYEdit,             C::OvRoiTabSheet,      K::Edit,         EditAt(176, 16),      "",               kTagCenterY, 1},
    {C::OvRoiALabel,             C::OvRoiTabSheet,      K::Label,        {25, 44, 31, 12},     "半径X",            0,           kNoTabOrder},
    {C::OvRoiAEdit,              C::OvRoiTabSheet,      K::Edit,         EditAt(60, 40),       "",               kTagRadiusX, 2},
    {C::OvRoiBLabel,             C::OvRoiTabSheet,      K::Label,        {141, 44, 31, 12},    "半径Y",            0,           kNoTabOrder},
    {C::OvRoiBEdit,              C::OvRoiTabSheet,      K::Edit,         EditAt(176, 40),      "",               kTagRadiusY, 3},
    {C::OvRoiAngLabel,           C::OvRoiTabSheet,      K::Label,        {104, 68, 68, 12},    "回転角度[度]",        0,           kNoTabOrder},
    {C::OvRoiAngEdit,            C::OvRoiTabSheet,      K::Edit,         EditAt(176, 64),      "",               kTagAngle,   4},
    {C::OvPreviewImage,          C::OvRoiTabSheet,      K::Image,        {4, 108, 96, 96},     "",               0,           kNoTabOrder},
    {C::OvPasteButton,           C::OvRoiTabSheet,      K::Button,       {118, 172, 103, 25},  "貼り付け...",        0,           5},
    {C::MnRoiTabSheet,           C::PageControl1,       K::TabSheet,     {},                   "",               0,           1},
    {C::MnRoiPosLabel,           C::MnRoiTabSheet,      K::Label,        {34, 4, 24, 12},      "位置",             0,           kNoTabOrder},
    {C::MnRoiPosXLabel,          C::MnRoiTabSheet,      K::Label,        {8, 24, 7, 12},       "X",              0,           kNoTabOrder},
    {C::MnRoiPosXEdit,           C::MnRoiTabSheet,      K::Edit,         EditAt(24, 20),       "",               kTagFirstX,  0},
    {C::MnRoiPosYLabel,          C::MnRoiTabSheet,      K::Label,        {8, 48, 7, 12},       "Y",              0,           kNoTabOrder},
    {C::MnRoiPosYEdit,           C::MnRoiTabSheet,      K::Edit,         EditAt(24, 44),       "",               kTagFirstY,  1},
    {C::VertexChgGroupBox,       C::MnRoiTabSheet,      K::GroupBox,     {84, 4, 146, 100},    "",               0,           3},
    {C::VertexMovRadioButton,    C::VertexChgGroupBox,  K::RadioButton,  {8, 18, 136, 17},     "頂点の移動",          0,           0},
    {C::VertexDelRadioButton,    C::VertexChgGroupBox,  K::RadioButton,  {8, 34, 136, 17},     "頂点の削除",          0,           1},
    {C::VertexAddRadioButton,    C::VertexChgGroupBox,  K::RadioButton,  {8, 50, 136, 17},     "頂点の追加",          0,           2},
    {C::DelCrowdedVertexButton,  C::VertexChgGroupBox,  K::Button,       {8, 70, 130, 25},     "密集頂点削除",         0,           3},
    // Made after the group box so that it lies above its top edge, as the box's caption.
    {C::VertexChgCheckBox,       C::MnRoiTabSheet,      K::CheckBox,     {92, 2, 82, 17},      "頂点の編集",          0,           2},
    {C::MnPreviewImage,          C::MnRoiTabSheet,      K::Image,        {4, 108, 96, 96},     "",               0,           kNoTabOrder},
    {C::MnPasteButton,           C::MnRoiTabSheet,      K::Button,       {118, 172, 103, 25},  "貼り付け...",        0,           4},
    {C::NoSetTabSheet,           C::PageControl1,       K::TabSheet,     {},                   "",               0,           2},
    {C::BkStsCheckBox,           C::Form,               K::CheckBox,     {16, 268, 225, 17},   "文字の背景を透過",       0,           4},
    {C::DeleteBtn,               C::Form,               K::BitBtn,       {17, 292, 100, 25},   "削除",             0,           5},
    {C::JumpBtn,                 C::Form,               K::BitBtn,       {129, 292, 100, 25},  "ｼﾞｬﾝﾌﾟ",         0,           6},
    {C::ResetBtn,                C::Form,               K::BitBtn,       {17, 324, 100, 25},   "ﾘｾｯﾄ",           0,           7},
    {C::CloseBtn,                C::Form,               K::BitBtn,       {129, 324, 100, 25},  "閉じる",            0,           8},
    // Takes the focus from the edits when the window is activated; never seen.
    {C::DummyButton,             C::Form,               K::Button,       {0, 0, 9, 9},         "DummyButton",    0,           0},
    // clang-format on
};

constexpr int32_t kRoiFormControlCount =
    static_cast<int32_t>(sizeof(kRoiFormDesign) / sizeof(kRoiFormDesign[0]));

// Whether row I describes control I + 1 (the form itself has no row), so that a control's row
// is found by its number.
constexpr bool RowsInOrder() {
  for (int32_t I = 0; I < kRoiFormControlCount; ++I) {
    if (static_cast<int32_t>(kRoiFormDesign[I].Control) != I + 1) return false;
  }
  return static_cast<int32_t>(C::DummyButton) == kRoiFormControlCount;
}

}  // namespace roiformdesign

using roiformdesign::kRoiFormControlCount;
using roiformdesign::kRoiFormDesign;

static_assert(roiformdesign::RowsInOrder(), "one row a control, in the order of TRoiFormControl");

constexpr const TRoiFormControlDesign &RoiFormDesignOf(TRoiFormControl Control) {
  return kRoiFormDesign[static_cast<int32_t>(Control) - 1];
}
