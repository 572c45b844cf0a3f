// One analysis run: the controller, the settings window and the paste window, made together
// when the host opens the run and ended together when it closes. The run is the view through
// which the controller reaches its windows; the windows reach the controller through its named
// operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controller/RoiProc.h"
#include "controller/RunView.h"
#include "tamrivel/HostRecords.h"

class TRoiForm;
class TPasteForm;

class TAnalysisRun final : public TRunView {
public:
  // Makes the controller and the settings window. Null when the settings window could not be
  // made: nothing of the run is left then, the host gets no window handle and no cursor, and
  // its operations stay as they are.
  static std::unique_ptr<TAnalysisRun> Open(TStartupRecord &StartRec, THostList *ImgList,
                                            TDisplayRecord *DispInfo, TIndexMap *IndexMap);
  ~TAnalysisRun();
  TAnalysisRun(const TAnalysisRun &) = delete;
  TAnalysisRun &operator=(const TAnalysisRun &) = delete;

  // Ends the run, once: the controller closes it and the windows go. The run itself stays
  // until its owner frees it, so that a close started from the settings window can return
  // through that window's handler.
  void Close(TCloseKind Kind);
  bool Closed() const { return Controller_.Closed(); }

  TRoiProc &Controller() { return Controller_; }
  // The windows while they exist, or null.
  TRoiForm *Settings() const { return Settings_; }
  TPasteForm *Paste() const { return Paste_; }

  // The settings window's "貼り付け...": makes the paste window, hidden, then shows it once the
  // paste has begun. The paste window tells the run when it goes. MakePasteWindow is false when
  // the window could not be made: then there is none.
  bool MakePasteWindow();
  void ShowPasteWindow();
  void PasteWindowGone() { Paste_ = nullptr; }

  // The view of the controller.
  void ShowRoiInfo() override;
  void CheckShownRoi() override;
  void ShowPosition(const std::string &Text) override;
  void ReleaseToolButtons() override;
  void PasteClick(int32_t ImgNo) override;
  void ClosePasteWindow() override;
  void CloseSettingsWindow() override;

private:
  TAnalysisRun(const TStartupRecord &StartRec, THostList *ImgList, TDisplayRecord *DispInfo,
               TIndexMap *IndexMap);

  TRoiProc Controller_;
  TRoiForm *Settings_ = nullptr;
  TPasteForm *Paste_ = nullptr;
};

// The run the host has open: the way in for the exports. Opening frees a run the user closed
// from its settings window; closing ends and frees the run.
bool OpenAnalysisRun(TStartupRecord &StartRec, THostList *ImgList, TDisplayRecord *DispInfo,
                     TIndexMap *IndexMap);
void CloseAnalysisRun(TCloseKind Kind);
// The controller and the windows of the open run, or null when no run is open (none was, or
// it was closed).
TRoiProc *RunController();
TRoiForm *RunSettingsWindow();
TPasteForm *RunPasteWindow();
