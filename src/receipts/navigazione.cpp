/*
 * Holds the statistics hook as a no-op until start-up replaces it.
 */
#include "receipts/navigazione.h"

namespace receipts {

std::function<void()> ShowStatistiche = [] {};

}  // namespace receipts
