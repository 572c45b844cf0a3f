#include "ui/RoiForm.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "tamrivel/HostMessages.h"
#include "ui/AnalysisRun.h"
#include "ui/JumpLevel.h"
#include "ui/NumberText.h"

namespace {

using platform::TAlignment;
using platform::TBounds;
using platform::TControl;
using platform::TGlyphKind;

platform::TFormStyle RoiFormStyle() {
  platform::TFormStyle Style;
  Style.Caption = "ROI設定";
  Style.Border = platform::TBorderStyle::Dialog;
  Style.StayOnTop = true;
  Style.Left = 200;
  Style.Top = 200;
  Style.ClientWidth = 248;
  Style.ClientHeight = 354;
  return Style;
}

// Every edit of the window has the same size; only its place differs.
TBounds EditAt(int32_t Left, int32_t Top) { return TBounds{Left, Top, 50, 20}; }

constexpr int32_t kEditMaxLength = 4;

// Tags of the edits: the tens give the ROI kind's page, the units the value's code for the
// ROI's EditShape.
enum : int32_t {
  kTagCenterX = 40,
  kTagCenterY = 41,
  kTagRadiusX = 42,
  kTagRadiusY = 43,
  kTagAngle = 44,
  kTagFirstX = 50,
  kTagFirstY = 51,
};

TOvRoiInfo *AsEllipse(TRoiInfo *Roi) {
  return Roi != nullptr && Roi->RoiKind == kRoiKindEllipse ? AsOvRoi(Roi) : nullptr;
}

TMnRoiInfo *AsFreehand(TRoiInfo *Roi) { return AsMnRoi(Roi); }

// Half the image's width and height, as the centred coordinates of the window use them.
struct THalfSize {
  int32_t Hw = 0;
  int32_t Hh = 0;
};

THalfSize HalfSizeOf(const TImageRecord &Image) {
  return THalfSize{Image.OrgGeom.Width / 2, Image.OrgGeom.Height / 2};
}

bool Inside(TPoint P, const TImageSize &Size) {
  return P.X >= 0 && P.Y >= 0 && P.X < Size.Width && P.Y < Size.Height;
}

bool AllInside(const TPoint *Points, int32_t Count, const TImageSize &Size) {
  for (int32_t I = 0; I < Count; ++I) {
    if (!Inside(Points[I], Size)) return false;
  }
  return true;
}

// One side of a box moved inside 0 .. Last as a whole where it fits, and limited to it where
// it does not.
void FitSpan(int32_t &Min, int32_t &Max, int32_t Last) {
  int64_t Move = 0;
  if (Max > Last) Move = int64_t{Last} - Max;
  if (Min + Move < 0) Move = -int64_t{Min};
  Min = static_cast<int32_t>(std::max<int64_t>(Min + Move, 0));
  Max = static_cast<int32_t>(std::min<int64_t>(Max + Move, Last));
}

// A copy pasted into a smaller image may lie partly or wholly beyond it, where no pixel, no
// exported coordinate and no edit can reach it. It is brought inside as the ROI's own edits
// keep it there: an ellipse keeps its radii and angle, its centre is limited to the image and
// its outline rebuilt; a closed freehand outline is moved inside, and its box limited to the
// image where it is larger; the vertices of an outline still being drawn are limited one by
// one. A copy that lies inside its image, as every copy into an image at least as large does,
// stays exactly as the source was.
void FitIntoImage(TRoiInfo &Copy) {
  const TImageSize Size = RoiImageSize(Copy);
  if (Size.Width <= 0 || Size.Height <= 0) return;
  if (auto *Ellipse = AsOvRoi(&Copy)) {
    if (Ellipse->CenterX == kNotSet) return;
    const int32_t Count = std::clamp(Ellipse->OutlineCount, 0, kEllipseOutlineCapacity);
    if (Inside(TPoint{Ellipse->CenterX, Ellipse->CenterY}, Size) &&
        AllInside(Ellipse->Outline, Count, Size)) {
      return;
    }
    // Setting the centre to itself limits the geometry to the image and rebuilds the outline.
    Ellipse->EditShape(kEditSetValue, kEllipseValueCenterX, Ellipse->CenterX, 0, 0, 0);
    return;
  }
  auto *Freehand = AsMnRoi(&Copy);
  if (Freehand == nullptr) return;
  const int32_t Count = std::clamp(Freehand->PointCount, 0, kFreehandCapacity);
  const bool RubberInside = !Freehand->HasRubberPoint() || Inside(Freehand->RubberPoint, Size);
  if (AllInside(Freehand->Points, Count, Size) && RubberInside) return;
  if (Freehand->HasRubberPoint()) {
    // Not closed yet: there is no master shape to stretch.
    for (int32_t I = 0; I < Count; ++I) {
      TPoint &P = Freehand->Points[I];
      P = TPoint{std::clamp(P.X, 0, Size.Width - 1), std::clamp(P.Y, 0, Size.Height - 1)};
    }
    Freehand->SetRubberPoint(Freehand->RubberPoint.X, Freehand->RubberPoint.Y);
    return;
  }
  TRoiBox &Box = Freehand->PointBox;
  FitSpan(Box.MinX, Box.MaxX, Size.Width - 1);
  FitSpan(Box.MinY, Box.MaxY, Size.Height - 1);
  Freehand->ApplyBox();
}

}  // namespace

