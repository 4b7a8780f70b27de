#pragma once
// The game's named constants ("#define NAME value"), in the order of their
// lines after the empty placeholder at index 0. The first definition of a
// name wins; the index finds it without a scan of the whole list. The game
// finds a constant whatever the letter case it is written in
// ("Faction_TAVERN_COST" for "#define FACTION_TAVERN_COST").

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Values.h"

namespace mr {

class TGameDataList {
public:
    std::vector<TGame*> Items;  // Items[0] is the placeholder

    // A constant's name does not change once it is added.
    void Add(TGame* g) {
        Items.push_back(g);
        if (Find(g->Name) == nullptr) Insert(g);  // keeps the first definition
    }
    // The first constant of this name (letter case does not count), or nullptr.
    const TGame* Find(std::string_view name) const {
        if (Slots.empty()) return nullptr;
        const std::uint64_t h = Hash(name);
        for (std::size_t k = std::size_t(h) & Mask; Slots[k].G != nullptr; k = (k + 1) & Mask)
            if (Slots[k].H == h && Equal(Slots[k].G->Name, name)) return Slots[k].G;
        return nullptr;
    }
    std::size_t size() const { return Items.size(); }

private:
    // Looked up by view: no text is copied to find a constant. Every value
    // of a load that is not a number asks here, hundreds of thousands of
    // times on a real modification, so the index is one flat table (a
    // slot holds the whole hash, so another name is seldom compared).
    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    static std::uint64_t Hash(std::string_view s) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the lowered bytes
        for (char c : s) h = (h ^ std::uint8_t(Lower(c))) * 1099511628211ull;
        return h;
    }
    static bool Equal(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i])) return false;
        return true;
    }
    struct TSlot {
        std::uint64_t H = 0;
        const TGame* G = nullptr;  // none: a free slot
    };
    void Insert(const TGame* g) {
        // At most three quarters full, so that a search meets a free slot soon.
        if ((Used + 1) * 4 > Slots.size() * 3) {
            std::vector<TSlot> old(std::max<std::size_t>(16, Slots.size() * 2));
            old.swap(Slots);
            Mask = Slots.size() - 1;
            for (const TSlot& s : old)
                if (s.G != nullptr) Place(s);
        }
        Place(TSlot{Hash(g->Name), g});
        ++Used;
    }
    void Place(const TSlot& s) {
        std::size_t k = std::size_t(s.H) & Mask;
        while (Slots[k].G != nullptr) k = (k + 1) & Mask;
        Slots[k] = s;
    }
    std::vector<TSlot> Slots;  // a power of two of them
    std::size_t Mask = 0;
    std::size_t Used = 0;
};

}  // namespace mr
