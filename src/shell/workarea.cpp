/*
 * Holds one QPointer per area, indexed by the enum value, so a destroyed window reads back as
 * nullptr.
 */
#include "shell/workarea.h"

#include <QPointer>
#include <QWidget>

namespace shell {
namespace {
QPointer<QWidget> g_areas[3];

QPointer<QWidget>& Slot(Area area)
{
    return g_areas[static_cast<int>(area)];
}
}  // namespace

void SetWorkArea(Area area, QWidget* window)
{
    Slot(area) = window;
}

QWidget* WorkArea(Area area)
{
    return Slot(area).data();
}

}  // namespace shell
