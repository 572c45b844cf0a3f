// The plug-in's windows in the native build, found as the Win32 host finds them but among the
// forms of the headless backend's screen, which stands in for the window system: the settings
// window is the form whose handle the plug-in wrote into the startup record, the paste window
// the form with the caption "貼り付け". Their controls are clicked as the headless backend lets
// tests click them.
#pragma once

#include "core/HostPlatform.h"

#include <string>

namespace hostheadless {

// The form's and the matching controls' state, for a click that pressed nothing.
std::string DescribePluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click);

hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                          const hostcore::TControlClick &Click);

}  // namespace hostheadless
