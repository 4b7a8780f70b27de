#include "eval/Sets.h"

#include <algorithm>

namespace mr {

namespace detail {
namespace {

bool SameFlag(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAZ(a[i]) != LowerAZ(b[i])) return false;
    return true;
}

bool Present(std::string_view name, const TStringList& SL, bool ignoreCase) {
    return std::any_of(SL.begin(), SL.end(), [&](const std::string& s) { return SameFlag(s, name, ignoreCase); });
}

// The trigger test; see Vergleichen.
bool Holds(const TStringList& Required, const TStringList& ConflictsWith, bool RequiresAll, bool RequiresAllConflicting,
           const TStringList& SL, bool ignoreCase) {
    bool verdict = true;
    for (std::size_t i = 0; i < Required.size(); ++i) {
        verdict = false;
        const bool present = Present(Required[i], SL, ignoreCase);
        if (!RequiresAll && present) {
            verdict = true;
            break;
        }
        if (RequiresAll && !present) break;
        if (i + 1 == Required.size() && present) verdict = true;
    }
    if (!verdict) return false;
    for (std::size_t i = 0; i < ConflictsWith.size(); ++i) {
        const bool present = Present(ConflictsWith[i], SL, ignoreCase);
        if (!RequiresAllConflicting && present) return false;
        if (RequiresAllConflicting && !present) return true;
        if (i + 1 == ConflictsWith.size() && present) return false;
    }
    return true;
}

// A set qualifies when every one of its conditions is active.
bool SetQualifies(const TStringList& Conditions, const TStringList& Flags) {
    return Holds(Conditions, {}, true, false, Flags, true);
}

bool Neutral(std::string_view c) { return SameFlag(c, "none", true) || SameFlag(c, "set_normal", true); }

// How well a set fits the active flags, as the game chooses: the more of
// its conditions are active the better, and of equals the one with fewer
// conditions that are not. Neutral words ("None") are no condition.
struct TFit {
    int Active = 0, Inactive = 0;
    bool BetterThan(const TFit& o) const { return Active > o.Active || (Active == o.Active && Inactive < o.Inactive); }
};
TFit Fit(const TStringList& Conditions, const TStringList& Flags) {
    TFit f;
    for (const std::string& c : Conditions) {
        if (Neutral(c)) continue;
        if (Present(c, Flags, true))
            ++f.Active;
        else
            ++f.Inactive;
    }
    return f;
}

// The sets that Usable accepts, best fitting first (the first of equals
// first), as the game would take them for these flags.
template <class TSet, class TUsable>
std::vector<TSet*> ByFit(const std::vector<TSet*>& Sets, const TStringList& Flags, TUsable Usable) {
    std::vector<std::pair<TFit, TSet*>> ranked;
    for (TSet* s : Sets)
        if (Usable(s)) ranked.emplace_back(Fit(s->Conditions, Flags), s);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first.BetterThan(b.first); });
    std::vector<TSet*> r;
    r.reserve(ranked.size());
    for (const auto& [fit, s] : ranked) r.push_back(s);
    return r;
}

}  // namespace
}  // namespace detail

// The texts of the ticked items, in list order.
TStringList CheckListBoxToStringList(const TCheckList& CheckListBox) {
    TStringList r;
    for (const auto& item : CheckListBox)
        if (item.Checked) r.push_back(item.Text);
    return r;
}

// The trigger test against the present names SL (exact comparison).
// Without RequiresAllTriggers one required name suffices, with it all are
// needed; an empty Required always holds. Without
// RequiresAllConflictingTriggers any present conflicting name blocks, with
// it only all of them together; an empty ConflictsWith never blocks.
bool Vergleichen(const TTriggers& Triggers, const TStringList& SL) {
    return detail::Holds(Triggers.Required, Triggers.ConflictsWith, Triggers.RequiresAllTriggers,
                         Triggers.RequiresAllConflictingTriggers, SL, false);
}

// Vergleichen of the trigger record (SL1, SL2, B1, B2) against SL3.
bool Vergleichen2(const TStringList& SL1, const TStringList& SL2, bool B1, bool B2, const TStringList& SL3) {
    return detail::Holds(SL1, SL2, B1, B2, SL3, false);
}

