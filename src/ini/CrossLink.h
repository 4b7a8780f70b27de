#pragma once
// The resolution phase of a load, run once after both archives are read:
// the record lists are sorted by name (duplicates dropped), the German and
// English string tables are lined up entry by entry, every stored name
// becomes a reference to the record of that name (the list's nameless
// placeholder when there is none), child objects inherit from their
// parents, every object gets its experience levels, and the category lists
// of the finder are filled.

#include <string_view>

#include "model/Database.h"

namespace mr {

// The text every English string table entry shows when no English table
// was read (a label only the English table lacks shows the main one's text).
inline constexpr std::string_view DoesNotExist = "Does not exist";

// Runs every step on the database of one load. Afterwards nothing in it is
// resolved again.
// Together: the steps that share nothing on threads of their own (where
// the build has threads and the machine more than one core); false links
// on the calling thread alone, to the same result.
void CrossLink(TDatabase& Db, bool Together = true);

// The words an object is sorted into the categories by: its KindOf, or,
// when KindOf is a single word, the text of the first textual "#define"
// of that name (a list of kinds shared by several objects).
std::string_view CategoryKey(const TObjecte& O, const TGameDataList& GameDataList2);

}  // namespace mr