TRoiForm::TRoiForm(TRoiProc &Controller, TAnalysisRun &Run)
    : TForm(RoiFormStyle()),
      NoSetSpeedButton(*this, nullptr, {16, 8, 25, 25}),
      OvRoiSpeedButton(*this, nullptr, {43, 8, 25, 25}),
      MnRoiSpeedButton(*this, nullptr, {68, 8, 25, 25}),
      PosTitleLbl(*this, nullptr, {156, 4, 84, 17}),
      PosPanel(*this, nullptr, {156, 20, 84, 18}),
      PageControl1(*this, nullptr, {4, 44, 240, 217}),
      OvRoiTabSheet(PageControl1),
      OvRoiCXLabel(*this, &OvRoiTabSheet, {25, 20, 31, 12}),
      OvRoiCXEdit(*this, &OvRoiTabSheet, EditAt(60, 16)),
      OvRoiCYLabel(*this, &OvRoiTabSheet, {141, 20, 31, 12}),
      OvRoiCYEdit(*this, &OvRoiTabSheet, EditAt(176, 16)),
      OvRoiALabel(*this, &OvRoiTabSheet, {25, 44, 31, 12}),
      OvRoiAEdit(*this, &OvRoiTabSheet, EditAt(60, 40)),
      OvRoiBLabel(*this, &OvRoiTabSheet, {141, 44, 31, 12}),
      OvRoiBEdit(*this, &OvRoiTabSheet, EditAt(176, 40)),
      OvRoiAngLabel(*this, &OvRoiTabSheet, {104, 68, 68, 12}),
      OvRoiAngEdit(*this, &OvRoiTabSheet, EditAt(176, 64)),
      OvPreviewImage(*this, &OvRoiTabSheet, {4, 108, 96, 96}),
      OvPasteButton(*this, &OvRoiTabSheet, {118, 172, 103, 25}),
      MnRoiTabSheet(PageControl1),
      MnRoiPosLabel(*this, &MnRoiTabSheet, {34, 4, 24, 12}),
      MnRoiPosXLabel(*this, &MnRoiTabSheet, {8, 24, 7, 12}),
      MnRoiPosXEdit(*this, &MnRoiTabSheet, EditAt(24, 20)),
      MnRoiPosYLabel(*this, &MnRoiTabSheet, {8, 48, 7, 12}),
      MnRoiPosYEdit(*this, &MnRoiTabSheet, EditAt(24, 44)),
      VertexChgGroupBox(*this, &MnRoiTabSheet, {84, 4, 146, 100}),
      VertexMovRadioButton(*this, &VertexChgGroupBox, {8, 18, 136, 17}),
      VertexDelRadioButton(*this, &VertexChgGroupBox, {8, 34, 136, 17}),
      VertexAddRadioButton(*this, &VertexChgGroupBox, {8, 50, 136, 17}),
      DelCrowdedVertexButton(*this, &VertexChgGroupBox, {8, 70, 130, 25}),
      VertexChgCheckBox(*this, &MnRoiTabSheet, {92, 2, 82, 17}),
      MnPreviewImage(*this, &MnRoiTabSheet, {4, 108, 96, 96}),
      MnPasteButton(*this, &MnRoiTabSheet, {118, 172, 103, 25}),
      NoSetTabSheet(PageControl1),
      BkStsCheckBox(*this, nullptr, {16, 268, 225, 17}),
      DeleteBtn(*this, nullptr, {17, 292, 100, 25}),
      JumpBtn(*this, nullptr, {129, 292, 100, 25}),
      ResetBtn(*this, nullptr, {17, 324, 100, 25}),
      CloseBtn(*this, nullptr, {129, 324, 100, 25}),
      DummyButton(*this, nullptr, {0, 0, 9, 9}),
      Controller_(Controller),
      Run_(Run) {
  NoSetSpeedButton.SetHint("描画状態解除");
  NoSetSpeedButton.SetShowHint(true);
  NoSetSpeedButton.SetGlyph(TGlyphKind::PointerArrow);
  NoSetSpeedButton.SetTag(0);
  OvRoiSpeedButton.SetHint("だ円");
  OvRoiSpeedButton.SetShowHint(true);
  OvRoiSpeedButton.SetGroupIndex(1);
  OvRoiSpeedButton.SetAllowAllUp(true);
  OvRoiSpeedButton.SetGlyph(TGlyphKind::EllipseOutline);
  OvRoiSpeedButton.SetTag(1);
  MnRoiSpeedButton.SetHint("任意");
  MnRoiSpeedButton.SetShowHint(true);
  MnRoiSpeedButton.SetGroupIndex(1);
  MnRoiSpeedButton.SetAllowAllUp(true);
  MnRoiSpeedButton.SetGlyph(TGlyphKind::PolygonOutline);
  MnRoiSpeedButton.SetTag(2);

  PosTitleLbl.SetCaption("X.Pos , Y.Pos");
  PosTitleLbl.SetAlignment(TAlignment::Center);
  PosTitleLbl.SetColors(platform::kClBtnFace, platform::kClBtnText);
  PosTitleLbl.SetTabOrder(1);
  PosPanel.SetCaption("+000 , +000");
  PosPanel.SetColor(platform::kClBtnHighlight);
  PosPanel.SetTabOrder(2);
  PageControl1.SetTabOrder(3);
  PageControl1.SetTabStop(false);

  SetUpLabel(OvRoiCXLabel, "中心X", TAlignment::Right);
  SetUpLabel(OvRoiCYLabel, "中心Y", TAlignment::Right);
  SetUpLabel(OvRoiALabel, "半径X", TAlignment::Right);
  SetUpLabel(OvRoiBLabel, "半径Y", TAlignment::Right);
  SetUpLabel(OvRoiAngLabel, "回転角度[度]", TAlignment::Right);
  SetUpEdit(OvRoiCXEdit, kTagCenterX, 0);
  SetUpEdit(OvRoiCYEdit, kTagCenterY, 1);
  SetUpEdit(OvRoiAEdit, kTagRadiusX, 2);
  SetUpEdit(OvRoiBEdit, kTagRadiusY, 3);
  SetUpEdit(OvRoiAngEdit, kTagAngle, 4);
  OvPasteButton.SetCaption("貼り付け...");
  OvPasteButton.SetTabOrder(5);

  SetUpLabel(MnRoiPosLabel, "位置", TAlignment::Right);
  SetUpLabel(MnRoiPosXLabel, "X", TAlignment::Left);
  SetUpLabel(MnRoiPosYLabel, "Y", TAlignment::Left);
  SetUpEdit(MnRoiPosXEdit, kTagFirstX, 0);
  SetUpEdit(MnRoiPosYEdit, kTagFirstY, 1);
  VertexChgCheckBox.SetCaption("頂点の編集");
  VertexChgCheckBox.SetTabOrder(2);
  VertexChgGroupBox.SetTabOrder(3);
  VertexMovRadioButton.SetCaption("頂点の移動");
  VertexDelRadioButton.SetCaption("頂点の削除");
  VertexAddRadioButton.SetCaption("頂点の追加");
  VertexMovRadioButton.SetChecked(true);
  VertexMovRadioButton.SetTabOrder(0);
  VertexDelRadioButton.SetTabOrder(1);
  VertexAddRadioButton.SetTabOrder(2);
  DelCrowdedVertexButton.SetCaption("密集頂点削除");
  DelCrowdedVertexButton.SetTabOrder(3);
  MnPasteButton.SetCaption("貼り付け...");
  MnPasteButton.SetTabOrder(4);

  BkStsCheckBox.SetCaption("文字の背景を透過");
  BkStsCheckBox.SetTabOrder(4);
  DeleteBtn.SetCaption("削除");
  DeleteBtn.SetTabOrder(5);
  JumpBtn.SetCaption("ｼﾞｬﾝﾌﾟ");
  JumpBtn.SetShowHint(true);
  JumpBtn.SetGlyph(TGlyphKind::JumpToLevel);
  JumpBtn.SetEnabled(false);
  JumpBtn.SetTabOrder(6);
  ResetBtn.SetCaption("ﾘｾｯﾄ");
  ResetBtn.SetGlyph(TGlyphKind::ResetArrow);
  ResetBtn.SetTabOrder(7);
  CloseBtn.SetCaption("閉じる");
  CloseBtn.SetGlyph(TGlyphKind::CloseCross);
  CloseBtn.SetTabOrder(8);
  DummyButton.SetCaption("DummyButton");
  DummyButton.SetVisible(false);
  DummyButton.SetTabOrder(0);

  PageControl1.SetActivePage(&NoSetTabSheet);
  AttachHandlers();
  FormCreate();
}

