/*
 * Today and Now read the system clock unless SetToday stored a valid date; Now then pairs it with
 * the current time.
 */
#include "common/clock.h"

namespace common {
namespace {
QDate g_fixed;
}

QDate Today()
{
    return g_fixed.isValid() ? g_fixed : QDate::currentDate();
}

QDateTime Now()
{
    if (g_fixed.isValid())
        return QDateTime(g_fixed, QTime::currentTime());
    return QDateTime::currentDateTime();
}

void SetToday(const QDate& date)
{
    g_fixed = date;
}

}  // namespace common
