#include "ini/CrossLink.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "ini/ListConstants.h"
#include "model/Records.h"
#include "model/Together.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

namespace {

// Asks for the cache line of p ahead of its use. The cross-linking reads
// records in the order of the sorted lists, which is no order in memory:
// nearly every record, and every name behind it, is a wait for memory. Asked
// for a few records ahead, those waits run side by side instead of one by one.
// Why it stays although its distances are set by hand: timed in turn with
// the build without it, a load of 11,100 objects took 3.6 % less CPU time
// over 41 pairs (2.9 % less user time) and 3.3 % less over 31, for the
// same instructions; an earlier measurement on another machine found 2.2 %,
// within that machine's noise.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The lines of a whole record (or of its first Bytes).
inline void PrefetchRecord(const void* p, std::size_t Bytes) {
    const char* c = static_cast<const char*>(p);
    for (std::size_t k = 0; k < Bytes; k += 64) Prefetch(c + k);
}

// The record at Index of a list, if the list has one there.
template <class T>
void PrefetchRecordAt(const std::vector<T*>& List, std::size_t Index) {
    if (Index < List.size()) PrefetchRecord(List[Index], sizeof(T));
}

// How many records ahead the loops ask: the records are read in a few
// hundred instructions each, and memory answers in about as long.
constexpr std::size_t kAhead = 8;

// The first eight bytes of a name from byte From on, as a number that
// orders as the bytes do (missing bytes count as zero).
std::uint64_t NameWord(std::string_view Name, std::size_t From) {
    std::uint64_t w = 0;
    for (std::size_t k = 0; k < 8; ++k)
        w = (w << 8) | (From + k < Name.size() ? static_cast<unsigned char>(Name[From + k]) : 0u);
    return w;
}

// A flat table from names to values for the look-ups of the cross-linking.
// A slot holds where the name's bytes lie and how many there are beside the
// value: a look-up reads one slot and the name's bytes, and not the record
// behind them, which lies anywhere in the memory of the load (each record
// read there cost as much as the rest of the look-up). The names must stay
// where they are while the table is used; the records never move, and the
// cross-linking changes no name of a list. Measured against
// std::unordered_map<std::string_view, V> in its place: a load of 11,100
// objects took 8.4 % more instructions (1.440 billion against 1.329) and,
// timed in turn over 21 pairs, 21 % more CPU time (user 0.123 s against
// 0.101 s), so this table stays beside the database's table of constants.
template <class V>
class TViewTable {
public:
    // Room for Count names.
    explicit TViewTable(std::size_t Count) {
        std::size_t n = 16;
        while (n < Count + Count / 4) n *= 2;
        Slots.assign(n, TSlot{});
        Mask = n - 1;
    }

    // The value of Name, made from Value when the name is new: the first of
    // equal names keeps its value.
    V& Add(std::string_view Name, V Value) { return Add(Name, Hash(Name), std::move(Value)); }
    // The same with the name's Hash already made.
    V& Add(std::string_view Name, std::uint64_t h, V Value) {
        std::size_t k = std::size_t(h) & Mask;
        for (; Slots[k].Data != nullptr; k = (k + 1) & Mask)
            if (Slots[k].Tag == Tag(h) && Slots[k].View() == Name) return Slots[k].Value;
        // An empty name has no bytes to point at: it points at an empty text.
        Slots[k] = TSlot{Name.empty() ? "" : Name.data(), std::uint32_t(Name.size()), Tag(h), std::move(Value)};
        return Slots[k].Value;
    }

    // The value of Name, or nullptr.
    const V* Find(std::string_view Name) const { return Find(Name, Hash(Name)); }
    const V* Find(std::string_view Name, std::uint64_t h) const {
        for (std::size_t k = std::size_t(h) & Mask; Slots[k].Data != nullptr; k = (k + 1) & Mask)
            if (Slots[k].Tag == Tag(h) && Slots[k].View() == Name) return &Slots[k].Value;
        return nullptr;
    }

    // Eight bytes a step, inline: the library's hash is a call and a byte
    // loop, for some half a million names of a load.
    static std::uint64_t Hash(std::string_view s) {
        const char* p = s.data();
        std::size_t n = s.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        const auto mix = [&h](std::uint64_t w) {
            h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        };
        std::uint64_t w = 0;
        if (n >= 8) {
            for (; n > 8; p += 8, n -= 8) {
                std::memcpy(&w, p, 8);
                mix(w);
            }
            std::memcpy(&w, p + n - 8, 8);  // the last eight, overlapping the step before
            mix(w);
        } else if (n >= 4) {
            std::uint32_t a = 0, b = 0;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            mix(std::uint64_t(a) << 32 | b);
        } else if (n > 0) {
            mix(std::uint64_t(std::uint8_t(p[0])) << 16 | std::uint64_t(std::uint8_t(p[n / 2])) << 8 |
                std::uint8_t(p[n - 1]));
        }
        h *= 0x94D049BB133111EBull;
        return h ^ (h >> 29);
    }