// The effective flags of the lines of A: equal pairs cancelled, the neutral
// flags "none", "SET_NORMAL" and "NONE" dropped, and Ergebnis alone when
// nothing is left.
TStringList ConditionsAussortieren(const TStringList& A, const std::string& Ergebnis) {
    TStringList r = Aussortieren(A);
    std::erase_if(r, [](const std::string& s) { return s == "none" || s == "SET_NORMAL" || s == "NONE"; });
    if (r.empty()) r.push_back(Ergebnis);
    return r;
}
TStringList ConditionsAussortieren(std::string_view A, const std::string& Ergebnis) {
    return ConditionsAussortieren(SplitTextLines(A), Ergebnis);
}

// The armor set that fits the active flags best, as the game chooses
// (see ByFit); without any set, the armor set on the blank armor.
TArmorSet* ArmorSetName(const TEvalContext& K, const std::vector<TArmorSet*>& SL1,
                        const std::vector<TArmorUpgrade*>& SL2, const TStringList& Conditions,
                        const TCheckList& CheckListBox, bool) {
    const TStringList flags = detail::ActiveFlags(Conditions, SL2, CheckListBox, "none");
    const std::vector<TArmorSet*> ranked = detail::ByFit(SL1, flags, [](const TArmorSet*) { return true; });
    return ranked.empty() ? K.DefaultArmorSet : ranked.front();
}

// The same for locomotor sets; the default flag is "set_normal", the last
// answer a locomotor set of speed 0.
TLocomotorSet* LocomotorSetName(const TEvalContext& K, const std::vector<TLocomotorSet*>& SL1,
                                const std::vector<TLocomotorSetUpgrade*>& SL2, const TStringList& Conditions,
                                const TCheckList& CheckListBox, bool E) {
    const TStringList flags = detail::ActiveFlags(Conditions, SL2, CheckListBox, "set_normal");
    for (TLocomotorSet* set : SL1)
        if (detail::SetQualifies(set->Conditions, flags)) return set;
    if (!E) return LocomotorSetName(K, SL1, SL2, {}, EmptyCheckList(), true);
    return K.DefaultLocomotorSet;
}

// The weapon in slot WeaponPosition of the first qualifying weapon set that
// has that slot (a qualifying set without it is passed over). The choice for
// the normal state asks for the "primary" slot; the last answer is a weapon
// without damage parts.
TWeapon* WeaponName(const TEvalContext& K, const std::vector<TWeaponSet*>& SL1, const std::vector<TWeaponUpgrade*>& SL2,
                    const TStringList& Conditions, const TCheckList& CheckListBox, const std::string& WeaponPosition,
                    bool E) {
    const TStringList flags = detail::ActiveFlags(Conditions, SL2, CheckListBox, "none");
    // The best fitting set that has the slot: a set without it is passed over.
    for (const TWeaponSet* set : detail::ByFit(SL1, flags, [](const TWeaponSet*) { return true; }))
        for (const TWeaponPositionList* slot : set->WeaponList)
            if (slot->Position == WeaponPosition) return slot->Weapon;
    if (!E) return WeaponName(K, SL1, SL2, {}, EmptyCheckList(), "primary", true);
    return K.DefaultWeapon;
}

const TWeaponSet* WeaponSetName(const TEvalContext&, const std::vector<TWeaponSet*>& SL1,
                                const std::vector<TWeaponUpgrade*>& SL2, const TStringList& Conditions,
                                const TCheckList& CheckListBox, bool) {
    const TStringList flags = detail::ActiveFlags(Conditions, SL2, CheckListBox, "none");
    // The set's header line makes a slot of no position: a set with only
    // that has no weapon.
    const auto armed = [](const TWeaponSet* set) {
        return std::any_of(set->WeaponList.begin(), set->WeaponList.end(),
                           [](const TWeaponPositionList* slot) { return !slot->Position.empty(); });
    };
    const std::vector<TWeaponSet*> ranked = detail::ByFit(SL1, flags, armed);
    return ranked.empty() ? nullptr : ranked.front();
}

}  // namespace mr
