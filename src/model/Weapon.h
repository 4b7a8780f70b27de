#pragma once
// Weapons with their damage parts, armor, and the sets through which an
// object picks weapon, armor and locomotor by condition flags.

#include <string>
#include <string_view>
#include <vector>

#include "model/Forward.h"
#include "model/NewValue.h"
#include "model/Triggers.h"
#include "model/Values.h"

namespace mr {

// One damage part of a weapon.
class TDamageNugget {
public:
    explicit TDamageNugget(TArena& arena);

    std::string Name;        // reserved
    std::string DamageType;  // as written, e.g. SLASH
    TTriggers Triggers = TTriggers::RequiringAll();
    TDouble* Damage = NewPlain("Damage", 0);
    TDouble* Radius = NewPlain("Radius", 0);
    bool DamageAdd = true;  // accepts damage bonuses ("AcceptDamageAdd")
    // "SpecialObjectFilter" as written (e.g. "ANY +STRUCTURE"): the part
    // deals its damage only to targets that pass it; empty for every target.
    std::string SpecialObjectFilter;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TDamageNugget(const TMaking& making);
};

// Whether a target passes an object filter of the game, for a target that
// is an enemy: its kinds (KindOf words, blank-separated) and its object
// name. A word "+X" names a kind or an object that passes, "-X" one that
// does not; the first word says how: ALL needs every "+" of them (and
// passes without any), ANY and NONE need one of them (NONE passes nothing
// without any), a filter of only "+" and "-" words is read as ANY. A "-"
// word always wins. Relationship words (ALLIES, ENEMIES, NEUTRAL, ...) that
// leave enemies out pass nothing. Letter case does not count; an empty
// filter passes everything.
bool PassesObjectFilter(std::string_view Filter, std::string_view KindOf, std::string_view Name);

// A damage-over-time part.
class TDOTNugget : public TDamageNugget {
public:
    explicit TDOTNugget(TArena& arena);

    TDouble* DamageInterval = NewPlain("DamageInterval", 0);
    TDouble* DamageDuration = NewPlain("DamageDuration", 0);

private:
    // The constructor that starts the fields, while their making is open.
    explicit TDOTNugget(const TMaking& making);
};

// A projectile of a weapon: another weapon that does the damage.
class TWarhead {
public:
    std::string Name;       // the warhead weapon's name, lower case
    TStringList Required;   // upgrades required for the warhead, lower case
    TStringList Forbidden;  // upgrades that block it, lower case
};

class TWeapon {
public:
    explicit TWeapon(TArena& arena);

    std::string Name;
    TDouble* Duration = NewPlain("", 0, ' ');  // no keyword; taken over from a warhead weapon only
    TDouble* Range = NewPlain("AttackRange", 0);
    TDouble* PreAttackDelay = NewPlain("PreAttackDelay", 0);
    TDouble* DelayBetweenShots = NewPlain("DelayBetweenShots", 0);
    TDouble* FiringDuration = NewPlain("FiringDuration", 0);
    // The mean of Min and Max when the line gives both.
    TDouble* ClipReloadTime = NewPlain("ClipReloadTime", 0);
    TDouble* ClipMin = NewPlain("ClipReloadTime", 0);         // the "Min:" part
    TDouble* ClipMax = NewPlain("ClipReloadTime", 0);         // the "Max:" part
    TDouble* ClipSize = NewInt("ClipSize", 0);                // shots before a reload; 0 never reloads
    TDouble* HitPercentage = NewProzent("HitPercentage", 1);  // 100%, as a fraction like every percentage
    bool DamageAdd = true;                                    // reserved; the nuggets carry their own flag
    // The definition as shown in the report: texts kept in the arena of
    // the load (or constant), so that a weapon that takes over the lines
    // of its warheads copies no text.
    std::vector<std::string_view> StringList;
    // StringList as texts of their own.
    TStringList Text() const { return {StringList.begin(), StringList.end()}; }
    std::vector<TDamageNugget*> DamageNugget;
    std::vector<TWarhead*> Warhead;
    std::vector<TDOTNugget*> DOTNugget;
    std::string PreAttackType;  // as written, e.g. PER_POSITION
    // Nugget blocks of the weapon that deal no damage the program reads
    // (e.g. "MetaImpactNugget"), each once, in file order.
    std::vector<std::string> OtherNuggets;
    // "SpecialObjectFilter" of the weapon itself (outside its nuggets): the
    // targets it fires at at all, as written; empty for every target.
    std::string SpecialObjectFilter;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TWeapon(const TMaking& making);
};

// The time per shot in milliseconds, as the game fires: a shot takes the
// delay between shots, at least the firing duration. With a clip of N > 0
// shots, N shots take (N - 1) such shots and then the clip's reload (at
// least the firing duration too), and the time per shot is that over N.
// The delay before an attack counts with every shot for PER_SHOT (also
// when no type is written, the game's default), once per clip for
// PER_CLIP, and for PER_ATTACK and PER_POSITION only once per target: a
// fight that goes on at one target leaves it out. Ranges given as
// "Min:a Max:b" are read as their mean.
double FiringCycle(const TWeapon& W);

// One weapon slot of a weapon set.
class TWeaponPositionList {
public:
    explicit TWeaponPositionList(TWeapon* NullObject) : Weapon(NullObject) {}

    std::string Position;    // slot name, lower case (e.g. primary)
    std::string WeaponName;  // lower case
    TWeapon* Weapon;         // the placeholder weapon until resolved
};

class TWeaponSet {
public:
    std::vector<TWeaponPositionList*> WeaponList;
    TStringList Conditions;  // lower case; empty for the normal set
};

// One line of an armor.
class TArmorZeile {
public:
    std::string DamageType;                // empty for the flanking line
    std::string_view Anfang = "Armor = ";  // head of the line in the report (a text of the program)
    double Wert = 0;                       // damage share taken, as a fraction
};

class TArmor {
public:
    std::string Name;
    std::vector<TArmorZeile*> ArmorZeilenList;  // in file order
};

class TArmorSet {
public:
    explicit TArmorSet(TArmor* NullObject) : Armor(NullObject) {}

    std::string Name;        // armor name, lower case
    TStringList Conditions;  // lower case
    TArmor* Armor;           // the placeholder armor until resolved
};

// Locomotors are not read from their own file; the set carries its speed.
class TLocomotorSet {
public:
    explicit TLocomotorSet(TArena& arena);

    std::string Locomotor;   // lower case
    TStringList Conditions;  // lower case
    TDouble* Speed = NewPlain("Speed", 0);

private:
    // The constructor that starts the fields, while their making is open.
    explicit TLocomotorSet(const TMaking& making);
};

}  // namespace mr
