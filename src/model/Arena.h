#pragma once
// The arena of one load: every record a load creates lives here, never
// moves, and is dropped together with the database that owns the arena.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/Compat.h"

namespace mr {

class TArena {
public:
    TArena() = default;
    TArena(const TArena&) = delete;
    TArena& operator=(const TArena&) = delete;
    ~TArena() { DestroyRecords(); }

    // Destroys every record and gives the memory back: the arena is empty
    // again. Records of other arenas must no longer point here.
    void Clear() {
        DestroyRecords();
        Kinds.clear();
        Pool.Release();
    }

    // Creates a record in the arena; the pointer stays valid as long as the arena.
    template <class T, class... Args>
    T* Neu(Args&&... args) {
        if constexpr (std::is_trivially_destructible_v<T>) {
            return ::new (Pool.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        } else {
            // Records that own memory (texts, lists) are kept in blocks of
            // their own kind, so that the arena needs no note per record to
            // destroy them and walks each block once at the end. The slot is
            // taken before the record is built: its constructor may create
            // records of other kinds (or of its own) meanwhile.
            const std::size_t i = KindIndex<T>();
            T* slot = Take<T>(i);
            try {
                return ::new (slot) T(std::forward<Args>(args)...);
            } catch (...) {
                GiveBack(Kinds[i], slot);
                throw;
            }
        }
    }

    // A copy of the text that lives as long as the arena. Texts of the
    // string table are a large part of a load; kept here, they cost no
    // allocation of their own and are released with the arena at once.
    std::string_view Keep(std::string_view s) {
        if (s.empty()) return {};
        char* p = static_cast<char*>(Pool.allocate(s.size(), 1));
        std::copy(s.begin(), s.end(), p);
        return {p, s.size()};
    }

    // Calls f for every record of kind T made here (kinds that own memory
    // only), newest block last; for checks over all records of a load.
    template <class T, class F>
    void ForEach(F f) const {
        static_assert(!std::is_trivially_destructible_v<T>, "plain records are not kept by kind");
        const std::size_t i = KindIndex<T>();
        if (i >= Kinds.size()) return;
        const TKind& k = Kinds[i];
        for (std::size_t b = 0; b < k.Blocks.size(); ++b) {
            T* first = static_cast<T*>(k.Blocks[b]);
            const std::size_t n = b + 1 == k.Blocks.size() ? k.Used : Block<T>;
            for (std::size_t j = 0; j < n; ++j)
                if (k.Unbuilt.empty() || std::find(k.Unbuilt.begin(), k.Unbuilt.end(), first + j) == k.Unbuilt.end())
                    f(static_cast<const T&>(first[j]));
        }
    }

private:
    void DestroyRecords() {
        // Kind by kind, the newest record of a kind first. Records hold no
        // more than plain pointers to each other, so the order is free.
        for (auto it = Kinds.rbegin(); it != Kinds.rend(); ++it)
            if (it->Destroy != nullptr) it->Destroy(*it);
    }

    // The records of one kind: full blocks, the last one filled up to Used.
    struct TKind {
        std::vector<void*> Blocks;
        std::size_t Used = 0;
        std::vector<void*> Unbuilt;  // taken slots whose constructor threw
        void (*Destroy)(TKind&) = nullptr;
    };

    // About 16 KiB of records per block, at least one record.
    template <class T>
    static constexpr std::size_t Block = std::max<std::size_t>(1, (std::size_t(16) << 10) / sizeof(T));

    static std::size_t NextKindIndex() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T>
    static std::size_t KindIndex() {
        static const std::size_t index = NextKindIndex();
        return index;
    }

    template <class T>
    static void DestroyAll(TKind& k) {
        for (std::size_t b = k.Blocks.size(); b-- > 0;) {
            T* first = static_cast<T*>(k.Blocks[b]);
            for (std::size_t i = (b + 1 == k.Blocks.size() ? k.Used : Block<T>); i-- > 0;) {
                if (!k.Unbuilt.empty() && std::find(k.Unbuilt.begin(), k.Unbuilt.end(), first + i) != k.Unbuilt.end())
                    continue;
                first[i].~T();
            }
        }
    }

    // The next free slot of kind T, counted as used.
    template <class T>
    T* Take(std::size_t i) {
        if (i >= Kinds.size()) Kinds.resize(i + 1);
        TKind& k = Kinds[i];
        if (k.Destroy == nullptr) {
            k.Destroy = &DestroyAll<T>;
            k.Used = Block<T>;  // no block yet
        }
        if (k.Used == Block<T>) {
            k.Blocks.push_back(Pool.allocate(Block<T> * sizeof(T), alignof(T)));
            k.Used = 0;
        }
        return static_cast<T*>(k.Blocks.back()) + k.Used++;
    }

    // A slot whose record could not be built: the last one is handed back,
    // any other is remembered, so that nothing unbuilt is destroyed.
    template <class T>
    static void GiveBack(TKind& k, T* slot) {
        if (static_cast<T*>(k.Blocks.back()) + (k.Used - 1) == slot)
            --k.Used;
        else
            k.Unbuilt.push_back(slot);
    }

    // Where the arena's blocks come from: the large ones are asked for in a
    // way that lets the system back them with large pages (Arena.cpp).
    struct TBlockSource {
        static void* Allocate(std::size_t bytes, std::size_t alignment);
        static void Deallocate(void* p, std::size_t bytes, std::size_t alignment);
    };

    TMonotonicBuffer<TBlockSource> Pool{1 << 16};
    std::vector<TKind> Kinds;  // by kind index; kinds never made here stay empty
};

// The making of one record: the arena it is made in and, for a record of
// the database, the load's placeholder of its kind whose start records it
// shares. A record that makes tracked values or records of its own has one
// constructor that starts its fields, taking a making; the constructors
// its callers use (with the arena) open the making and hand it on, out of
// line, so that the places that make records stay as small as they were
// (a making opened at each of them cost the load 1.4 % of its
// instructions). So the default member initialiser beside each field
// reaches the arena: a field is written once, with its start value, and no
// constructor lists the fields again. The makings of one thread nest, a
// record made while another is being made being the innermost one.
class TMaking {
public:
    explicit TMaking(TArena& arena) : TMaking(arena, nullptr, nullptr) {}
    // The making of a record of kind R that starts on the records of Blank.
    template <class R>
    TMaking(TArena& arena, const R* Blank) : TMaking(arena, Blank, &KindOf<R>) {}
    TMaking(const TMaking&) = delete;
    TMaking& operator=(const TMaking&) = delete;
    ~TMaking() { Current = Outer; }

    // The making of the record whose default member initialisers run now.
    // A record made without one is a fault of the program, not of the data.
    static const TMaking& Now() {
        if (Current == nullptr) std::abort();
        return *Current;
    }
    // The placeholder the record of kind R starts on, or nullptr for a
    // record with start records of its own.
    template <class R>
    const R* Blank() const {
        return Kind == &KindOf<R> ? static_cast<const R*>(Start) : nullptr;
    }

    TArena& Arena;

private:
    TMaking(TArena& arena, const void* start, char* kind) : Arena(arena), Start(start), Kind(kind), Outer(Current) {
        Current = this;
    }
    // Its address tells the kinds apart (a variable, so that no linker folds two).
    template <class R>
    static inline char KindOf = 0;

    const void* Start = nullptr;
    char* Kind = nullptr;
    TMaking* Outer = nullptr;
    static inline thread_local TMaking* Current = nullptr;
};

}  // namespace mr
