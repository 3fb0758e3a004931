#pragma once
// Where the receipts area leads outside itself. The program's start-up sets
// these; until then they do nothing. (The way back to the start menu is
// platform::ShowStartMenu.)

#include <functional>

namespace receipts {

// Shows the chart of monthly takings (the year chooser's second "Apri").
extern std::function<void()> ShowStatistiche;

}  // namespace receipts
