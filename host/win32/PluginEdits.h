// Typing into the plug-in's settings window as the user does, for the platform's
// TypeInPluginEdit (core/HostPlatform.h): the edit is found through the window system, as the
// buttons are.
#pragma once

#include <cstdint>
#include <string>

#include "core/HostPlatform.h"

namespace hostwin32 {

hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag, const std::string &Text);

}  // namespace hostwin32
