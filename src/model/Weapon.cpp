/*
 * Builds weapons, damage parts and locomotor sets, and answers two questions about them: whether a
 * target passes an object filter, and how long a shot takes on average. Each public constructor
 * hands a temporary TMaking to a private one, so the making lasts until the fields' default
 * initializers have run. The two query functions only read their arguments.
 */
#include "model/Weapon.h"

#include <algorithm>
#include <cmath>

#include "model/NewValue.h"
#include "model/Text.h"

namespace mr {

TDamageNugget::TDamageNugget(TArena& arena) : TDamageNugget(TMaking(arena)) {}
TDamageNugget::TDamageNugget(const TMaking&) {}

TDOTNugget::TDOTNugget(TArena& arena) : TDOTNugget(TMaking(arena)) {}
// The base's TMaking constructor is private, so the base gets the arena and finishes its own
// making before this class's fields start.
TDOTNugget::TDOTNugget(const TMaking& making) : TDamageNugget(making.Arena) {}

TWeapon::TWeapon(TArena& arena) : TWeapon(TMaking(arena)) {}
TWeapon::TWeapon(const TMaking&) {}

namespace {

// Calls f with each word of t (separated by blanks or tabs).
template <class F>
void ForEachWord(std::string_view t, F f) {
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t') ++j;
        // Trailing blanks leave i equal to j at the end, and no empty word is passed on.
        if (j > i) f(t.substr(i, j - i));
        i = j;
    }
}

}  // namespace

bool PassesObjectFilter(std::string_view Filter, std::string_view KindOf, std::string_view Name) {
    auto has = [&](std::string_view what) {
        if (SameAZ(what, Name)) return true;
        bool found = false;
        ForEachWord(KindOf, [&](std::string_view k) { found = found || SameAZ(k, what); });
        return found;
    };
    std::string_view rule;
    int plus = 0, plusHeld = 0;
    bool minusHeld = false, relationship = false, enemies = false;
    ForEachWord(Filter, [&](std::string_view w) {
        // A lone "+" or "-" names nothing and is ignored.
        if (w.size() > 1 && (w[0] == '+' || w[0] == '-')) {
            const bool held = has(w.substr(1));
            if (w[0] == '+') {
                ++plus;
                plusHeld += held ? 1 : 0;
            } else {
                minusHeld = minusHeld || held;
            }
        } else if (SameAZ(w, "ALL") || SameAZ(w, "ANY") || SameAZ(w, "NONE")) {
            if (rule.empty()) rule = w;
        } else if (SameAZ(w, "ENEMIES")) {
            relationship = enemies = true;
        } else if (SameAZ(w, "ALLIES") || SameAZ(w, "NEUTRAL") || SameAZ(w, "NEUTRALS") || SameAZ(w, "SAME_PLAYER") ||
                   SameAZ(w, "SELF")) {
            relationship = true;
        }
    });
    if (minusHeld || (relationship && !enemies)) return false;
    // With no "+" word both counts are 0, so a bare ALL passes.
    if (SameAZ(rule, "ALL")) return plusHeld == plus;
    if (plus > 0) return plusHeld > 0;
    return !SameAZ(rule, "NONE");
}

double FiringCycle(const TWeapon& W) {
    const double firing = W.FiringDuration->Wert;
    const double shot = std::max(W.DelayBetweenShots->Wert, firing);
    const double pre = W.PreAttackDelay->Wert;
    const std::string_view type = W.PreAttackType;
    const bool perShot = type.empty() || SameAZ(type, "PER_SHOT");
    const bool perClip = SameAZ(type, "PER_CLIP");
    const double n = std::floor(W.ClipSize->Wert);
    // Written negated so that a NaN size also ends here; a size below 1 never reaches the division
    // by n.
    if (!(n >= 1)) return shot + (perShot ? pre : 0);
    const double clip = (n - 1) * shot + std::max(W.ClipReloadTime->Wert, firing);
    // With delay 200, firing 100, clip 5, reload 1000 and pre-attack 50, clip is 1800: PER_SHOT
    // gives 2050 / 5 = 410, PER_CLIP 370, other types 360.
    return (clip + (perShot ? n * pre : perClip ? pre : 0)) / n;
}

TLocomotorSet::TLocomotorSet(TArena& arena) : TLocomotorSet(TMaking(arena)) {}
TLocomotorSet::TLocomotorSet(const TMaking&) {}

}  // namespace mr
