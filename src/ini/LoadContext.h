#pragma once
// What every definition parser of one load works on: the database being
// filled, the line stream of the entry being read, the constants for value
// texts, the problem list and the load's scratch lists.

#include <string>
#include <utility>

#include "archive/LineStream.h"
#include "ini/ListConstants.h"
#include "model/Database.h"
#include "model/LoadProblems.h"
#include "model/Numbers.h"
#include "model/Values.h"

namespace mr {

// The placeholders (index 0) of the lists that one reader of a load fills
// while another one starts records on them: taken when the reader starts,
// so that no reader looks into a list that another one is growing.
struct TBlanks {
    explicit TBlanks(const TDatabase& db)
        : Object(db.ObjectList[0]),
          Weapon(db.WeaponList[0]),
          Armor(db.ArmorList[0]),
          Modifiers(db.ModifierList[0]),
          Power(db.SpecialPower[0]) {}
    TObjecte* Object;
    TWeapon* Weapon;
    TArmor* Armor;
    TModifierList* Modifiers;
    TSpecialPower* Power;
};

struct TLoadContext {
    TLoadContext(TDatabase& db, TLoadProblems& problems) : TLoadContext(db, problems, db.Arena) {}
    // A reader beside others makes its records in an arena of its own (an
    // arena serves one thread); the database owns it as well.
    TLoadContext(TDatabase& db, TLoadProblems& problems, TArena& arena)
        : Db(db), Arena(arena), Problems(problems), K{db.GameDataList, &problems, &db.GameDataList2}, Blank(db) {}

    // Creates a record in the reader's arena.
    template <class T, class... Args>
    T* Neu(Args&&... args) {
        return Arena.Neu<T>(std::forward<Args>(args)...);
    }

    TDatabase& Db;
    TArena& Arena;
    TLoadProblems& Problems;
    TNumberContext K;          // every constant of the load, problems recorded
    TLineStream* L = nullptr;  // the entry being read; set by the load per archive
    const TBlanks Blank;

    TListConstants Lists;           // constants of words in the lists of the game
    TStringList NuggetList;         // nugget block headers the weapon text shows
    TStringList ObjectText;         // every object header in reading order
    char DecimalSeparator = '.';    // of numbers written into texts
    const std::string TAB = "   ";  // three blanks, not a tab
};

}  // namespace mr
