/*
 * Builds the two kinds of control click and puts the outcome of a click into words.
 */
#include "core/HostPlatform.h"

namespace hostcore {

TControlClick ToolButtonClick(int32_t Tag) {
  TControlClick Click;
  Click.ToolButton = Tag;
  return Click;
}

TControlClick CaptionClick(const char *Caption, bool InPasteWindow) {
  // ToolButton keeps its default of -1, which makes the caption the search key.
  TControlClick Click;
  Click.InPasteWindow = InPasteWindow;
  Click.Caption = Caption;
  return Click;
}

const char *ClickResultText(TClickResult Result) {
  switch (Result) {
    case TClickResult::Clicked:
      return "clicked";
    case TClickResult::NoWindow:
      return "the window is not open";
    case TClickResult::NotFound:
      return "no such control";
    case TClickResult::Disabled:
      return "the control is disabled";
    case TClickResult::Hidden:
      return "the control is not shown";
  }
  // Only a value outside the enumeration gets here.
  return "";
}

}  // namespace hostcore
