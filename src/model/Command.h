#pragma once
// Command sets and buttons, special powers, the ability modules of an object
// block and the upgrade modules that switch a power or a command set,
// object creation lists and player templates (factions). The records here
// refer to objects only by pointer: whoever makes one hands it the object
// to start on, so that the commands build on the upgrades and the objects
// on both, never the other way round.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Behavior.h"
#include "model/Forward.h"
#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Upgrade.h"
#include "model/Values.h"
#include "model/Weapon.h"

namespace mr {

class TCommandSet {
public:
    static constexpr int SlotCount = 33;  // slots 0 to 32; the data uses 1 to 32

    // Every slot starts on the given button (the placeholder button).
    explicit TCommandSet(TCommandButton* NullObject) { CommandButton.fill(NullObject); }

    std::string Name;
    // Lower case; the texts lie in the load's arena (33 strings per set were
    // most of a set's memory, for names needed only by the cross-linking).
    std::array<std::string_view, SlotCount> CommandButtonName;
    std::array<TCommandButton*, SlotCount> CommandButton{};
};

// A command set of its own, on a button of its own, for the default member
// initialiser of a record being made: what a reference to a command set
// starts with.
TCommandSet* NewEmptyCommandSet();

class TCommandButton {
public:
    explicit TCommandButton(TArena& arena);
    // A button of the database: its upgrade and special power start on the
    // nameless records of Blank (the load's placeholder button); the
    // cross-linking points them at the list records.
    TCommandButton(TArena& arena, const TCommandButton& Blank);

    std::string Name;               // lower case
    TStringList TextLabelName;      // string-table keys, lower case
    TStringList DescriptLabelName;  // string-table keys, lower case
    std::vector<TLotr*> TextLabel;
    std::vector<TLotr*> DescriptLabel;
    std::string FlagsUsedForToggle;
    std::string SpecialPowerName;
    std::string WeaponSlot;
    std::string ObjectName;
    std::string Label1;   // reserved
    std::string Command;  // as written
    std::string UpgradeName;
    bool InPalantir = false;
    bool Radial = false;
    TUpgrade* Upgrade = StartRecord(&TCommandButton::Upgrade);
    TSpecialPower* SpecialPower = StartRecord(&TCommandButton::SpecialPower);
    TTriggers Triggers;
    TObjecte* Objecte = nullptr;  // none until the cross-linking

private:
    // The constructor that starts the fields, while their making is open.
    explicit TCommandButton(const TMaking& making);
};

class TSpecialPower {
public:
    explicit TSpecialPower(TArena& arena);

    std::string Name;
    TDouble* ReloadTime = NewPlain("ReloadTime", 0);  // milliseconds

private:
    // The constructor that starts the fields, while their making is open.
    explicit TSpecialPower(const TMaking& making);
};

// Ability modules.

class TSpecialPowerModule : public TBehavior {
public:
    explicit TSpecialPowerModule(TArena& arena);

    std::string SpecialPowerTemplate;
    std::string AttributeModifier;
    std::string AttributeModifierAffects;
    TSpecialPower* SpecialPower = NewRecord<TSpecialPower>();
    bool StartsPaused = false;
    bool UpdateModuleStartsAttack = false;
    TModifierList* ModifierList = NewRecord<TModifierList>();
    TDouble* AttributeModifierRange = NewPlain("AttributeModifierRange", 0);
    bool AttributeModifierAffectsSelf = false;

protected:
    TSpecialPowerModule(TArena& arena, TBehaviorKind kind);

private:
    // The constructor that starts the fields, while their making is open.
    TSpecialPowerModule(const TMaking& making, TBehaviorKind kind);
};

class TOCLSpecialPower : public TSpecialPowerModule {
public:
    explicit TOCLSpecialPower(TArena& arena);

    std::string OCL;
    TObjectCreationList* ObjectCreationList = NewRecord<TObjectCreationList>();
    // The lists an upgrade puts in place of OCL ("UpgradeOCL = UPGRADE
    // LIST"), lower case; the build tree walks them.
    TStringList UpgradeOCLs;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TOCLSpecialPower(const TMaking& making);
};

// Common part of three module kinds; never a module of its own.
class TSpecialAbilityUpdate : public TBehavior {
public:
    explicit TSpecialAbilityUpdate(TArena& arena);

