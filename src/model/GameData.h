#pragma once
// The game's named constants ("#define NAME value"), in the order of their
// lines after the empty placeholder at index 0. The first definition of a
// name wins; the index finds it without a scan of the whole list. The game
// finds a constant whatever the letter case it is written in
// ("Faction_TAVERN_COST" for "#define FACTION_TAVERN_COST").

#include <cstdint>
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
    // The first constant of this name (letter case does not count), or nullptr.
    const TGame* Find(std::string_view name) const {
        auto it = Index.find(name);
        return it == Index.end() ? nullptr : it->second;
    }
    std::size_t size() const { return Items.size(); }

private:
    // Looked up by view: no text is copied to find a constant.
    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the lowered bytes
            for (char c : s) h = (h ^ std::uint8_t(Lower(c))) * 1099511628211ull;
            return std::size_t(h);
        }
    };
    struct TEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (Lower(a[i]) != Lower(b[i])) return false;
            return true;
        }
    };
    std::unordered_map<std::string, TGame*, THash, TEqual> Index;
};

}  // namespace mr
