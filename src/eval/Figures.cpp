/*
 * Looks up values in finished figures and sorts database objects into categories, keeping no state
 * between calls. A matchup takes the weapons as one list, asks whether each filter admits the
 * target, then scales damage by the armor share. FieldCategory starts from the answer of
 * CategoryOf and refines only part of it.
 */
#include "eval/Figures.h"

#include <algorithm>

#include "ini/CrossLink.h"
#include "model/Database.h"
#include "model/Objecte.h"
#include "model/Text.h"
#include "model/Weapon.h"

namespace mr {

double ArmorShareOf(const TFigures& F, std::string_view T) {
    // Pointers rather than values, so that a found share of 0 still differs from no row at all.
    const TArmorShare* row = nullptr;
    const TArmorShare* fallback = nullptr;
    for (const TArmorShare& a : F.Armor) {
        if (SameAZ(a.DamageType, T))
            row = &a;
        else if (SameAZ(a.DamageType, "DEFAULT"))
            fallback = &a;
    }
    if (row != nullptr) return row->Share;
    if (fallback != nullptr) return fallback->Share;
    return 1;
}

// Filters are ignored and Dot is left out: 100 for every target plus 50 for one filter gives 150.
double TotalDamage(const TFigures& F) {
    double sum = 0;
    for (const TDamageFigure& d : F.Damage) sum += d.Damage;
    return sum;
}

std::vector<TWeaponFigure> Weapons(const TFigures& F) {
    std::vector<TWeaponFigure> r;
    r.reserve(1 + F.OtherWeapons.size());
    // The order must match the fields of TWeaponFigure; AttackDuration and Range are both double,
    // so a swap would still compile.
    r.push_back({F.WeaponSlot, F.WeaponName, F.Damage, F.Dot, F.AttackDuration, F.Range, F.WeaponFilter});
    r.insert(r.end(), F.OtherWeapons.begin(), F.OtherWeapons.end());
    return r;
}

bool Hits(const std::string& Filter, const TFigures& Target) {
    return Filter.empty() || PassesObjectFilter(Filter, Target.KindOf, Target.ObjectName);
}

std::string CategoryName(TCategory c, const TTextTable& texts) {
    switch (c) {
        case TCategory::Unit:
            return texts("KategorieEinheit");
        case TCategory::Horde:
            return texts("KategorieHorde");
        case TCategory::Hero:
            return texts("KategorieHeld");
        case TCategory::Structure:
            return texts("KategorieGebaeude");
        case TCategory::Egg:
            return texts("KategorieNichtAngreifbar");
        case TCategory::Other:
            break;
    }
    return texts("KategorieSonstiges");
}

TCategory CategoryOf(const TObjecte& O, const TDatabase& Db) {
    const std::string_view K = CategoryKey(O, Db.GameDataList2);
    // Matches parts of words too: a longer word containing HERO counts as HERO.
    const auto Has = [K](std::string_view word) { return K.find(word) != std::string_view::npos; };
    if (Has("HERO")) return TCategory::Hero;
    if (Has("HORDE")) return TCategory::Horde;
    if (Has("INFANTRY") || Has("ARCHER") || Has("CAVALRY") || Has("MACHINE") || Has("SIEGEENGINE"))
        return TCategory::Unit;
    if (Has("STRUCTURE")) return TCategory::Structure;
    if (Has("UNATTACKABLE")) return TCategory::Egg;
    return TCategory::Other;
}

TCategory FieldCategory(const TObjecte& O, const TDatabase& Db) {
    const TCategory c = CategoryOf(O, Db);
    // A playable structure with CAN_ATTACK returns here and stays a structure.
    if (c != TCategory::Other || !O.Playable) return c;
    const std::string_view K = CategoryKey(O, Db.GameDataList2);
    const bool fights = K.find("CAN_ATTACK") != std::string_view::npos || K.find("MONSTER") != std::string_view::npos;
    return fights ? TCategory::Unit : c;
}

}  // namespace mr
