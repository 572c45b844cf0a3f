// The plug-in's windows as the Win32 host reaches them: through the window system alone, as
// another program would. The settings window is the handle the plug-in wrote into the startup
// record; the paste window is the thread's top-level window with the caption "貼り付け".
// Controls are found among their child windows by the ID the plug-in gives them (its tool
// buttons carry their tags 0, 1, 2) or by their caption.
#pragma once

#include <windows.h>

#include <string>

#include "core/HostPlatform.h"
#include "core/RoiRemovals.h"

namespace hostwin32 {

// The control's window: the first match that is shown and enabled (Result Clicked), else the
// first shown one (Disabled), else the first one (Hidden); null when there is none.
HWND FindPluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click,
                       hostcore::TClickResult &Result);
// The paste window "貼り付け" when it is open, else null.
HWND FindPasteWindow();
// Puts the plug-in's two always-on-top windows back above the others: a window manager may
// drop them behind the viewer when the user clicks the viewer.
void KeepPluginWindowsOnTop(HWND SettingsWindow);
// The state of the click's window and of its matching controls as the window system has it,
// for a click that found no control to press.
std::string DescribePluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click);
// What a message to Target tells the host of ROIs the plug-in removes while handling it:
// a message to the settings window's reset or delete button is that button's click.
hostcore::TRemovalHint RemovalHintOfMessage(HWND SettingsWindow, HWND Target);
// Finds the control and clicks it with BM_CLICK when the user could: shown and enabled.
hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                          const hostcore::TControlClick &Click);

}  // namespace hostwin32
