#pragma once
// Forward declarations of every record class, so that a header that only
// holds pointers to records need not pull in their definitions.

namespace mr {

class TArena;
class TVar;
class TDouble;
class TTriggers;
struct TGame;

class TObjecte;

class TWeapon;
class TDamageNugget;
class TDOTNugget;
class TWarhead;
class TWeaponSet;
class TWeaponPositionList;
class TArmor;
class TArmorZeile;
class TArmorSet;
class TLocomotorSet;

class TUpgrade;
class TModifierList;
class TModifier;
class TExperienceLevel;
class TExperience;
class TExperienceObject;
class TStances;

class TBehavior;
class TBehaviorUpgrade;
class TArmorUpgrade;
class TWeaponUpgrade;
class TLocomotorSetUpgrade;
class TAttributeModifier;
class TUnpauseSpecialPowerUpgrade;
class TCommandSetUpgrade;

class TCommandSet;
class TCommandButton;
class TSpecialPower;
class TSpecialPowerModule;
class TOCLSpecialPower;
class TSpecialAbilityUpdate;
class TWeaponFireSpecialAbilityUpdate;
class THeroModeSpecialAbilityUpdate;
class TToggleMountedSpecialAbilityUpdate;
class TAttributeModifierAuraUpdate;
class TWeaponModeSpecialPowerUpdate;
class TMonitorConditionUpdate;
class TMoneyproduction;
class TObjectCreationList;
class TCreateObject;
class TPlayerTemplate;
class TAbilityModule;

class TLotr;
class TName;

class TDatabase;

}  // namespace mr
