/*
 * Constructors for weapons, damage parts and locomotor sets, in two forms. Given only an arena,
 * they make values of their own; given a Start or Blank record as well, they point at its values
 * through SharedStart. A shared value must not be written, so a line that sets one has to give the
 * record its own first.
 */
#include "model/Weapon.h"

#include "model/NewValue.h"

namespace mr {

TDamageNugget::TDamageNugget(TArena& arena)
    : Damage(NewPlain(arena, "Damage", 0)), Radius(NewPlain(arena, "Radius", 0)) {
    // A damage part with several required upgrades needs all of them unless
    // its block says otherwise.
    Triggers.Change(true, false);
}

TDamageNugget::TDamageNugget(TArena&, const TDamageNugget& Start)
    : Damage(SharedStart(Start.Damage)), Radius(SharedStart(Start.Radius)) {
    // Triggers are not copied from Start: the upgrade lists begin empty and the flags are set
    // afresh.
    Triggers.Change(true, false);
}

TDOTNugget::TDOTNugget(TArena& arena, const TDOTNugget& Start)
    : TDamageNugget(arena, Start),
      DamageInterval(SharedStart(Start.DamageInterval)),
      DamageDuration(SharedStart(Start.DamageDuration)) {}

TDOTNugget::TDOTNugget(TArena& arena)
    : TDamageNugget(arena),
      DamageInterval(NewPlain(arena, "DamageInterval", 0)),
      DamageDuration(NewPlain(arena, "DamageDuration", 0)) {}

// The three clip values carry one keyword because a single line sets them: a Min of 1000 and a Max
// of 3000 make ClipReloadTime 2000.
TWeapon::TWeapon(TArena& arena)
    : Duration(NewPlain(arena, "", 0, ' ')),
      Range(NewPlain(arena, "AttackRange", 0)),
      PreAttackDelay(NewPlain(arena, "PreAttackDelay", 0)),
      DelayBetweenShots(NewPlain(arena, "DelayBetweenShots", 0)),
      FiringDuration(NewPlain(arena, "FiringDuration", 0)),
      ClipReloadTime(NewPlain(arena, "ClipReloadTime", 0)),
      ClipMin(NewPlain(arena, "ClipReloadTime", 0)),
      ClipMax(NewPlain(arena, "ClipReloadTime", 0)),
      HitPercentage(NewProzent(arena, "HitPercentage", 1)) {}

// Blank supplies the tracked values alone; names, report lines and part lists start empty.
TWeapon::TWeapon(TArena&, const TWeapon& Blank)
    : Duration(SharedStart(Blank.Duration)),
      Range(SharedStart(Blank.Range)),
      PreAttackDelay(SharedStart(Blank.PreAttackDelay)),
      DelayBetweenShots(SharedStart(Blank.DelayBetweenShots)),
      FiringDuration(SharedStart(Blank.FiringDuration)),
      ClipReloadTime(SharedStart(Blank.ClipReloadTime)),
      ClipMin(SharedStart(Blank.ClipMin)),
      ClipMax(SharedStart(Blank.ClipMax)),
      HitPercentage(SharedStart(Blank.HitPercentage)) {}

TLocomotorSet::TLocomotorSet(TArena& arena) : Speed(NewPlain(arena, "Speed", 0)) {}

}  // namespace mr
