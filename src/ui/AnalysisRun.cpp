#include "ui/AnalysisRun.h"

#include "platform/Application.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace {

// The run the host opened and has not closed yet. A raw pointer: a run still open when the
// process ends is left to the process, as the host left it, and is never destroyed after the
// form layer it uses.
TAnalysisRun *OpenRun = nullptr;

void FreeOpenRun() {
  delete OpenRun;
  OpenRun = nullptr;
}

}  // namespace

TAnalysisRun::TAnalysisRun(const TStartupRecord &StartRec, THostList *ImgList,
                           TDisplayRecord *DispInfo, TIndexMap *IndexMap)
    : Controller_(StartRec, ImgList, DispInfo, IndexMap) {}

std::unique_ptr<TAnalysisRun> TAnalysisRun::Open(TStartupRecord &StartRec, THostList *ImgList,
                                                 TDisplayRecord *DispInfo,
                                                 TIndexMap *IndexMap) {
  std::unique_ptr<TAnalysisRun> Run(new TAnalysisRun(StartRec, ImgList, DispInfo, IndexMap));
  platform::Application.SetMainHandle(StartRec.AppWnd);
  auto *Settings = new TRoiForm(Run->Controller_, *Run);
  if (Settings->CreationError() != 0) {
    // A settings window that is not complete is never shown.
    Settings->Destroy();
    StartRec.FormWnd = nullptr;
    return nullptr;
  }
  Run->Settings_ = Settings;
  Settings->PlaceOnScreen(DispInfo->FormLeft, DispInfo->FormTop);
  StartRec.FormWnd = Settings->Handle();
  Settings->SetToolButtonDown(kToolEllipse, true);
  Run->Controller_.AttachView(Run.get());
  Run->Controller_.SetToolMode(kToolEllipse);
  return Run;
}

TAnalysisRun::~TAnalysisRun() {
  if (Settings_ != nullptr) Settings_->Destroy();
  platform::Application.SetMainHandle(nullptr);
}

void TAnalysisRun::Close(TCloseKind Kind) {
  if (Controller_.Closed()) return;
  Controller_.CloseProc(Kind);
  platform::Application.SetMainHandle(nullptr);
}

bool TAnalysisRun::MakePasteWindow() {
  if (Settings_ == nullptr) return false;
  auto *Paste = new TPasteForm(Controller_, *Settings_, *this);
  if (Paste->CreationError() != 0) {
    // A paste window that is not complete is never shown: the user could not close it.
    Paste->Destroy();
    return false;
  }
  Paste_ = Paste;
  return true;
}

void TAnalysisRun::ShowPasteWindow() {
  if (Paste_ != nullptr) Paste_->Show();
}

void TAnalysisRun::ShowRoiInfo() {
  if (Settings_ != nullptr) Settings_->DispRoiInfo();
}

void TAnalysisRun::CheckShownRoi() {
  if (Settings_ != nullptr) Settings_->CheckShownRoi();
}

void TAnalysisRun::ShowPosition(const std::string &Text) {
  if (Settings_ != nullptr) Settings_->SetPosText(Text);
}

void TAnalysisRun::ReleaseToolButtons() {
  if (Settings_ != nullptr) Settings_->ReleaseToolButtons();
}

void TAnalysisRun::PasteClick(int32_t ImgNo) {
  if (Paste_ != nullptr) Paste_->PasteClickImg(ImgNo);
}

void TAnalysisRun::ClosePasteWindow() {
  // Destroying the paste window tells the run and the settings window that it went.
  if (Paste_ != nullptr) Paste_->Destroy();
}

void TAnalysisRun::CloseSettingsWindow() {
  if (Settings_ == nullptr) return;
  Settings_->HideForm();
  // The window may be handling a message of its own (a click on its close button): it goes
  // after that message.
  Settings_->Release();
  Settings_ = nullptr;
}

bool OpenAnalysisRun(TStartupRecord &StartRec, THostList *ImgList, TDisplayRecord *DispInfo,
                     TIndexMap *IndexMap) {
  if (OpenRun != nullptr) {
    // A run the host did not close ends, as a quiet close ends it, before the next one opens;
    // a run the user closed from its settings window is only freed.
    OpenRun->Close(TCloseKind::Quiet);
    FreeOpenRun();
  }
  OpenRun = TAnalysisRun::Open(StartRec, ImgList, DispInfo, IndexMap).release();
  return OpenRun != nullptr;
}

void CloseAnalysisRun(TCloseKind Kind) {
  if (OpenRun == nullptr) return;
  OpenRun->Close(Kind);
  FreeOpenRun();
}

TRoiProc *RunController() {
  if (OpenRun == nullptr || OpenRun->Closed()) return nullptr;
  return &OpenRun->Controller();
}

TRoiForm *RunSettingsWindow() { return OpenRun != nullptr ? OpenRun->Settings() : nullptr; }

TPasteForm *RunPasteWindow() { return OpenRun != nullptr ? OpenRun->Paste() : nullptr; }
