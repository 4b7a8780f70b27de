#include "model/Command.h"

#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Upgrade.h"
#include "model/Weapon.h"

namespace mr {

TCommandSet* NewEmptyCommandSet() { return NewRecord<TCommandSet>(NewRecord<TCommandButton>()); }

TCommandButton::TCommandButton(TMaking) {}

TSpecialPower::TSpecialPower(TMaking) {}

TSpecialPowerModule::TSpecialPowerModule(TMaking making)
    : TSpecialPowerModule(making.Arena, TBehaviorKind::SpecialPowerModule) {}

TSpecialPowerModule::TSpecialPowerModule(TMaking, TBehaviorKind kind) : TBehavior(kind) {}

TOCLSpecialPower::TOCLSpecialPower(TMaking making)
    : TSpecialPowerModule(making.Arena, TBehaviorKind::OCLSpecialPower) {}

TSpecialAbilityUpdate::TSpecialAbilityUpdate(TMaking making)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::SpecialAbilityUpdate) {}

TSpecialAbilityUpdate::TSpecialAbilityUpdate(TMaking, TBehaviorKind kind) : TBehavior(kind) {}

TWeaponFireSpecialAbilityUpdate::TWeaponFireSpecialAbilityUpdate(TMaking making)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::WeaponFireSpecialAbilityUpdate) {}

THeroModeSpecialAbilityUpdate::THeroModeSpecialAbilityUpdate(TMaking making)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::HeroModeSpecialAbilityUpdate) {}

TToggleMountedSpecialAbilityUpdate::TToggleMountedSpecialAbilityUpdate(TMaking making, TObjecte* NullObject)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::ToggleMountedSpecialAbilityUpdate),
      MountedTemplate(NullObject) {}

TAttributeModifierAuraUpdate::TAttributeModifierAuraUpdate(TMaking)
    : TBehavior(TBehaviorKind::AttributeModifierAuraUpdate) {}

TWeaponModeSpecialPowerUpdate::TWeaponModeSpecialPowerUpdate(TMaking)
    : TBehavior(TBehaviorKind::WeaponModeSpecialPowerUpdate) {}

TUnpauseSpecialPowerUpgrade::TUnpauseSpecialPowerUpgrade(TMaking)
    : TBehaviorUpgrade(TBehaviorKind::UnpauseSpecialPowerUpgrade) {}

TCommandSetUpgrade::TCommandSetUpgrade(TMaking) : TBehaviorUpgrade(TBehaviorKind::CommandSetUpgrade) {}

TMonitorConditionUpdate::TMonitorConditionUpdate(TMaking) : TBehavior(TBehaviorKind::MonitorConditionUpdate) {}

TMoneyproduction::TMoneyproduction(TMaking) : TBehavior(TBehaviorKind::Moneyproduction) {}

TCreateObject::TCreateObject(TMaking, TObjecte* NullObject) : Objecte(NullObject) {}

TPlayerTemplate::TPlayerTemplate(TMaking, TObjecte* NullObject) : SpellBookMP(NullObject) {}

}  // namespace mr
