// Typing into the plug-in's settings window as the user does, for the platform's
// TypeInPluginEdit (core/HostPlatform.h): the edit is found among the headless backend's forms, as the
// buttons are.
#pragma once

#include <cstdint>
#include <string>

#include "core/HostPlatform.h"

namespace hostheadless {

hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag, const std::string &Text);

}  // namespace hostheadless
