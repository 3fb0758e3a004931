#pragma once
// The program's idea of "today". Tests fix it so that numbering, dates and
// instalment lists do not depend on the day the suite runs.

#include <QDate>
#include <QDateTime>

namespace common {

QDate Today();
QDateTime Now();
// Fixes today's date (an invalid date goes back to the system clock).
void SetToday(const QDate& date);

}  // namespace common
