#include "platform/navigazione.h"

namespace platform {

// Starts as an empty callable, so a call made before it is set does nothing.
std::function<void()> ShowStartMenu = [] {};

}  // namespace platform
