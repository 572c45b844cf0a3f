#include "core/HostPlatform.h"

namespace hostcore {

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
  return "";
}

}  // namespace hostcore
