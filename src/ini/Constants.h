#pragma once
// The game's named constants ("#define NAME value") of a whole archive,
// known before any value is read: a value may use a constant that a file
// later in the archive defines, or one that a file the load does not read
// otherwise (a file under "data\ini\default\") defines.

#include <string>
#include <string_view>

#include "archive/Big.h"
#include "model/Database.h"
#include "model/LoadProblems.h"

namespace mr {

// Every "#define" line of the archive into GameDataList (number-like
// values) and GameDataList2 (the rest): first those of
// "data\ini\gamedata.ini" and "data\ini\_gamedata.inc", then those of every
// other entry "data\ini\...\*.ini" in directory order, each with the
// entries it includes at the place of its "#include" line. The first
// definition of a name wins. Each entry is scanned once for the lines that
// begin with "#"; it is not split into lines, and its bytes are dropped
// again (the load reads them anew when it reaches the entry).
void CollectConstants(TBig& Big, TDatabase& Db, TLoadProblems* Problems = nullptr);

// One normalised line: when it is a "#define" of a constant, adds it and
// answers true. A list of words is a text constant too, a filter of object
// kinds ("ALL -STRUCTURE") among them; a name already defined is not added
// again.
// A number followed by stray words ("#define X 1000 :800") is the number;
// the stray words go to ExtraWords, when given, for a load problem.
bool AddConstant(std::string_view A, TDatabase& Db, std::string* ExtraWords = nullptr);

}  // namespace mr
