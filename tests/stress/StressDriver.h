// A user and a host at random: each step is one host action (an export call, a click or key
// in the plug-in's windows, a change of the host's view), chosen from what makes sense in the
// present state but not only from that: releases without their press, presses without their
// release, tool switches and closes in the middle of a drawing or a drag all happen.
//
// A hostile host does all of that and also changes its lists and images between any two
// actions: in every state, also while a ROI is shown, pasted, dragged or drawn.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/Point.h"
#include "stress/StressRandom.h"
#include "tamrivel/AnaObjects.h"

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
  HostileChange,
};

// How the host behaves: as the plug-in expects, or changing its lists between actions.
enum class THostMode { Polite, Hostile };

class TStressDriver {
public:
  TStressDriver(TStressHost &Host, uint64_t Seed, THostMode Mode = THostMode::Polite);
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
  // The hostile host: deletes objects (mostly those the plug-in holds), adds its own, changes
  // views at any time, closes and reopens images, shows a record without pixels or size, and
  // sends events on panels the table has no entry for.
  std::string HostileChange();
  std::string DeleteHeldOrAnyObject();
  // The ROI the settings window shows, when the host's lists still hold it.
  const TRoiInfo *ShownRoi();
  // The image shown in the panel, or -1 when it shows none or an image that is closed.
  int32_t ShownImage(int32_t Panel) const;
  // Weight for the hostile host's changes; 0 for a polite host.
  int32_t Hostile(int32_t Weight) const { return Mode_ == THostMode::Hostile ? Weight : 0; }

  std::string TypedText();
  static void Type(platform::TEdit &Edit, const std::string &Text);

  TStressHost &Host_;
  TStressRandom Random_;
  THostMode Mode_;
  bool ButtonDown_ = false;
  int32_t Panel_ = 0;
  uint8_t Button_ = 0;
  uint8_t Shift_ = 0;
  TPoint Pointer_;
  // The press and release a double-click is followed by.
  int PendingClicks_ = 0;
};

}  // namespace stress
