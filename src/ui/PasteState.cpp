#include "ui/PasteState.h"

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiFit.h"
#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"
#include "tamrivel/HostMessages.h"

void TPasteState::RecordPasteStart(int32_t ToolMode, int32_t ImageCount) {
  // The cursor of the paste of the kind whose tool is selected; without a tool, the default.
  const TRoiKindInfo *Kind = FindToolKind(ToolMode);
  PasteCursor = static_cast<int16_t>(Kind != nullptr ? Kind->PasteCursor : kCursorDefault);
  PastedFlags.assign(static_cast<size_t>(ImageCount), false);
  if (PasteImgNo >= 0 && PasteImgNo < ImageCount) {
    PastedFlags[static_cast<size_t>(PasteImgNo)] = true;
  }
}

void TPasteState::PasteCopy(TRoiProc &Controller, int32_t ImgNo) {
  if (PasteSource == nullptr) return;
  if (ImgNo < 0 || ImgNo >= Controller.ImageCount()) return;
  // Found first: the host may have moved the source's image to another index since the paste
  // window opened, and its own image gets no copy wherever it stands now.
  int32_t SourceObjNo = -1;
  TRoiInfo *Source = Controller.HeldRoi(PasteImgNo, SourceObjNo, PasteSource);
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
  TRoiInfo *Copy = Source->CreateRoi(Controller.AnaKind(), Controller.AnaParam());
  if (Copy == nullptr) return;
  PastedFlags[Index] = true;
  Copy->Image = Controller.ImageAt(ImgNo);
  Copy->Assign(Source);
  Copy->Selected = false;
  if (TMnRoiInfo *Freehand = AsMnRoi(Copy)) Freehand->VertexMode = kVertexOff;
  // A copy into a smaller image is brought inside it; into one at least as large it stays
  // exactly as the source was.
  FitIntoImage(*Copy);
  AddToImage(*Copy, true);
  // The copy's statistics come from its own image's pixels.
  Copy->RecalcRequest = kRecalcAll;
}

void TPasteState::ForgetPaste() {
  PasteSource = nullptr;
  PasteImgNo = -1;
}