    std::string SpecialPowerTemplate;
    TDouble* StartAbilityRange = NewPlain("StartAbilityRange", 0);
    TDouble* AwardXPForTriggering = NewPlain("AwardXPForTriggering", 0);
    TDouble* UnpackTime = NewPlain("UnpackTime", 0);
    TDouble* PackTime = NewPlain("PackTime", 0);
    TDouble* BusyForDuration = NewPlain("BusyForDuration", 0);
    TDouble* PreparationTime = NewPlain("PreparationTime", 0);
    TDouble* PersistentPrepTime = NewPlain("PersistentPrepTime", 0);
    bool SkipContinue = true;
    bool MustFinishAbility = false;
    TSpecialPower* SpecialPower = NewRecord<TSpecialPower>();

protected:
    TSpecialAbilityUpdate(TArena& arena, TBehaviorKind kind);

private:
    // The constructor that starts the fields, while their making is open.
    TSpecialAbilityUpdate(const TMaking& making, TBehaviorKind kind);
};

class TWeaponFireSpecialAbilityUpdate : public TSpecialAbilityUpdate {
public:
    explicit TWeaponFireSpecialAbilityUpdate(TArena& arena);

    std::string SpecialWeapon;
    TWeapon* Weapon = NewRecord<TWeapon>();
    TDouble* WhichSpecialWeapon = NewInt("WhichSpecialWeapon", 0);

private:
    // The constructor that starts the fields, while their making is open.
    explicit TWeaponFireSpecialAbilityUpdate(const TMaking& making);
};

class THeroModeSpecialAbilityUpdate : public TSpecialAbilityUpdate {
public:
    explicit THeroModeSpecialAbilityUpdate(TArena& arena);

    std::string HeroAttributeModifier;
    TModifierList* ModifierList = NewRecord<TModifierList>();
    TDouble* HeroEffectDuration = NewPlain("HeroEffectDuration", 0);

private:
    // The constructor that starts the fields, while their making is open.
    explicit THeroModeSpecialAbilityUpdate(const TMaking& making);
};

class TToggleMountedSpecialAbilityUpdate : public TSpecialAbilityUpdate {
public:
    // The object it turns into starts on the given one (the load's
    // placeholder object) until the cross-linking resolves it.
    TToggleMountedSpecialAbilityUpdate(TArena& arena, TObjecte* NullObject);

    TObjecte* MountedTemplate;
    std::string MountedTemplateName;  // the object it turns into
};

class TAttributeModifierAuraUpdate : public TBehavior {
public:
    explicit TAttributeModifierAuraUpdate(TArena& arena);

    std::string SpecialPowerTemplate;
    std::string BonusName;
    std::string ObjectFilter;
    TModifierList* ModifierList = NewRecord<TModifierList>();
    TDouble* RefreshDelay = NewPlain("RefreshDelay", 0);
    TDouble* Range = NewPlain("Range", 0);
    bool StartsActive = true;
    bool AllowSelf = false;
    TTriggers Triggers;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TAttributeModifierAuraUpdate(const TMaking& making);
};

class TWeaponModeSpecialPowerUpdate : public TBehavior {
public:
    explicit TWeaponModeSpecialPowerUpdate(TArena& arena);

    std::string AttributeModifier;
    std::string SpecialPowerTemplate;
    std::string LockWeaponSlot;  // becomes the unit's WeaponPosition when chosen
    std::string WeaponSetFlags;
    TModifierList* ModifierList = NewRecord<TModifierList>();
    TDouble* Duration = NewPlain("Duration", 0);
    TSpecialPower* SpecialPower = NewRecord<TSpecialPower>();

private:
    // The constructor that starts the fields, while their making is open.
    explicit TWeaponModeSpecialPowerUpdate(const TMaking& making);
};

class TMonitorConditionUpdate : public TBehavior {
public:
    explicit TMonitorConditionUpdate(TArena& arena);

    std::string ModelConditionCommandSet;
    std::string WeaponToggleCommandSet;
    TStringList ModelConditionFlags;                  // lower case
    TStringList WeaponSetFlags;                       // lower case
    TCommandSet* CommandSet1 = NewEmptyCommandSet();  // each on its own empty button
    TCommandSet* CommandSet2 = NewEmptyCommandSet();

private:
    // The constructor that starts the fields, while their making is open.
    explicit TMonitorConditionUpdate(const TMaking& making);
};

// Any other ability module of an object (a plain SpecialAbilityUpdate, a
// devastation, a stealth or teleport power, ...): the program reads its
// special power and the bonus list it triggers; its kind names the module
// where the program shows no effect for its ability.
class TAbilityModule : public TBehavior {
public:
    // Its power and list start on the given ones (the load's placeholders)
    // until the cross-linking resolves them.
    TAbilityModule(TSpecialPower* NullPower, TModifierList* NullList)
        : TBehavior(TBehaviorKind::AbilityModule), SpecialPower(NullPower), ModifierList(NullList) {}

