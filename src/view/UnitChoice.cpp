/*
 * Replays choices on one unit's controls: each step sets the control's state and then runs the
 * handler for it, before the next choice is looked at. The order is level, stance, upgrades,
 * abilities. What the controls lack goes to the callback, except a stance out of range, which is
 * passed over silently.
 */
#include "view/UnitChoice.h"

#include <algorithm>

#include "model/Text.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Handlers.h"

namespace mr {

namespace {

void Miss(const TChoiceMissed& missed, TChoiceMiss what, std::size_t item) {
    if (missed) missed(what, item);
}

TCheckListItem* Item(TCheckList& items, const std::string& name) {
    const std::string lower = LowerFull(name);
    for (TCheckListItem& i : items)
        if (LowerFull(i.Text) == lower) return &i;
    return nullptr;
}

// The visible ability button of the unit's column that shows the slot, 0 when none does.
int AbilityButton(const TView& v, bool eins, int slot) {
    const auto cbl = eins ? v.CBL1() : v.CBL2();
    for (const int n : TView::AbilityButtonNumbers()) {
        const TButtonView& b = v.Button(n);
        // The loop walks both units' buttons, so the column test keeps the other unit's equal slot
        // from matching.
        if (b.Visible && b.Slot == slot && std::find(cbl.begin(), cbl.end(), &b) != cbl.end()) return n;
    }
    return 0;
}

}  // namespace

void ApplyUnitChoice(TSession& s, TView& v, TUi& ui, const TUnitChoice& c, bool eins, const TChoiceMissed& missed) {
    TComboBoxView& level = eins ? v.ComboBox1 : v.ComboBox12;
    // With 3 levels, 2 is the last item and 3 is a miss; -1 passes neither test, thanks to the
    // cast to int.
    if (c.Level >= int(level.Items.size())) {
        Miss(missed, TChoiceMiss::Level, std::size_t(c.Level));
    } else if (c.Level >= 0 && level.ItemIndex != c.Level) {
        level.ItemIndex = c.Level;
        ComboBox1Change(s, v, ui);
    }
    TComboBoxView& stance = eins ? v.ComboBox6 : v.ComboBox11;
    if (c.Stance >= 0 && c.Stance < int(stance.Items.size()) && stance.ItemIndex != c.Stance) {
        stance.ItemIndex = c.Stance;
        CheckListBox1ClickCheck(s, v, ui);
    }
    for (std::size_t k = 0; k < c.Upgrades.size(); ++k) {
        // Looked up afresh each round, so that no item pointer is held across the handler call.
        TCheckListItem* i = Item((eins ? v.CheckListBox1 : v.CheckListBox2).Items, c.Upgrades[k]);
        if (i == nullptr) {
            Miss(missed, TChoiceMiss::Upgrade, k);
        } else if (!i->Enabled) {
            Miss(missed, TChoiceMiss::GrantedUpgrade, k);
        } else if (!i->Checked) {
            i->Checked = true;
            CheckListBox1ClickCheck(s, v, ui);
        }
    }
    for (std::size_t k = 0; k < c.Abilities.size(); ++k) {
        const int n = AbilityButton(v, eins, c.Abilities[k]);
        if (n == 0) {
            Miss(missed, TChoiceMiss::Ability, k);
            continue;
        }
        // For slots {3, 3}, Clicks presses twice; without it the second is skipped if the first
        // left the button down.
        if (v.Button(n).Down && !c.Clicks) continue;
        Button15Click(s, v, ui, n);
        // An object button's run waits for the window's timer; here it is
        // carried out at once, as the window would a moment later.
        if (v.Timer2) Timer2Timer(s, v, ui);
    }
}

}  // namespace mr
