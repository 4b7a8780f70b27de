#pragma once
// A shown unit's choices after its evaluation (level, stance, ticked
// upgrades, pressed ability buttons), applied one by one as the window's
// controls apply them. The reload brings back what the player had on
// screen; morvane-report takes them from its options.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "state/Ui.h"
#include "view/Session.h"
#include "view/View.h"

namespace mr {

struct TUnitChoice {
    int Level = -1;                     // item of the level box, 0 for the first; -1: as the evaluation chose
    int Stance = -1;                    // item of the stance box; -1: as it is
    std::vector<std::string> Upgrades;  // check-list items to tick, in order, in any letter case
    std::vector<int> Abilities;         // command-set slots of ability buttons, in order
    // Each slot is a click, as a player's (a second click of a toggle
    // switches it off again); otherwise a slot is a button to be pressed,
    // and one already pressed is left as it is.
    bool Clicks = false;
};

// What the unit does not offer. Item is the level asked for, or the index
// into Upgrades or Abilities.
enum class TChoiceMiss { Level, Upgrade, GrantedUpgrade, Ability };
using TChoiceMissed = std::function<void(TChoiceMiss, std::size_t item)>;

// Eins: unit 1's controls, else unit 2's. A choice already in force is not
// applied again. Without Missed, what the
// unit lacks is passed over.
void ApplyUnitChoice(TSession& s, TView& v, TUi& ui, const TUnitChoice& c, bool eins, const TChoiceMissed& missed = {});

}  // namespace mr
