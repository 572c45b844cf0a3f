// The viewer's help screen (F1): what the plug-in does with the mouse, what the host does, and
// every command with its keys, made from the command table.
#pragma once

#include <string>

namespace hostwin32 {

// UTF-8, lines ending in "\n".
std::string HostHelpText();
// The part that says in English what each caption of the plug-in's settings and paste windows
// means.
std::string PluginControlsHelpText();

}  // namespace hostwin32
