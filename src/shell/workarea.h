#pragma once
// The three work areas the start menu opens. Each area's window registers
// itself here when it is created; the start menu shows the registered
// window and hides itself. An area with no window registered opens nothing.

class QWidget;

namespace shell {

enum class Area {
    Customers,  // the customer card
    Warehouse,  // the product and service card
    Receipts,   // the year chooser of the receipts archives
};

// Registers the window of an area (nullptr unregisters it). The registry
// forgets a window when it is destroyed.
void SetWorkArea(Area area, QWidget* window);
// The registered window, or nullptr.
QWidget* WorkArea(Area area);

}  // namespace shell
