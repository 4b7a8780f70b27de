#pragma once
// The figures of one evaluated unit as numbers: what its panes show as
// text, for the tables and comparisons that compute with them. The display
// assembly fills them in the same pass as the panes, so a pane and a table
// can never differ. Nothing here reads a pane.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Forward.h"
#include "state/TextTable.h"

namespace mr {

// The finder's category of an object, as a table shows it. An object in
// several categories takes the first that applies in this order: hero,
// horde, unit, structure, unattackable ("egg"), other.
enum class TCategory : std::uint8_t { Other, Unit, Horde, Hero, Structure, Egg };

// One row of the "Armor" page: the share of a damage type that the unit
// takes, after its armor bonus (1 = full damage).
struct TArmorShare {
    std::string DamageType;  // as the armor names it, e.g. "SLASH", "DEFAULT"
    double Share = 1;
    bool operator==(const TArmorShare&) const = default;
};

// One damage type of the weapon, as the report sums its damage parts (those
// of one object filter together).
struct TDamageFigure {
    TDamageFigure() = default;
    TDamageFigure(std::string type, double damage, double radius = 0, std::string filter = {})
        : DamageType(std::move(type)), Damage(damage), Radius(radius), Filter(std::move(filter)) {}

    std::string DamageType;
    double Damage = 0;   // per attack, after modifiers; always > 0
    double Radius = 0;   // 0: a single target
    std::string Filter;  // the parts' SpecialObjectFilter as written; empty: every target
    bool operator==(const TDamageFigure&) const = default;
};

// One damage-over-time part of the weapon that the ticked upgrades allow.
struct TDotFigure {
    TDotFigure() = default;
    TDotFigure(std::string type, double perInterval, double interval, double duration, double total,
               std::string filter = {})
        : DamageType(std::move(type)),
          DamagePerInterval(perInterval),
          Interval(interval),
          Duration(duration),
          Total(total),
          Filter(std::move(filter)) {}

    std::string DamageType;
    double DamagePerInterval = 0;
    double Interval = 0;  // ms
    double Duration = 0;  // ms
    double Total = 0;     // the report's total (the first tick comes at once); 0 without an interval
    std::string Filter;   // as for a damage figure
    bool operator==(const TDotFigure&) const = default;
};

// A weapon of another slot of the weapon set in force, with the figures of
// the report's weapon section.
struct TWeaponFigure {
    std::string Slot;  // as the set names it, lower case: "secondary", "tertiary"
    std::string Name;
    std::vector<TDamageFigure> Damage;
    std::vector<TDotFigure> Dot;
    double AttackDuration = 0;  // ms; 0 for a weapon that never fires
    double Range = 0;
    std::string Filter;  // the weapon's own SpecialObjectFilter: the targets it fires at; empty for all
    bool operator==(const TWeaponFigure&) const = default;
};

struct TFigures {
    // Which object: the unit's name as its name field has it, the merged
    // horde (empty without one), the in-game name of what is shown (the
    // horde's when one is merged) and the finder's category of it.
    std::string ObjectName;
    std::string HordeName;
    std::string InGameName;
    TCategory Category = TCategory::Other;

    // The unit block of the report.
    int Members = 1;       // the horde's "Number"; 1 for a single unit
    double Cost = 0;       // build cost (of the whole horde when merged)
    double BuildTime = 0;  // s
    double CommandPoints = 0;
    double Health = 0;  // per member, after modifiers
    double Speed = 0;

    // The "Armor" page: its rows in file order (the flanking row left out,
    // it is no damage type), the armor bonus already applied.
    std::string ArmorName;
    bool HasArmor = false;  // false: no armor set of the unit applies, it takes full damage
    double ArmorBonus = 0;  // fraction, after the cap
    std::vector<TArmorShare> Armor;

    // The weapon section of the report: the weapon in the slot the unit
    // uses (the first slot of its weapon set where none is chosen).
    std::string WeaponSlot;  // lower case, e.g. "primary"; empty without a weapon set
    std::string WeaponName;
    std::vector<TDamageFigure> Damage;  // in the report's order: every target's, then each filter's
    std::vector<TDotFigure> Dot;
    std::string MainDamageType;  // the type with the most damage per attack; empty without damage
    double AttackDuration = 0;   // ms; 0 when the weapon has none (a rate of fire of 0)
    double Range = 0;
    std::string WeaponFilter;  // the weapon's own SpecialObjectFilter; empty for every target
    double CrushDamage = 0;    // the crush weapon's damage (not part of an attack)
    // The weapons of the set's other slots, in the set's order; the unit
    // fires whichever suits the target best.
    std::vector<TWeaponFigure> OtherWeapons;

    // What a target needs to be known by: its kinds (KindOf words, as
    // written), for the damage parts that hit only some targets.
    std::string KindOf;
    // Why a figure is missing where the data has something the program
    // does not read: one sentence each, in the interface language.
    std::vector<std::string> Notes;

    bool operator==(const TFigures&) const = default;
};

// The share of damage of type T that the unit takes: its armor row of that
// type, else its DEFAULT row, else 1 (the game deals full damage when the
// armor names neither). When a type has several rows the last one counts,
// as it overrides the earlier ones in the game.
double ArmorShareOf(const TFigures& F, std::string_view T);

// The damage per attack summed over every damage type.
double TotalDamage(const TFigures& F);

// The first weapon (the top of the figures) and the other slots' as one list.
std::vector<TWeaponFigure> Weapons(const TFigures& F);

// The damage of a weapon that a target passes: every part whose filter
// lets the target of these figures through (its kinds and object name).
bool Hits(const std::string& Filter, const TFigures& Target);

// "Hero", "Horde", "Unit", ... in the language of the texts (the
// "Kategorie…" keys of "Vergleich.txt").
std::string CategoryName(TCategory c, const TTextTable& texts);

// The finder's category of a database object (the first that applies of
// hero, horde, unit, structure, unattackable, other).
TCategory CategoryOf(const TObjecte& O, const TDatabase& Db);
// The category a player meets the object in, for the roster and against
// all: CategoryOf, but an object a faction can field whose kinds say it
// fights (CAN_ATTACK, MONSTER) and that names no other category is a unit
// (a troll, a beast a player recruits). The finder keeps CategoryOf.
TCategory FieldCategory(const TObjecte& O, const TDatabase& Db);

}  // namespace mr
