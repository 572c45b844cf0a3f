// The settings window's layout: its style, its controls made from the table of
// RoiFormLayout.h, and the settings that only some of them have.
#include <cassert>
#include <initializer_list>
#include <utility>

#include "ui/RoiForm.h"
#include "ui/RoiFormLayout.h"

namespace {

using platform::TAlignment;
using platform::TGlyphKind;
using C = TRoiFormControl;

// Builds the settings window in two passes over one table. The constructor first makes the
// controls, asking ParentOf and BoundsOf for each one's place, with the pages attached straight to
// PageControl1. ApplyDesign then walks the rows and sets captions, tags and tab orders, and the
// constructor adds hints, glyphs, alignment and starting states before it attaches the handlers
// and calls FormCreate. ControlOf links a table entry to its member, and both passes rely on it.
// The tags set from the table are also how ToolButtonOf later finds the button of a ROI kind.
platform::TFormStyle RoiFormStyle() {
  platform::TFormStyle Style;
  Style.Caption = "ROI設定";
  Style.Border = platform::TBorderStyle::Dialog;
  Style.StayOnTop = true;
  Style.Left = 200;
  Style.Top = 200;
  // The client area leaves a small margin round the table's controls: PageControl1 ends at 4 + 240
  // = 244 of 248 across, and the bottom buttons end at 324 + 25 = 349 of 354 down. Moving or
  // enlarging those rows means changing these numbers too.
  Style.ClientWidth = 248;
  Style.ClientHeight = 354;
  return Style;
}

// Counts characters, not a numeric range, and a sign uses one of them: 9999 and -999 both fit,
// -1000 does not.
constexpr int32_t kEditMaxLength = 4;

}  // namespace

