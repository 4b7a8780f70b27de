#pragma once
// Upgrades, attribute modifier lists, experience levels, stance templates
// and the upgrade modules of an object block (those that switch a special
// power or a command set are with the commands, in model/Command.h).

#include <string>
#include <vector>

#include "model/Behavior.h"
#include "model/Forward.h"
#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Values.h"

namespace mr {

class TUpgrade {
public:
    explicit TUpgrade(TArena& arena);
    // An upgrade of the database: its string-table entry starts on the
    // nameless entry of Blank (the load's placeholder upgrade) until the
    // cross-linking points it at its own.
    TUpgrade(TArena& arena, const TUpgrade& Blank);

    std::string Name;  // lower case
    TDouble* BuildCost = NewInt("BuildCost", 0);
    TDouble* BuildTime = NewInt("BuildTime", 1);
    std::string UpgradeType = "OBJECT";          // as written
    std::string DisplayName;                     // string-table key, lower case
    TLotr* Lotr = StartRecord(&TUpgrade::Lotr);  // entry of DisplayName once resolved

private:
    // The constructor that starts the fields, while their making is open.
    explicit TUpgrade(const TMaking& making);
};

// One "Modifier" line of a modifier list.
class TModifier {
public:
    std::string Name;      // the attribute as written, e.g. ARMOR, DAMAGE_MULT
    std::string Sonst;     // the rest of the line after the amount
    double Wert = 0;       // a percentage is held as a fraction
    bool Prozent = false;  // the amount was written as a percentage
};

class TModifierList {
public:
    explicit TModifierList(TArena& arena);

    std::string Name;
    std::string Upgrade;                          // the Upgrade line's name, before "Delay:", case kept
    TDouble* Duration = NewPlain("Duration", 0);  // milliseconds
    std::vector<TModifier*> Modifier;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TModifierList(const TMaking& making);
};

class TExperienceLevel {
public:
    TExperienceLevel(TArena& arena, TModifierList* NullObject);

    std::string Name;       // lower case
    std::string Modifier;   // the AttributeModifiers line's value, lower case
    TStringList Modifiers;  // the names of the modifier lists granted at this level
    TDouble* Rank = NewPlain("Rank", 0);
    TDouble* Exp1 = NewPlain("RequiredExperience", 0);
    TDouble* Exp2 = NewPlain("ExperienceAward", 0);
    std::string MUpgrade;  // reserved
    double MDuration = 0;  // reserved
    // The lists of Modifiers once resolved, one per name (the placeholder
    // list for a name that is not found). A level switches all of them on.
    std::vector<TModifierList*> MModifiers;
    TModifierList* MModifier;  // the first of MModifiers; the placeholder when there is none
    TStringList Upgrade;       // upgrades granted at this level, lower case

private:
    // The constructor that starts the fields, while their making is open.
    TExperienceLevel(const TMaking& making, TModifierList* NullObject);
};

// One target of an experience level: an object or an object group.
class TExperience {
public:
    std::string Name;             // lower case
    std::string ExperienceLevel;  // the level block that names it, lower case
};

// Membership of an object in an object group of the experience file.
class TExperienceObject {
public:
    std::string Name;        // object name, lower case
    std::string Experience;  // group name, lower case
};

class TStances {
public:
    // The one record passed in starts all three stances.
    explicit TStances(TModifierList* NullObject)
        : OffensivModifierList(NullObject), NormalModifierList(NullObject), DeffensivModifierList(NullObject) {}

    std::string Name;
    std::string Offensiv;   // modifier list of the aggressive stance
    std::string Normal;     // of the battle stance
    std::string Deffensiv;  // of the hold-ground stance
    TModifierList* OffensivModifierList;
    TModifierList* NormalModifierList;
    TModifierList* DeffensivModifierList;
};

// Upgrade modules.

class TArmorUpgrade : public TBehaviorUpgrade {
public:
    TArmorUpgrade() : TBehaviorUpgrade(TBehaviorKind::ArmorUpgrade) {}
    std::string Conditions = "player_upgrade";  // "ArmorSetFlag", lower case
};

class TWeaponUpgrade : public TBehaviorUpgrade {
public:
    TWeaponUpgrade() : TBehaviorUpgrade(TBehaviorKind::WeaponUpgrade) {}
    std::string Conditions = "player_upgrade";  // "WeaponSetFlags", lower case
};

class TLocomotorSetUpgrade : public TBehaviorUpgrade {
public:
    TLocomotorSetUpgrade() : TBehaviorUpgrade(TBehaviorKind::LocomotorSetUpgrade) {}
    // No line sets it; the choice of sets compares flags without regard to case.
    std::string Conditions = "SET_NORMAL_UPGRADED";
};

class TAttributeModifier : public TBehaviorUpgrade {
public:
    explicit TAttributeModifier(TArena& arena);
    // A module of the database: its list starts on the given one (the
    // load's placeholder list) until the cross-linking points it at its own.
    TAttributeModifier(TArena& arena, TModifierList* NullObject);
    std::string BonusName;  // "AttributeModifier"
    TModifierList* ModifierList;
};

}  // namespace mr
