// The paste window's controls as a table, as the settings window's are: for each control its
// parent, kind, place, caption and tab order. The window makes its controls from it and
// nothing else states them.
#pragma once

#include <cstdint>

#include "platform/ControlTypes.h"
#include "ui/RoiFormLayout.h"

// The controls of the window, each a member of TPasteForm of the same name, in the order the
// window makes them.
enum class TPasteFormControl : int32_t {
  Form,  // the window itself, as the parent of the controls on its client area
  PasteFigImage,
  PasteMethodGroupBox,
  ClickImgRadioButton,
  Bevel1,
  SelectImgRadioButton,
  PasteSelImgExecButton,
  CloseButton,
};

struct TPasteFormControlDesign {
  TPasteFormControl Control;
  TPasteFormControl Parent;
  platform::TControlKind Kind;
  platform::TBounds Bounds;  // relative to the parent's client area
  const char *Caption;       // UTF-8
  int32_t TabOrder;
};

namespace pasteformdesign {

using K = platform::TControlKind;
using C = TPasteFormControl;

// One row a control, in the order of TPasteFormControl.
inline constexpr TPasteFormControlDesign kPasteFormDesign[] = {
    // clang-format off
    // control                  parent                  kind             bounds              caption                      tab order
    {C::PasteFigImage,          C::Form,                K::Image,        {8, 8, 96, 96},     "",                          kNoTabOrder},
    {C::PasteMethodGroupBox,    C::Form,                K::GroupBox,     {112, 8, 196, 97},  "方法",                        0},
    {C::ClickImgRadioButton,    C::PasteMethodGroupBox, K::RadioButton,  {8, 16, 185, 17},   "クリックする画像に貼り付け",       0},
    {C::Bevel1,                 C::PasteMethodGroupBox, K::Bevel,        {2, 35, 192, 2},    "",                          kNoTabOrder},
    {C::SelectImgRadioButton,   C::PasteMethodGroupBox, K::RadioButton,  {8, 40, 185, 17},   "選択画像に貼り付け",            1},
    {C::PasteSelImgExecButton,  C::PasteMethodGroupBox, K::Button,       {80, 64, 73, 25},   "実行",                        2},
    {C::CloseButton,            C::Form,                K::Button,       {312, 80, 73, 25},  "閉じる",                       1},
    // clang-format on
};

}  // namespace pasteformdesign

using pasteformdesign::kPasteFormDesign;

constexpr int32_t kPasteFormControlCount =
    static_cast<int32_t>(sizeof(kPasteFormDesign) / sizeof(kPasteFormDesign[0]));

constexpr bool PasteFormRowsInOrder() {
  for (int32_t Index = 0; Index < kPasteFormControlCount; ++Index) {
    if (static_cast<int32_t>(kPasteFormDesign[Index].Control) != Index + 1) return false;
  }
  return true;
}
static_assert(PasteFormRowsInOrder(), "one row a control, in the order of TPasteFormControl");

constexpr const TPasteFormControlDesign &PasteFormDesignOf(TPasteFormControl Control) {
  return kPasteFormDesign[static_cast<int32_t>(Control) - 1];
}
