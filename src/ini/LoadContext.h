#pragma once
// What every definition parser of one load works on: the database being
// filled, the line stream of the entry being read, the constants for value
// texts, the problem list and the load's scratch lists.

#include <string>

#include "archive/LineStream.h"
#include "ini/ListConstants.h"
#include "model/Database.h"
#include "model/LoadProblems.h"
#include "model/Numbers.h"
#include "model/Values.h"

namespace mr {

struct TLoadContext {
    TLoadContext(TDatabase& db, TLoadProblems& problems)
        : Db(db), Problems(problems), K{db.GameDataList, &problems, &db.GameDataList2} {}

    TDatabase& Db;
    TLoadProblems& Problems;
    TNumberContext K;          // every constant of the load, problems recorded
    TLineStream* L = nullptr;  // the entry being read; set by the load per archive

    TListConstants Lists;           // constants of words in the lists of the game
    TStringList NuggetList;         // nugget block headers the weapon text shows
    TStringList ObjectText;         // every object header in reading order
    char DecimalSeparator = '.';    // of numbers written into texts
    const std::string TAB = "   ";  // three blanks, not a tab
};

}  // namespace mr
