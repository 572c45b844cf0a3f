// The viewer's message box for a failure the user must hear of: it cannot write a file, it
// cannot put the results on the clipboard, it refuses to open images while a ROI is drawn.
#pragma once

#include <string>

namespace hostwin32 {

// Text is UTF-8.
void ShowViewerError(const std::string &Text);

}  // namespace hostwin32