    // Asks for the first slot a look-up of the hash h reads.
    void PrefetchSlot(std::uint64_t h) const { Prefetch(&Slots[std::size_t(h) & Mask]); }

private:
    struct TSlot {
        const char* Data = nullptr;  // nullptr: a free slot
        std::uint32_t Size = 0;
        std::uint32_t Tag = 0;  // more bits of the hash: most other names are told apart here
        V Value{};
        std::string_view View() const { return {Data, Size}; }
    };
    static std::uint32_t Tag(std::uint64_t h) { return std::uint32_t(h >> 32) ^ std::uint32_t(h); }

    std::vector<TSlot> Slots;
    std::size_t Mask = 0;
};

// ObjectListSortieren (names lowered A to Z, ordinal byte order, stable,
// one entry per name, Vorne: the first of equal names, else the last; the
// first nameless entry stays at index 0), with the first 32 bytes of every
// name kept beside its record: most comparisons of a list of 100,000
// string-table labels (which share long beginnings such as
// "button:button_") are then decided without reaching the texts, which lie
// all over the memory. Zero-padded beginnings that differ order the names
// as the names themselves; equal ones leave it to the whole names.
struct TNameKey {
    std::uint64_t W[4];
    std::size_t Pos;
    void* Rec;
};

// A name of a sorted list with its hash, taken while the sort reads the
// name anyway: the name tables of the look-ups are then built without
// reading the records, which lie all over the memory, once more.
struct TNamed {
    std::string_view Name;
    std::uint64_t Hash;
};

// Byte Depth (0 to 31) of a key's name beginning.
inline unsigned KeyByte(const TNameKey& k, int Depth) {
    return unsigned(k.W[Depth / 8] >> (56 - 8 * (Depth % 8))) & 0xFFu;
}

// Sorts Keys[0, N) as Less orders them. The bytes of the name beginnings
// come first, one byte a pass from Depth on (each pass keeps the order of
// keys with equal bytes); runs of a few keys, or of equal beginnings, are
// left to Less. Less orders every pair of keys (at last by Pos), so the
// result is the one Less alone would give, in a few passes over the keys
// instead of some twenty comparisons per key that mostly repeat a long
// shared beginning ("name:", "button:"). Room holds N keys for the passes.
template <class L>
void SortKeys(TNameKey* Keys, TNameKey* Room, std::size_t N, int Depth, const L& Less, bool IntoRoom = false) {
    // A pass moves the keys into Room by their byte, and the keys of each
    // byte are sorted on from there, with the two rooms' parts swapped: the
    // keys are not copied back after every pass. IntoRoom: the sorted keys
    // belong in Room instead of Keys.
    for (;;) {
        if (N <= 32 || Depth == 32) {
            std::sort(Keys, Keys + N, Less);
            if (IntoRoom) std::copy(Keys, Keys + N, Room);
            return;
        }
        // The bytes all keys share from Depth on are stepped over, up to
        // eight in one pass. Once the keys differ in the byte at Depth
        // itself, the rest cannot change where they first differ: most
        // passes stop after a few keys.
        const int word = Depth / 8;
        const std::uint64_t mask = ~std::uint64_t(0) >> (8 * (Depth % 8));
        const std::uint64_t byteAtDepth = mask & ~(mask >> 8);
        std::uint64_t differ = 0;
        for (std::size_t i = 1; i < N && (differ & byteAtDepth) == 0; ++i) differ |= Keys[i].W[word] ^ Keys[0].W[word];
        differ &= mask;
        if (differ == 0) {
            Depth = 8 * (word + 1);
            continue;
        }
        Depth = 8 * word + std::countl_zero(differ) / 8;
        std::uint32_t end[256] = {};  // counts first, then where each byte's keys end
        for (std::size_t i = 0; i < N; ++i) ++end[KeyByte(Keys[i], Depth)];
        std::uint32_t sum = 0;
        for (std::uint32_t& e : end) {
            const std::uint32_t count = e;
            e = sum;  // where the byte's keys start, then end after the pass
            sum += count;
        }
        for (std::size_t i = 0; i < N; ++i) Room[end[KeyByte(Keys[i], Depth)]++] = Keys[i];
        // The keys now lie in Room; they belong in Room when they did not
        // before this pass.
        std::uint32_t from = 0;
        for (const std::uint32_t e : end) {
            if (e - from > 1)
                SortKeys(Room + from, Keys + from, e - from, Depth + 1, Less, !IntoRoom);
            else if (e - from == 1 && !IntoRoom)
                Keys[from] = Room[from];
            from = e;
        }
        return;
    }
}

// Keys and Room are the room of the keys and of their passes, handed from
// list to list; Names receives the name of each record of the sorted list,
// in its order.
template <class T>
void SortByName(std::vector<T*>& OL, bool Vorne, std::vector<TNameKey>& keys, std::vector<TNameKey>& Room,
                std::vector<TNamed>& Names) {
    using TKey = TNameKey;
    keys.clear();
    keys.reserve(OL.size());
    std::vector<TNamed> named;
    named.reserve(OL.size());
    for (std::size_t i = 0; i < OL.size(); ++i) {
        // The record two steps ahead, and the name of the one a step ahead
        // (its record is there by now).
        if (i + 2 * kAhead < OL.size()) Prefetch(&OL[i + 2 * kAhead]->Name);
        if (i + kAhead < OL.size()) Prefetch(std::string_view(OL[i + kAhead]->Name).data());
        T* t = OL[i];
        LowerName(t->Name);
        const std::string_view n = t->Name;
        named.push_back({n, TViewTable<T*>::Hash(n)});
        // Written in place: a key built aside was copied whole right after
        // its parts were stored, a wait for every record.
        TNameKey& k = keys.emplace_back();
        for (int w = 0; w < 4; ++w) k.W[w] = NameWord(n, std::size_t(8 * w));
        k.Pos = i;
        k.Rec = t;
    }
    // The names as the sort took them, beside the keys: no record is read again.
    auto name = [&](const TKey& k) { return named[k.Pos].Name; };
    Room.resize(keys.size());
    SortKeys(keys.data(), Room.data(), keys.size(), 0, [&](const TKey& a, const TKey& b) {
        for (int k = 0; k < 4; ++k)
            if (a.W[k] != b.W[k]) return a.W[k] < b.W[k];
        if (const int c = CompareNames(name(a), name(b)); c != 0) return c < 0;
        return a.Pos < b.Pos;
    });
    auto same = [&](const TKey& a, const TKey& b) { return std::equal(a.W, a.W + 4, b.W) && name(a) == name(b); };
    std::size_t out = 0;
    Names.clear();
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t e = i + 1;
        while (e < keys.size() && same(keys[e], keys[i])) ++e;
        const TKey& kept = (Vorne || name(keys[i]).empty()) ? keys[i] : keys[e - 1];
        OL[out++] = static_cast<T*>(kept.Rec);
        Names.push_back(named[kept.Pos]);
        i = e;
    }
    OL.resize(out);
}

