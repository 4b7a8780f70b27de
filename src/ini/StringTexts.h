#pragma once
// The string table shown follows the interface language: after a load the
// three tables run parallel, so a switch copies the texts entry by entry.

#include "model/Database.h"

namespace mr {

// Puts the German (deutsch) or English texts into LotrList.
void SwapStringTexts(TDatabase& Db, bool deutsch);

}  // namespace mr