void TRoiForm::SetUpEdit(platform::TEdit &Edit, int32_t Tag, int32_t TabOrder) {
  Edit.SetTag(Tag);
  Edit.SetMaxLength(kEditMaxLength);
  Edit.SetImeOff(true);
  Edit.SetText("0");
  Edit.SetTabOrder(TabOrder);
  Edit.OnExit = [this](TControl &Sender) { EditExit(Sender); };
  Edit.OnKeyPress = [this](TControl &Sender, char &Key) { EditKeyPress(Sender, Key); };
}

void TRoiForm::SetUpLabel(platform::TLabel &Label, const char *Caption, TAlignment Alignment) {
  Label.SetCaption(Caption);
  Label.SetAlignment(Alignment);
}

void TRoiForm::AttachHandlers() {
  for (platform::TSpeedButton *Button :
       {&NoSetSpeedButton, &OvRoiSpeedButton, &MnRoiSpeedButton}) {
    Button->OnClick = [this](TControl &Sender) { ProcSpeedButtonClick(Sender); };
  }
  // Every button, check box and radio button passes its keys to the controller; the edits
  // keep theirs, so that Delete edits the text there.
  const platform::TKeyEvent Keys = [this](TControl &, uint16_t &Key, uint8_t Shift) {
    FormKeyDown(Key, Shift);
  };
  for (platform::TWinControl *Control :
       std::initializer_list<platform::TWinControl *>{
           &OvPasteButton, &VertexChgCheckBox, &VertexMovRadioButton, &VertexDelRadioButton,
           &VertexAddRadioButton, &DelCrowdedVertexButton, &MnPasteButton, &BkStsCheckBox,
           &DeleteBtn, &JumpBtn, &ResetBtn, &CloseBtn}) {
    Control->OnKeyDown = Keys;
  }
  OvPasteButton.OnClick = [this](TControl &) { PasteButtonClick(); };
  MnPasteButton.OnClick = [this](TControl &) { PasteButtonClick(); };
  VertexChgCheckBox.OnClick = [this](TControl &) { VertexChgCheckBoxClick(); };
  for (platform::TRadioButton *Radio :
       {&VertexMovRadioButton, &VertexDelRadioButton, &VertexAddRadioButton}) {
    Radio->OnClick = [this](TControl &) { VertexMovRadioButtonClick(); };
  }
  DelCrowdedVertexButton.OnClick = [this](TControl &) { DelCrowdedVertexButtonClick(); };
  BkStsCheckBox.OnClick = [this](TControl &) { BkStsCheckBoxClick(); };
  DeleteBtn.OnClick = [this](TControl &) { DeleteBtnClick(); };
  JumpBtn.OnClick = [this](TControl &) { JumpBtnClick(); };
  ResetBtn.OnClick = [this](TControl &) { ResetBtnClick(); };
  CloseBtn.OnClick = [this](TControl &) { CloseBtnClick(); };
}