// The records of a sorted list by exact name, for the lookups of the
// cross-linking: a bisection of the list reads a record far away in memory
// at every step, which made the linking of a large modification cost as
// much as reading its objects. It finds what Suchen finds: the placeholder
// for a name that is not there, the first of equal names.
template <class T>
class TNameTable {
public:
    // Named: the names of the list's records, in its order (SortByName).
    TNameTable(const std::vector<T*>& List, const std::vector<TNamed>& Named) : L(&List), Names(List.size()) {
        // The placeholder is looked at on its own, as in Suchen.
        for (std::size_t i = 1; i < List.size(); ++i) Names.Add(Named[i].Name, Named[i].Hash, List[i]);
    }

    const std::vector<T*>* List() const { return L; }

    T* Find(std::string_view A) const {
        const std::vector<T*>& l = *L;
        if (l.empty()) return nullptr;
        // Most names asked for are empty (a command set's free slots), as
        // the placeholder's is: told by the sizes, without a comparison.
        if (const std::string_view first = l[0]->Name; first.size() == A.size() && (A.empty() || first == A))
            return l[0];
        T* const* found = Names.Find(A);
        return found != nullptr ? *found : l[0];
    }

    // Asks for the slot a look-up of A will read first.
    void Prefetch(std::string_view A) const {
        if (!A.empty()) Names.PrefetchSlot(TViewTable<T*>::Hash(A));
    }

private:
    const std::vector<T*>* L;
    TViewTable<T*> Names;
};

// The names of every sorted list, in the order of its records.
struct TListNames {
    std::vector<TNamed> Objects, Weapons, Armor, Modifiers, Buttons, CommandSets, Powers, Stances, CreationLists,
        Upgrades, Lotr;
};

// The tables of every list the cross-linking searches, picked by record
// type; a list without a table (none of the database's own) is searched
// directly.
class TLookup {
public:
    TLookup(const TDatabase& Db, const TListNames& N)
        : Tables(TNameTable<TObjecte>(Db.ObjectList, N.Objects), TNameTable<TLotr>(Db.LotrList, N.Lotr),
                 TNameTable<TWeapon>(Db.WeaponList, N.Weapons), TNameTable<TArmor>(Db.ArmorList, N.Armor),
                 TNameTable<TModifierList>(Db.ModifierList, N.Modifiers),
                 TNameTable<TCommandButton>(Db.CommandButton, N.Buttons),
                 TNameTable<TCommandSet>(Db.CommandSet, N.CommandSets),
                 TNameTable<TSpecialPower>(Db.SpecialPower, N.Powers), TNameTable<TStances>(Db.Stances, N.Stances),
                 TNameTable<TObjectCreationList>(Db.ObjectCreationList, N.CreationLists),
                 TNameTable<TUpgrade>(Db.UpgradeList, N.Upgrades)) {}

    // The record Suchen(A, OL) finds.
    template <class T>
    T* operator()(std::string_view A, const std::vector<T*>& OL) const {
        const TNameTable<T>& table = std::get<TNameTable<T>>(Tables);
        return table.List() == &OL ? table.Find(A) : Suchen(A, OL);
    }

