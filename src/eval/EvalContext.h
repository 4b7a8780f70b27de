#pragma once
// What an evaluation reads besides the unit itself: the database of the
// load, the interface texts, the Qyx option and the decimal separator of
// shown numbers. Keep one context beside its database for as long as the
// database lives: the choosers answer with default records owned here when
// no set of a unit qualifies, and a working copy may keep such an answer.

#include "model/Arena.h"
#include "model/Database.h"
#include "model/Numbers.h"
#include "model/Records.h"
#include "state/Sprache.h"

namespace mr {

class TEvalContext {
private:
    TArena Arena;  // first: the default records below live in it

public:
    TEvalContext(const TDatabase& db, const TSprache& ss, bool qyx = false, char separator = '.')
        : Db(db),
          SS(ss),
          Qyx(qyx),
          Separator(separator),
          DefaultArmorSet(Arena.Neu<TArmorSet>(db.ArmorList.empty() ? Arena.Neu<TArmor>() : db.ArmorList[0])),
          DefaultLocomotorSet(Arena.Neu<TLocomotorSet>(Arena)),
          DefaultWeapon(Arena.Neu<TWeapon>(Arena)),
          EmptyObject(Arena.Neu<TObjecte>(Arena)) {}
    TEvalContext(const TEvalContext&) = delete;
    TEvalContext& operator=(const TEvalContext&) = delete;

    const TDatabase& Db;  // ArmorList (its blank armor) and AttributeModifierArmorMaxBonus
    const TSprache& SS;   // labels of the report
    bool Qyx;             // the report lists the constants of its values and the extra block
    char Separator;       // decimal separator of every shown number

    // Shared, never changed: an armor set on the blank armor of the
    // database, a locomotor set of speed 0, a weapon without damage parts,
    // and an object with nothing but start values (a unit without horde).
    TArmorSet* const DefaultArmorSet;
    TLocomotorSet* const DefaultLocomotorSet;
    TWeapon* const DefaultWeapon;
    TObjecte* const EmptyObject;

    std::string SR(double x) const { return SRunden(x, Separator); }
};

}  // namespace mr
