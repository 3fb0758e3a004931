#include "receipts/navigazione.h"

namespace receipts {

std::function<void()> ShowStartMenu = [] {};
std::function<void()> ShowStatistiche = [] {};

}  // namespace receipts