    // Asks for the memory a look-up of A in the table of T reads first.
    template <class T>
    void Prefetch(std::string_view A) const {
        std::get<TNameTable<T>>(Tables).Prefetch(A);
    }

private:
    std::tuple<TNameTable<TObjecte>, TNameTable<TLotr>, TNameTable<TWeapon>, TNameTable<TArmor>,
               TNameTable<TModifierList>, TNameTable<TCommandButton>, TNameTable<TCommandSet>,
               TNameTable<TSpecialPower>, TNameTable<TStances>, TNameTable<TObjectCreationList>, TNameTable<TUpgrade>>
        Tables;
};

// 2. The three string tables run in parallel, so that switching the
// interface language can copy texts by index: LotrListD is a copy of the
// German table, LotrListE holds for every German label its English entry.
// A label the English table lacks shows the main archive's own text, as
// the game shows a modification's texts that no translation covers; only
// without any English table does every label read "Does not exist".
// English-only labels are dropped. The English entries
// are found by label in a table built in the order they were read (of
// equal labels the last read counts, as in the German table; of nameless
// ones the first, the placeholder), which reads each of them once where
// they lie instead of sorting them.
void AlignStringTables(TDatabase& Db, const std::vector<TNamed>& GermanNames, TArena& Arena) {
    const std::vector<TLotr*>& L = Db.LotrList;
    TViewTable<TLotr*> english(Db.LotrListE.size());
    for (TLotr* e : Db.LotrListE) {
        TLotr*& kept = english.Add(e->Name, e);
        if (!e->Name.empty()) kept = e;
    }
    // The English list holds its placeholder, and more once a table was read.
    const bool englishRead = Db.LotrListE.size() > 1;
    std::vector<TLotr*> aligned;
    aligned.reserve(L.size());
    Db.LotrListD.clear();
    Db.LotrListD.reserve(L.size());
    for (std::size_t i = 0; i < L.size(); ++i) {
        if (i + kAhead < L.size()) {
            Prefetch(L[i + kAhead]);
            english.PrefetchSlot(GermanNames[i + kAhead].Hash);
        }
        const TLotr* g = L[i];
        // Copies share the texts, so the German table costs no text of its own.
        Db.LotrListD.push_back(Arena.Neu<TLotr>(*g));
        if (TLotr* const* e = english.Find(GermanNames[i].Name, GermanNames[i].Hash)) {
            aligned.push_back(*e);
        } else {
            // The entry's own text, or the mark when no English table was read.
            TLotr* missing = Arena.Neu<TLotr>(*g);
            if (!englishRead) missing->Wert = DoesNotExist;
            aligned.push_back(missing);
        }
    }
    Db.LotrListE = std::move(aligned);
}

// 1. Every looked-up list in sorted form. Of two definitions of one name
// the first read counts; of two string-table entries the last read, so a
// later file can correct a text. The English table is not sorted: it is
// lined up with the German one (2). The objects, the string table and the
// rest at once: each list is sorted on its own.
void SortLists(TDatabase& Db, TListNames& N, bool Together) {
    RunTogether({[&] {
                     std::vector<TNameKey> keys, room;
                     SortByName(Db.ObjectList, true, keys, room, N.Objects);
                 },
                 [&] {
                     std::vector<TNameKey> keys, room;
                     SortByName(Db.LotrList, false, keys, room, N.Lotr);
                 },
                 [&] {
                     std::vector<TNameKey> keys, room;
                     SortByName(Db.WeaponList, true, keys, room, N.Weapons);
                     SortByName(Db.ArmorList, true, keys, room, N.Armor);
                     SortByName(Db.ModifierList, true, keys, room, N.Modifiers);
                     SortByName(Db.CommandButton, true, keys, room, N.Buttons);
                     SortByName(Db.CommandSet, true, keys, room, N.CommandSets);
                     SortByName(Db.SpecialPower, true, keys, room, N.Powers);
                     SortByName(Db.Stances, true, keys, room, N.Stances);
                     SortByName(Db.ObjectCreationList, true, keys, room, N.CreationLists);
                     SortByName(Db.UpgradeList, true, keys, room, N.Upgrades);
                 }},
                Together);
}

// A filter may be written through a constant ("#define NOT_BUILDINGS ALL
// -STRUCTURE", then "SpecialObjectFilter = NOT_BUILDINGS"): the game puts
// the constant's words in the place of its name. A word with a sign is a
// kind, never a constant.
void ExpandFilterConstants(std::string& Filter, const TGameDataList& Texts, TListConstants& Lists) {
    if (Filter.empty()) return;
    const std::string_view r = Lists.Expand(Filter, 0, &Texts);
    if (r.data() != Filter.data()) Filter.assign(r);
}
void ExpandFilterConstants(TDatabase& Db) {
    TListConstants lists;
    for (TWeapon* W : Db.WeaponList) {
        ExpandFilterConstants(W->SpecialObjectFilter, Db.GameDataList2, lists);
        for (TDamageNugget* n : W->DamageNugget) ExpandFilterConstants(n->SpecialObjectFilter, Db.GameDataList2, lists);
        for (TDOTNugget* n : W->DOTNugget) ExpandFilterConstants(n->SpecialObjectFilter, Db.GameDataList2, lists);
    }
}