    std::string Kind;                  // the module kind as written
    std::string SpecialPowerTemplate;  // lower case
    std::string AttributeModifier;     // "TriggerAttributeModifier" or "AttributeModifier", lower case
    TSpecialPower* SpecialPower;
    TModifierList* ModifierList;
};

// Resource income (AutoDepositUpdate and TerrainResourceBehavior).
class TMoneyproduction : public TBehavior {
public:
    explicit TMoneyproduction(TArena& arena);

    std::string UpgradeMustBePresent;  // from the module's "SpecialPowerTemplate" line
    TDouble* MaxIncome = NewPlain("MaxIncome", 0);
    TDouble* IncomeInterval = NewPlain("IncomeInterval", 0);  // milliseconds
    TDouble* DepositAmount = NewPlain("DepositAmount", 0);
    TDouble* DepositTiming = NewPlain("DepositTiming", 0);  // milliseconds
    TDouble* UpgradeBonusPercent = NewProzent("UpgradeBonusPercent", 0);
    TStringList Required;              // reserved
    bool RequiresAllTriggers = false;  // reserved
    TTriggers Triggers;

private:
    // The constructor that starts the fields, while their making is open.
    explicit TMoneyproduction(const TMaking& making);
};

class TUnpauseSpecialPowerUpgrade : public TBehaviorUpgrade {
public:
    explicit TUnpauseSpecialPowerUpgrade(TArena& arena);
    std::string SpecialPowerTemplate;
    TSpecialPower* SpecialPower = NewRecord<TSpecialPower>();

private:
    // The constructor that starts the fields, while their making is open.
    explicit TUnpauseSpecialPowerUpgrade(const TMaking& making);
};

class TCommandSetUpgrade : public TBehaviorUpgrade {
public:
    explicit TCommandSetUpgrade(TArena& arena);
    std::string CommandSetName;                      // "CommandSet"
    TCommandSet* CommandSet = NewEmptyCommandSet();  // starts on its own empty button
    // "CommandSetAlt": switched in instead when the "TriggerAlt" upgrade is
    // there too (a faction's tech that adds buttons to an upgraded building)
    std::string CommandSetAltName;
    TCommandSet* CommandSetAlt = NewEmptyCommandSet();  // starts on its own empty button
    std::string TriggerAlt;                             // "TriggerAlt", lower case

private:
    // The constructor that starts the fields, while their making is open.
    explicit TCommandSetUpgrade(const TMaking& making);
};

class TObjectCreationList {
public:
    std::string Name;  // lower case
    std::vector<TCreateObject*> CreateObject;
};

class TCreateObject {
public:
    // Its object starts on the given one (the load's placeholder object)
    // until the cross-linking resolves it.
    TCreateObject(TArena& arena, TObjecte* NullObject);

    std::string ObjectNames;  // one name, lower case
    TObjecte* Objecte;
    TDouble* Count = NewInt("Count", 0);
    TTriggers Triggers;

private:
    // The constructor that starts the fields, while their making is open.
    TCreateObject(const TMaking& making, TObjecte* NullObject);
};

// A faction.
class TPlayerTemplate {
public:
    // The placeholder faction: a string-table entry of its own, the
    // spellbook on the given object (the load's placeholder object).
    TPlayerTemplate(TArena& arena, TObjecte* NullObject);
    // A faction of the database: its string-table entry and spellbook start
    // on those of Blank (the load's placeholder faction) until the
    // cross-linking resolves them.
    TPlayerTemplate(TArena& arena, const TPlayerTemplate& Blank);

    std::string Name;         // lower case
    std::string Side;         // lower case
    std::string DisplayName;  // string-table key, lower case
    std::string SpellBookMPName;
    TLotr* Lotr = StartRecord(&TPlayerTemplate::Lotr);
    TObjecte* SpellBookMP;
    bool PlayableSide = false;
    TDouble* StartMoney = NewPlain("StartMoney", 0);
    TStringList BuildableHeroesMPList;  // lower case
    // The heroes a faction recruits once it holds the ring, lower case;
    // the build tree walks them.
    TStringList BuildableRingHeroesMPList;
    TStringList InitialUpgrades;  // lower case; ticked on unit set-up
    std::vector<TObjecte*> BuildableHeroesMP;
    // The objects a player of the faction starts with: "StartingBuilding"
    // and every "StartingUnit..." line, lower case, in the order read.
    TStringList StartingObjectNames;

private:
    // The constructor that starts the fields, while their making is open.
    TPlayerTemplate(const TMaking& making, TObjecte* NullObject);
};

}  // namespace mr
