// What the headless form layer offers tests beyond the portable controls: the answer of the
// modal message box, which has no window to click here.
#pragma once

#include <functional>
#include <string>

#include "platform/MessageBox.h"

namespace headless {

// Answers a message box; gets the text and the title as they would be shown.
using TMessageBoxHandler =
    std::function<platform::TModalResult(const std::string &Text, const std::string &Title)>;

// Sets the handler every later message box calls; an empty one makes each box answer OK.
void SetMessageBoxHandler(TMessageBoxHandler Handler);

}  // namespace headless