// C++ initialises members in the order the class declares them, whatever the order of this list.
// ParentOf calls into the parent object, so the class must declare each parent before its
// children, for example PageControl1, then OvRoiTabSheet, then OvRoiCXEdit.
TRoiForm::TRoiForm(TRoiProc &Controller, TAnalysisRun &Run)
    : TForm(RoiFormStyle()),
      NoSetSpeedButton(*this, ParentOf(C::NoSetSpeedButton), BoundsOf(C::NoSetSpeedButton)),
      OvRoiSpeedButton(*this, ParentOf(C::OvRoiSpeedButton), BoundsOf(C::OvRoiSpeedButton)),
      MnRoiSpeedButton(*this, ParentOf(C::MnRoiSpeedButton), BoundsOf(C::MnRoiSpeedButton)),
      PosTitleLbl(*this, ParentOf(C::PosTitleLbl), BoundsOf(C::PosTitleLbl)),
      PosPanel(*this, ParentOf(C::PosPanel), BoundsOf(C::PosPanel)),
      PageControl1(*this, ParentOf(C::PageControl1), BoundsOf(C::PageControl1)),
      OvRoiTabSheet(PageControl1),
      OvRoiCXLabel(*this, ParentOf(C::OvRoiCXLabel), BoundsOf(C::OvRoiCXLabel)),
      OvRoiCXEdit(*this, ParentOf(C::OvRoiCXEdit), BoundsOf(C::OvRoiCXEdit)),
      OvRoiCYLabel(*this, ParentOf(C::OvRoiCYLabel), BoundsOf(C::OvRoiCYLabel)),
      OvRoiCYEdit(*this, ParentOf(C::OvRoiCYEdit), BoundsOf(C::OvRoiCYEdit)),
      OvRoiALabel(*this, ParentOf(C::OvRoiALabel), BoundsOf(C::OvRoiALabel)),
      OvRoiAEdit(*this, ParentOf(C::OvRoiAEdit), BoundsOf(C::OvRoiAEdit)),
      OvRoiBLabel(*this, ParentOf(C::OvRoiBLabel), BoundsOf(C::OvRoiBLabel)),
      OvRoiBEdit(*this, ParentOf(C::OvRoiBEdit), BoundsOf(C::OvRoiBEdit)),
      OvRoiAngLabel(*this, ParentOf(C::OvRoiAngLabel), BoundsOf(C::OvRoiAngLabel)),
      OvRoiAngEdit(*this, ParentOf(C::OvRoiAngEdit), BoundsOf(C::OvRoiAngEdit)),
      OvPreviewImage(*this, ParentOf(C::OvPreviewImage), BoundsOf(C::OvPreviewImage)),
      OvPasteButton(*this, ParentOf(C::OvPasteButton), BoundsOf(C::OvPasteButton)),
      MnRoiTabSheet(PageControl1),
      MnRoiPosLabel(*this, ParentOf(C::MnRoiPosLabel), BoundsOf(C::MnRoiPosLabel)),
      MnRoiPosXLabel(*this, ParentOf(C::MnRoiPosXLabel), BoundsOf(C::MnRoiPosXLabel)),
      MnRoiPosXEdit(*this, ParentOf(C::MnRoiPosXEdit), BoundsOf(C::MnRoiPosXEdit)),
      MnRoiPosYLabel(*this, ParentOf(C::MnRoiPosYLabel), BoundsOf(C::MnRoiPosYLabel)),
      MnRoiPosYEdit(*this, ParentOf(C::MnRoiPosYEdit), BoundsOf(C::MnRoiPosYEdit)),
      VertexChgGroupBox(*this, ParentOf(C::VertexChgGroupBox), BoundsOf(C::VertexChgGroupBox)),
      VertexMovRadioButton(*this, ParentOf(C::VertexMovRadioButton),
                           BoundsOf(C::VertexMovRadioButton)),
      VertexDelRadioButton(*this, ParentOf(C::VertexDelRadioButton),
                           BoundsOf(C::VertexDelRadioButton)),
      VertexAddRadioButton(*this, ParentOf(C::VertexAddRadioButton),
                           BoundsOf(C::VertexAddRadioButton)),
      DelCrowdedVertexButton(*this, ParentOf(C::DelCrowdedVertexButton),
                             BoundsOf(C::DelCrowdedVertexButton)),
      VertexChgCheckBox(*this, ParentOf(C::VertexChgCheckBox), BoundsOf(C::VertexChgCheckBox)),
      MnPreviewImage(*this, ParentOf(C::MnPreviewImage), BoundsOf(C::MnPreviewImage)),
      MnPasteButton(*this, ParentOf(C::MnPasteButton), BoundsOf(C::MnPasteButton)),
      NoSetTabSheet(PageControl1),
      BkStsCheckBox(*this, ParentOf(C::BkStsCheckBox), BoundsOf(C::BkStsCheckBox)),
      DeleteBtn(*this, ParentOf(C::DeleteBtn), BoundsOf(C::DeleteBtn)),
      JumpBtn(*this, ParentOf(C::JumpBtn), BoundsOf(C::JumpBtn)),
      ResetBtn(*this, ParentOf(C::ResetBtn), BoundsOf(C::ResetBtn)),
      CloseBtn(*this, ParentOf(C::CloseBtn), BoundsOf(C::CloseBtn)),
      DummyButton(*this, ParentOf(C::DummyButton), BoundsOf(C::DummyButton)),
      Controller_(Controller),
      Run_(Run) {
  // Must come before the loop over the kinds: ToolButtonOf compares tags, and the buttons get
  // theirs from the table here.
  ApplyDesign();

  NoSetSpeedButton.SetHint("描画状態解除");
  NoSetSpeedButton.SetShowHint(true);
  NoSetSpeedButton.SetGlyph(TGlyphKind::PointerArrow);
  // The kinds' tool buttons form one group in which all may be up.
  for (const TRoiKindInfo &Kind : kRoiKinds) {
    platform::TSpeedButton *Button = ToolButtonOf(Kind);
    // Holds as long as each row of kRoiKinds has a ButtonTag carried by one of the buttons
    // ToolButtonOf searches. A new kind therefore needs a button there as well as a table row.
    assert(Button != nullptr && "every kind has a tool button");
    Button->SetHint(Kind.ButtonHint);
    Button->SetShowHint(true);
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(true);
    Button->SetGlyph(Kind.Glyph);
  }

  PosTitleLbl.SetAlignment(TAlignment::Center);
  PosTitleLbl.SetColors(platform::kClBtnFace, platform::kClBtnText);
  PosPanel.SetColor(platform::kClBtnHighlight);
  PageControl1.SetTabStop(false);

  // Right alignment sets the ellipse captions against their edits: OvRoiCXLabel ends at 25 + 31 =
  // 56, and its edit starts at 60.
  for (platform::TLabel *Label :
       {&OvRoiCXLabel, &OvRoiCYLabel, &OvRoiALabel, &OvRoiBLabel, &OvRoiAngLabel, &MnRoiPosLabel}) {
    Label->SetAlignment(TAlignment::Right);
  }
  MnRoiPosXLabel.SetAlignment(TAlignment::Left);
  MnRoiPosYLabel.SetAlignment(TAlignment::Left);
  for (platform::TEdit *Edit : {&OvRoiCXEdit, &OvRoiCYEdit, &OvRoiAEdit, &OvRoiBEdit,
                                &OvRoiAngEdit, &MnRoiPosXEdit, &MnRoiPosYEdit}) {
    SetUpEdit(*Edit);
  }
  VertexMovRadioButton.SetChecked(true);

  JumpBtn.SetShowHint(true);
  JumpBtn.SetGlyph(TGlyphKind::JumpToLevel);
  JumpBtn.SetEnabled(false);
  ResetBtn.SetGlyph(TGlyphKind::ResetArrow);
  CloseBtn.SetGlyph(TGlyphKind::CloseCross);
  DummyButton.SetVisible(false);

  PageControl1.SetActivePage(&NoSetTabSheet);
  // Comes after the starting texts, the checked radio button and the active page are set, so that
  // setting them does not run the handlers attached here.
  AttachHandlers();
  FormCreate();
}