// 3. A weapon that fires projectiles does the damage of its warhead
// weapons: their damage parts are appended to its own, sharing the damage
// and radius values, with the warhead's upgrade conditions added. Weapons
// are visited in sorted order; a warhead weapon that sorts earlier has
// already taken over its own warheads' parts.
void LinkProjectiles(TDatabase& Db, const TLookup& Find, TArena& Arena) {
    for (TWeapon* W : Db.WeaponList) {
        for (const TWarhead* H : W->Warhead) {
            TWeapon* P = Find(H->Name, Db.WeaponList);
            if (P == nullptr || P->Name != H->Name) continue;
            // Counts first: a weapon that is its own warhead copies its parts once.
            const std::size_t nuggets = P->DamageNugget.size();
            W->DamageNugget.reserve(W->DamageNugget.size() + nuggets);
            for (std::size_t k = 0; k < nuggets; ++k) {
                const TDamageNugget* N = P->DamageNugget[k];
                auto* C = Arena.Neu<TDamageNugget>(Arena);
                C->Name = N->Name;
                C->DamageType = N->DamageType;
                C->DamageAdd = N->DamageAdd;
                C->SpecialObjectFilter = N->SpecialObjectFilter;
                C->Damage = N->Damage;
                C->Radius = N->Radius;
                C->Triggers.Required = N->Triggers.Required;
                C->Triggers.ConflictsWith = N->Triggers.ConflictsWith;
                C->Triggers.Required.insert(C->Triggers.Required.end(), H->Required.begin(), H->Required.end());
                C->Triggers.ConflictsWith.insert(C->Triggers.ConflictsWith.end(), H->Forbidden.begin(),
                                                 H->Forbidden.end());
                W->DamageNugget.push_back(C);
            }
            for (const std::string& other : P->OtherNuggets)
                if (std::find(W->OtherNuggets.begin(), W->OtherNuggets.end(), other) == W->OtherNuggets.end())
                    W->OtherNuggets.push_back(other);
            const std::size_t lines = P->StringList.size();
            W->StringList.reserve(W->StringList.size() + lines);
            for (std::size_t k = 0; k < lines; ++k) W->StringList.push_back(P->StringList[k]);
            if (P->Duration->Wert > 0) W->Duration = P->Duration;
            if (P->Range->Wert > 0) W->Range = P->Range;
        }
    }
}

// Upgrade names of a trigger list: a word that is a constant holding
// upgrade names ("#define TAVERN_UPGRADES Upgrade_A Upgrade_B") stands for
// each of them, as the game reads it; a real upgrade of that name stays.
void ExpandUpgradeGroups(TStringList& L, const TDatabase& Db, const TLookup& Find) {
    // Most lists name no constant: they are left as they are.
    if (std::none_of(L.begin(), L.end(), [&](const std::string& n) { return Db.GameDataList2.Find(n) != nullptr; }))
        return;
    TStringList out;
    for (std::string& name : L) {
        const TGame* g = Db.GameDataList2.Find(name);
        const TUpgrade* u = g == nullptr ? nullptr : Find(name, Db.UpgradeList);
        if (g == nullptr || g->Wert.empty() || g->Wert[0] == '#' || (u != nullptr && !u->Name.empty())) {
            out.push_back(std::move(name));
            continue;
        }
        std::string_view rest = g->Wert;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            if (blank != 0) out.push_back(LowerAZ(rest.substr(0, blank)));
            if (blank == std::string_view::npos) break;
            rest = rest.substr(blank + 1);
        }
    }
    L = std::move(out);
}

void ExpandUpgradeGroups(TTriggers& T, const TDatabase& Db, const TLookup& Find) {
    ExpandUpgradeGroups(T.Required, Db, Find);
    ExpandUpgradeGroups(T.ConflictsWith, Db, Find);
}

template <class T>
void ExpandUpgradeGroups(const std::vector<T*>& Modules, const TDatabase& Db, const TLookup& Find) {
    for (T* m : Modules) ExpandUpgradeGroups(m->Triggers, Db, Find);
}

void ExpandUpgradeGroups(TObjecte* O, const TDatabase& Db, const TLookup& Find) {
    ExpandUpgradeGroups(O->Upgrades, Db, Find);
    ExpandUpgradeGroups(O->ArmorUpgrade, Db, Find);
    ExpandUpgradeGroups(O->LocomotorSetUpgrade, Db, Find);
    ExpandUpgradeGroups(O->WeaponUpgrade, Db, Find);
    ExpandUpgradeGroups(O->AttributeModifier, Db, Find);
    ExpandUpgradeGroups(O->UnpauseSpecialPowerUpgrade, Db, Find);
    ExpandUpgradeGroups(O->AttributeModifierAuraUpdate, Db, Find);
    ExpandUpgradeGroups(O->CommandSetUpgrade, Db, Find);
    ExpandUpgradeGroups(O->MoneyProduction, Db, Find);
}

