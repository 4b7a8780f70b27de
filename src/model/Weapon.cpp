#include "model/Weapon.h"

#include <algorithm>
#include <cmath>

#include "model/NewValue.h"
#include "model/Text.h"

namespace mr {

TDamageNugget::TDamageNugget(TArena& arena)
    : Damage(NewPlain(arena, "Damage", 0)), Radius(NewPlain(arena, "Radius", 0)) {
    // A damage part with several required upgrades needs all of them unless
    // its block says otherwise.
    Triggers.Change(true, false);
}

TDOTNugget::TDOTNugget(TArena& arena)
    : TDamageNugget(arena),
      DamageInterval(NewPlain(arena, "DamageInterval", 0)),
      DamageDuration(NewPlain(arena, "DamageDuration", 0)) {}

TWeapon::TWeapon(TArena& arena)
    : Duration(NewPlain(arena, "", 0, ' ')),
      Range(NewPlain(arena, "AttackRange", 0)),
      PreAttackDelay(NewPlain(arena, "PreAttackDelay", 0)),
      DelayBetweenShots(NewPlain(arena, "DelayBetweenShots", 0)),
      FiringDuration(NewPlain(arena, "FiringDuration", 0)),
      ClipReloadTime(NewPlain(arena, "ClipReloadTime", 0)),
      ClipMin(NewPlain(arena, "ClipReloadTime", 0)),
      ClipMax(NewPlain(arena, "ClipReloadTime", 0)),
      ClipSize(NewInt(arena, "ClipSize", 0)),
      HitPercentage(NewProzent(arena, "HitPercentage", 1)) {}

namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerAZ(x) == LowerAZ(y); });
}

}  // namespace

double FiringCycle(const TWeapon& W) {
    const double firing = W.FiringDuration->Wert;
    const double shot = std::max(W.DelayBetweenShots->Wert, firing);
    const double pre = W.PreAttackDelay->Wert;
    const std::string_view type = W.PreAttackType;
    const bool perShot = type.empty() || SameWord(type, "PER_SHOT");
    const bool perClip = SameWord(type, "PER_CLIP");
    const double n = std::floor(W.ClipSize->Wert);
    if (!(n >= 1)) return shot + (perShot ? pre : 0);
    const double clip = (n - 1) * shot + std::max(W.ClipReloadTime->Wert, firing);
    return (clip + (perShot ? n * pre : perClip ? pre : 0)) / n;
}

TLocomotorSet::TLocomotorSet(TArena& arena) : Speed(NewPlain(arena, "Speed", 0)) {}

}  // namespace mr
