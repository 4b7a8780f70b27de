#pragma once
// The roster window's column heads in the interface language. The table
// and its CSV keep their machine names ("build_time_last"); a player reads
// "Bauzeit (letztes Level)".

#include <string>
#include <string_view>

namespace mr {

// The head of a roster column: its name in the interface language, a
// figure at the last level marked so, an armor share by its damage type.
// A column the list does not know keeps its machine name.
std::string RosterHeading(std::string_view column, bool deutsch);

}  // namespace mr