void TRoiForm::FormCreate() {
  // The box shows the stored setting; storing it again is not a change.
  platform::TNotifyEvent Handler = std::move(BkStsCheckBox.OnClick);
  BkStsCheckBox.OnClick = nullptr;
  BkStsCheckBox.SetChecked(ReadBkSts() == 0);
  BkStsCheckBox.OnClick = std::move(Handler);
}

void TRoiForm::DispRoiInfo() {
  if (!PreviewReady) {
    for (TImage *Picture : {&OvPreviewImage, &MnPreviewImage}) {
      Picture->SetPenColor(static_cast<platform::TColor>(Controller_.DisplayRecord()->RoiColor));
      Picture->SetBrushColor(0);
      Picture->FillAll();
      Picture->Repaint();
    }
    PreviewReady = true;
  }

  Updating = true;
  if (!Visible()) {
    Show();
    // Showing activates the window, and the activation refreshes it and clears the flag.
    Updating = true;
  }

  // A drawing or drag whose ROI the host deleted ends before the window shows anything.
  Controller_.CheckHeldRois();
  const bool Drawing = Controller_.Drawing();
  int32_t Count = 0;
  TRoiInfo *Found = nullptr;
  int32_t FoundImgNo = -1;
  if (Drawing) {
    Found = Controller_.DrawnRoi();
    FoundImgNo = Controller_.EditImgNo();
    Count = Found != nullptr ? 1 : 0;
    // Nothing on the pages may change while the ROI is being drawn.
    PageControl1.SetEnabled(false);
  } else {
    for (int32_t ImgNo = 0; ImgNo < Controller_.ImageCount(); ++ImgNo) {
      const THostList *Objects = Controller_.ImageAt(ImgNo)->ObjList;
      for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
        TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects->Item(ObjNo)));
        if (Roi == nullptr || !Roi->Selected) continue;
        ++Count;
        Found = Roi;
        FoundImgNo = ImgNo;
      }
    }
    PageControl1.SetEnabled(true);
  }

  TImage *Preview = nullptr;
  platform::TButton *PasteButton = nullptr;
  if (Count == 1 && (AsEllipse(Found) != nullptr || AsFreehand(Found) != nullptr)) {
    CurRoi = Found;
    CurImgNo = FoundImgNo;
    const THalfSize Half = HalfSizeOf(*Controller_.ImageAt(CurImgNo));
    if (AsEllipse(CurRoi) != nullptr) {
      ShowEllipse(*CurRoi, Half.Hw, Half.Hh);
      Preview = &OvPreviewImage;
      PasteButton = &OvPasteButton;
    } else {
      ShowFreehand(*CurRoi, Half.Hw, Half.Hh);
      Preview = &MnPreviewImage;
      PasteButton = &MnPasteButton;
    }
    JumpBtn.SetEnabled(!Drawing);
    DrawPreview(*Preview);
    PasteButton->SetEnabled(!Drawing);
  } else {
    CurRoi = nullptr;
    PageControl1.SetActivePage(&NoSetTabSheet);
    EnableVertexControls(false);
    JumpBtn.SetEnabled(false);
  }

  PageControl1.Repaint();
  Updating = false;
}

