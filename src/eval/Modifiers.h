#pragma once
// The arithmetic of attribute modifiers: a unit's values under the active
// modifier lists, the damage of a weapon's damage parts under upgrades,
// the damage-over-time figures and the cap of the armor bonus.

#include <string>
#include <string_view>
#include <vector>

#include "eval/EvalContext.h"
#include "eval/ViewState.h"
#include "model/Records.h"

namespace mr {

// Active modifier lists; the entries belong to the database.
using TModifierLists = std::vector<TModifierList*>;

// Applies every modifier line named exactly A (letter case counts) of the
// lists SL to the start value C:
//   E = 1  adds the amount, a percentage as a share of the base D;
//   E = 2  multiplies; E = 3 adds the plain amount; E = 4 divides;
//   any other E leaves C as it is.
// A divisor of 0 leaves no number at all: the result is NaN, which the
// report does not show.
double ZahlModifier(std::string_view A, const TModifierLists& SL, double C, double D, int E);

// The modifier lists of the attribute-modifier upgrades whose triggers the
// ticked upgrades satisfy, in their order.
TModifierLists AttributeModifier(const std::vector<TAttributeModifier*>& SL, const TCheckList& CheckListBox);

// Ticks every upgrade of CheckListBox that a modifier list in force grants
// (its "Upgrade" line, letter case aside): the lists of Fixed (levels,
// stance, abilities) and those Modules switch on with what is ticked, again
// while a granted upgrade switches on more. A granted upgrade stands ticked
// and greyed (not enabled): it follows its list, not the player. Returns
// whether anything was ticked.
bool TickGrantedUpgrades(const std::vector<TAttributeModifier*>& Modules, const TModifierLists& Fixed,
                         TCheckList& CheckListBox);

// The damage (F = 1) or the radius (F = 2) of the active damage parts of
// type DamageType. An empty DamageType asks for the type of the first
// active part. Each part takes "DAMAGE_ADD" when it accepts damage bonuses;
// the total is multiplied by "SPELL_DAMAGE" for the type "MAGIC" and by
// "DAMAGE_MULT" for every other type. The radius is that of the last part
// counted. The value lists the constants of the parts' damage (F = 1) or
// radius (F = 2).
TDouble DamageUpgrade(const std::vector<TDamageNugget*>& SL1, const TModifierLists& SL2, const TCheckList& CheckListBox,
                      std::string DamageType, int F);

// What the report shows of a damage-over-time part: its own tracked values,
// and a damage per interval of its own under the modifiers. The part itself
// is never changed, so the figures are the same at every evaluation.
struct TDotFigures {
    std::string DamageType;
    TDouble Damage = TDouble::Create(' ', "", 0);  // modified damage; the part's constants
    const TDouble* DamageInterval = nullptr;       // milliseconds
    const TDouble* DamageDuration = nullptr;       // milliseconds
    const TDouble* Radius = nullptr;
};

// The part's damage with "DAMAGE_ADD" (when it accepts damage bonuses) and
// then "DAMAGE_MULT", for every damage type, "MAGIC" included.
TDotFigures DotUpgrade(const TDOTNugget& A, const TModifierLists& SL2);

// The armor bonus of a state against one damage type: the total of its
// "ARMOR" amounts that name no damage type and of those that name this one
// after the amount ("ARMOR 50% SPECIALIST"), capped at
// AttributeModifierArmorMaxBonus of the database. Without a type, only the
// amounts that name none.
struct TArmorBonus {
    double Wert = 0;      // the bonus in force, as a fraction
    bool Capped = false;  // the total was greater than the cap
};
TArmorBonus ArmorBonus(const TEvalContext& K, const TModifierLists& SL, std::string_view DamageType = {});

// The damage types that the "ARMOR" amounts of SL name, sorted, each once.
TStringList ArmorBonusTypes(const TModifierLists& SL);
// The total of the "ARMOR" amounts of SL that name this damage type (no cap).
double TypedArmorBonus(const TModifierLists& SL, std::string_view DamageType);

}  // namespace mr
