/*
 * Copies Wert in place, so pointers to LotrList records survive a switch.
 */
#include "ini/StringTexts.h"

#include <algorithm>

#include "model/Lotr.h"

namespace mr {

void SwapStringTexts(TDatabase& Db, bool deutsch) {
    const std::vector<TLotr*>& from = deutsch ? Db.LotrListD : Db.LotrListE;
    // Entries beyond the shorter table keep their text.
    const std::size_t n = std::min(Db.LotrList.size(), from.size());
    for (std::size_t i = 0; i < n; ++i) Db.LotrList[i]->Wert = from[i]->Wert;
}

}  // namespace mr
