#include "model/Command.h"

#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Upgrade.h"
#include "model/Weapon.h"

namespace mr {

namespace {
// A command set of its own, on a button of its own: what a reference to a
// command set starts with.
TCommandSet* NewEmptyCommandSet(TArena& arena) { return arena.Neu<TCommandSet>(arena.Neu<TCommandButton>(arena)); }
}  // namespace

TCommandButton::TCommandButton(TArena& arena)
    : Upgrade(arena.Neu<TUpgrade>(arena)), SpecialPower(arena.Neu<TSpecialPower>(arena)) {}

TSpecialPower::TSpecialPower(TArena& arena) : ReloadTime(NewPlain(arena, "ReloadTime", 0)) {}

TSpecialPowerModule::TSpecialPowerModule(TArena& arena)
    : TSpecialPowerModule(arena, TBehaviorKind::SpecialPowerModule) {}

TSpecialPowerModule::TSpecialPowerModule(TArena& arena, TBehaviorKind kind)
    : TBehavior(kind),
      SpecialPower(arena.Neu<TSpecialPower>(arena)),
      ModifierList(arena.Neu<TModifierList>(arena)),
      AttributeModifierRange(NewPlain(arena, "AttributeModifierRange", 0)) {}

TOCLSpecialPower::TOCLSpecialPower(TArena& arena)
    : TSpecialPowerModule(arena, TBehaviorKind::OCLSpecialPower),
      ObjectCreationList(arena.Neu<TObjectCreationList>()) {}

TSpecialAbilityUpdate::TSpecialAbilityUpdate(TArena& arena)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::SpecialAbilityUpdate) {}

TSpecialAbilityUpdate::TSpecialAbilityUpdate(TArena& arena, TBehaviorKind kind)
    : TBehavior(kind),
      StartAbilityRange(NewPlain(arena, "StartAbilityRange", 0)),
      AwardXPForTriggering(NewPlain(arena, "AwardXPForTriggering", 0)),
      UnpackTime(NewPlain(arena, "UnpackTime", 0)),
      PackTime(NewPlain(arena, "PackTime", 0)),
      BusyForDuration(NewPlain(arena, "BusyForDuration", 0)),
      PreparationTime(NewPlain(arena, "PreparationTime", 0)),
      PersistentPrepTime(NewPlain(arena, "PersistentPrepTime", 0)),
      SpecialPower(arena.Neu<TSpecialPower>(arena)) {}

TWeaponFireSpecialAbilityUpdate::TWeaponFireSpecialAbilityUpdate(TArena& arena)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::WeaponFireSpecialAbilityUpdate),
      Weapon(arena.Neu<TWeapon>(arena)),
      WhichSpecialWeapon(NewInt(arena, "WhichSpecialWeapon", 0)) {}

THeroModeSpecialAbilityUpdate::THeroModeSpecialAbilityUpdate(TArena& arena)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::HeroModeSpecialAbilityUpdate),
      ModifierList(arena.Neu<TModifierList>(arena)),
      HeroEffectDuration(NewPlain(arena, "HeroEffectDuration", 0)) {}

TToggleMountedSpecialAbilityUpdate::TToggleMountedSpecialAbilityUpdate(TArena& arena, TObjecte* NullObject)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::ToggleMountedSpecialAbilityUpdate), MountedTemplate(NullObject) {}

TAttributeModifierAuraUpdate::TAttributeModifierAuraUpdate(TArena& arena)
    : TBehavior(TBehaviorKind::AttributeModifierAuraUpdate),
      ModifierList(arena.Neu<TModifierList>(arena)),
      RefreshDelay(NewPlain(arena, "RefreshDelay", 0)),
      Range(NewPlain(arena, "Range", 0)) {}

TWeaponModeSpecialPowerUpdate::TWeaponModeSpecialPowerUpdate(TArena& arena)
    : TBehavior(TBehaviorKind::WeaponModeSpecialPowerUpdate),
      ModifierList(arena.Neu<TModifierList>(arena)),
      Duration(NewPlain(arena, "Duration", 0)),
      SpecialPower(arena.Neu<TSpecialPower>(arena)) {}

TUnpauseSpecialPowerUpgrade::TUnpauseSpecialPowerUpgrade(TArena& arena)
    : TBehaviorUpgrade(TBehaviorKind::UnpauseSpecialPowerUpgrade), SpecialPower(arena.Neu<TSpecialPower>(arena)) {}

TCommandSetUpgrade::TCommandSetUpgrade(TArena& arena)
    : TBehaviorUpgrade(TBehaviorKind::CommandSetUpgrade),
      CommandSet(NewEmptyCommandSet(arena)),
      CommandSetAlt(NewEmptyCommandSet(arena)) {}

TMonitorConditionUpdate::TMonitorConditionUpdate(TArena& arena)
    : TBehavior(TBehaviorKind::MonitorConditionUpdate),
      CommandSet1(NewEmptyCommandSet(arena)),
      CommandSet2(NewEmptyCommandSet(arena)) {}

TMoneyproduction::TMoneyproduction(TArena& arena)
    : TBehavior(TBehaviorKind::Moneyproduction),
      MaxIncome(NewPlain(arena, "MaxIncome", 0)),
      IncomeInterval(NewPlain(arena, "IncomeInterval", 0)),
      DepositAmount(NewPlain(arena, "DepositAmount", 0)),
      DepositTiming(NewPlain(arena, "DepositTiming", 0)),
      UpgradeBonusPercent(NewProzent(arena, "UpgradeBonusPercent", 0)) {}

TCreateObject::TCreateObject(TArena& arena, TObjecte* NullObject)
    : Objecte(NullObject), Count(NewInt(arena, "Count", 0)) {}

TPlayerTemplate::TPlayerTemplate(TArena& arena, TObjecte* NullObject)
    : Lotr(arena.Neu<TLotr>()), SpellBookMP(NullObject), StartMoney(NewPlain(arena, "StartMoney", 0)) {}

TPlayerTemplate::TPlayerTemplate(TArena& arena, const TPlayerTemplate& Blank)
    : Lotr(Blank.Lotr), SpellBookMP(Blank.SpellBookMP), StartMoney(NewPlain(arena, "StartMoney", 0)) {}

}  // namespace mr
