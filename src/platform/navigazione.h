#pragma once
// The way back to the start menu, shared by every work area (receipts,
// customers, warehouse) and the windows they open. The program's start-up
// sets it; until then it does nothing.

#include <functional>

namespace platform {

// Shows the start menu (a work area's window calls it when it closes back
// to it).
extern std::function<void()> ShowStartMenu;

}  // namespace platform