void TRoiForm::ShowEllipse(const TRoiInfo &Roi, int32_t Hw, int32_t Hh) {
  const auto &Ellipse = static_cast<const TOvRoiInfo &>(Roi);
  OvRoiCXEdit.SetText(std::to_string(Ellipse.CenterX - Hw));
  OvRoiCYEdit.SetText(std::to_string(Hh - Ellipse.CenterY));
  OvRoiAEdit.SetText(std::to_string(Ellipse.RadiusX));
  OvRoiBEdit.SetText(std::to_string(Ellipse.RadiusY));
  OvRoiAngEdit.SetText(std::to_string(Ellipse.Angle));
  PageControl1.SetActivePage(&OvRoiTabSheet);
  EnableVertexControls(false);
}

void TRoiForm::ShowFreehand(const TRoiInfo &Roi, int32_t Hw, int32_t Hh) {
  const auto &Freehand = static_cast<const TMnRoiInfo &>(Roi);
  if (Freehand.HasRubberPoint()) {
    // Still being drawn: the end of the rubber band is where the next vertex goes.
    MnRoiPosXEdit.SetText(std::to_string(Freehand.RubberPoint.X - Hw));
    MnRoiPosYEdit.SetText(std::to_string(Hh - Freehand.RubberPoint.Y));
    EnableVertexControls(false);
  } else {
    MnRoiPosXEdit.SetText(std::to_string(Freehand.Points[0].X - Hw));
    MnRoiPosYEdit.SetText(std::to_string(Hh - Freehand.Points[0].Y));
    const int32_t Mode = Freehand.VertexMode;
    ChkSetting = true;
    VertexChgCheckBox.SetChecked(Mode == kVertexMove || Mode == kVertexDelete ||
                                 Mode == kVertexInsert);
    if (Mode == kVertexDelete) {
      VertexDelRadioButton.SetChecked(true);
    } else if (Mode == kVertexInsert) {
      VertexAddRadioButton.SetChecked(true);
    } else {
      VertexMovRadioButton.SetChecked(true);
    }
    const bool Editing = VertexChgCheckBox.Checked();
    VertexMovRadioButton.SetEnabled(Editing);
    VertexDelRadioButton.SetEnabled(Editing);
    VertexAddRadioButton.SetEnabled(Editing);
    DelCrowdedVertexButton.SetEnabled(Editing);
    ChkSetting = false;
    VertexChgCheckBox.SetEnabled(true);
    VertexChgGroupBox.SetEnabled(true);
  }
  PageControl1.SetActivePage(&MnRoiTabSheet);
}

