// The controller's mouse, double-click and key handlers.
#include "controller/RoiProc.h"

// FIXME: drawing with the tools, selection, deletion and mouse editing are not built yet; the
// handlers only keep the order of their dispatch tests.
bool TRoiProc::MouseDown(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  (void)ImgNo, (void)Button, (void)Shift, (void)X, (void)Y;
  if (SkipMouse) return true;
  return true;
}

bool TRoiProc::MouseMove(int32_t ImgNo, uint8_t Shift, int32_t X, int32_t Y) {
  (void)ImgNo, (void)Shift, (void)X, (void)Y;
  return true;
}

bool TRoiProc::MouseUp(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  (void)ImgNo, (void)Button, (void)Shift, (void)X, (void)Y;
  if (PasteMode == 1) return true;
  if (SkipMouse) {
    SkipMouse = false;
    return true;
  }
  return true;
}

bool TRoiProc::DblClick() { return true; }

bool TRoiProc::RoiKeyDown(uint16_t Key, uint8_t Shift) {
  (void)Key, (void)Shift;
  return true;
}