// Returns the address of a member, which is valid even before that member is constructed; only
// using the object has to wait. Form gives null because the window is not one of its own controls.
// A new enumerator needs a case here, or it falls through to the final null, which ApplyDesign
// would dereference.
platform::TControl *TRoiForm::ControlOf(TRoiFormControl Control) {
  switch (Control) {
    case C::Form: return nullptr;
    case C::NoSetSpeedButton: return &NoSetSpeedButton;
    case C::OvRoiSpeedButton: return &OvRoiSpeedButton;
    case C::MnRoiSpeedButton: return &MnRoiSpeedButton;
    case C::PosTitleLbl: return &PosTitleLbl;
    case C::PosPanel: return &PosPanel;
    case C::PageControl1: return &PageControl1;
    case C::OvRoiTabSheet: return &OvRoiTabSheet;
    case C::OvRoiCXLabel: return &OvRoiCXLabel;
    case C::OvRoiCXEdit: return &OvRoiCXEdit;
    case C::OvRoiCYLabel: return &OvRoiCYLabel;
    case C::OvRoiCYEdit: return &OvRoiCYEdit;
    case C::OvRoiALabel: return &OvRoiALabel;
    case C::OvRoiAEdit: return &OvRoiAEdit;
    case C::OvRoiBLabel: return &OvRoiBLabel;
    case C::OvRoiBEdit: return &OvRoiBEdit;
    case C::OvRoiAngLabel: return &OvRoiAngLabel;
    case C::OvRoiAngEdit: return &OvRoiAngEdit;
    case C::OvPreviewImage: return &OvPreviewImage;
    case C::OvPasteButton: return &OvPasteButton;
    case C::MnRoiTabSheet: return &MnRoiTabSheet;
    case C::MnRoiPosLabel: return &MnRoiPosLabel;
    case C::MnRoiPosXLabel: return &MnRoiPosXLabel;
    case C::MnRoiPosXEdit: return &MnRoiPosXEdit;
    case C::MnRoiPosYLabel: return &MnRoiPosYLabel;
    case C::MnRoiPosYEdit: return &MnRoiPosYEdit;
    case C::VertexChgGroupBox: return &VertexChgGroupBox;
    case C::VertexMovRadioButton: return &VertexMovRadioButton;
    case C::VertexDelRadioButton: return &VertexDelRadioButton;
    case C::VertexAddRadioButton: return &VertexAddRadioButton;
    case C::DelCrowdedVertexButton: return &DelCrowdedVertexButton;
    case C::VertexChgCheckBox: return &VertexChgCheckBox;
    case C::MnPreviewImage: return &MnPreviewImage;
    case C::MnPasteButton: return &MnPasteButton;
    case C::NoSetTabSheet: return &NoSetTabSheet;
    case C::BkStsCheckBox: return &BkStsCheckBox;
    case C::DeleteBtn: return &DeleteBtn;
    case C::JumpBtn: return &JumpBtn;
    case C::ResetBtn: return &ResetBtn;
    case C::CloseBtn: return &CloseBtn;
    case C::DummyButton: return &DummyButton;
  }
  return nullptr;
}