void TRoiForm::EnableVertexControls(bool Enabled) {
  VertexChgCheckBox.SetEnabled(Enabled);
  VertexChgGroupBox.SetEnabled(Enabled);
  VertexMovRadioButton.SetEnabled(Enabled);
  VertexDelRadioButton.SetEnabled(Enabled);
  VertexAddRadioButton.SetEnabled(Enabled);
  DelCrowdedVertexButton.SetEnabled(Enabled);
}

void TRoiForm::DrawPreview(TImage &Picture) {
  Picture.FillAll();
  if (TRoiInfo *Shown = ShownRoi(TRefresh::No)) Shown->PaintPreview(Picture);
  Picture.Repaint();
}

TRoiInfo *TRoiForm::ShownRoi(TRefresh Refresh) {
  if (CurRoi == nullptr) return nullptr;
  int32_t ObjNo = -1;
  if (TRoiInfo *Roi = Controller_.HeldRoi(CurImgNo, ObjNo, CurRoi)) return Roi;
  CurRoi = nullptr;
  if (Refresh == TRefresh::Yes) DispRoiInfo();
  return nullptr;
}

void TRoiForm::HideForm() {
  // The run may end without the window ever having been shown; the hide handler still runs,
  // so an ROI drawn meanwhile is not left unfinished in its image.
  bool WasVisible = Visible();
  Hide();
  if (!WasVisible) FormHide();
}

void TRoiForm::SetToolButtonDown(int32_t Mode, bool Down) {
  if (Mode == kToolEllipse) OvRoiSpeedButton.SetDown(Down);
  if (Mode == kToolFreehand) MnRoiSpeedButton.SetDown(Down);
}

bool TRoiForm::ToolButtonDown(int32_t Mode) const {
  if (Mode == kToolEllipse) return OvRoiSpeedButton.Down();
  if (Mode == kToolFreehand) return MnRoiSpeedButton.Down();
  return false;
}

void TRoiForm::ReleaseToolButtons() {
  OvRoiSpeedButton.SetDown(false);
  MnRoiSpeedButton.SetDown(false);
}

void TRoiForm::SetPosText(const std::string &Text) {
  PosPanel.SetCaption(Text);
  PosPanel.Repaint();
}

void TRoiForm::WMActivate(bool Active) {
  Updating = true;
  TForm::WMActivate(Active);
  Updating = false;
  if (!Active) return;
  // Taking the focus from every edit while the flag is set drops what was typed there but not
  // applied; the refresh then writes the ROI's values back.
  Updating = true;
  DummyButton.SetVisible(true);
  DummyButton.SetFocus();
  DummyButton.SetVisible(false);
  Updating = false;
  DispRoiInfo();
}

