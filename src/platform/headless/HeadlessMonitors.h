// The screen of the headless backend: there is no display to ask, so its monitors are what a
// test or a host says they are. Until then it is one monitor of 1280 x 1024 pixels at the
// origin, the whole of it free for windows, as the display the Windows build is tested on.
#pragma once

#include <vector>

#include "platform/Monitors.h"

namespace headless {

// Every later platform::Monitors() answers Monitors, the primary one first.
void SetMonitors(std::vector<platform::TMonitor> Monitors);

}  // namespace headless
