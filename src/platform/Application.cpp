#include "platform/Application.h"

namespace platform {

TApplication Application;

}  // namespace platform