// Null stands for the window itself, so a row whose parent is Form lies directly on the client
// area. Control must not be Form: it has no row, and RoiFormDesignOf would index at 0 - 1.
platform::TWinControl *TRoiForm::ParentOf(TRoiFormControl Control) {
  // Called while the controls are made: the parent, made earlier, is complete.
  platform::TControl *Parent = ControlOf(RoiFormDesignOf(Control).Parent);
  return Parent != nullptr ? Parent->AsWinControl() : nullptr;
}

// Reads only the constant table, so it can be called before any member exists. As with ParentOf,
// Form is not a valid argument.
platform::TBounds TRoiForm::BoundsOf(TRoiFormControl Control) {
  return RoiFormDesignOf(Control).Bounds;
}

// Matches by tag and returns null when neither button carries the kind's. NoSetSpeedButton is left
// out because it belongs to no kind.
const platform::TSpeedButton *TRoiForm::ToolButtonOf(const TRoiKindInfo &Kind) const {
  for (const platform::TSpeedButton *Button : {&OvRoiSpeedButton, &MnRoiSpeedButton}) {
    if (Button->Tag() == Kind.ButtonTag) return Button;
  }
  return nullptr;
}

// std::as_const selects the const overload; without it this function would call itself endlessly.
platform::TSpeedButton *TRoiForm::ToolButtonOf(const TRoiKindInfo &Kind) {
  // The same button, to change: the window's own controls are never const.
  return const_cast<platform::TSpeedButton *>(std::as_const(*this).ToolButtonOf(Kind));
}

// SettingsPage is used as an index without a range check, so the kinds' values must follow the
// order of the page control's pages.
platform::TTabSheet *TRoiForm::PageOf(const TRoiKindInfo &Kind) const {
  return PageControl1.Pages()[static_cast<size_t>(Kind.SettingsPage)];
}

// Asks each kind's page in turn and returns the first that contains the control. The result is
// null for a control outside those pages, such as DeleteBtn, which lies on the form, so callers
// must check it.
const TRoiKindInfo *TRoiForm::KindOfPageHolding(const platform::TControl &Control) const {
  for (const TRoiKindInfo &Kind : kRoiKinds) {
    if (PageOf(Kind)->Contains(&Control)) return &Kind;
  }
  return nullptr;
}

void TRoiForm::ApplyDesign() {
  for (const TRoiFormControlDesign &Row : kRoiFormDesign) {
    platform::TControl &Control = *ControlOf(Row.Control);
    assert(Control.Kind() == Row.Kind && "the member of a row is of the row's kind");
    // The pages are constructed without ParentOf, so for them this is the check that the table's
    // parent agrees with the real one.
    assert(Control.Parent() == ParentOf(Row.Control) && "a page lies on its page control");
    Control.SetCaption(Row.Caption);
    // A tag of 0 means the row states none, and the control keeps the tag it was made with.
    if (Row.Tag != 0) Control.SetTag(Row.Tag);
    // Rows with kNoTabOrder are skipped before AsWinControl is dereferenced, so a row may give a
    // tab order only if its control has a window of its own.
    if (Row.TabOrder != kNoTabOrder) Control.AsWinControl()->SetTabOrder(Row.TabOrder);
  }
}

// Shared by the edits of both kinds' pages, so a change here affects all seven. Each starts at
// "0", a readable number rather than an empty text.
void TRoiForm::SetUpEdit(platform::TEdit &Edit) {
  Edit.SetMaxLength(kEditMaxLength);
  Edit.SetImeOff(true);
  Edit.SetText("0");
}
