#include "model/Values.h"

#include <algorithm>
#include <utility>

#include "model/Text.h"

namespace mr {

void SortNoCase(TStringList& SL) {
    // The lowered keys are made once; comparing would otherwise lower both
    // texts at every step.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(SL.size());
    for (auto& s : SL) keyed.emplace_back(LowerFull(s), std::move(s));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) SL[i] = std::move(keyed[i].second);
}

}  // namespace mr
