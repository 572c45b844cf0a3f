// The settings window's refresh from the selection, and what the controller and the paste
// window ask of it. Its layout is in RoiFormLayout.cpp, its handlers in RoiFormEvents.cpp.
#include "ui/RoiForm.h"

#include <initializer_list>
#include <string>

#include "controller/RoiProc.h"
#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"
#include "ui/RoiFormShown.h"

// Fills a kind's page only when exactly one ROI is found and it is an ellipse or a freehand. With
// one selected in image 0 and another in image 2, Count is 2 and the empty page is shown, although
// Found points at the later one.
void TRoiForm::DispRoiInfo() {
  // Done at the first refresh only; DrawPreview relies on the brush set here for its fill.
  if (!PreviewReady) {
    for (TImage *Picture : {&OvPreviewImage, &MnPreviewImage}) {
      Picture->SetPenColor(static_cast<platform::TColor>(Controller_.DisplayRecord()->RoiColor));
      Picture->SetBrushColor(0);
      Picture->FillAll();
      Picture->Repaint();
    }
    PreviewReady = true;
  }

  // Filling the edits and switching pages can take the focus from an edit; the flag keeps EditExit
  // from applying a half-filled page to the ROI.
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
    // The ROI being drawn takes precedence over any selection, which is not looked at until the
    // drawing ends.
    Found = Controller_.DrawnRoi();
    FoundImgNo = Controller_.EditImgNo();
    Count = Found != nullptr ? 1 : 0;
    // Nothing on the pages may change while the ROI is being drawn.
    PageControl1.SetEnabled(false);
  } else {
    for (int32_t ImgNo = 0; ImgNo < Controller_.ImageCount(); ++ImgNo) {
      const THostList *Objects = Controller_.ImageAt(ImgNo)->ObjList;
      for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
        // The lists can hold objects that are not ROIs; AsRoi answers null for them.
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
    // Both are set before DrawPreview, which finds the ROI again through them.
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
    DisableVertexControls();
    JumpBtn.SetEnabled(false);
  }

  PageControl1.Repaint();
  Updating = false;
}

// The edits count from the image centre with Y upwards. With Hw and Hh 256, a centre at (300, 200)
// shows as 44 and 56; EditExit reverses this with Hw + 44 and Hh - 56. Roi must already be known
// to be an ellipse, as the cast does not check.
void TRoiForm::ShowEllipse(const TRoiInfo &Roi, int32_t Hw, int32_t Hh) {
  const auto &Ellipse = static_cast<const TOvRoiInfo &>(Roi);
  OvRoiCXEdit.SetText(std::to_string(Ellipse.CenterX - Hw));
  OvRoiCYEdit.SetText(std::to_string(Hh - Ellipse.CenterY));
  OvRoiAEdit.SetText(std::to_string(Ellipse.RadiusX));
  OvRoiBEdit.SetText(std::to_string(Ellipse.RadiusY));
  OvRoiAngEdit.SetText(std::to_string(Ellipse.Angle));
  PageControl1.SetActivePage(PageOf(kEllipseKind));
  DisableVertexControls();
}

// Roi must be a freehand, and one without a rubber point must have at least one vertex, since
// Points[0] is read.
void TRoiForm::ShowFreehand(const TRoiInfo &Roi, int32_t Hw, int32_t Hh) {
  const auto &Freehand = static_cast<const TMnRoiInfo &>(Roi);
  if (Freehand.HasRubberPoint()) {
    // Still being drawn: the end of the rubber band is where the next vertex goes.
    MnRoiPosXEdit.SetText(std::to_string(Freehand.RubberPoint.X - Hw));
    MnRoiPosYEdit.SetText(std::to_string(Hh - Freehand.RubberPoint.Y));
    DisableVertexControls();
  } else {
    MnRoiPosXEdit.SetText(std::to_string(Freehand.Points[0].X - Hw));
    MnRoiPosYEdit.SetText(std::to_string(Hh - Freehand.Points[0].Y));
    const int32_t Mode = Freehand.VertexMode;
    // Without the flag, a click raised by setting the check box would run the handler while the
    // radio buttons still show the old mode: an ROI in insert mode could be switched to move.
    ChkSetting = true;
    VertexChgCheckBox.SetChecked(Mode == kVertexMove || Mode == kVertexDelete ||
                                 Mode == kVertexInsert);
    if (Mode == kVertexDelete) {
      VertexDelRadioButton.SetChecked(true);
    } else if (Mode == kVertexInsert) {
      VertexAddRadioButton.SetChecked(true);
    } else {
      // Also chosen when editing is off, so ticking the check box starts with moving vertices.
      VertexMovRadioButton.SetChecked(true);
    }
    EnableVertexModes(VertexChgCheckBox.Checked());
    ChkSetting = false;
    // Usable even when editing is off, since this box is what turns it on.
    VertexChgCheckBox.SetEnabled(true);
    VertexChgGroupBox.SetEnabled(true);
  }
  PageControl1.SetActivePage(PageOf(kFreehandKind));
}

void TRoiForm::DisableVertexControls() {
  VertexChgCheckBox.SetEnabled(false);
  VertexChgGroupBox.SetEnabled(false);
  EnableVertexModes(false);
}

void TRoiForm::EnableVertexModes(bool Enabled) {
  VertexMovRadioButton.SetEnabled(Enabled);
  VertexDelRadioButton.SetEnabled(Enabled);
  VertexAddRadioButton.SetEnabled(Enabled);
  DelCrowdedVertexButton.SetEnabled(Enabled);
}

void TRoiForm::DrawPreview(TImage &Picture) {
  Picture.FillAll();
  // Asks without a refresh because DispRoiInfo itself calls this method. If the ROI has gone, the
  // picture is left filled and empty.
  if (TRoiInfo *Shown = ShownRoi(TRefresh::No)) Shown->PaintPreview(Picture);
  Picture.Repaint();
}

// Answers null for a ROI that has gone even when the refresh finds another selected one, so a
// caller's change never lands on a ROI the user did not mean. Callers read CurImgNo after this
// call, as the ROI's image may have moved to another index.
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
  // Hiding a visible window already runs the handler, so it is called here only for one that was
  // not visible.
  if (!WasVisible) FormHide();
}

// A mode that belongs to no kind, or a kind without a button, is ignored.
void TRoiForm::SetToolButtonDown(int32_t Mode, bool Down) {
  const TRoiKindInfo *Kind = FindToolKind(Mode);
  if (Kind == nullptr) return;
  if (platform::TSpeedButton *Button = ToolButtonOf(*Kind)) Button->SetDown(Down);
}

bool TRoiForm::ToolButtonDown(int32_t Mode) const {
  const TRoiKindInfo *Kind = FindToolKind(Mode);
  if (Kind == nullptr) return false;
  const platform::TSpeedButton *Button = ToolButtonOf(*Kind);
  return Button != nullptr && Button->Down();
}

void TRoiForm::ReleaseToolButtons() {
  for (const TRoiKindInfo &Kind : kRoiKinds) {
    if (platform::TSpeedButton *Button = ToolButtonOf(Kind)) Button->SetDown(false);
  }
}

void TRoiForm::SetPosText(const std::string &Text) {
  PosPanel.SetCaption(Text);
  PosPanel.Repaint();
}

void TRoiForm::PasteRoi(int32_t ImgNo) { PasteCopy(Controller_, ImgNo); }

void TRoiForm::EndPaste() {
  // Clears the source and its image index but leaves PasteCursor, which is still needed for the
  // last step.
  ForgetPaste();
  Controller_.EndPaste();
  SetEnabled(true);
  Controller_.SetHostCursor(PasteCursor);
}
