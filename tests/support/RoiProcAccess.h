// Sets states of the controller directly that the host's events reach only in several steps,
// so that a test can start from them. Test code only.
#pragma once

#include "controller/RoiProc.h"

struct TRoiProcAccess {
  static int32_t &ToolMode(TRoiProc &Proc) { return Proc.ToolMode_; }
  static int32_t &EditImgNo(TRoiProc &Proc) { return Proc.EditImgNo_; }
  static bool &HostLocked(TRoiProc &Proc) { return Proc.HostLocked_; }
  static int32_t &PasteMode(TRoiProc &Proc) { return Proc.PasteMode_; }
};
