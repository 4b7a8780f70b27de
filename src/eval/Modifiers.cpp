/*
 * Turns ticked upgrades into modifier lists and modifier lists into the figures of damage, radius
 * and armor. AttributeModifier picks the lists that the ticks switch on; TickGrantedUpgrades uses
 * it to add the ticks those lists grant, so lists built before it ran can miss some. The damage
 * functions hand the finished lists to ZahlModifier, while the armor functions add up the amounts
 * themselves, because they must also look at the words after each amount. Nothing is kept between
 * calls, and the check list given to TickGrantedUpgrades is the one argument changed for the
 * caller.
 */
#include "eval/Modifiers.h"

#include <limits>

#include "eval/Sets.h"
#include "model/Text.h"

namespace mr {

double ZahlModifier(std::string_view A, const TModifierLists& SL, double C, double D, int E) {
    double R = C;
    for (const TModifierList* list : SL) {
        for (const TModifier* m : list->Modifier) {
            if (m->Name != A) continue;
            const double w = m->Wert;
            switch (E) {
                case 1:
                    // The share is taken of D, not of the running R, so percentages do not
                    // compound: with C and D both 100, two lines of 50% give 200, not 225.
                    R += m->Prozent ? D * w : w;
                    break;
                case 2:
                    R *= w;
                    break;
                case 3:
                    R += w;
                    break;
                case 4:
                    // A rate of 0 would make the time endless; there is no figure to show.
                    if (w == 0) return std::numeric_limits<double>::quiet_NaN();
                    R /= w;
                    break;
                default:
                    break;
            }
        }
    }
    return R;
}

TModifierLists AttributeModifier(const std::vector<TAttributeModifier*>& SL, const TCheckList& CheckListBox) {
    const TStringList ticked = CheckListBoxToStringList(CheckListBox);
    TModifierLists r;
    for (const TAttributeModifier* a : SL)
        if (Vergleichen(a->Triggers, ticked)) r.push_back(a->ModifierList);
    return r;
}

bool TickGrantedUpgrades(const std::vector<TAttributeModifier*>& Modules, const TModifierLists& Fixed,
                         TCheckList& CheckListBox) {
    bool any = false;
    // Each round ticks at least one item more or ends: the list bounds the rounds.
    for (std::size_t round = 0; round <= CheckListBox.size(); ++round) {
        // Built afresh in each round, because a tick set in the last one can satisfy further
        // triggers: if a fixed list grants A and a module needing A grants B, A is ticked in round
        // one, B in round two, and round three finds nothing and ends.
        TModifierLists inForce = AttributeModifier(Modules, CheckListBox);
        inForce.insert(inForce.end(), Fixed.begin(), Fixed.end());
        bool more = false;
        for (const TModifierList* m : inForce) {
            // An empty name must not get as far as the comparison, where it would match an item
            // without text.
            if (m == nullptr || m->Upgrade.empty()) continue;
            const std::string name = LowerAZ(m->Upgrade);
            for (TCheckListItem& item : CheckListBox)
                if (!item.Checked && LowerAZ(item.Text) == name) {
                    item.Checked = true;
                    item.Enabled = false;
                    // Set by a real change alone, so two upgrades that grant each other cannot
                    // keep the loop going.
                    more = true;
                }
        }
        if (!more) break;
        any = true;
    }
    return any;
}

TDouble DamageUpgrade(const std::vector<TDamageNugget*>& SL1, const TModifierLists& SL2, const TCheckList& CheckListBox,
                      std::string DamageType, int F) {
    TDouble result = TDouble::Create(' ', "", 0);
    const TStringList ticked = CheckListBoxToStringList(CheckListBox);
    double radius = 0;
    for (const TDamageNugget* n : SL1) {
        if (!Vergleichen(n->Triggers, ticked)) continue;
        // The first active part fixes the type for the parts after it. DamageType is a copy, so
        // the caller's string stays as it was.
        if (DamageType.empty()) DamageType = n->DamageType;
        if (n->DamageType != DamageType) continue;
        double d = n->Damage->Wert;
        radius = n->Radius->Wert;
        const TStringList& names = (F == 1 ? n->Damage : n->Radius)->GameData;
        result.GameData.insert(result.GameData.end(), names.begin(), names.end());
        // The base is this part's own damage: 40 with lines of 50% and 10 becomes 40 + 20 + 10 =
        // 70 before it joins the total.
        if (n->DamageAdd) d = ZahlModifier("DAMAGE_ADD", SL2, d, n->Damage->Wert, 1);
        result.Wert += d;
    }
    // Multiplying after the loop covers the sum of the parts once. The base is 0 because E = 2
    // does not use it.
    result.Wert = ZahlModifier(DamageType == "MAGIC" ? "SPELL_DAMAGE" : "DAMAGE_MULT", SL2, result.Wert, 0, 2);
    // Replaces the finished damage, so no modifier touches the radius; without a counted part it
    // is 0.
    if (F == 2) result.Wert = radius;
    return result;
}

TDotFigures DotUpgrade(const TDOTNugget& A, const TModifierLists& SL2) {
    TDotFigures r;
    r.DamageType = A.DamageType;
    r.DamageInterval = A.DamageInterval;
    r.DamageDuration = A.DamageDuration;
    r.Radius = A.Radius;
    const double w = A.Damage->Wert;
    double damage = w;
    // The part's damage is both start value and base, so percentages refer to the unmodified
    // amount.
    if (A.DamageAdd) damage = ZahlModifier("DAMAGE_ADD", SL2, w, w, 1);
    r.Damage.Wert = ZahlModifier("DAMAGE_MULT", SL2, damage, 0, 2);
    r.Damage.GameData = A.Damage->GameData;
    return r;
}

namespace {

// A damage type is written in capitals ("SPECIALIST", "HERO_SLAYER");
// other words after an amount are remarks and name no type.
bool IsTypeWord(std::string_view w) {
    // Refusing an empty word here also makes w[0] valid to read.
    if (w.empty() || w[0] < 'A' || w[0] > 'Z') return false;
    for (char c : w)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The damage types written after an amount.
template <class F>
void ForEachType(std::string_view Sonst, F f) {
    while (!Sonst.empty()) {
        const std::size_t blank = Sonst.find(' ');
        // Two blanks in a row give an empty word, which IsTypeWord refuses. Without a further
        // blank the count is npos and substr takes the whole rest.
        const std::string_view word = Sonst.substr(0, blank);
        if (IsTypeWord(word)) f(word);
        if (blank == std::string_view::npos) break;
        Sonst = Sonst.substr(blank + 1);
    }
}

}  // namespace

TStringList ArmorBonusTypes(const TModifierLists& SL) {
    TStringList types;
    for (const TModifierList* list : SL)
        for (const TModifier* m : list->Modifier)
            if (m->Name == "ARMOR")
                ForEachType(m->Sonst, [&](std::string_view t) {
                    // The return leaves the lambda for this one word; the walk goes on with the
                    // next.
                    for (const std::string& have : types)
                        if (SameAZ(have, t)) return;
                    types.emplace_back(t);
                });
    SortNoCase(types);
    return types;
}

double TypedArmorBonus(const TModifierLists& SL, std::string_view DamageType) {
    double r = 0;
    for (const TModifierList* list : SL)
        for (const TModifier* m : list->Modifier)
            if (m->Name == "ARMOR")
                ForEachType(m->Sonst, [&](std::string_view t) {
                    if (SameAZ(t, DamageType)) r += m->Wert;
                });
    return r;
}

TArmorBonus ArmorBonus(const TEvalContext& K, const TModifierLists& SL, std::string_view DamageType) {
    TArmorBonus b;
    for (const TModifierList* list : SL)
        for (const TModifier* m : list->Modifier) {
            if (m->Name != "ARMOR") continue;
            bool typed = false;
            ForEachType(m->Sonst, [&](std::string_view) { typed = true; });
            // An amount that names no type counts against every type. For a typed one, a match is
            // kept once found, so the amount is added once however many of its words match.
            bool applies = !typed;
            if (!applies && !DamageType.empty())
                ForEachType(m->Sonst, [&](std::string_view t) { applies = applies || SameAZ(t, DamageType); });
            if (applies) b.Wert += m->Wert;
        }
    const double max = K.Db.AttributeModifierArmorMaxBonus->Wert;
    // The cap is laid on the total, not on single amounts: with a cap of 0.75, amounts of 0.5 and
    // 0.4 give 0.75 and Capped. A total equal to the cap is not marked, and a negative total
    // passes unchanged.
    if (b.Wert > max) {
        b.Wert = max;
        b.Capped = true;
    }
    return b;
}

}  // namespace mr
