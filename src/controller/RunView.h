// What the controller asks of the windows of its run. The run implements it over the settings
// window and the paste window, so that the controller knows no window: it only says what the
// user should see.
#pragma once

#include <cstdint>
#include <string>

class TRunView {
public:
  // Refreshes the settings window from the selection or from the ROI being drawn.
  virtual void ShowRoiInfo() = 0;
  // Refreshes the settings window only when the ROI it shows has gone from its image.
  virtual void CheckShownRoi() = 0;
  // The pointer-position readout.
  virtual void ShowPosition(const std::string &Text) = 0;
  // Releases the two shape tool buttons.
  virtual void ReleaseToolButtons() = 0;
  // A press on image ImgNo while the paste window is open.
  virtual void PasteClick(int32_t ImgNo) = 0;
  // The end of the run, in two steps: the paste window goes (which ends the paste), then the
  // settings window is hidden and released. The view is not asked anything afterwards.
  virtual void ClosePasteWindow() = 0;
  virtual void CloseSettingsWindow() = 0;

protected:
  ~TRunView() = default;
};
