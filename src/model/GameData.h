#pragma once
// The game's named constants ("#define NAME value"), in the order of their
// lines after the empty placeholder at index 0. The first definition of a
// name wins; the index finds it without a scan of the whole list.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Values.h"

namespace mr {

class TGameDataList {
public:
    std::vector<TGame*> Items;  // Items[0] is the placeholder

    void Add(TGame* g) {
        Items.push_back(g);
        Index.try_emplace(g->Name, g);  // keeps the first definition
    }
    // The first constant of exactly this name (letter case counts), or nullptr.
    const TGame* Find(std::string_view name) const {
        auto it = Index.find(name);
        return it == Index.end() ? nullptr : it->second;
    }
    std::size_t size() const { return Items.size(); }

private:
    // Looked up by view: no text is copied to find a constant.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TGame*, THash, std::equal_to<>> Index;
};

}  // namespace mr
