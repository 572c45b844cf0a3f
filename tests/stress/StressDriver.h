// A user and a host at random: each step is one host action (an export call, a click or key
// in the plug-in's windows, a change of the host's view), chosen from what makes sense in the
// present state but not only from that: releases without their press, presses without their
// release, tool switches and closes in the middle of a drawing or a drag all happen.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/Point.h"
#include "stress/StressRandom.h"

namespace platform {
class TEdit;
}

namespace stress {

class TStressHost;

// What a step of the driver does.
enum class TAction {
  Press,
  Move,
  Release,
  DoubleClick,
  ToolButton,
  EditNumber,
  VertexControl,
  DeleteKey,
  Jump,
  OpenPaste,
  PasteControl,
  Activate,
  Close,
  Reopen,
  Reset,
  LabelBox,
  HostChange,
};

class TStressDriver {
public:
  TStressDriver(TStressHost &Host, uint64_t Seed);
  ~TStressDriver();
  TStressDriver(const TStressDriver &) = delete;
  TStressDriver &operator=(const TStressDriver &) = delete;

  // Performs one action and lets the host's message loop run; returns what was done.
  std::string Step();

private:
  std::string StepWithoutRun();
  std::string StepInPaste();
  std::string StepInRun();
  std::string Perform(TAction Action);

  // Mouse on the panels.
  std::string Press(int32_t Panel);
  std::string Move();
  std::string Release();
  std::string DoubleClick();
  // A display point of the panel's image: mostly on a ROI's outline, handles or vertices, so
  // that hit tests find them, sometimes anywhere, now and then far off the bitmap.
  TPoint PickPoint(int32_t Panel);
  int32_t PickPanel();

  // The settings window.
  std::string ClickToolButton();
  std::string EditNumber();
  std::string ClickVertexControl();
  std::string DeleteKey();
  std::string Jump();
  std::string OpenPaste();
  std::string Activate();
  std::string Close();
  std::string Reopen();
  // The paste window.
  std::string PasteControl();
  // The host itself.
  std::string HostChange();

  std::string TypedText();
  static void Type(platform::TEdit &Edit, const std::string &Text);

  TStressHost &Host_;
  TStressRandom Random_;
  bool ButtonDown_ = false;
  int32_t Panel_ = 0;
  uint8_t Button_ = 0;
  uint8_t Shift_ = 0;
  TPoint Pointer_;
  // The press and release a double-click is followed by.
  int PendingClicks_ = 0;
};

}  // namespace stress
