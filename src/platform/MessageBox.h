// The modal message box: the only messages the plug-in shows the user.
#pragma once

#include <string>

#include "tamrivel/WinTypes.h"

namespace platform {

enum class TModalResult { None, Ok, Cancel };

// Shows Text (UTF-8; "\n" breaks the line) in a modal box of the information kind, title
// "情報", with one OK button, owned by Owner, and answers how the user closed it. On Win32 it
// returns only after the box is closed; headless a test answers it (HeadlessControls.h).
TModalResult ShowInformation(HWND Owner, const std::string &Text);

// The box's title.
inline constexpr char kInformationTitle[] = "情報";

}  // namespace platform