// The game reads the damage types after a typed armor bonus in any letter
// case ("ARMOR 50% Flame" is FLAME), while the bonus counts only words in
// capitals, so that a remark after an amount names no type. A word not in
// capitals is put in capitals when it names a damage type that an armor or
// a weapon of the load uses; any other word stays a remark.
bool HasSmallLetter(std::string_view t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
std::string Capitals(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}
void CapitalizeBonusTypes(TDatabase& Db) {
    std::vector<TModifier*> written;
    for (TModifierList* L : Db.ModifierList)
        for (TModifier* m : L->Modifier)
            if (m->Name == "ARMOR" && HasSmallLetter(m->Sonst)) written.push_back(m);
    if (written.empty()) return;
    std::unordered_set<std::string> types;  // in capitals, as the parsers keep them
    for (const TArmor* A : Db.ArmorList)
        for (const TArmorZeile* z : A->ArmorZeilenList) types.insert(z->DamageType);
    for (const TWeapon* W : Db.WeaponList) {
        for (const TDamageNugget* n : W->DamageNugget) types.insert(n->DamageType);
        for (const TDOTNugget* n : W->DOTNugget) types.insert(n->DamageType);
    }
    types.erase("");
    for (TModifier* m : written) {
        std::string sonst;
        for (std::string_view rest = m->Sonst; !rest.empty();) {
            const std::size_t blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            const std::string upper = Capitals(word);
            sonst += types.contains(upper) ? std::string_view(upper) : word;
            if (blank == std::string_view::npos) break;
            sonst += ' ';
            rest = rest.substr(blank + 1);
        }
        m->Sonst = std::move(sonst);
    }
}

// 4 to 10: the records that only refer to others by name.
void LinkDefinitions(TDatabase& Db, const TLookup& Find) {
    for (TStances* S : Db.Stances) {
        S->OffensivModifierList = Find(S->Offensiv, Db.ModifierList);
        S->NormalModifierList = Find(S->Normal, Db.ModifierList);
        S->DeffensivModifierList = Find(S->Deffensiv, Db.ModifierList);
    }
    // Each list a level names resolves on its own.
    for (TExperienceLevel* E : Db.ExperienceLevelList) {
        E->MModifiers.clear();
        for (const std::string& n : E->Modifiers) E->MModifiers.push_back(Find(n, Db.ModifierList));
        E->MModifier = E->MModifiers.empty() ? Db.ModifierList[0] : E->MModifiers[0];
    }
    for (std::size_t i = 0; i < Db.CommandButton.size(); ++i) {
        TCommandButton* B = Db.CommandButton[i];
        PrefetchRecordAt(Db.CommandButton, i + 2);
        if (i + 1 < Db.CommandButton.size()) {
            const TCommandButton* next = Db.CommandButton[i + 1];
            for (const std::string& n : next->TextLabelName) Find.Prefetch<TLotr>(n);
            for (const std::string& n : next->DescriptLabelName) Find.Prefetch<TLotr>(n);
            Find.Prefetch<TObjecte>(next->ObjectName);
            Find.Prefetch<TUpgrade>(next->UpgradeName);
        }
        for (const std::string& n : B->TextLabelName) B->TextLabel.push_back(Find(n, Db.LotrList));
        for (const std::string& n : B->DescriptLabelName) B->DescriptLabel.push_back(Find(n, Db.LotrList));
        B->SpecialPower = Find(B->SpecialPowerName, Db.SpecialPower);
        B->Objecte = Find(B->ObjectName, Db.ObjectList);
        B->Upgrade = Find(B->UpgradeName, Db.UpgradeList);
        ExpandUpgradeGroups(B->Triggers, Db, Find);
    }
    CapitalizeBonusTypes(Db);
    for (std::size_t i = 0; i < Db.WeaponList.size(); ++i) {
        TWeapon* W = Db.WeaponList[i];
        PrefetchRecordAt(Db.WeaponList, i + 4);
        ExpandUpgradeGroups(W->DamageNugget, Db, Find);
        ExpandUpgradeGroups(W->DOTNugget, Db, Find);
    }
    // Slot 0 keeps the button the set was built on.
    for (std::size_t i = 0; i < Db.CommandSet.size(); ++i) {
        TCommandSet* S = Db.CommandSet[i];
        PrefetchRecordAt(Db.CommandSet, i + 2);
        if (i + 1 < Db.CommandSet.size())
            for (const std::string_view n : Db.CommandSet[i + 1]->CommandButtonName) Find.Prefetch<TCommandButton>(n);
        for (int k = 1; k < TCommandSet::SlotCount; ++k)
            S->CommandButton[std::size_t(k)] = Find(S->CommandButtonName[std::size_t(k)], Db.CommandButton);
    }
    for (TObjectCreationList* L : Db.ObjectCreationList)
        for (TCreateObject* C : L->CreateObject) C->Objecte = Find(C->ObjectNames, Db.ObjectList);
    for (std::size_t i = 0; i < Db.UpgradeList.size(); ++i) {
        PrefetchRecordAt(Db.UpgradeList, i + 4);
        if (i + 2 < Db.UpgradeList.size()) Find.Prefetch<TLotr>(Db.UpgradeList[i + 2]->DisplayName);
        TUpgrade* U = Db.UpgradeList[i];
        U->Lotr = Find(U->DisplayName, Db.LotrList);
    }
    for (TPlayerTemplate* P : Db.PlayerTemplate) {
        for (const std::string& n : P->BuildableHeroesMPList) P->BuildableHeroesMP.push_back(Find(n, Db.ObjectList));
        P->SpellBookMP = Find(P->SpellBookMPName, Db.ObjectList);
        P->Lotr = Find(P->DisplayName, Db.LotrList);
    }
}

bool Has(std::string_view K, std::string_view word) { return K.find(word) != std::string_view::npos; }

// 11d. Categories of the finder; an object may be in several.
void Categorize(TDatabase& Db, TObjecte* O) {
    const std::string_view K = CategoryKey(*O, Db.GameDataList2);
    const bool unattackable = Has(K, "UNATTACKABLE"), structure = Has(K, "STRUCTURE");
    const bool horde = Has(K, "HORDE"), hero = Has(K, "HERO");
    const bool troop =
        Has(K, "INFANTRY") || Has(K, "ARCHER") || Has(K, "CAVALRY") || Has(K, "MACHINE") || Has(K, "SIEGEENGINE");
    if (unattackable)
        Db.Eggs.push_back(O);
    else
        Db.OhneEggs.push_back(O);
    if ((troop || hero || structure) && !horde) Db.Standard.push_back(O);
    if (structure) Db.Structure.push_back(O);
    if (troop && !horde && !hero) Db.Einheiten.push_back(O);
    if (horde) Db.Horden.push_back(O);
    if (hero) Db.Helden.push_back(O);
    if (!unattackable && !structure && !troop && !horde && !hero) Db.Sonstiges.push_back(O);
}

// 11e to 11j: the object's own references and those of its modules.
void LinkObject(TDatabase& Db, TObjecte* O, const TLookup& Find) {
    for (TArmorSet* S : O->ArmorSet) S->Armor = Find(S->Name, Db.ArmorList);
    O->Stances = Find(O->StancesName, Db.Stances);
    O->CrushWeapon = Find(O->CrushWeaponName, Db.WeaponList);
    O->CrushRevengeWeapon = Find(O->CrushRevengeWeaponName, Db.WeaponList);
    for (TWeaponSet* S : O->WeaponSet)
        for (TWeaponPositionList* P : S->WeaponList) P->Weapon = Find(P->WeaponName, Db.WeaponList);
    O->CommandSet = Find(O->CommandSetName, Db.CommandSet);
    if (!O->AlternateFormation.empty()) O->AlternateFormationObject = Find(O->AlternateFormation, Db.ObjectList);
    if (!O->FormationModifierName.empty()) O->FormationModifierList = Find(O->FormationModifierName, Db.ModifierList);

    for (TAttributeModifier* M : O->AttributeModifier) M->ModifierList = Find(M->BonusName, Db.ModifierList);
    for (TAttributeModifierAuraUpdate* M : O->AttributeModifierAuraUpdate)
        M->ModifierList = Find(M->BonusName, Db.ModifierList);
    for (TWeaponFireSpecialAbilityUpdate* M : O->WeaponFireSpecialAbilityUpdate) {
        M->Weapon = Find(M->SpecialWeapon, Db.WeaponList);
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    }
    for (TOCLSpecialPower* M : O->OCLSpecialPower) {
        M->ObjectCreationList = Find(M->OCL, Db.ObjectCreationList);
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    }
    O->DeathOCL = Find(O->DeathOCLName, Db.ObjectCreationList);
    for (THeroModeSpecialAbilityUpdate* M : O->HeroModeSpecialAbilityUpdate) {
        M->ModifierList = Find(M->HeroAttributeModifier, Db.ModifierList);
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    }
    for (TToggleMountedSpecialAbilityUpdate* M : O->ToggleMountedSpecialAbilityUpdate) {
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
        M->MountedTemplate = Find(M->MountedTemplateName, Db.ObjectList);
    }
    for (TWeaponModeSpecialPowerUpdate* M : O->WeaponModeSpecialPowerUpdate) {
        M->ModifierList = Find(M->AttributeModifier, Db.ModifierList);
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    }
    for (TSpecialPowerModule* M : O->SpecialPowerModule) {
        M->ModifierList = Find(M->AttributeModifier, Db.ModifierList);
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    }
    for (TUnpauseSpecialPowerUpgrade* M : O->UnpauseSpecialPowerUpgrade)
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
    for (TCommandSetUpgrade* M : O->CommandSetUpgrade) {
        M->CommandSet = Find(M->CommandSetName, Db.CommandSet);
        M->CommandSetAlt = Find(M->CommandSetAltName, Db.CommandSet);
    }
    for (TAbilityModule* M : O->AbilityModule) {
        M->SpecialPower = Find(M->SpecialPowerTemplate, Db.SpecialPower);
        M->ModifierList = Find(M->AttributeModifier, Db.ModifierList);
    }
    for (TMonitorConditionUpdate* M : O->MonitorConditionUpdate) {
        M->CommandSet1 = Find(M->ModelConditionCommandSet, Db.CommandSet);
        M->CommandSet2 = Find(M->WeaponToggleCommandSet, Db.CommandSet);
    }
}

// The experience tables by name, each keeping the first definition (or,
// for the targets, every definition in file order), so that an object's
// levels are found without scanning the tables.
class TExperienceIndex {
public:
    explicit TExperienceIndex(const TDatabase& Db)
        : Group(Db.ExperienceObjectList.size()),
          Targets(Db.ExperienceList.size()),
          Level(Db.ExperienceLevelList.size()) {
        for (const TExperienceObject* E : Db.ExperienceObjectList) Group.Add(E->Name, E->Experience);
        for (const TExperience* E : Db.ExperienceList) {
            const std::size_t k = Targets.Add(E->Name, TargetLists.size());
            if (k == TargetLists.size()) TargetLists.emplace_back();
            TargetLists[k].push_back(E);
        }
        for (TExperienceLevel* L : Db.ExperienceLevelList) Level.Add(L->Name, L);
    }

    // 11k and 11l: the levels of the object's group (or of the object
    // itself when it is in no group), one per target line, by rank.
    void Assign(TObjecte* O) const {
        std::string_view key = O->Name;
        if (const std::string_view* g = Group.Find(key)) key = *g;
        if (const std::size_t* t = Targets.Find(key)) {
            for (const TExperience* E : TargetLists[*t])
                if (TExperienceLevel* const* l = Level.Find(E->ExperienceLevel)) O->ExperienceLevel.push_back(*l);
        }
        // By rank, equal ranks in the order found. An object has a handful
        // of levels: an insertion sort needs no buffer of its own, as a
        // library sort would for each of tens of thousands of objects.
        std::vector<TExperienceLevel*>& v = O->ExperienceLevel;
        for (std::size_t i = 1; i < v.size(); ++i) {
            TExperienceLevel* x = v[i];
            std::size_t j = i;
            for (; j > 0 && x->Rank->Wert < v[j - 1]->Rank->Wert; --j) v[j] = v[j - 1];
            v[j] = x;
        }
    }

private:
    TViewTable<std::string_view> Group;
    TViewTable<std::size_t> Targets;  // the index of the name's list in TargetLists
    std::vector<std::vector<const TExperience*>> TargetLists;
    TViewTable<TExperienceLevel*> Level;
};

// The first slots the look-ups of an object's own names read, asked for
// while the object before it is linked: the slots of the large tables lie
// far apart, and each look-up waited for its own.
void PrefetchLookups(const TObjecte* O, const TLookup& Find) {
    Find.Prefetch<TLotr>(O->DisplayName);
    Find.Prefetch<TLotr>(O->Description);
    Find.Prefetch<TStances>(O->StancesName);
    Find.Prefetch<TWeapon>(O->CrushWeaponName);
    Find.Prefetch<TCommandSet>(O->CommandSetName);
    for (const TArmorSet* S : O->ArmorSet) Find.Prefetch<TArmor>(S->Name);
}

// 11. Every object in sorted order, the placeholder included, on one
// thread: a child shares its parent's sets and modules until it has its
// own, so two objects may link the same record.
void LinkObjects(TDatabase& Db, const TLookup& Find) {
    // A child inherited from its parent when it was read (TObjectParser).
    const TExperienceIndex experience(Db);
    const std::vector<TObjecte*>& objects = Db.ObjectList;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        TObjecte* O = objects[i];
        PrefetchRecordAt(objects, i + 2);
        if (i + 1 < objects.size()) PrefetchLookups(objects[i + 1], Find);
        ExpandUpgradeGroups(O, Db, Find);
        O->Lotr1 = Find(O->DisplayName, Db.LotrList);
        O->Lotr2 = Find(O->Description, Db.LotrList);
        Categorize(Db, O);
        LinkObject(Db, O, Find);
        experience.Assign(O);
    }
}

}  // namespace

std::string_view CategoryKey(const TObjecte& O, const TGameDataList& GameDataList2) {
    std::string_view K = O.KindOf;
    if (K.find(' ') == std::string_view::npos)
        if (const TGame* g = GameDataList2.Find(K)) K = g->Wert;
    return K;
}

void CrossLink(TDatabase& Db, bool Together) {
    // The records the steps beside the first make go to arenas of their own
    // (an arena serves one thread); the load's readers are done with them.
    const bool together = Together && WorkThreads(0) > 1;
    TListNames names;
    SortLists(Db, names, together);
    const TLookup find(Db, names);
    // The objects, the records that only refer to others and the string
    // tables' lining up at once: none reads what another writes (the links
    // find texts in the sorted German table, which the lining up only copies).
    RunTogether({[&] { LinkObjects(Db, find); },
                 [&] {
                     ExpandFilterConstants(Db);
                     LinkProjectiles(Db, find, Db.ReaderArenas[0]);
                     LinkDefinitions(Db, find);
                 },
                 [&] { AlignStringTables(Db, names.Lotr, Db.ReaderArenas[1]); }},
                together);
}

}  // namespace mr
