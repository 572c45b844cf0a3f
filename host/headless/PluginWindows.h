// The plug-in's windows in the native build: the library is linked in, so the host reaches
// its settings and paste windows through the library's own globals and clicks their controls
// as the headless backend lets tests click them.
#pragma once

#include "core/HostPlatform.h"

namespace hostheadless {

hostcore::TClickResult ClickPluginControl(const hostcore::TControlClick &Click);

}  // namespace hostheadless
