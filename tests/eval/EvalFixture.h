/*
 * Builds the records that the evaluation tests feed to Ausgabe, with one short call per record.
 * Each builder creates its record through Db.Neu, fills in the fields it has arguments for and
 * leaves the others at their start values, which a test then sets directly. Calls nest from the
 * inside out: damage parts go into a weapon, the weapon into a weapon set, and the test hangs the
 * set on a unit. The builders return plain pointers that belong with Db, so the fixture has to
 * outlive their use.
 */
#pragma once
// Small records for the evaluation tests, built directly in a database of
// their own: modifier lists, damage parts, weapons, armors and sets.

#include <initializer_list>
#include <string>
#include <vector>

#include "eval/EvalContext.h"
#include "eval/Modifiers.h"
#include "eval/ViewState.h"
#include "model/Database.h"
#include "model/NewValue.h"
#include "model/Records.h"
#include "state/Sprache.h"

namespace mr::test {

// With Prozent set, Wert is a share in which 1 means 100%: HEALTH_MULT 1.1 raises health by a
// tenth. Without it Wert is a plain amount, so RANGE 10 adds 10.
struct Mod {
    const char* Name;
    double Wert;
    bool Prozent = false;
};

// Items of a check list; the names listed are ticked.
inline TCheckList Ticked(std::initializer_list<const char*> names) {
    TCheckList r;
    // The second field is the tick. Upgrades not named get no entry at all, so an empty list means
    // that nothing is ticked.
    for (const char* n : names) r.push_back({n, true, true});
    return r;
}

class EvalFixture {
public:
    // Expected texts are German by default; a test for English calls SS.Englisch() itself.
    EvalFixture() { SS.Deutsch(); }

    TDatabase Db;
    TSprache SS;

    TArena& A() { return Db.Arena; }

    TModifierList* List(const std::string& name, std::initializer_list<Mod> mods) {
        auto* l = Db.Neu<TModifierList>(Db.Arena);
        l->Name = name;
        for (const Mod& m : mods) {
            auto* x = Db.Neu<TModifier>();
            x->Name = m.Name;
            x->Wert = m.Wert;
            x->Prozent = m.Prozent;
            l->Modifier.push_back(x);
        }
        return l;
    }

    TDamageNugget* Nugget(const std::string& type, double damage, double radius = 0, bool damageAdd = true,
                          std::initializer_list<const char*> required = {}) {
        auto* n = Db.Neu<TDamageNugget>(Db.Arena);
        n->DamageType = type;
        n->Damage->Wert = damage;
        n->Radius->Wert = radius;
        n->DamageAdd = damageAdd;
        for (const char* r : required) n->Triggers.Required.push_back(r);
        return n;
    }

    // Interval and duration are in milliseconds. An interval of 0 is allowed and stands for a part
    // without a total damage.
    TDOTNugget* Dot(const std::string& type, double damage, double interval, double duration) {
        auto* n = Db.Neu<TDOTNugget>(Db.Arena);
        n->DamageType = type;
        n->Damage->Wert = damage;
        // The value objects behind Damage, DamageInterval and DamageDuration already exist after
        // Neu, so only their Wert is set.
        n->DamageInterval->Wert = interval;
        n->DamageDuration->Wert = duration;
        return n;
    }

    TWeapon* Weapon(const std::string& name, std::initializer_list<TDamageNugget*> nuggets = {}) {
        auto* w = Db.Neu<TWeapon>(Db.Arena);
        w->Name = name;
        for (auto* n : nuggets) w->DamageNugget.push_back(n);
        return w;
    }

    TWeaponSet* WeaponSet(std::initializer_list<const char*> conditions,
                          std::initializer_list<std::pair<const char*, TWeapon*>> slots) {
        auto* s = Db.Neu<TWeaponSet>();
        for (const char* c : conditions) s->Conditions.push_back(c);
        for (const auto& [position, weapon] : slots) {
            auto* p = Db.Neu<TWeaponPositionList>(weapon);
            p->Position = position;
            // The name is copied now, so the weapon must not be null and a later renaming does not
            // reach this slot.
            p->WeaponName = weapon->Name;
            s->WeaponList.push_back(p);
        }
        return s;
    }

    TArmor* Armor(const std::string& name, std::initializer_list<std::pair<const char*, double>> lines = {}) {
        auto* a = Db.Neu<TArmor>();
        a->Name = name;
        for (const auto& [type, wert] : lines) {
            auto* z = Db.Neu<TArmorZeile>();
            // The share of damage that gets through: 0.5 is shown as 50%.
            z->DamageType = type;
            z->Wert = wert;
            a->ArmorZeilenList.push_back(z);
        }
        return a;
    }

    TArmorSet* ArmorSet(std::initializer_list<const char*> conditions, TArmor* armor) {
        // The set points to the armor passed in rather than to a copy, so changing a line of that
        // armor later also changes what the set yields.
        auto* s = Db.Neu<TArmorSet>(armor);
        s->Name = armor->Name;
        for (const char* c : conditions) s->Conditions.push_back(c);
        return s;
    }

    TLocomotorSet* LocomotorSet(std::initializer_list<const char*> conditions, double speed) {
        auto* s = Db.Neu<TLocomotorSet>(Db.Arena);
        for (const char* c : conditions) s->Conditions.push_back(c);
        s->Speed->Wert = speed;
        return s;
    }

    // An upgrade module that switches Flag on when one of the upgrades is ticked.
    template <class TUpgradeModule>
    TUpgradeModule* Upgrade(std::initializer_list<const char*> triggers, const char* flag = nullptr) {
        auto* u = Db.Neu<TUpgradeModule>();
        for (const char* t : triggers) u->Triggers.Required.push_back(t);
        // Without a flag, Conditions keeps its start value.
        if (flag != nullptr) u->Conditions = flag;
        return u;
    }

    TAttributeModifier* AttributeUpgrade(std::initializer_list<const char*> triggers, TModifierList* list) {
        auto* u = Db.Neu<TAttributeModifier>(Db.Arena);
        for (const char* t : triggers) u->Triggers.Required.push_back(t);
        // Name and pointer are both filled from the same list, so no lookup by name is needed; the
        // list must not be null.
        u->BonusName = list->Name;
        u->ModifierList = list;
        return u;
    }

    TObjecte* Object(const std::string& name) {
        auto* o = Db.Neu<TObjecte>(Db.Arena);
        o->Name = name;
        // An empty horde lets tests write to o->Horde at once. A unit that should have none is
        // created with Db.Neu directly, which leaves the pointer null.
        o->Horde = Db.Neu<TObjecte>(Db.Arena);
        return o;
    }
};

}  // namespace mr::test
