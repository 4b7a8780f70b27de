#pragma once
// The game's named constants ("#define NAME value"), in the order of their
// lines after the empty placeholder at index 0. The first definition of a
// name wins; the index finds it without a scan of the whole list. The game
// finds a constant whatever the letter case it is written in
// ("Faction_TAVERN_COST" for "#define FACTION_TAVERN_COST").

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/Text.h"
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
        if (Slots.empty() || !MayHold(QuickKey(name))) return nullptr;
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
    // A quick first test: a name leaves two bits of Filter set, picked by
    // its length and its first and last eight letters, lowered. Most names
    // asked for are none of the constants (an upgrade, a weapon, a word of a
    // value), and the bits turn them away without the hash of every letter
    // or a slot of the table.
    static constexpr std::size_t kFilterBits = std::size_t(1) << 17;
    static std::uint64_t QuickKey(std::string_view s) {
        std::uint64_t first = 0, last = 0;
        if (s.size() >= 8) {
            std::memcpy(&first, s.data(), 8);
            std::memcpy(&last, s.data() + s.size() - 8, 8);
        } else if (!s.empty()) {
            std::memcpy(&first, s.data(), s.size());
        }
        std::uint64_t k = LowerAZ8(first) * 0x9E3779B97F4A7C15ull;
        k ^= std::rotl(LowerAZ8(last) * 0xC2B2AE3D27D4EB4Full, 29) ^ (std::uint64_t(s.size()) * 0x165667B19E3779F9ull);
        return k ^ (k >> 31);
    }
    bool MayHold(std::uint64_t k) const {
        const std::size_t a = std::size_t(k >> 47), b = std::size_t(k >> 13) & (kFilterBits - 1);
        return (Filter[a / 64] >> (a % 64) & 1) != 0 && (Filter[b / 64] >> (b % 64) & 1) != 0;
    }
    void Mark(std::uint64_t k) {
        const std::size_t a = std::size_t(k >> 47), b = std::size_t(k >> 13) & (kFilterBits - 1);
        Filter[a / 64] |= std::uint64_t(1) << (a % 64);
        Filter[b / 64] |= std::uint64_t(1) << (b % 64);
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
        if (Filter.empty()) Filter.assign(kFilterBits / 64, 0);
        Mark(QuickKey(g->Name));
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
    std::vector<std::uint64_t> Filter;  // kFilterBits bits once a constant is in the table
};

}  // namespace mr
