// The system pointer of the process.
#pragma once

namespace platform {

// Hides the pointer until the host sets a cursor again (the host answers UM_SETCURSOR).
void HideSystemCursor();

}  // namespace platform
