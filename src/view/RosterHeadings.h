#pragma once
// The roster window's column heads in the interface language. The table
// and its CSV keep their machine names ("build_time_last"); a player reads
// "Bauzeit (letztes Level)".

#include <string>
#include <string_view>

#include "state/TextTable.h"

namespace mr {

// The head of a roster column: its name in the language of the texts
// ("Spalte_" and the machine name in "Vergleich.txt"), a figure at the last
// level marked so, an armor share by its damage type. A column the texts
// do not know keeps its machine name.
std::string RosterHeading(std::string_view column, const TTextTable& texts);

}  // namespace mr
