#pragma once
// Where the receipts area goes when it is left. The program's start-up sets
// these; until then they do nothing.

#include <functional>

namespace receipts {

// Shows the start menu (the year chooser and the receipt form call it when
// they close back to it).
extern std::function<void()> ShowStartMenu;
// Shows the chart of monthly takings (the year chooser's second "Apri").
extern std::function<void()> ShowStatistiche;

}  // namespace receipts