void TRoiForm::ProcSpeedButtonClick(TControl &Sender) {
  const auto &Button = static_cast<const platform::TSpeedButton &>(Sender);
  int32_t Mode = kToolNone;
  switch (Button.Tag()) {
    case 0:
      ReleaseToolButtons();
      break;
    case 1:
      Mode = Button.Down() ? kToolEllipse : kToolNone;
      break;
    case 2:
      Mode = Button.Down() ? kToolFreehand : kToolNone;
      break;
    default:
      return;
  }
  Controller_.SetToolMode(Mode);
  DispRoiInfo();
}

void TRoiForm::EditKeyPress(TControl &Sender, char &Key) {
  if (Key != '\r') return;
  // Enter applies the number without the beep of an edit that has no use for it; the focus
  // stays.
  Key = 0;
  EditExit(Sender);
}

void TRoiForm::EditExit(TControl &Sender) {
  if (Updating || CurRoi == nullptr) return;
  TRoiInfo *Shown = ShownRoi(TRefresh::Yes);
  if (Shown == nullptr) return;
  const auto &Edit = static_cast<const platform::TEdit &>(Sender);
  int32_t Number = 0;
  const bool IsNumber = ParseWholeNumber(Edit.Text(), Number);
  const THalfSize Half = HalfSizeOf(*Controller_.ImageAt(CurImgNo));
  const int64_t Hw = Half.Hw;
  const int64_t Hh = Half.Hh;
  // What is not a number sets the ROI to the value it has.
  int64_t Value = 0;
  if (const TOvRoiInfo *Ellipse = AsEllipse(Shown)) {
    switch (Edit.Tag()) {
      case kTagCenterX: Value = IsNumber ? Hw + Number : Ellipse->CenterX; break;
      case kTagCenterY: Value = IsNumber ? Hh - Number : Ellipse->CenterY; break;
      case kTagRadiusX: Value = IsNumber ? Number : Ellipse->RadiusX; break;
      case kTagRadiusY: Value = IsNumber ? Number : Ellipse->RadiusY; break;
      case kTagAngle: Value = IsNumber ? Number : Ellipse->Angle; break;
      default: return;
    }
  } else if (const TMnRoiInfo *Freehand = AsFreehand(Shown)) {
    switch (Edit.Tag()) {
      case kTagFirstX: Value = IsNumber ? Hw + Number : Freehand->Points[0].X; break;
      case kTagFirstY: Value = IsNumber ? Hh - Number : Freehand->Points[0].Y; break;
      default: return;
    }
  } else {
    return;
  }
  Shown->EditShape(kEditSetValue, Edit.Tag() % 10, LimitToInt32(Value), 0, 0, 0);
  Shown->RecalcRequest = kRecalcAll;
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
  DispRoiInfo();
}

void TRoiForm::VertexChgCheckBoxClick() {
  if (ChkSetting) return;
  const bool Editing = VertexChgCheckBox.Checked();
  VertexMovRadioButton.SetEnabled(Editing);
  VertexDelRadioButton.SetEnabled(Editing);
  VertexAddRadioButton.SetEnabled(Editing);
  DelCrowdedVertexButton.SetEnabled(Editing);
  TMnRoiInfo *Freehand = AsFreehand(ShownRoi(TRefresh::Yes));
  if (Freehand == nullptr) return;
  if (!Editing) {
    Freehand->VertexMode = kVertexOff;
  } else if (VertexMovRadioButton.Checked()) {
    Freehand->VertexMode = kVertexMove;
  } else if (VertexDelRadioButton.Checked()) {
    Freehand->VertexMode = kVertexDelete;
  } else {
    Freehand->VertexMode = kVertexInsert;
  }
  // The image shows the handles of the new mode.
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
}

void TRoiForm::DelCrowdedVertexButtonClick() {
  TMnRoiInfo *Freehand = AsFreehand(ShownRoi(TRefresh::Yes));
  if (Freehand == nullptr) return;
  Freehand->DeleteCrowdedVertices();
  Freehand->RecalcRequest = kRecalcAll;
  Controller_.RedrawImage(CurImgNo, TLevel::Same);
  DispRoiInfo();
}

void TRoiForm::JumpBtnClick() {
  const TRoiInfo *Shown = ShownRoi(TRefresh::Yes);
  if (Shown == nullptr || Shown->Image == nullptr) return;
  HWND Owner = Handle();
  const bool Written = JumpToMeanLevel(*Shown->Image, Shown->Mean, [Owner](const char *Text) {
    return platform::ShowInformation(Owner, Text) == platform::TModalResult::Ok;
  });
  if (Written) Controller_.RedrawImage(CurImgNo, TLevel::Changed);
}

