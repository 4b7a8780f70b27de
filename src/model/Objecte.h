#pragma once
// The record of one object template: unit, horde, hero, building, spellbook,
// marker or any other object of an "Object" or "ChildObject" block. The same
// class serves as database entry, as working copy of a shown unit and as the
// temporary copy that shows an ability's effect.

#include <string>
#include <vector>

#include "model/Command.h"
#include "model/Forward.h"
#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Upgrade.h"
#include "model/Values.h"
#include "model/Weapon.h"

namespace mr {

class TObjecte {
public:
    // Every field starts as its initialiser below says: a tracked value
    // with its keyword and start value, every list empty, every reference
    // on a fresh empty record of its own (except DeathOCL,
    // AlternateFormationObject and Horde, which start as none).
    explicit TObjecte(TArena& arena);
    // An object of the database: every tracked value and every reference
    // starts on the record of Blank (the load's placeholder object) instead
    // of a fresh one. The values stay shared (marked Geteilt) until a line
    // of the object sets them, and the cross-linking points the references
    // at the list records, so fresh records per object would only cost
    // memory (most of it, with tens of thousands of objects).
    TObjecte(TArena& arena, const TObjecte& Blank);

    // Every tracked value of the class, in the order of the fields: the
    // fields whose initialiser is Int, Plain or Prozent below.
    static const std::vector<TDouble * TObjecte::*>& TrackedValues();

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

    std::string Name;                              // case as written; lower case after the load's sort
    std::string DisplayName;                       // string-table key, lower case
    std::string Description;                       // string-table key, lower case
    bool Spellbook = false;                        // KindOf contains SPELL_BOOK
    TLotr* Lotr1 = StartRecord(&TObjecte::Lotr1);  // entry of DisplayName
    TLotr* Lotr2 = StartRecord(&TObjecte::Lotr2);  // entry of Description

    TDouble* BuildCost = Int(&TObjecte::BuildCost, "BuildCost", 0);
    TDouble* BuildTime = Int(&TObjecte::BuildTime, "BuildTime", 1);
    TDouble* CP = Int(&TObjecte::CP, "CommandPoints", 0);
    TDouble* Health = Int(&TObjecte::Health, "MaxHealth", 0);
    TDouble* Anzahl = Int(&TObjecte::Anzahl, "Slots", 0);  // horde module only
    TDouble* MinLifetime = Plain(&TObjecte::MinLifetime, "MinLifetime", -1);
    TDouble* MaxLifetime = Plain(&TObjecte::MaxLifetime, "MaxLifetime", -1);
    TDouble* BountyValue = Plain(&TObjecte::BountyValue, "BountyValue", 0);
    TDouble* FrontAngle = Plain(&TObjecte::FrontAngle, "FrontAngle", 0);        // horde module only
    TDouble* FlankedDelay = Plain(&TObjecte::FlankedDelay, "FlankedDelay", 0);  // horde module only
    TDouble* ShroudClearingRange = Plain(&TObjecte::ShroudClearingRange, "ShroudClearingRange", 0);
    TDouble* VisionRange = Plain(&TObjecte::VisionRange, "VisionRange", 0);
    TDouble* VisionSide = Prozent(&TObjecte::VisionSide, "VisionSide", 0);
    TDouble* VisionRear = Prozent(&TObjecte::VisionRear, "VisionRear", 0);
    TDouble* MaxVisionBonusPercent = Prozent(&TObjecte::MaxVisionBonusPercent, "MaxVisionBonusPercent", 0);
    TDouble* VisionBonusTestRadius = Plain(&TObjecte::VisionBonusTestRadius, "VisionBonusTestRadius", 0);
    TDouble* VisionBonusPercentPerFoot = Prozent(&TObjecte::VisionBonusPercentPerFoot, "VisionBonusPercentPerFoot", 0);
    TDouble* Crushed_Decelerate =
        Prozent(&TObjecte::Crushed_Decelerate, "", 0, ' ');  // no keyword: result of CRUSHED_DECELERATE
    TDouble* MinCrushVelocityPercent = Prozent(&TObjecte::MinCrushVelocityPercent, "MinCrushVelocityPercent", 0);
    TDouble* CrushDecelerationPercent = Prozent(&TObjecte::CrushDecelerationPercent, "CrushDecelerationPercent", 0);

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
    // The creation lists its upgrades run (ObjectCreationUpgrade's
    // UpgradeObject), lower case: what a purchase there builds or summons.
    // The build tree walks them.
    TStringList UpgradeLists;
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

    TWeapon* Weapon = StartRecord(&TObjecte::Weapon);  // working copy: the weapon chosen for the report
    TWeapon* CrushWeapon = StartRecord(&TObjecte::CrushWeapon);
    TWeapon* CrushRevengeWeapon = StartRecord(&TObjecte::CrushRevengeWeapon);
    TArmor* Armor = StartRecord(&TObjecte::Armor);  // working copy: the armor chosen for the report
    // working copy: the command set in force
    TCommandSet* CommandSet = StartRecord(&TObjecte::CommandSet, [] { return NewEmptyCommandSet(); });
    // working copy: the object's own command set
    TCommandSet* CommandSet0 = StartRecord(&TObjecte::CommandSet0, [] { return NewEmptyCommandSet(); });
    TStances* Stances = StartRecord(&TObjecte::Stances, [] { return NewRecord<TStances>(NewRecord<TModifierList>()); });
    TObjectCreationList* OCL = StartRecord(&TObjecte::OCL);  // temporary copy: the list of the ability shown
    TObjectCreationList* DeathOCL = nullptr;
    std::vector<TModifierList*> Boni;  // working copy: lists switched on by ability buttons
    TModifierList* FormationModifierList = StartRecord(&TObjecte::FormationModifierList);
    TObjecte* AlternateFormationObject = nullptr;
    TObjecte* Horde = nullptr;  // working copy: an empty object or the merged horde

    // What a player can field: set after the cross-linking by the walk of
    // the factions' build trees (ini/BuildTree.h). PlayableBy names every
    // playable faction whose tree reaches the object, in the factions' order.
    bool Playable = false;
    std::vector<const TPlayerTemplate*> PlayableBy;

private:
    // The start of a tracked value: for an object of the database the
    // placeholder's value, shared; else one of its own with this keyword
    // and start value (any number, a whole one, a percentage).
    static TDouble* Plain(TDouble* TObjecte::*self, TKeyword wort, double start, char vorzeichen = '=');
    static TDouble* Int(TDouble* TObjecte::*self, TKeyword wort, double start);
    static TDouble* Prozent(TDouble* TObjecte::*self, TKeyword wort, double start, char vorzeichen = '=');

    // The constructor that starts the fields, while their making is open.
    explicit TObjecte(const TMaking& making);
};

}  // namespace mr
