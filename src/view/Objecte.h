#pragma once
// The display assembly of one shown unit: the level's upgrades, the chosen
// ability, the command set in force, the active modifier lists of the
// chosen state and its five comparisons, and every pane of the unit.

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

// Shows unit 1 (eins) or unit 2 in its own controls.
void Objecte(TSession& s, TView& v, TUi& ui, bool eins);

}  // namespace mr
