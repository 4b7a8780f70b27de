#pragma once
// The record of one object template: unit, horde, hero, building, spellbook,
// marker or any other object of an "Object" or "ChildObject" block. The same
// class serves as database entry, as working copy of a shown unit and as the
// temporary copy that shows an ability's effect.

#include <string>
#include <vector>

#include "model/Forward.h"
#include "model/Values.h"

namespace mr {

class TObjecte {
public:
    // Every tracked value with its keyword and start value, every list empty,
    // every reference on a fresh empty record of its own (except DeathOCL,
    // AlternateFormationObject and Horde, which start as none).
    explicit TObjecte(TArena& arena);
    // An object of the database: every tracked value and every reference
    // starts on the record of Blank (the load's placeholder object) instead
    // of a fresh one. The values stay shared (marked Geteilt) until a line
    // of the object sets them, and the cross-linking points the references
    // at the list records, so fresh records per object would only cost
    // memory (most of it, with tens of thousands of objects).
    TObjecte(TArena& arena, const TObjecte& Blank);

    // Makes this fresh object a working copy of O: it shares O's values,
    // records and list entries, so a change through the copy reaches O.
    void Kopieren1(const TObjecte* O);
    // Takes over from O whatever this object has not set itself: tracked
    // values still at their start value, references still on a nameless
    // record, empty texts; O's list entries are appended behind its own.
    void Kopieren2(const TObjecte* O);
    // Makes this fresh object of the database, a ChildObject or ObjectReskin
    // being read, a copy of its Parent as the parent stands: every value,
    // text, reference and list entry; only the name and the parent's name
    // stay its own. The tracked values are shared (marked Geteilt), so that
    // a line of the child gives it a value of its own and leaves the
    // parent's as it was.
    void InheritFrom(const TObjecte& Parent);
    // A fresh object in the given arena, made a working copy of O.
    static TObjecte* WorkingCopy(TArena& arena, const TObjecte* O);

    std::string Name;         // case as written; lower case after the load's sort
    std::string DisplayName;  // string-table key, lower case
    std::string Description;  // string-table key, lower case
    bool Spellbook = false;   // KindOf contains SPELL_BOOK
    TLotr* Lotr1;             // entry of DisplayName
    TLotr* Lotr2;             // entry of Description

    TDouble* BuildCost;                  // whole, "BuildCost", 0
    TDouble* BuildTime;                  // whole, "BuildTime", 1
    TDouble* CP;                         // whole, "CommandPoints", 0
    TDouble* Health;                     // whole, "MaxHealth", 0
    TDouble* Anzahl;                     // whole, "Slots", 0 (horde module only)
    TDouble* MinLifetime;                // "MinLifetime", -1
    TDouble* MaxLifetime;                // "MaxLifetime", -1
    TDouble* BountyValue;                // "BountyValue", 0
    TDouble* FrontAngle;                 // "FrontAngle", 0 (horde module only)
    TDouble* FlankedDelay;               // "FlankedDelay", 0 (horde module only)
    TDouble* ShroudClearingRange;        // "ShroudClearingRange", 0
    TDouble* VisionRange;                // "VisionRange", 0
    TDouble* VisionSide;                 // percentage "VisionSide", 0
    TDouble* VisionRear;                 // percentage "VisionRear", 0
    TDouble* MaxVisionBonusPercent;      // percentage "MaxVisionBonusPercent", 0
    TDouble* VisionBonusTestRadius;      // "VisionBonusTestRadius", 0
    TDouble* VisionBonusPercentPerFoot;  // percentage "VisionBonusPercentPerFoot", 0
    TDouble* Crushed_Decelerate;         // percentage, no keyword: result of CRUSHED_DECELERATE
    TDouble* MinCrushVelocityPercent;    // percentage "MinCrushVelocityPercent", 0
    TDouble* CrushDecelerationPercent;   // percentage "CrushDecelerationPercent", 0

