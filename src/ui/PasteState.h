// What one paste holds from the opening of the paste window to its closing: the ROI it copies
// and the image that ROI was found in, the host cursor to give back at the end, and the images
// that already hold a copy.
//
// The state belongs to the settings window, which opens the paste and makes the copies; the
// paste window asks the settings window for each copy. Its fields are public, as the window's
// own are, so that tests can read them.
#pragma once

#include <cstdint>
#include <vector>

class TRoiInfo;
class TRoiProc;

class TPasteState {
public:
  // The ROI to copy, or null when no paste is under way or the host has deleted it. Used only
  // after the list of PasteImgNo (or wherever the ROI now is) has been asked whether it still
  // holds it.
  TRoiInfo *PasteSource = nullptr;
  int32_t PasteImgNo = -1;
  // The host cursor to restore when the paste window closes.
  int16_t PasteCursor = 0;
  // Images that hold the ROI since the paste window opened, the source image included.
  std::vector<bool> PastedFlags;

protected:
  TPasteState() = default;
  ~TPasteState() = default;

  // The paste of PasteSource from image PasteImgNo began while tool ToolMode was selected,
  // over ImageCount images: no image holds a copy yet but the source's own.
  void RecordPasteStart(int32_t ToolMode, int32_t ImageCount);
  // One copy of the source into image ImgNo of the controller's images, unless that image is
  // the source's, has its copy already or the source has gone.
  void PasteCopy(TRoiProc &Controller, int32_t ImgNo);
  // The paste is over: nothing is copied until the next one begins.
  void ForgetPaste();
};