void TRoiForm::DeleteBtnClick() { Controller_.RoiKeyDown(platform::kKeyDelete, 0); }

void TRoiForm::FormKeyDown(uint16_t &Key, uint8_t Shift) { Controller_.RoiKeyDown(Key, Shift); }

void TRoiForm::ResetBtnClick() {
  Controller_.DeleteAllRois();
  DispRoiInfo();
  Controller_.UnlockHost();
}

void TRoiForm::BkStsCheckBoxClick() {
  SetBkSts(Controller_.ImageList(), BkStsCheckBox.Checked() ? 0 : 1);
  Controller_.RedrawImage(-1, TLevel::Same);
}

void TRoiForm::PasteButtonClick() {
  // The button was pressed for a ROI the host has deleted since: there is nothing to paste,
  // and the window now shows what is selected.
  PasteSource = ShownRoi(TRefresh::Yes);
  if (PasteSource == nullptr) return;
  // The paste window is made before anything of the paste begins: without it nothing could end
  // the paste, so a window that cannot be made begins none, and this window stays usable.
  if (!Run_.MakePasteWindow()) {
    PasteSource = nullptr;
    return;
  }
  PasteImgNo = CurImgNo;
  Controller_.BeginPaste();
  SetEnabled(false);
  Run_.ShowPasteWindow();
  switch (Controller_.ToolMode()) {
    case kToolEllipse: PasteCursor = kCursorEllipsePaste; break;
    case kToolFreehand: PasteCursor = kCursorFreehandTool; break;
    default: PasteCursor = kCursorDefault; break;
  }
  PastedFlags.assign(static_cast<size_t>(Controller_.ImageCount()), false);
  if (PasteImgNo >= 0 && PasteImgNo < Controller_.ImageCount()) {
    PastedFlags[static_cast<size_t>(PasteImgNo)] = true;
  }
  Controller_.SetHostCursor(kCursorArrow);
  Controller_.SetHostCursor(kCursorDefault);
}

void TRoiForm::PasteRoi(int32_t ImgNo) {
  if (PasteSource == nullptr) return;
  if (ImgNo < 0 || ImgNo >= Controller_.ImageCount()) return;
  // Found first: the host may have moved the source's image to another index since the paste
  // window opened, and its own image gets no copy wherever it stands now.
  int32_t SourceObjNo = -1;
  TRoiInfo *Source = Controller_.HeldRoi(PasteImgNo, SourceObjNo, PasteSource);
  if (Source == nullptr) {
    // The host deleted the source: nothing is left to copy for the rest of this paste.
    PasteSource = nullptr;
    return;
  }
  if (ImgNo == PasteImgNo) return;
  // The host may have added images while the paste window is open; they hold no copy yet.
  const auto Index = static_cast<size_t>(ImgNo);
  if (Index >= PastedFlags.size()) PastedFlags.resize(Index + 1, false);
  if (PastedFlags[Index]) return;
  TRoiInfo *Copy = Source->CreateRoi(Controller_.AnaKind(), Controller_.AnaParam());
  if (Copy == nullptr) return;
  PastedFlags[Index] = true;
  Copy->Image = Controller_.ImageAt(ImgNo);
  Copy->Assign(Source);
  Copy->Selected = false;
  if (TMnRoiInfo *Freehand = AsFreehand(Copy)) Freehand->VertexMode = kVertexOff;
  FitIntoImage(*Copy);
  AddToImage(*Copy, true);
  // The copy's statistics come from its own image's pixels.
  Copy->RecalcRequest = kRecalcAll;
}

void TRoiForm::EndPaste() {
  PasteSource = nullptr;
  PasteImgNo = -1;
  Controller_.EndPaste();
  SetEnabled(true);
  Controller_.SetHostCursor(PasteCursor);
}

void TRoiForm::FormHide() {
  if (Controller_.ClosingQuietly()) return;
  ReleaseToolButtons();
  Controller_.SetToolMode(kToolNone);
}

void TRoiForm::FormClose(platform::TCloseAction &Action) {
  (void)Action;
  // The close button ends the run as the host's close would; the run hides this window and
  // releases it after the current message.
  Run_.Close(TCloseKind::Normal);
}