    std::string CrushWeaponName;
    std::string CrushRevengeWeaponName;
    std::string CommandSetName;  // the first CommandSet line of the block
    std::string StancesName;
    std::string DeathOCLName;
    std::string Experience;  // reserved
    std::string Einheit;     // a horde's member unit, case as written
    // Further objects a player brings onto the field with this one, lower
    // case: a horde's other member types (RankInfo) and banner carriers, the
    // horde a combination with another makes (ComboHorde's Result), what
    // its spawn module spawns. The build tree walks them.
    TStringList Fielded;
    std::string ChildObject;  // the parent's name, lower case
    std::string AlternateFormation;
    std::string FormationModifierName;
    // ThisFormationIsTheMainFormation of the horde module, lower case ("no"
    // marks the other formation of a horde); empty when not written.
    std::string MainFormation;
    std::string WeaponPosition = "primary";  // weapon slot in use
    std::string KindOf;                      // as written, separated by blanks

    TStringList Conditions;  // condition flags in force on a working copy
    TStringList Buttons;     // reserved
    TStringList Upgrades;    // upgrades named by the object's trigger lines, lower case

    std::vector<TExperienceLevel*> ExperienceLevel;
    std::vector<TModifierList*> Modifier;  // reserved; only joined by Kopieren2
    std::vector<TArmorUpgrade*> ArmorUpgrade;
    std::vector<TArmorSet*> ArmorSet;
    std::vector<TWeaponSet*> WeaponSet;
    std::vector<TWeaponUpgrade*> WeaponUpgrade;
    std::vector<TAttributeModifier*> AttributeModifier;
    std::vector<TLocomotorSet*> LocomotorSet;
    std::vector<TLocomotorSetUpgrade*> LocomotorSetUpgrade;
    std::vector<TLocomotorSet*> LocomotorSet2;                // a merged horde's unit's own sets
    std::vector<TLocomotorSetUpgrade*> LocomotorSetUpgrade2;  // and its set upgrades
    std::vector<TUnpauseSpecialPowerUpgrade*> UnpauseSpecialPowerUpgrade;
    std::vector<TSpecialPowerModule*> SpecialPowerModule;
    std::vector<TWeaponFireSpecialAbilityUpdate*> WeaponFireSpecialAbilityUpdate;
    std::vector<TAttributeModifierAuraUpdate*> AttributeModifierAuraUpdate;
    std::vector<TOCLSpecialPower*> OCLSpecialPower;
    std::vector<TMoneyproduction*> MoneyProduction;
    std::vector<THeroModeSpecialAbilityUpdate*> HeroModeSpecialAbilityUpdate;
    std::vector<TWeaponModeSpecialPowerUpdate*> WeaponModeSpecialPowerUpdate;
    std::vector<TCommandSetUpgrade*> CommandSetUpgrade;
    std::vector<TMonitorConditionUpdate*> MonitorConditionUpdate;
    std::vector<TToggleMountedSpecialAbilityUpdate*> ToggleMountedSpecialAbilityUpdate;
    std::vector<TAbilityModule*> AbilityModule;  // the other ability modules

    TWeapon* Weapon;  // working copy: the weapon chosen for the report
    TWeapon* CrushWeapon;
    TWeapon* CrushRevengeWeapon;
    TArmor* Armor;             // working copy: the armor chosen for the report
    TCommandSet* CommandSet;   // working copy: the command set in force
    TCommandSet* CommandSet0;  // working copy: the object's own command set
    TStances* Stances;
    TObjectCreationList* OCL;  // temporary copy: the list of the ability shown
    TObjectCreationList* DeathOCL = nullptr;
    std::vector<TModifierList*> Boni;  // working copy: lists switched on by ability buttons
    TModifierList* FormationModifierList;
    TObjecte* AlternateFormationObject = nullptr;
    TObjecte* Horde = nullptr;  // working copy: an empty object or the merged horde

    // What a player can field: set after the cross-linking by the walk of
    // the factions' build trees (ini/BuildTree.h). PlayableBy names every
    // playable faction whose tree reaches the object, in the factions' order.
    bool Playable = false;
    std::vector<const TPlayerTemplate*> PlayableBy;

private:
    TObjecte(TArena& arena, const TObjecte* Blank);
};

}  // namespace mr
