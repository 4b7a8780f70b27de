#pragma once
// Which armor set, locomotor set and weapon a unit uses for the upgrades
// that are ticked, and the trigger test that decides whether a behaviour,
// a damage part or an ability is active.
//
// Letter case: only a set's conditions are compared with the active flags
// without regard to case (the locomotor-set upgrade switches on the upper
// case "SET_NORMAL_UPGRADED", while set conditions are stored lower case).
// Trigger names, the cancelling of equal flags and the neutral flags are
// compared exactly.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "eval/EvalContext.h"
#include "eval/ViewState.h"
#include "model/Records.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

// The texts of the ticked items, in list order.
TStringList CheckListBoxToStringList(const TCheckList& CheckListBox);

// The trigger test against the present names SL (exact comparison).
// Without RequiresAllTriggers one required name suffices, with it all are
// needed; an empty Required always holds. Without
// RequiresAllConflictingTriggers any present conflicting name blocks, with
// it only all of them together; an empty ConflictsWith never blocks.
bool Vergleichen(const TTriggers& Triggers, const TStringList& SL);

// Vergleichen of the trigger record (SL1, SL2, B1, B2) against SL3.
bool Vergleichen2(const TStringList& SL1, const TStringList& SL2, bool B1, bool B2, const TStringList& SL3);

// The effective flags of the lines of A: equal pairs cancelled, the neutral
// flags "none", "SET_NORMAL" and "NONE" dropped, and Ergebnis alone when
// nothing is left.
TStringList ConditionsAussortieren(const TStringList& A, const std::string& Ergebnis);

TStringList ConditionsAussortieren(std::string_view A, const std::string& Ergebnis);

// The flags that the active upgrade behaviours of SL2 switch on, sorted,
// each once: a flag is on when any active behaviour switches it on, also
// when two of them name it (one for the level upgrade, one for that upgrade
// together with another).
template <class TUpgradeBehavior>
TStringList ConditionsList(const std::vector<TUpgradeBehavior*>& SL2, const TCheckList& CheckListBox) {
    const TStringList ticked = CheckListBoxToStringList(CheckListBox);
    TStringList flags;
    for (const TUpgradeBehavior* b : SL2)
        if (Vergleichen(b->Triggers, ticked) && std::find(flags.begin(), flags.end(), b->Conditions) == flags.end())
            flags.push_back(b->Conditions);
    SortNoCase(flags);
    return flags;
}

namespace detail {

// The unit's own flags (a toggle clicked twice is off again) together with
// those of the active upgrade behaviours.
template <class TUpgradeBehavior>
TStringList ActiveFlags(const TStringList& Conditions, const std::vector<TUpgradeBehavior*>& SL2,
                        const TCheckList& CheckListBox, const std::string& Ergebnis) {
    TStringList lines = Aussortieren(Conditions);
    for (auto& f : ConditionsList(SL2, CheckListBox))
        if (std::find(lines.begin(), lines.end(), f) == lines.end()) lines.push_back(std::move(f));
    return ConditionsAussortieren(lines, Ergebnis);
}

}  // namespace detail

// Armor and weapon sets are chosen as the game chooses them: the set with
// the most of its conditions active, and of those the one with the fewest
// conditions that are not active (the first of equals); "None" is no
// condition. So with two flags on, the set for both wins over the set for
// one, whatever their order; a set whose conditions are not all on can
// still be the best there is.
//
// The armor set that fits best; without any set, the armor set on the
// blank armor (E is kept for the callers and no longer matters).
TArmorSet* ArmorSetName(const TEvalContext& K, const std::vector<TArmorSet*>& SL1,
                        const std::vector<TArmorUpgrade*>& SL2, const TStringList& Conditions,
                        const TCheckList& CheckListBox, bool E);

// The same for locomotor sets; the default flag is "set_normal", the last
// answer a locomotor set of speed 0.
TLocomotorSet* LocomotorSetName(const TEvalContext& K, const std::vector<TLocomotorSet*>& SL1,
                                const std::vector<TLocomotorSetUpgrade*>& SL2, const TStringList& Conditions,
                                const TCheckList& CheckListBox, bool E);

// The weapon in slot WeaponPosition of the best fitting weapon set that has
// that slot (a set without it is passed over). Without one, the choice for
// the normal state (nothing ticked, E true) asks for the "primary" slot; the
// last answer is a weapon without damage parts.
TWeapon* WeaponName(const TEvalContext& K, const std::vector<TWeaponSet*>& SL1, const std::vector<TWeaponUpgrade*>& SL2,
                    const TStringList& Conditions, const TCheckList& CheckListBox, const std::string& WeaponPosition,
                    bool E);

// The weapon set in force, whose every slot is a weapon of the unit: the
// best fitting set that has a slot at all (a set with only a SECONDARY
// weapon is a set with a weapon); nullptr when there is none.
const TWeaponSet* WeaponSetName(const TEvalContext& K, const std::vector<TWeaponSet*>& SL1,
                                const std::vector<TWeaponUpgrade*>& SL2, const TStringList& Conditions,
                                const TCheckList& CheckListBox, bool E);
}  // namespace mr
