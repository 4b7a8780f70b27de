#pragma once
// The base of every behaviour module record of an object block.

#include <string>

#include "model/Triggers.h"

namespace mr {

// Which record class a module is, so that code holding a base pointer can
// tell the kinds apart without run-time type information.
enum class TBehaviorKind {
    Behavior,
    BehaviorUpgrade,
    ArmorUpgrade,
    WeaponUpgrade,
    LocomotorSetUpgrade,
    AttributeModifier,
    UnpauseSpecialPowerUpgrade,
    CommandSetUpgrade,
    SpecialPowerModule,
    OCLSpecialPower,
    SpecialAbilityUpdate,
    WeaponFireSpecialAbilityUpdate,
    HeroModeSpecialAbilityUpdate,
    ToggleMountedSpecialAbilityUpdate,
    AttributeModifierAuraUpdate,
    WeaponModeSpecialPowerUpdate,
    MonitorConditionUpdate,
    Moneyproduction,
    AbilityModule,
};

class TBehavior {
public:
    TBehavior() = default;

    std::string Name;  // the module tag, lower case (a child's RemoveModule and ReplaceModule name it)
    TBehaviorKind Kind = TBehaviorKind::Behavior;

protected:
    explicit TBehavior(TBehaviorKind kind) : Kind(kind) {}
};

// A module that upgrades switch on.
class TBehaviorUpgrade : public TBehavior {
public:
    TBehaviorUpgrade() : TBehavior(TBehaviorKind::BehaviorUpgrade) {}

    TTriggers Triggers;  // upgrades that activate the module

protected:
    explicit TBehaviorUpgrade(TBehaviorKind kind) : TBehavior(kind) {}
};

}  // namespace mr
