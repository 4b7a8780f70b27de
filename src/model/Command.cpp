/*
 * Constructs the command, special power and ability module records. Most public constructors build
 * a temporary TMaking on the arena and delegate to a private constructor that takes it. The
 * temporary lives until the delegated constructor returns, so the making is open while the
 * header's default member initialisers run; those initialisers name no arena themselves. Module
 * records also hand their TBehaviorKind down to TBehavior, which is how code holding a base
 * pointer tells them apart.
 */
#include "model/Command.h"

#include "model/Lotr.h"
#include "model/NewValue.h"
#include "model/Upgrade.h"
#include "model/Weapon.h"

namespace mr {

// The button is made first, and its one pointer then fills all 33 slots, so every slot of the set
// shares the same button. No arena is passed in, so call this only while a making is open.
TCommandSet* NewEmptyCommandSet() { return NewRecord<TCommandSet>(NewRecord<TCommandButton>()); }

TCommandButton::TCommandButton(TArena& arena) : TCommandButton(TMaking(arena)) {}
// Passing the address of Blank into the making lets the StartRecord fields, Upgrade and
// SpecialPower, start on Blank's records. The names, flags and triggers of Blank are not copied.
TCommandButton::TCommandButton(TArena& arena, const TCommandButton& Blank) : TCommandButton(TMaking(arena, &Blank)) {}
// The parameter is unnamed because only its lifetime matters: it has to outlast the member
// initialisers.
TCommandButton::TCommandButton(const TMaking&) {}

TSpecialPower::TSpecialPower(TArena& arena) : TSpecialPower(TMaking(arena)) {}
TSpecialPower::TSpecialPower(const TMaking&) {}

TSpecialPowerModule::TSpecialPowerModule(TArena& arena)
    : TSpecialPowerModule(arena, TBehaviorKind::SpecialPowerModule) {}
// Derived modules enter here with their own kind, so the base fields get a making of their own.
TSpecialPowerModule::TSpecialPowerModule(TArena& arena, TBehaviorKind kind)
    : TSpecialPowerModule(TMaking(arena), kind) {}
TSpecialPowerModule::TSpecialPowerModule(const TMaking&, TBehaviorKind kind) : TBehavior(kind) {}

TOCLSpecialPower::TOCLSpecialPower(TArena& arena) : TOCLSpecialPower(TMaking(arena)) {}
// Two makings nest here. The base constructor opens and closes its own on the same arena, then
// ObjectCreationList is initialised under the outer one, which is still open.
TOCLSpecialPower::TOCLSpecialPower(const TMaking& making)
    : TSpecialPowerModule(making.Arena, TBehaviorKind::OCLSpecialPower) {}

TSpecialAbilityUpdate::TSpecialAbilityUpdate(TArena& arena)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::SpecialAbilityUpdate) {}
TSpecialAbilityUpdate::TSpecialAbilityUpdate(TArena& arena, TBehaviorKind kind)
    : TSpecialAbilityUpdate(TMaking(arena), kind) {}
TSpecialAbilityUpdate::TSpecialAbilityUpdate(const TMaking&, TBehaviorKind kind) : TBehavior(kind) {}

TWeaponFireSpecialAbilityUpdate::TWeaponFireSpecialAbilityUpdate(TArena& arena)
    : TWeaponFireSpecialAbilityUpdate(TMaking(arena)) {}
TWeaponFireSpecialAbilityUpdate::TWeaponFireSpecialAbilityUpdate(const TMaking& making)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::WeaponFireSpecialAbilityUpdate) {}

THeroModeSpecialAbilityUpdate::THeroModeSpecialAbilityUpdate(TArena& arena)
    : THeroModeSpecialAbilityUpdate(TMaking(arena)) {}
THeroModeSpecialAbilityUpdate::THeroModeSpecialAbilityUpdate(const TMaking& making)
    : TSpecialAbilityUpdate(making.Arena, TBehaviorKind::HeroModeSpecialAbilityUpdate) {}

// Needs no making of its own: the base opens one for its fields, and the fields added here are
// just a pointer and a string.
TToggleMountedSpecialAbilityUpdate::TToggleMountedSpecialAbilityUpdate(TArena& arena, TObjecte* NullObject)
    : TSpecialAbilityUpdate(arena, TBehaviorKind::ToggleMountedSpecialAbilityUpdate), MountedTemplate(NullObject) {}

TAttributeModifierAuraUpdate::TAttributeModifierAuraUpdate(TArena& arena)
    : TAttributeModifierAuraUpdate(TMaking(arena)) {}
TAttributeModifierAuraUpdate::TAttributeModifierAuraUpdate(const TMaking&)
    : TBehavior(TBehaviorKind::AttributeModifierAuraUpdate) {}

TWeaponModeSpecialPowerUpdate::TWeaponModeSpecialPowerUpdate(TArena& arena)
    : TWeaponModeSpecialPowerUpdate(TMaking(arena)) {}
TWeaponModeSpecialPowerUpdate::TWeaponModeSpecialPowerUpdate(const TMaking&)
    : TBehavior(TBehaviorKind::WeaponModeSpecialPowerUpdate) {}

TUnpauseSpecialPowerUpgrade::TUnpauseSpecialPowerUpgrade(TArena& arena) : TUnpauseSpecialPowerUpgrade(TMaking(arena)) {}
TUnpauseSpecialPowerUpgrade::TUnpauseSpecialPowerUpgrade(const TMaking&)
    : TBehaviorUpgrade(TBehaviorKind::UnpauseSpecialPowerUpgrade) {}

TCommandSetUpgrade::TCommandSetUpgrade(TArena& arena) : TCommandSetUpgrade(TMaking(arena)) {}
// CommandSet and CommandSetAlt each call NewEmptyCommandSet, so they start on two separate sets,
// not a shared one.
TCommandSetUpgrade::TCommandSetUpgrade(const TMaking&) : TBehaviorUpgrade(TBehaviorKind::CommandSetUpgrade) {}

TMonitorConditionUpdate::TMonitorConditionUpdate(TArena& arena) : TMonitorConditionUpdate(TMaking(arena)) {}
TMonitorConditionUpdate::TMonitorConditionUpdate(const TMaking&) : TBehavior(TBehaviorKind::MonitorConditionUpdate) {}

TMoneyproduction::TMoneyproduction(TArena& arena) : TMoneyproduction(TMaking(arena)) {}
TMoneyproduction::TMoneyproduction(const TMaking&) : TBehavior(TBehaviorKind::Moneyproduction) {}

TCreateObject::TCreateObject(TArena& arena, TObjecte* NullObject) : TCreateObject(TMaking(arena), NullObject) {}
TCreateObject::TCreateObject(const TMaking&, TObjecte* NullObject) : Objecte(NullObject) {}

TPlayerTemplate::TPlayerTemplate(TArena& arena, TObjecte* NullObject) : TPlayerTemplate(TMaking(arena), NullObject) {}
// Blank is used by two routes: Lotr starts from it through the making, while SpellBookMP is handed
// over as a plain pointer. StartMoney still starts at 0, whatever Blank holds.
TPlayerTemplate::TPlayerTemplate(TArena& arena, const TPlayerTemplate& Blank)
    : TPlayerTemplate(TMaking(arena, &Blank), Blank.SpellBookMP) {}
TPlayerTemplate::TPlayerTemplate(const TMaking&, TObjecte* NullObject) : SpellBookMP(NullObject) {}

}  // namespace mr
